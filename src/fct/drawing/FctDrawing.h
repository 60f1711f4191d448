#pragma once

// Drawing helpers that the block classes use on a drawing surface: tables of tabbed text, the
// pictures of the program by number, a marker picture followed by a numbered text, and the
// comparison symbols and operands of the comparator blocks.

#include "base/BaseTypes.h"

#include <string>

class IFctDrawSurface;

/// Marker pictures of the editable-field lines: 736 for marker 0, 737 otherwise.
inline constexpr u32 kFctMarkerPictureOff = 736;
inline constexpr u32 kFctMarkerPictureOn = 737;

/// Measures a table whose lines end with "\n" and whose cells are separated by tabs; the column
/// count comes from the first line. Only lines ended by "\n" count. With equalWidths every column
/// is as wide as the widest cell. The result starts at (0, 0).
RECT FctMeasureTabbedText(IFctDrawSurface& dc, const std::string& text, int margin,
                          bool equalWidths);
/// Draws the table into the rectangle (rows share its height) with its grid lines.
void FctDrawTabbedText(IFctDrawSurface& dc, const std::string& text, const RECT& rect, int margin,
                       bool equalWidths);

/// The picture of that number at (0, 0); empty when there is none.
RECT FctMeasureBitmapResource(IFctDrawSurface& dc, u32 number);
/// The picture of that number at the point, white transparent.
void FctDrawBitmapResource(IFctDrawSurface& dc, u32 number, const POINT& point);

/// A marker picture followed by text textId (framed by one blank each side) formatted with
/// (second, first): the text's rectangle widened by the picture, at least as tall as it.
RECT FctMeasureIconText(IFctDrawSurface& dc, unsigned textId, int marker, int first, int second);
/// Draws that line in the rectangle: the picture on its left edge, bottoms aligned, the text to
/// its right.
void FctDrawIconText(IFctDrawSurface& dc, unsigned textId, int marker, const RECT& rect, int first,
                     int second);

/// Comparison symbols of the comparator blocks.
enum FctCompareSymbol : int
{
    kCompareEqual = 1,
    kCompareLess = 2,
    kCompareGreater = 3,
    kCompareNotEqual = 4,
    kCompareLessOrEqual = 5,
    kCompareGreaterOrEqual = 6,
};

/// The height the operands of a comparison are centred in, and the width left for its symbol.
inline constexpr int kFctComparisonBand = 32;

/// An operand of a comparison as it is written: the pin name without its pin code, then a blank.
std::string FctComparisonOperand(const std::string& pinName);

/// Draws the symbol of that type with lines relative to (x0, y0); other types draw nothing.
void FctDrawCompareSymbol(IFctDrawSurface& dc, int x0, int y0, int type);
/// Draws "left <symbol> right": the operands are pin names whose pin code is removed. The left
/// operand is centred in a 32-pixel band from y, the right one starts 32 pixels after it.
void FctDrawComparison(IFctDrawSurface& dc, int x, int y, const std::string& left, int type,
                       const std::string& right);
