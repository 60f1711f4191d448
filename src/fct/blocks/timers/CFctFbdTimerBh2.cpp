/*
 * Requests the one-shot page in its variant for a preset that is not stored, and summarises only
 * the unit and the function.
 */
#include "fct/blocks/timers/CFctFbdTimerBh2.h"

#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/timers/FctOneShotText.h"
#include "fct/blocks/display/FctTextRect.h"
#include "fct/blocks/timers/FctTimerTexts.h"
#include "fct/templates/FctPageRequest.h"

namespace
{

constexpr int kWithoutStoredPreset = 1;

} // namespace

void CFctFbdTimerBh2::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::FbdTimerBh, kWithoutStoredPreset}});
}

void CFctFbdTimerBh2::GetParamText(std::string& out)
{
    // FctOneShotTimerText is not used here because it needs an on-time to print; the two lines are
    // put together from the unit and function texts instead.
    out = FctPrintf("%s%s%s \n%s", FctText(kFctTextUnit).c_str(), kFctLabelSeparator,
                    FctTimerUnitText(GetParamForMode(2)).c_str(),
                    FctOneShotFunctionText(GetParamForMode(0)).c_str());
}

void CFctFbdTimerBh2::MeasureParamText(IFctDrawSurface& dc, RECT& rect)
{
    rect = FctMeasureParamTextTallMargins(*this, dc);
}
