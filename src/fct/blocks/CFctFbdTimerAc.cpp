/*
 * Requests the timer's own parameter page and writes its two delays as text, the unit in parameter
 * 1 choosing between plain counts and hours, minutes and seconds.
 */
#include "fct/blocks/CFctFbdTimerAc.h"

#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/FctTimerTexts.h"
#include "fct/templates/FctPageRequest.h"

void CFctFbdTimerAc::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::FbdTimerAc}});
}

void CFctFbdTimerAc::GetParamText(std::string& out)
{
    const int unit = GetParamForMode(1);
    // The cast keeps the low 16 bits as a signed word, so 0xFFFF reads as -1.
    const int on = static_cast<s16>(GetSetpointForMode(0));
    const int off = static_cast<s16>(GetSetpointForMode(1));
    if (FctTimerCountsUnits(unit))
    {
        const std::string unitText = FctTimerUnitText(unit);
        out = FctPrintf("%s%s%d %s\n%s%s%d %s", FctText(kFctTextOnDelay).c_str(),
                        kFctLabelSeparator, on, unitText.c_str(), FctText(kFctTextOffDelay).c_str(),
                        kFctLabelSeparator, off, unitText.c_str());
        // The unit counts are already complete; falling through would replace them with the hours
        // form.
        return;
    }
    out = FctTimerHms(kFctTextOnTime, on) + FctTimerHms(kFctTextOffTime, off);
}
