#pragma once

// The zoom ratios each kind of program view offers, with the zoom command that names each one,
// in the order the zoom box lists them.

#include "base/BaseTypes.h"

#include <vector>

/// One zoom ratio of a view: key numerator << 8 | denominator, and its zoom command.
struct SIhmZoomEntry
{
    u32 ratioKey = 0;
    u32 commandId = 0;
};

/// The zoom table of the view of that type id (empty for a view that offers none).
const std::vector<SIhmZoomEntry>& IhmZoomTable(u32 viewType);
/// True when the view of that type offers the ratio.
bool IhmIsZoomOffered(u32 viewType, u8 numerator, u8 denominator);
