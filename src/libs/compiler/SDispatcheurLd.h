#pragma once

#include <cstdint>

/// Most element types a ladder dispatcher may declare.
inline constexpr int kDispatcheurMaxTypes = 50;

/// One element type of the ladder dispatcher, as its description in the dispatcher block's
/// parameters gives it.
struct SDispatcheurLdType
{
    uint32_t symbol = 0;     ///< the letter that names the type's elements
    uint32_t maxCount = 0;   ///< elements of the type the grid may hold
    uint32_t firstChar = 0;  ///< index character of the type's first element
    uint32_t inputCount = 0; ///< input bits (coils) of each element
};

/// The ladder dispatcher table: the element types of the grid in the order of the dispatcher's
/// description, which is also the order of their groups of bits.
struct SDispatcheurLd
{
    int count = 0;
    SDispatcheurLdType types[kDispatcheurMaxTypes];
};
