#pragma once

// The parameter table of a program read from a target: its entries come from the structure of
// the decoded cyclic program (the setpoint outputs and parameters of each block's model, and
// the variable layouts a few block types keep in the area itself), its values from the raw
// setpoint and parameter area. Every read of the area and every entry is bounded: a program or
// area that does not hold together gives 15.

#include "libs/loader/CLoaderModels.h"
#include "shared/SDescCible.h"
#include "shared/SProgImage.h"

#include <cstdint>
#include <span>

/// Rebuilds `table` (entries sorted by reference, values read) from the decoded `cyclic` slots
/// and the `area` bytes. A loader code: 0 or 15.
int RebuildParameterTable(std::span<const uint32_t> cyclic, std::span<const uint8_t> area,
                          const SDescCible& target, const LayoutModelLookup& models,
                          SProgParamTable& table);

/// Rewrites the entries in ascending order of reference; equal references keep their order.
void SortParameterTable(SProgParamTable& table);
