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

    /// The simulators' target descriptor: little-endian, 64 slots from code 192, 256 forcings,
    /// 2-byte bit operands and 4-byte word, internal word and parameter operands whose bases
    /// are the memories' bases above.
    static SDescCible SimulatorTarget();
};

static_assert(kMotsSize <= 0x10000 && kMotsIntSize <= 0x10000 && kParamNormalSize <= 0x10000);
static_assert(kProgNormalSize <= 0x100000 && kInitNormalSize <= 0x100000 &&
              kTableConf2Size <= 0x100000);

inline uint8_t* CSimuAddressMap::Translate(SInterfVariables& vars, uint32_t address,
                                           uint32_t length)
{
    // Every memory lies inside its own aligned region of the address space (64 KiB for the
    // words and parameters, 1 MiB for the programs and the header copy), so the region of an
    // address names the only memory that can hold it.
    uint8_t* memory = nullptr;
    uint32_t base = 0;
    std::size_t size = 0;
    switch (address >> 16)
    {
    case kMotsBase >> 16:
        memory = vars.IS161_Mots, base = kMotsBase, size = kMotsSize;
        break;
    case kMotsIntBase >> 16:
        memory = vars.IS161_MotsInt, base = kMotsIntBase, size = kMotsIntSize;
        break;
    case kParamBase >> 16:
        memory = vars.IS162_ParamNormal, base = kParamBase, size = kParamNormalSize;
        break;
    default:
        switch (address >> 20)
        {
        case kProgBase >> 20:
            memory = vars.IS160_ProgNormal, base = kProgBase, size = kProgNormalSize;
            break;
        case kInitBase >> 20:
            memory = vars.IS166_InitNormal, base = kInitBase, size = kInitNormalSize;
            break;
        case kTableConf2Base >> 20:
            memory = vars.IS156_TableConf2, base = kTableConf2Base, size = kTableConf2Size;
            break;
        default:
            return nullptr;
        }
    }
    const uint64_t offset = address - base;
    return offset + length <= size ? memory + offset : nullptr;
}
