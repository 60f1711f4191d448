#pragma once

// The pin offsets of the chart step blocks: one entry per pin code of a class.

#include "fct/templates/FctPicturePins.h"

#include <cstring>
#include <span>
#include <string>

/// The offset of one pin code ("I1L", "O2D"): (0, y) for the left and right edges, (x, 0) for
/// the top and bottom edges.
struct SFctPinOffset
{
    const char* code;
    SFctPoint position;
};

/// The entry of the name's first three characters; (-1, -1) when the class has none.
inline SFctPoint FctFindPinOffset(std::span<const SFctPinOffset> offsets, const std::string& name)
{
    if (name.size() < 3)
    {
        return SFctPoint{};
    }
    for (const SFctPinOffset& offset : offsets)
    {
        if (name.compare(0, 3, offset.code) == 0)
        {
            return offset.position;
        }
    }
    return SFctPoint{};
}
