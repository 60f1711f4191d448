#pragma once

// The preview drawn under a text block (FBD 98, ladder 154): its LCD screen as a table of equal
// cells in the preview font, then, in the surface's own font, one line per field shown on the
// controller saying whether the user may modify it there and what it shows.

#include "base/BaseTypes.h"
#include "fct/blocks/display/FctTextFieldLegends.h"

class CFctBase;
class CFctDisplayBase;
class IFctDrawSurface;

/// Grows rect (in and out) by the preview placed at its top-left corner: its bottom by the
/// table's and the lines' heights, its right edge to the table's and at least to each line's.
void FctMeasureTextBlockPreview(CFctBase& block, CFctDisplayBase& display, IFctDrawSurface& dc,
                                const FctTextFieldLegends& legends, RECT& rect);
/// Draws the preview with its top-left corner at (left, top).
void FctDrawTextBlockPreview(CFctBase& block, CFctDisplayBase& display, IFctDrawSurface& dc,
                             const FctTextFieldLegends& legends, int left, int top);
