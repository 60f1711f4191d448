/*
 * Requests the constant's page and prints its setpoint as text.
 */
#include "fct/blocks/io/CFctFbdInConst.h"

#include "fct/blocks/FctBlockText.h"
#include "fct/templates/FctPageRequest.h"

namespace
{

constexpr unsigned kTextConstantValue = 34175;

} // namespace

void CFctFbdInConst::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::FbdInConst}});
}

void CFctFbdInConst::GetParamText(std::string& out)
{
    // The cast to s16 restores the sign: a word of 65535 is shown as -1.
    out = FctPrintf("%s%s%d", FctText(kTextConstantValue).c_str(), " : ",
                    static_cast<int>(static_cast<s16>(GetSetpointForMode(0))));
}
