#pragma once

// The built-in handlers of one simulator build, by operation code: FBD codes 1..99, ladder
// codes 1..175. A handler registers here with Set; a code that has none (never registered,
// outside the build's range, or a code the build leaves empty) is refused by the interpreter
// with error 180 and never called. The operand lengths are the build's operation descriptors.

#include "libs/simulator/CSimuMachine.h"

#include <array>
#include <cstdint>

enum class SimuBuild
{
    Fbd,
    Ladder,
};

/// A built-in handler: called with `Index` at the first operand byte of its instruction; it
/// reads and writes through the machine's operand functions and ends with
/// `machine.IncIndex(operand length)`.
using SimuHandler = void (*)(CSimuMachine& machine);

class CSimuHandlerTable
{
public:
    explicit CSimuHandlerTable(SimuBuild build);

    SimuBuild Build() const { return m_build; }
    /// The highest code of the build's handler table: 99 (FBD) or 175 (ladder).
    uint8_t LastCode() const { return m_build == SimuBuild::Fbd ? kLastFbdCode : kLastLadderCode; }

    /// Registers the handler of a code; false, and nothing registered, for code 0, a code
    /// above LastCode() or a null handler.
    bool Set(uint8_t code, SimuHandler handler);
    /// The handler of a code; null when it has none (Set fills no entry above LastCode()).
    SimuHandler Get(uint8_t code) const { return m_handlers[code]; }
    /// Counts the handlers registered: what was decoded with the table holds while it lasts.
    uint32_t Version() const { return m_version; }

    /// Bytes after the 3-byte head of an instruction of the code in that build; 0 for a code
    /// the build never emits (and for 79, whose handler advances by 3 bytes of its own).
    static uint8_t OperandLength(SimuBuild build, uint8_t code);

private:
    static constexpr uint8_t kLastFbdCode = 99;
    static constexpr uint8_t kLastLadderCode = 175;

    SimuBuild m_build;
    std::array<SimuHandler, 256> m_handlers{};
    uint32_t m_version = 0;
};
