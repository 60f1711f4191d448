#pragma once

// The letters and coil characters of the 14 ladder element types: the type part of each
// type's element record. Coil kind v feeds model input v; the contact is model output 0.

#include "fct/blocks/ladder/SLdElementRecord.h"

#include <array>

struct SFctLdTypePart
{
    u16 type = 0;
    SLdElementRecord part;
};

namespace fct_ld_type_parts_detail
{

constexpr s32 kStateCoil = 250;
constexpr s32 kEdgeCoil = 18;

constexpr SFctLdTypePart Part(u16 type, s32 symbol, s32 inverted, std::array<s32, 4> coils = {},
                              u8 coilCount = 0)
{
    SFctLdTypePart row{type, {}};
    row.part.symbol = symbol;
    row.part.invertedSymbol = inverted;
    row.part.coilCount = coilCount;
    for (int v = 0; v < coilCount; ++v)
    {
        row.part.coilChars[v] = coils[v];
    }
    return row;
}

} // namespace fct_ld_type_parts_detail

inline constexpr std::array<SFctLdTypePart, 14> kFctLdTypeParts = []
{
    using namespace fct_ld_type_parts_detail;
    return std::array<SFctLdTypePart, 14>{
        Part(151, 'A', 'a'),
        Part(152, 'C', 'c', {'C', 'D', 'R'}, 3),
        Part(154, 'X', 0, {'T', 'R'}, 2),
        Part(155, 'P', 'p'),
        Part(156, 'M', 'm', {kStateCoil, kEdgeCoil, 'S', 'R'}, 4),
        Part(157, 'V', 'v'),
        Part(161, 'I', 'i'),
        Part(162, 'Z', 'z'),
        Part(166, 'O', 'o', {kStateCoil, kEdgeCoil, 'S', 'R'}, 4),
        Part(167, 'L', 0, {'T'}, 1),
        Part(168, 'S', 's'),
        Part(173, 'H', 'h', {'T', 'R'}, 2),
        Part(174, 'E', 'e', {'T'}, 1),
        Part(175, 'T', 't', {'T', 'R'}, 2),
    };
}();

/// The type part of a ladder element type; a compile error for another type.
template <u16 N> constexpr const SLdElementRecord& FctLdTypePartOf()
{
    for (const SFctLdTypePart& row : kFctLdTypeParts)
    {
        if (row.type == N)
        {
            return row.part;
        }
    }
    throw "not a ladder element type";
}
