#pragma once

// A picture of a block library as its handle points to it (MetierPicture, METIER_LIT_BITMAPS):
// the encoded bytes of a bitmap file built into the library, which the drawing layer decodes.
// The library owns the record and its bytes until METIER_LIBERE or its unloading.

#include <cstdint>

struct SMetierPicture
{
    uint32_t number;      ///< the library's picture number (7000, 7005, ...)
    const uint8_t* bytes; ///< a Windows bitmap file ("BM"), `size` bytes
    uint32_t size;
};
