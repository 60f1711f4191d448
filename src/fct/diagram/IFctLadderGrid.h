#pragma once

// The cells of the ladder grid block (type 159) as the program graph repairs them after a
// decompilation: 6 columns per rung row, the row count in the grid's parameter 0.

#include "base/BaseTypes.h"

class IFctLadderGrid
{
public:
    static constexpr int kColumns = 6;
    static constexpr u16 kLinkDown = 0x4000; ///< link to the row below
    static constexpr u16 kLinkUp = 0x8000;   ///< link from the row above

    virtual ~IFctLadderGrid() = default;
    virtual u16 GetCell(int row, int column) const = 0;
    /// Sets (value true) or clears the flag bits of a cell.
    virtual void SetCellFlags(int row, int column, u16 flags, bool value) = 0;
};
