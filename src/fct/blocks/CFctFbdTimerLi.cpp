/*
 * Requests the timer's parameter page and builds its descriptive text. The on and off times come
 * first, then a line naming the function, and last the flicker setting picked by parameter 0. The
 * unit in parameter 2 governs the format of both times and of a flicker duration.
 */
#include "fct/blocks/CFctFbdTimerLi.h"

#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/FctTimerTexts.h"
#include "fct/templates/FctPageRequest.h"

void CFctFbdTimerLi::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::FbdTimerLi}});
}

void CFctFbdTimerLi::GetParamText(std::string& out)
{
    const int unit = GetParamForMode(2);
    const int on = static_cast<s16>(GetSetpointForMode(0));
    const int off = static_cast<s16>(GetSetpointForMode(1));
    // The third setpoint has two meanings: a number of flickers in mode 1, a length of time in
    // mode 2.
    const int count = static_cast<s16>(GetSetpointForMode(2));
    const std::string unitText = FctTimerUnitText(unit);
    if (FctTimerCountsUnits(unit))
    {
        out = FctPrintf("%s%s%d %s\n%s%s%d %s\n", FctText(kFctTextOnTime).c_str(),
                        kFctLabelSeparator, on, unitText.c_str(), FctText(kFctTextOffTime).c_str(),
                        kFctLabelSeparator, off, unitText.c_str());
    }
    else
    {
        out = FctTimerHms(kFctTextOnTime, on) + FctTimerHms(kFctTextOffTime, off);
    }
    // Any non-zero low byte of parameter 3 selects the LI text, zero the L text.
    out += FctText((GetParamForMode(3) & 0xFF) != 0 ? kFctTextFunctionLi : kFctTextFunctionL);
    out += " - ";
    switch (GetParamForMode(0) & 0xFF)
    {
    case 1:
        out +=
            FctPrintf("%s%s%d", FctText(kFctTextFlickerCount).c_str(), kFctLabelSeparator, count);
        break;
    case 2:
        if (FctTimerCountsUnits(unit))
        {
            out += FctPrintf("%s%s%d %s", FctText(kFctTextFlickerDuration).c_str(),
                             kFctLabelSeparator, count, unitText.c_str());
        }
        else
        {
            // No line feed here, as this is the end of the text.
            out += FctTimerHms(kFctTextFlickerDuration, count, false);
        }
        break;
    case 3:
        out += FctText(kFctTextFlickerContinuous);
        break;
    // An unknown mode ends the text after the dash.
    default:
        break;
    }
}
