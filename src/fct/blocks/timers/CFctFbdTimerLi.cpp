/*
 * Requests the flicker page and joins the stored times, start function and mode into a three-line
 * summary.
 */
#include "fct/blocks/timers/CFctFbdTimerLi.h"

#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/display/FctTextRect.h"
#include "fct/blocks/timers/FctTimerTexts.h"
#include "fct/templates/FctPageRequest.h"

void CFctFbdTimerLi::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::FbdTimerLi}});
}

void CFctFbdTimerLi::GetParamText(std::string& out)
{
    const int unit = GetParamForMode(2);
    // The times text ends with a line feed in both of its forms, so the function starts on a line
    // of its own.
    out = FctFlickerTimesText(unit, static_cast<s16>(GetSetpointForMode(0)),
                              static_cast<s16>(GetSetpointForMode(1)));
    // Only the low byte decides: 0x0100 still reads as L.
    out += FctText((GetParamForMode(3) & 0xFF) != 0 ? kFctTextFunctionLi : kFctTextFunctionL);
    out += " - ";
    out += FctFlickerModeText(GetParamForMode(0), unit, static_cast<s16>(GetSetpointForMode(2)));
}

void CFctFbdTimerLi::MeasureParamText(IFctDrawSurface& dc, RECT& rect)
{
    rect = FctMeasureParamTextTallMargins(*this, dc);
}
