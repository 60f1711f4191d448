/*
 * Requests the timer's parameter page and writes its on time followed by the text of its one-shot
 * function.
 */
#include "fct/blocks/CFctFbdTimerBh.h"

#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/FctOneShotText.h"
#include "fct/blocks/FctTimerTexts.h"
#include "fct/templates/FctPageRequest.h"

void CFctFbdTimerBh::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::FbdTimerBh}});
}

void CFctFbdTimerBh::GetParamText(std::string& out)
{
    // The unit sits in parameter 2 here, because parameter 0 selects the function.
    const int unit = GetParamForMode(2);
    const int on = static_cast<s16>(GetSetpointForMode(0));
    const std::string function = FctOneShotFunctionText(GetParamForMode(0));
    if (FctTimerCountsUnits(unit))
    {
        // The function goes on a second line, after the count and its unit.
        out = FctPrintf("%s%s%d %s\n%s", FctText(kFctTextOnTime).c_str(), kFctLabelSeparator, on,
                        FctTimerUnitText(unit).c_str(), function.c_str());
        return;
    }
    out = FctTimerHms(kFctTextOnTime, on) + function;
}
