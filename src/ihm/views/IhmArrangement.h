#pragma once

// Where align and distribute take the selected objects: plain functions of their rectangles,
// which the view applies after its overlap, occupancy and page tests.

#include "base/BaseTypes.h"

#include <optional>
#include <vector>

/// The displacement that aligns a rectangle on the reference: command 32799 left, 32800 right,
/// 32801 top, 32802 bottom, 32803 vertical middles, 32804 horizontal middles.
POINT IhmAlignOffset(u32 commandId, const RECT& reference, const RECT& rect);

/// The new left (horizontal) or top (vertical) of each rectangle, in the order given, for an
/// even spread: the first and last by position keep theirs, the others get equal gaps, the
/// remainder of the division going to the last gap. Empty when fewer than three, or when the
/// ends touch (no gap of at least 1): the caller shows 37017.
std::optional<std::vector<s32>> IhmDistribute(const std::vector<RECT>& rects, bool horizontal);
