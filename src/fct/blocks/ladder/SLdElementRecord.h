#pragma once

// One ladder element kind as the ladder grid block holds it: its letters, its coil characters
// and where its element numbers and cell codes start. The first four fields are also each
// element type's constant type part.

#include "base/BaseTypes.h"

/// Most coil kinds of one element kind.
inline constexpr int kLdMaxCoils = 20;

struct SLdElementRecord
{
    s32 symbol = 0;         ///< upper-case letter of a direct contact and of the coils
    s32 invertedSymbol = 0; ///< lower-case letter of a negated contact, 0 when none
    u8 coilCount = 0;       ///< 0 to kLdMaxCoils
    s32 coilChars[kLdMaxCoils] = {};
    u8 elementCount = 0;
    u8 firstIndexChar = 0; ///< index character of the first element
    u16 baseCode = 0;      ///< cell code of the first element's contact
};

/// Most records that GetElementTable takes.
inline constexpr int kLdMaxElementTableEntries = 50;

/// The element kinds of a grid in the form the document computes base codes from.
struct SLdElementTable
{
    struct Entry
    {
        s32 symbol = 0;
        s32 invertedSymbol = 0;
        u8 elementCount = 0;
        s32 firstIndexChar = 0;
        u8 coilCount = 0;
    };
    u8 count = 0;
    Entry entries[kLdMaxElementTableEntries] = {};
};
