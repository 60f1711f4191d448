#pragma once

// One use of a ladder element in the grid: how a cell uses it (its contact or one of its coils,
// direct or negated), the text the cell shows for it and the element's block number.

#include "base/BaseTypes.h"

#include <string>

struct CStatistiqueESComposantLadder
{
    u8 kind = 0;   ///< 0 the contact, 1 + v the coil of kind v
    u8 direct = 0; ///< 1 for the upper-case letter, 0 for the negated one
    std::string text;
    u32 blockNumber = 0; ///< letter << 8 | element number
};
