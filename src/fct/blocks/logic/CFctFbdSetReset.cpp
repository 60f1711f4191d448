/*
 * Requests the set/reset page and builds the priority text from parameter 0.
 */
#include "fct/blocks/logic/CFctFbdSetReset.h"

#include "fct/blocks/FctBlockText.h"
#include "fct/templates/FctPageRequest.h"

namespace
{

constexpr unsigned kTextPriority = 34006;
constexpr unsigned kTextSetPriority = 34007;
constexpr unsigned kTextResetPriority = 34008;

} // namespace

void CFctFbdSetReset::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::FbdSetReset}});
}

void CFctFbdSetReset::GetParamText(std::string& out)
{
    const bool set = GetParamForMode(0) != 0;
    // The text joins label and choice; a parameter of 2 reads as set, just like 1.
    out = FctText(kTextPriority) + " : " + FctText(set ? kTextSetPriority : kTextResetPriority);
}
