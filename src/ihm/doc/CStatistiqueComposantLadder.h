#pragma once

// The resources of one ladder element letter: how many elements of it the controller offers,
// and each element of it that the grid uses with its uses, keyed by (direct << 8 | kind).

#include "ihm/doc/CStatistiqueESComposantLadder.h"

#include <map>

struct CStatistiqueComposantLadder
{
    s32 letter = 0;
    int available = 0;
    std::map<u8, std::map<u16, CStatistiqueESComposantLadder>> elements;

    /// Distinct elements of the letter that some cell uses.
    int GetUsedCount() const { return static_cast<int>(elements.size()); }
};
