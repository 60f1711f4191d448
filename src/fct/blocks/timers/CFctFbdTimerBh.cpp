/*
 * Requests the one-shot page and summarises the stored preset, read as a signed 16-bit value, with
 * its unit and function.
 */
#include "fct/blocks/timers/CFctFbdTimerBh.h"

#include "fct/blocks/display/FctTextRect.h"
#include "fct/blocks/timers/FctTimerTexts.h"
#include "fct/templates/FctPageRequest.h"

void CFctFbdTimerBh::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::FbdTimerBh}});
}

void CFctFbdTimerBh::GetParamText(std::string& out)
{
    // The unit goes first and the function last, although parameter 0 is the function.
    out = FctOneShotTimerText(GetParamForMode(2), static_cast<s16>(GetSetpointForMode(0)),
                              GetParamForMode(0));
}

void CFctFbdTimerBh::MeasureParamText(IFctDrawSurface& dc, RECT& rect)
{
    rect = FctMeasureParamTextTallMargins(*this, dc);
}
