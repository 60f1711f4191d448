/*
 * Requests the page shared with the second flicker timer, and shows only the unit, since no delay
 * value is stored in the block.
 */
#include "fct/blocks/timers/CFctFbdTimerAc2.h"

#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/display/FctTextRect.h"
#include "fct/blocks/timers/FctTimerTexts.h"
#include "fct/templates/FctPageRequest.h"

namespace
{

// Passed with FctPage::FbdTimer2; CFctFbdTimerLi2 requests the same page without a variant.
constexpr int kDelayVariant = 1;

} // namespace

void CFctFbdTimerAc2::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::FbdTimer2, kDelayVariant}});
}

void CFctFbdTimerAc2::GetParamText(std::string& out)
{
    out = FctPrintf("%s%s%s", FctText(kFctTextUnit).c_str(), kFctLabelSeparator,
                    FctTimerUnitText(GetParamForMode(1)).c_str());
}

void CFctFbdTimerAc2::MeasureParamText(IFctDrawSurface& dc, RECT& rect)
{
    rect = FctMeasureParamTextTallMargins(*this, dc);
}
