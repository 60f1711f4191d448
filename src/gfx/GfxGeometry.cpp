/*
 * Converts between logical and device units and combines rectangles, returning new values and
 * keeping no state. GfxToDevice rounds while GfxToLogical truncates, so a round trip can lose a
 * unit: 3 at 3/4 becomes 2, and 2 comes back as 2. Intersection, union and subtraction share
 * GfxIsRectEmpty as their test for no area.
 */
#include "gfx/GfxGeometry.h"

#include <algorithm>
#include <cstdint>

s32 GfxMulDiv(s32 a, s32 b, s32 c)
{
    if (c == 0)
    {
        return -1;
    }
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t divisor = c;
    const bool negative = (product < 0) != (divisor < 0);
    const std::int64_t magnitude = product < 0 ? -product : product;
    const std::int64_t divisorMagnitude = divisor < 0 ? -divisor : divisor;
    // Rounds on magnitudes and puts the sign back afterwards, so halves go away from zero on both
    // sides: -7 × 1 / 2 gives (7 + 1) / 2 = 4, then -4.
    const std::int64_t rounded = (magnitude + divisorMagnitude / 2) / divisorMagnitude;
    return static_cast<s32>(negative ? -rounded : rounded);
}

RECT GfxToDevice(const RECT& logical, u8 numerator, u8 denominator)
{
    return RECT{GfxMulDiv(logical.left, numerator, denominator),
                GfxMulDiv(logical.top, numerator, denominator),
                GfxMulDiv(logical.right, numerator, denominator),
                GfxMulDiv(logical.bottom, numerator, denominator)};
}

s32 GfxToLogical(s32 value, u8 numerator, u8 denominator)
{
    // The product is 32-bit, unlike in GfxMulDiv: with a ratio byte of 255, values must stay
    // within about 8.4 million.
    return numerator == 0 ? value : value * denominator / numerator;
}

s32 GfxZoomed(s32 value, u8 numerator, u8 denominator)
{
    return denominator == 0 ? value : value * numerator / denominator;
}

bool GfxIsRectEmpty(const RECT& rect)
{
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

RECT GfxNormalizeRect(const RECT& rect)
{
    return RECT{std::min(rect.left, rect.right), std::min(rect.top, rect.bottom),
                std::max(rect.left, rect.right), std::max(rect.top, rect.bottom)};
}

bool GfxPtInRect(const RECT& rect, const POINT& point)
{
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top &&
           point.y < rect.bottom;
}

RECT GfxIntersectRect(const RECT& a, const RECT& b)
{
    const RECT common{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom)};
    // Rectangles that are apart give crossed edges and those that only touch give a zero width or
    // height; both end as all zero.
    return GfxIsRectEmpty(common) ? RECT{} : common;
}

RECT GfxUnionRect(const RECT& a, const RECT& b)
{
    // Without these tests an all-zero rectangle would stretch the union to the origin.
    if (GfxIsRectEmpty(a))
    {
        return GfxIsRectEmpty(b) ? RECT{} : b;
    }
    if (GfxIsRectEmpty(b))
    {
        return a;
    }
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

RECT GfxInflateRect(const RECT& rect, s32 dx, s32 dy)
{
    // Negative amounts shrink the rectangle and may cross its edges; the result is not normalised.
    return RECT{rect.left - dx, rect.top - dy, rect.right + dx, rect.bottom + dy};
}

RECT GfxOffsetRect(const RECT& rect, s32 dx, s32 dy)
{
    return RECT{rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

RECT GfxSubtractRect(const RECT& rect, const RECT& remove)
{
    const RECT common = GfxIntersectRect(rect, remove);
    if (GfxIsRectEmpty(common))
    {
        return rect;
    }
    RECT result = rect;
    // The removed part spans the full height, so a side can go: 0 to 10 less 6 to 20 leaves 0 to
    // 6. A band in the middle, such as 3 to 5, would leave two pieces, so nothing is cut.
    if (common.top == rect.top && common.bottom == rect.bottom)
    {
        if (common.left == rect.left)
        {
            result.left = common.right;
        }
        else if (common.right == rect.right)
        {
            result.right = common.left;
        }
    }
    else if (common.left == rect.left && common.right == rect.right)
    {
        if (common.top == rect.top)
        {
            result.top = common.bottom;
        }
        else if (common.bottom == rect.bottom)
        {
            result.bottom = common.top;
        }
    }
    // A rectangle covered whole has its left moved to its right, and ends here as all zero.
    return GfxIsRectEmpty(result) ? RECT{} : result;
}
