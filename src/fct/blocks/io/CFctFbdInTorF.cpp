/*
 * Requests the filter page and prints the filter duration held in parameter 1.
 */
#include "fct/blocks/io/CFctFbdInTorF.h"

#include "fct/blocks/FctBlockText.h"
#include "fct/templates/FctPageRequest.h"

namespace
{

constexpr unsigned kTextFilterDuration = 34151;
constexpr unsigned kTextBaseCycles = 34152;

} // namespace

void CFctFbdInTorF::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::FbdInTorF}});
}

void CFctFbdInTorF::GetParamText(std::string& out)
{
    // The count is printed as stored, without conversion to milliseconds; the unit text names the
    // base cycle.
    out = FctPrintf("%s%s%d%s%s", FctText(kTextFilterDuration).c_str(), " : ",
                    static_cast<int>(GetParamForMode(1)), " ", FctText(kTextBaseCycles).c_str());
}
