#pragma once

// The arithmetic of a program view that needs no window: the font sizes of a zoom ratio, the
// limits of the sheet, the scroll size of a sheet, the scroll position that centres a
// rectangle, the step of a held arrow key and the 12-unit rounding of the FBD sheet.

#include "base/BaseTypes.h"

/// The font sizes of a zoom ratio, tenths of a point, and the second LCD font's height.
struct SIhmZoomFontSizes
{
    int small = 85;
    int normal = 100;
    int lcd = 140;            ///< the second LCD font, normal × 140 / 100
    int secondEvaHeight = 15; ///< pixels
};

/// The sizes the view's fonts take at that ratio (1/2, 1/4 and 2/3 have sizes of their own).
SIhmZoomFontSizes IhmZoomFontSizes(u8 numerator, u8 denominator);

/// The sheet limits at a ratio: a width from num × 490 / den to num × 21000 / den, a height from
/// num × 350 / den to num × 21000 / den.
bool IhmIsSheetSizeAllowed(s32 width, s32 height, u8 numerator, u8 denominator);
/// The largest width or height of a sheet at a ratio: num × 21000 / den.
s32 IhmLargestSheetSide(u8 numerator, u8 denominator);
/// The scroll size of a sheet: its right and bottom plus num × 100 / den and num × 50 / den.
POINT IhmSheetScrollSize(const RECT& sheet, u8 numerator, u8 denominator);

/// The scroll position along one axis that puts the centre of [low, high) in the middle of a
/// client extent, 0 when the whole extent fits.
s32 IhmCentringScroll(s32 low, s32 high, s32 clientExtent, s32 totalExtent);
/// A scroll position moved by a delta and held within [0, limit].
s32 IhmClampScroll(s32 position, s32 delta, s32 limit);

/// The gap a sheet resize keeps right of and below the sheet, taken at its start: across, the
/// smaller of num × 100 / den and what the client shows right of the sheet; down, the smaller
/// of num × 50 / den and what it shows below it. `visible` is the client in sheet coordinates.
POINT IhmSheetResizeGap(const RECT& visible, const RECT& sheet, u8 numerator, u8 denominator);
/// The scroll position that follows the edges of a sheet being resized by the handle of that
/// kind (2 right, 6 bottom, 8 corner): across, the right edge `gap.x` left of the client's
/// right; down, the bottom edge 50 above the client's bottom; each within [0, total − client].
/// An axis the handle does not move keeps `scroll`.
POINT IhmSheetResizeScroll(int kind, POINT gap, const RECT& sheet, const RECT& client, POINT scroll,
                           POINT total);

/// The step of a held arrow key at its repeat count (1 on the first press): 2 × (⌊ln c²⌋ + 1)
/// sheet units at 1/1, scaled by num / den and never below 1 at other ratios.
s32 IhmArrowStep(u32 repeatCount, u8 numerator, u8 denominator);

/// Each coordinate to a multiple of 12, a remainder of 6 rounding down.
POINT IhmSnapToGrid12(POINT point);
