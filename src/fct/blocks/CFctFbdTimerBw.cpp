/*
 * Requests the timer's parameter page and writes a label line followed by the edge that triggers
 * the pulse, chosen by parameter 0.
 */
#include "fct/blocks/CFctFbdTimerBw.h"

#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/FctTimerTexts.h"
#include "fct/templates/FctPageRequest.h"

namespace
{

constexpr unsigned kTextPulseWhen = 34026;
constexpr unsigned kTextFalling = 34027;
constexpr unsigned kTextRising = 34028;
constexpr unsigned kTextBothEdges = 34029;

} // namespace

void CFctFbdTimerBw::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::FbdTimerBw}});
}

void CFctFbdTimerBw::GetParamText(std::string& out)
{
    out = FctText(kTextPulseWhen) + kFctLabelSeparator + "\n";
    // The low byte alone decides, so 0x0102 selects the rising edge just as 2 does.
    switch (GetParamForMode(0) & 0xFF)
    {
    case 1:
        out += FctText(kTextBothEdges);
        break;
    case 2:
        out += FctText(kTextRising);
        break;
    case 3:
        out += FctText(kTextFalling);
        break;
    // Any other value leaves the label line with nothing under it.
    default:
        break;
    }
}
