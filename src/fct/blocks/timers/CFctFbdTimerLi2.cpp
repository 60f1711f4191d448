/*
 * Requests the shared second-timer page and writes a three-line summary: unit, flicker mode, start
 * function. No times or counts appear, because the block does not store them.
 */
#include "fct/blocks/timers/CFctFbdTimerLi2.h"

#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/display/FctTextRect.h"
#include "fct/blocks/timers/FctTimerTexts.h"
#include "fct/templates/FctPageRequest.h"

void CFctFbdTimerLi2::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::FbdTimer2}});
}

void CFctFbdTimerLi2::GetParamText(std::string& out)
{
    const std::string unitText = FctTimerUnitText(GetParamForMode(2));
    out =
        FctPrintf("%s%s %s\n", FctText(kFctTextUnit).c_str(), kFctLabelSeparator, unitText.c_str());
    switch (GetParamForMode(0) & 0xFF)
    {
    case 1:
        out += FctText(kFctTextFlickerCount);
        break;
    case 2:
        // The duration itself is not known here, so the line shows the unit it is counted in.
        out += FctPrintf("%s%s %s", FctText(kFctTextFlickerDuration).c_str(), kFctLabelSeparator,
                         unitText.c_str());
        break;
    case 3:
        out += FctText(kFctTextFlickerContinuous);
        break;
    // An unknown mode adds nothing, but the line feed below still follows, so the function stays
    // on the third line.
    default:
        break;
    }
    out += "\n";
    out += FctText((GetParamForMode(3) & 0xFF) != 0 ? kFctTextFunctionLi : kFctTextFunctionL);
}

void CFctFbdTimerLi2::MeasureParamText(IFctDrawSurface& dc, RECT& rect)
{
    rect = FctMeasureParamTextTallMargins(*this, dc);
}
