#pragma once

// Builds the ladder evaluation table from the rung grid: walks the grid column by column,
// following the link flags of the cells, and emits one entry per contact and coil in the
// order the rung evaluation needs, with zero entries where a branch opens or closes.

#include "libs/simulator/ladder/CLdEvalTable.h"

#include <cstdint>
#include <span>

class CLdTableBuilder
{
public:
    /// Cells of the grid, row after row, six per row (five contacts then the coil).
    /// Returns false, with a coil count of 0 so that nothing is evaluated, for a grid that
    /// would move past the coil column, fill more entries than the table holds, count more
    /// coils than a byte holds, or not come to an end.
    static bool Build(std::span<const uint16_t> cells, uint8_t rows, CLdEvalTable& table);
};
