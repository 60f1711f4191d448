/*
 * Measures text and widens the result by margins, for a given string or a block's own parameter
 * text.
 */
#include "fct/blocks/display/FctTextRect.h"

#include "fct/core/CFctBase.h"
#include "fct/drawing/IFctDrawSurface.h"

RECT FctMeasureTextInflated(IFctDrawSurface& dc, const std::string& text, int dx, int dy)
{
    RECT rect = dc.MeasureText(text);
    FctInflateRect(rect, dx, dy);
    return rect;
}

void FctInflateRect(RECT& rect, int dx, int dy)
{
    // Each margin counts twice in the size: 10 by 8 with margins 1 and 2 becomes 12 by 12.
    rect.left -= dx;
    rect.right += dx;
    rect.top -= dy;
    rect.bottom += dy;
}

RECT FctMeasureParamTextTallMargins(CFctBase& block, IFctDrawSurface& dc)
{
    std::string text;
    block.GetParamText(text);
    return FctMeasureTextInflated(dc, text, 1, 2);
}
