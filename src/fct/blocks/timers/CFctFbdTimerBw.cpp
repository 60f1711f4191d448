/*
 * Requests the pulse timer's page and turns parameter 0 into the text of its edge.
 */
#include "fct/blocks/timers/CFctFbdTimerBw.h"

#include "fct/blocks/timers/FctTimerTexts.h"
#include "fct/templates/FctPageRequest.h"

void CFctFbdTimerBw::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::FbdTimerBw}});
}

void CFctFbdTimerBw::GetParamText(std::string& out)
{
    out = FctPulseTimerText(GetParamForMode(0));
}
