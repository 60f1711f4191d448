#pragma once

// The simulated controller's 32-bit address space: each byte-addressed memory of the shared
// variables sits at a fixed base, and every access by a controller address (operands of the
// byte code, the instruction pointer `Index`, parameter records) is translated and checked here,
// so that a corrupted or foreign program can never reach outside those memories.

#include "libs/interf/SInterfVariables.h"

#include <cstddef>
#include <cstdint>

class CSimuAddressMap
{
public:
    /// Bases of the memories in the controller's space. Address 0 lies in no area.
    static constexpr uint32_t kMotsBase = 0x00100000;       ///< IS161_Mots
    static constexpr uint32_t kMotsIntBase = 0x00110000;    ///< IS161_MotsInt
    static constexpr uint32_t kParamBase = 0x00120000;      ///< IS162_ParamNormal
    static constexpr uint32_t kProgBase = 0x00200000;       ///< IS160_ProgNormal
    static constexpr uint32_t kInitBase = 0x00300000;       ///< IS166_InitNormal
    static constexpr uint32_t kTableConf2Base = 0x00400000; ///< IS156_TableConf2

    /// The host bytes of [address, address + length) when the whole range lies inside one
    /// memory; null otherwise (never a partial range).
    /// Inline: it runs on every operand access of the byte code.
    static uint8_t* Translate(SInterfVariables& vars, uint32_t address, uint32_t length);
    /// Translate limited to the words, the parameter records and the internal words: null for
    /// an address in a program memory, the header copy or no memory.
    static uint8_t* TranslateData(SInterfVariables& vars, uint32_t address, uint32_t length);

    /// The simulators' target descriptor: little-endian, 64 slots from code 192, 256 forcings,
    /// 2-byte bit operands and 4-byte word, internal word and parameter operands whose bases
    /// are the memories' bases above.
    static SDescCible SimulatorTarget();

private:
    /// Translate for the cyclic and initialisation programs and the header copy; null for an
    /// address in any other memory's region.
    static uint8_t* TranslateProgramArea(SInterfVariables& vars, uint32_t address, uint32_t length);
};

static_assert(kMotsSize <= 0x10000 && kMotsIntSize <= 0x10000 && kParamNormalSize <= 0x10000);
static_assert(kProgNormalSize <= 0x100000 && kInitNormalSize <= 0x100000 &&
              kTableConf2Size <= 0x100000);

// The words, the internal words and the parameter records hold nearly every operand's value:
// each is tried with one range comparison, and the rarer memories out of line.
inline uint8_t* CSimuAddressMap::TranslateData(SInterfVariables& vars, uint32_t address,
                                               uint32_t length)
{
    if (const uint32_t offset = address - kMotsBase; uint64_t{offset} + length <= kMotsSize)
        return vars.IS161_Mots + offset;
    if (const uint32_t offset = address - kParamBase; uint64_t{offset} + length <= kParamNormalSize)
        return vars.IS162_ParamNormal + offset;
    if (const uint32_t offset = address - kMotsIntBase; uint64_t{offset} + length <= kMotsIntSize)
        return vars.IS161_MotsInt + offset;
    return nullptr;
}

inline uint8_t* CSimuAddressMap::Translate(SInterfVariables& vars, uint32_t address,
                                           uint32_t length)
{
    if (uint8_t* bytes = TranslateData(vars, address, length))
        return bytes;
    return TranslateProgramArea(vars, address, length);
}
