/*
 * Requests the gain page and writes the block's formula with its three coefficients, followed by
 * the range of the result.
 */
#include "fct/blocks/arith/CFctFbdGain.h"

#include "app/IhmMessages.h"
#include "fct/blocks/FctBlockText.h"
#include "fct/templates/FctPageRequest.h"

namespace
{

constexpr unsigned kTextGainFormula = 34331;
constexpr unsigned kTextRange = 34068;

} // namespace

void CFctFbdGain::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::FbdGain}});
}

void CFctFbdGain::GetParamText(std::string& out)
{
    // All five parameters are read as signed words, so 0xFFFF shows as -1.
    const int a = static_cast<s16>(GetParamForMode(0));
    const int b = static_cast<s16>(GetParamForMode(1));
    const int c = static_cast<s16>(GetParamForMode(2));
    const int upper = static_cast<s16>(GetParamForMode(3));
    const int lower = static_cast<s16>(GetParamForMode(4));
    out = IhmFormat(kTextGainFormula, {a, b, c});
    out += "\n";
    out += FctText(kTextRange);
    // The language's texts that put a blank before a colon get one before the range's too.
    if (out.find(" :") != std::string::npos)
    {
        out += " ";
    }
    out += ":  ";
    // The lower limit is parameter 4 and the upper parameter 3: values 100 and -100 in parameters
    // 3 and 4 give "-100 <= y <= 100".
    out += FctPrintf("%d <= y <= %d", lower, upper);
}
