#pragma once

// Where a bar opens the first time it floats, as the desktop would place it: inside the main
// window's working area, not over its menus, and clear of the bars already floating there.

#include "base/BaseTypes.h"

#include <vector>

/// The top-left corner, screen coordinates, of a floating bar of that size (frame included):
/// at the top right of the working area (`area`, the part of the main window below its menus
/// and bars) less a margin, else lower down the same column, else in the next column to the
/// left, the first place that covers none of the `taken` frames; the top right corner when no
/// place is free. A bar wider than the area keeps to its left edge.
POINT IhmFloatingBarPlace(const RECT& area, s32 width, s32 height, const std::vector<RECT>& taken);
