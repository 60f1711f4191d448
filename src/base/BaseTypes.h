#pragma once

// Plain types shared by the whole object model: fixed-width integers under their short names,
// and the rectangle and point that the streams store as 32-bit values.

#include <cstdint>

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;
using s16 = std::int16_t;
using s32 = std::int32_t;

/// A rectangle in logical units; stored as four 32-bit values left, top, right, bottom.
struct RECT
{
    s32 left = 0;
    s32 top = 0;
    s32 right = 0;
    s32 bottom = 0;

    friend bool operator==(const RECT&, const RECT&) = default;
};

/// A point in logical units; stored as two 32-bit values x, y.
struct POINT
{
    s32 x = 0;
    s32 y = 0;

    friend bool operator==(const POINT&, const POINT&) = default;
};
