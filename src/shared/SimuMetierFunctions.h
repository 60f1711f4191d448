#pragma once

// The operand and arithmetic functions that the FBD simulator exports for the block libraries'
// simulation routines (the ladder simulator exports the 18 operand functions only). A routine
// reads its operands at the simulator's instruction pointer + off (low 8 bits), computes,
// writes its results, and ends with one IncIndex_metier of its operand length. Results are
// 32-bit; a 16-bit read gives its value in the low half. A library binds every name below by
// name from the simulator's module handle and refuses to initialise when one is missing.

#include <cstdint>

extern "C"
{
    uint32_t lit_bit_ext_metier(uint32_t off);
    void ecrit_bit_ext_metier(uint32_t off, uint32_t v);
    uint32_t lit_s16_ext_metier(uint32_t off);
    void ecrit_s16_ext_metier(uint32_t off, uint32_t v);
    uint32_t lit_s16_var_metier(uint32_t off);
    void ecrit_s16_var_metier(uint32_t off, uint32_t v);
    uint32_t lit_s16_ps_metier(uint32_t off);
    uint32_t lit_bit_vi_metier(uint32_t off);
    void ecrit_bit_vi_metier(uint32_t off, uint32_t v);
    uint32_t lit_u8_vi_metier(uint32_t off);
    void ecrit_u8_vi_metier(uint32_t off, uint32_t v);
    uint32_t lit_u16_vi_metier(uint32_t off);
    void ecrit_u16_vi_metier(uint32_t off, uint32_t v);
    uint32_t lit_u32_vi_metier(uint32_t off);
    void ecrit_u32_vi_metier(uint32_t off, uint32_t v);
    uint32_t lit_u8_par_metier(uint32_t off, uint32_t k);
    uint32_t lit_s16_par_metier(uint32_t off, uint32_t k);
    void IncIndex_metier(uint32_t n);
    /// Stores the low 16 bits of v at byte k (low 8 bits) of the record addressed by the
    /// parameter-block operand at off, when both bytes lie in the parameter records' memory;
    /// otherwise the instruction is refused (the pass ends with error 180). FBD build only.
    void ecrit_s16_par_metier(uint32_t off, uint32_t k, uint32_t v);

    uint32_t mul_U16_U8_metier(uint32_t a, uint32_t b);
    uint32_t div_U8_10_metier(uint32_t a);
    uint32_t div_U16_10_metier(uint32_t a);
    uint32_t DC53_ConvBcd_metier(uint32_t a);
    uint32_t DC53_ConvBin_metier(uint32_t a);
    /// Quotient in the low 32 bits, remainder in the high 32 bits.
    uint64_t div_mod_signe_metier(uint32_t a, uint32_t b);
    uint64_t div_mod_metier(uint32_t a, uint32_t b);
    void DC53_EcritHorloge_metier();
    uint32_t div_U8_U8_metier(uint32_t a, uint32_t d);
    uint32_t div_U16_U8_metier(uint32_t a, uint32_t d);
}

/// Every name a block library binds, in the order of the FBD simulator's ordinals 4401-4419 and
/// 4421-4429.
inline constexpr const char* kSimuMetierFunctionNames[] = {
    "lit_bit_ext_metier",   "ecrit_bit_ext_metier",     "lit_s16_ext_metier",
    "ecrit_s16_ext_metier", "lit_s16_var_metier",       "ecrit_s16_var_metier",
    "lit_s16_ps_metier",    "lit_bit_vi_metier",        "ecrit_bit_vi_metier",
    "lit_u8_vi_metier",     "ecrit_u8_vi_metier",       "lit_u16_vi_metier",
    "ecrit_u16_vi_metier",  "lit_u32_vi_metier",        "ecrit_u32_vi_metier",
    "lit_u8_par_metier",    "lit_s16_par_metier",       "IncIndex_metier",
    "mul_U16_U8_metier",    "div_U8_10_metier",         "div_U16_10_metier",
    "DC53_ConvBcd_metier",  "DC53_ConvBin_metier",      "div_mod_signe_metier",
    "div_mod_metier",       "DC53_EcritHorloge_metier", "div_U8_U8_metier",
    "div_U16_U8_metier",
};
static_assert(sizeof(kSimuMetierFunctionNames) / sizeof(kSimuMetierFunctionNames[0]) == 28);
/// The first 18 names, the operand functions, are those that both builds export.
inline constexpr int kSimuMetierOperandFunctionCount = 18;

/// The FBD build's write of a block's own parameter record, which a library that rewrites its
/// record binds besides the 28.
inline constexpr const char* kSimuMetierParameterWriteName = "ecrit_s16_par_metier";
