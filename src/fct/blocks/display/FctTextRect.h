#pragma once

// The rectangle of a block's text beside or inside its frame: the text measured at the origin,
// then widened by a margin on each side.

#include "base/BaseTypes.h"

#include <string>

class CFctBase;
class IFctDrawSurface;

/// The text's rectangle at (0, 0), grown by dx left and right and by dy at top and bottom.
RECT FctMeasureTextInflated(IFctDrawSurface& dc, const std::string& text, int dx, int dy);
/// Grows the rectangle by dx left and right and by dy at top and bottom.
void FctInflateRect(RECT& rect, int dx, int dy);
/// The block's parameter text (GetParamText) at (0, 0), grown by 1 left and right and by 2 at
/// top and bottom: the margins of the blocks whose text beside them is 2 taller than the base's.
RECT FctMeasureParamTextTallMargins(CFctBase& block, IFctDrawSurface& dc);
