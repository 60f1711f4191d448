#pragma once

// The FBD simulator's operand and arithmetic functions as a library binds them at METIER_INIT:
// its own table of their addresses, through which its simulation routine reads and writes its
// operands, written once before any simulation can start.

#include <cstdint>

struct SMetierFunctions
{
    uint32_t (*lit_bit_ext)(uint32_t off);
    void (*ecrit_bit_ext)(uint32_t off, uint32_t v);
    uint32_t (*lit_s16_ext)(uint32_t off);
    void (*ecrit_s16_ext)(uint32_t off, uint32_t v);
    uint32_t (*lit_s16_var)(uint32_t off);
    void (*ecrit_s16_var)(uint32_t off, uint32_t v);
    uint32_t (*lit_s16_ps)(uint32_t off);
    uint32_t (*lit_bit_vi)(uint32_t off);
    void (*ecrit_bit_vi)(uint32_t off, uint32_t v);
    uint32_t (*lit_u8_vi)(uint32_t off);
    void (*ecrit_u8_vi)(uint32_t off, uint32_t v);
    uint32_t (*lit_u16_vi)(uint32_t off);
    void (*ecrit_u16_vi)(uint32_t off, uint32_t v);
    uint32_t (*lit_u32_vi)(uint32_t off);
    void (*ecrit_u32_vi)(uint32_t off, uint32_t v);
    uint32_t (*lit_u8_par)(uint32_t off, uint32_t k);
    uint32_t (*lit_s16_par)(uint32_t off, uint32_t k);
    void (*IncIndex)(uint32_t n);
    uint32_t (*mul_U16_U8)(uint32_t a, uint32_t b);
    uint32_t (*div_U8_10)(uint32_t a);
    uint32_t (*div_U16_10)(uint32_t a);
    uint32_t (*DC53_ConvBcd)(uint32_t a);
    uint32_t (*DC53_ConvBin)(uint32_t a);
    uint64_t (*div_mod_signe)(uint32_t a, uint32_t b);
    uint64_t (*div_mod)(uint32_t a, uint32_t b);
    void (*DC53_EcritHorloge)();
    uint32_t (*div_U8_U8)(uint32_t a, uint32_t d);
    uint32_t (*div_U16_U8)(uint32_t a, uint32_t d);
    /// Bound only by a library that rewrites its own parameter record; null otherwise.
    void (*ecrit_s16_par)(uint32_t off, uint32_t k, uint32_t v);
};

/// The library's table; every entry null until a METIER_INIT bound them all.
extern SMetierFunctions g_MetierFunctions;

/// Binds the 28 names, in their order, from the simulator's module handle (and the parameter
/// record write when `recordWrite`), stopping at the first missing one. The table is written
/// only when every name was found; false for a null handle or a missing name.
bool MetierBindFunctions(void* simulatorModule, bool recordWrite);

/// The low 16 bits of an operand function's result as a signed word.
inline int32_t MetierSigned16(uint32_t value)
{
    return static_cast<int16_t>(value & 0xFFFF);
}

/// The quotient and the remainder of a div_mod result.
inline int32_t MetierQuotient(uint64_t pair)
{
    return static_cast<int32_t>(static_cast<uint32_t>(pair));
}
inline int32_t MetierRemainder(uint64_t pair)
{
    return static_cast<int32_t>(static_cast<uint32_t>(pair >> 32));
}
