/*
 * Does the integer arithmetic of zoom ratios, sheet limits, scrolling and grid rounding for the
 * program views. The functions keep no state, and those that take a ratio share Scaled, which
 * multiplies before it divides and truncates. The scroll functions work on one axis at a time,
 * except IhmSheetResizeScroll, which applies IhmClampScroll to the axes its handle moves.
 */
#include "ihm/views/IhmViewGeometry.h"

#include "gfx/GfxGeometry.h"

#include <algorithm>
#include <cmath>

namespace
{

// Packs the ratio into one number usable as a case label. Ratios are not reduced: 2/4 is not 1/2,
// so it takes the default branch and gets 42 and 50 instead of 51 and 60.
constexpr u32 Key(u8 numerator, u8 denominator)
{
    return static_cast<u32>(numerator) << 8 | denominator;
}

// A denominator of 0 leaves the value unscaled, which avoids a division by zero.
s32 Scaled(s32 value, u8 numerator, u8 denominator)
{
    return denominator == 0 ? value : numerator * value / denominator;
}

// 18 stays at 12 and 19 goes to 24. Division truncates toward zero, so negative values go toward
// zero as well: -23 gives -12.
s32 SnapTo12(s32 value)
{
    s32 cells = value / 12;
    if (value > 12 * cells + 6)
    {
        ++cells;
    }
    return 12 * cells;
}

} // namespace

SIhmZoomFontSizes IhmZoomFontSizes(u8 numerator, u8 denominator)
{
    SIhmZoomFontSizes sizes;
    switch (Key(numerator, denominator))
    {
    case Key(1, 2):
        sizes.small = 51;
        sizes.normal = 60;
        break;
    case Key(1, 4):
        sizes.small = 25;
        sizes.normal = 30;
        break;
    case Key(2, 3):
        sizes.small = 59;
        sizes.normal = 70;
        break;
    default:
        sizes.small = Scaled(85, numerator, denominator);
        sizes.normal = Scaled(100, numerator, denominator);
        break;
    }
    sizes.lcd = sizes.normal * 140 / 100;
    sizes.secondEvaHeight = Key(numerator, denominator) == Key(1, 1) ? 15 : sizes.normal / 6;
    return sizes;
}

s32 IhmLargestSheetSide(u8 numerator, u8 denominator)
{
    return Scaled(21000, numerator, denominator);
}

bool IhmIsSheetSizeAllowed(s32 width, s32 height, u8 numerator, u8 denominator)
{
    const s32 largest = IhmLargestSheetSide(numerator, denominator);
    return width <= largest && height <= largest && width >= Scaled(490, numerator, denominator) &&
           height >= Scaled(350, numerator, denominator);
}

POINT IhmSheetScrollSize(const RECT& sheet, u8 numerator, u8 denominator)
{
    return POINT{sheet.right + Scaled(100, numerator, denominator),
                 sheet.bottom + Scaled(50, numerator, denominator)};
}

s32 IhmCentringScroll(s32 low, s32 high, s32 clientExtent, s32 totalExtent)
{
    if (clientExtent >= totalExtent)
    {
        return 0;
    }
    // For 400 to 600 in a client of 300 out of 1000, this gives 500 - 150 = 350. Only the lower
    // bound is held here.
    return std::max((low + high) / 2 - clientExtent / 2, 0);
}

s32 IhmClampScroll(s32 position, s32 delta, s32 limit)
{
    // A negative limit becomes 0, because std::clamp needs its lower bound not to exceed its upper
    // one.
    return std::clamp(position + delta, 0, std::max(limit, 0));
}

POINT IhmSheetResizeGap(const RECT& visible, const RECT& sheet, u8 numerator, u8 denominator)
{
    // The gap is negative when the sheet already runs past the visible edge.
    return POINT{std::min(Scaled(100, numerator, denominator), visible.right - sheet.right),
                 std::min(Scaled(50, numerator, denominator), visible.bottom - sheet.bottom)};
}

POINT IhmSheetResizeScroll(int kind, POINT gap, const RECT& sheet, const RECT& client, POINT scroll,
                           POINT total)
{
    // The handles' kinds: right edge, bottom edge, corner.
    constexpr int kRight = 2;
    constexpr int kBottom = 6;
    constexpr int kCorner = 8;
    /// What stays below the bottom edge, whatever the ratio.
    constexpr s32 kBelowBottom = 50;
    const RECT shown = GfxNormalizeRect(client);
    if (kind == kRight || kind == kCorner)
    {
        // The position is computed from 0, not from the current scroll. With a gap of 100, a sheet
        // right of 1500, a client 800 wide from 0 and a total of 1600, it is 800.
        scroll.x = IhmClampScroll(0, gap.x + sheet.right - shown.right, total.x - GfxWidth(shown));
    }
    if (kind == kBottom || kind == kCorner)
    {
        scroll.y = IhmClampScroll(0, sheet.bottom - shown.bottom + kBelowBottom,
                                  total.y - GfxHeight(shown));
    }
    return scroll;
}

s32 IhmArrowStep(u32 repeatCount, u8 numerator, u8 denominator)
{
    // A count of 0 is taken as 1, since the logarithm of 0 is not finite. Count 1 gives 2; count
    // 10 gives ln 100 = 4.6, so 2 * (4 + 1) = 10.
    const double count = std::max<u32>(repeatCount, 1);
    const s32 atOne = 2 * (static_cast<s32>(std::floor(std::log(count * count))) + 1);
    if (numerator == 0 || denominator == 0)
    {
        return atOne;
    }
    return std::max(atOne * numerator / denominator, 1);
}

POINT IhmSnapToGrid12(POINT point)
{
    return POINT{SnapTo12(point.x), SnapTo12(point.y)};
}
