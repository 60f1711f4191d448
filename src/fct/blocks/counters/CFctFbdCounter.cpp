/*
 * Requests the counter page and builds the summary from the shared direction and cycle texts, with
 * the preset between them.
 */
#include "fct/blocks/counters/CFctFbdCounter.h"

#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/counters/FctCounterTexts.h"
#include "fct/blocks/timers/FctTimerTexts.h"
#include "fct/templates/FctPageRequest.h"

void CFctFbdCounter::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::FbdCounter}});
}

void CFctFbdCounter::GetParamText(std::string& out)
{
    out += FctCounterDirectionText(static_cast<u8>(GetParamForMode(1)));
    // The setpoint is narrowed to a signed word: 65535 prints as -1.
    out += FctPrintf("%s%d\n", kFctLabelSeparator,
                     static_cast<int>(static_cast<s16>(GetSetpointForMode(0))));
    out += FctCounterCycleText(*this);
}
