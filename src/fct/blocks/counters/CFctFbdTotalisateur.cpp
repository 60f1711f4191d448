/*
 * Requests the totaliser page with argument 0 and appends the mode line and the setpoint text,
 * both built by shared functions that keep only the low byte of mode and unit.
 */
#include "fct/blocks/counters/CFctFbdTotalisateur.h"

#include "fct/blocks/counters/FctTotaliserTexts.h"
#include "fct/templates/FctPageRequest.h"

void CFctFbdTotalisateur::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::FbdTotalisateur, 0}});
}

void CFctFbdTotalisateur::GetParamText(std::string& out)
{
    out += FctTotaliserModeLine(GetParamForMode(0));
    out += FctTotaliserSetpointText(GetParamForMode(1), GetSetpointForMode(0));
}
