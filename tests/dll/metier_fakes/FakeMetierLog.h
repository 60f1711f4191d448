#pragma once

// What the fixture block library records of the calls of its control entry, reached through its
// test-only export FakeMetierLog.

#include "base/BaseTypes.h"

#include <cstdint>
#include <vector>

struct SFakeMetierCall
{
    uint32_t command = 0;
    void* simulator = nullptr; ///< argument 14
    uint32_t language = 0;     ///< word 0 of argument 12, when given
    uint32_t recordIndex = 0;  ///< argument 8
    void* context = nullptr;   ///< of the drawing record, when given
    RECT rectangle{};          ///< of the drawing record as received, when it has one
};

struct SFakeMetierLog
{
    std::vector<SFakeMetierCall> calls;
};

using FakeMetierLogFunction = SFakeMetierLog* (*)();

/// The symbol a library must find in the module handle it receives: one of the operand
/// functions of the FBD simulator.
inline constexpr const char* kFakeOperandFunction = "lit_bit_ext_metier";
