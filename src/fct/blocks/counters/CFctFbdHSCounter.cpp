/*
 * Requests the high-speed counter page and splits the block's texts in two: GetParamText gives a
 * fixed pointer, GetPreviewText the real settings. Measuring and drawing each rebuild the preview
 * text, so both reflect the parameters at the time of the call.
 */
#include "fct/blocks/counters/CFctFbdHSCounter.h"

#include "fct/drawing/IFctDrawSurface.h"
#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/counters/FctCounterTexts.h"
#include "fct/blocks/display/FctTextRect.h"
#include "fct/templates/FctPageRequest.h"

namespace
{

constexpr unsigned kTextSeeFurtherOn = 38206;

} // namespace

void CFctFbdHSCounter::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::FbdHSCounter}});
}

void CFctFbdHSCounter::GetParamText(std::string& out)
{
    out = FctText(kTextSeeFurtherOn);
}

void CFctFbdHSCounter::GetPreviewText(std::string& out)
{
    out = FctHighSpeedCounterText(*this);
}

void CFctFbdHSCounter::MeasurePreview(IFctDrawSurface& dc, RECT& rect)
{
    std::string text;
    GetPreviewText(text);
    rect = FctMeasureTextInflated(dc, text, 1, 2);
}

void CFctFbdHSCounter::DrawPreview(IFctDrawSurface& dc, const RECT& place)
{
    std::string text;
    GetPreviewText(text);
    // The place is used as given; nothing is measured again here.
    dc.DrawText(text, place);
}
