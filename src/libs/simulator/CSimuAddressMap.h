#pragma once

// The simulated controller's 32-bit address space: each byte-addressed memory of the shared
// variables sits at a fixed base, and every access by a controller address (operands of the
// byte code, the instruction pointer `Index`, parameter records) is translated and checked here,
// so that a corrupted or foreign program can never reach outside those memories.

#include "libs/interf/SInterfVariables.h"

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
    static uint8_t* Translate(SInterfVariables& vars, uint32_t address, uint32_t length);

    /// The simulators' target descriptor: little-endian, 64 slots from code 192, 256 forcings,
    /// 2-byte bit operands and 4-byte word, internal word and parameter operands whose bases
    /// are the memories' bases above.
    static SDescCible SimulatorTarget();
};
