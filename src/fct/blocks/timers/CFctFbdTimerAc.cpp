/*
 * Requests the delay timer's page and builds its summary from the block's stored unit and two
 * presets.
 */
#include "fct/blocks/timers/CFctFbdTimerAc.h"

#include "fct/blocks/display/FctTextRect.h"
#include "fct/blocks/timers/FctTimerTexts.h"
#include "fct/templates/FctPageRequest.h"

void CFctFbdTimerAc::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::FbdTimerAc}});
}

void CFctFbdTimerAc::GetParamText(std::string& out)
{
    // The presets are read as signed 16-bit values, so 0xFFFF shows as -1.
    out = FctDelayTimerText(GetParamForMode(1), static_cast<s16>(GetSetpointForMode(0)),
                            static_cast<s16>(GetSetpointForMode(1)));
}

void CFctFbdTimerAc::MeasureParamText(IFctDrawSurface& dc, RECT& rect)
{
    rect = FctMeasureParamTextTallMargins(*this, dc);
}
