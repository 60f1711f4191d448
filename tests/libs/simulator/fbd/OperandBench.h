#pragma once

// Runs one instruction, laid out operand by operand at the offsets of its block layout, through
// the interpreter, and checks every operand afterwards. Each operand reaches its own place: the
// bit operand at offset o is bit 800 + o (global or internal), the pointer operand at o points
// at byte 200 + 2o of the global words, the parameter operand at the row's parameter bytes. An
// operand read or written at the wrong offset therefore reads another value or leaves the
// expected one unwritten. A constant-1 instruction after the one under test shows that the
// handler moved `Index` by the operand length of its code.

#include "HandlerBench.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace OperandBench
{

enum class Kind
{
    Bit,    ///< B+o: global bit
    IntBit, ///< I+o: internal bit
    Word,   ///< W+o: 16-bit value through a pointer
    Byte,   ///< U+o: byte through a pointer
    Dword,  ///< 32-bit value through a pointer
    Par,    ///< P+o: the row's parameter record
    K8,     ///< immediate constants in the instruction
    K16,
    K32,
};

inline constexpr int64_t kNone = std::numeric_limits<int64_t>::min();

/// One operand: where it sits, the value it holds before the pass and the one expected after.
struct SOp
{
    Kind kind;
    uint8_t at;
    int64_t set;
    int64_t expect;
};

// The operand notation of the block layouts. With one value the operand is an input that must
// keep it; with two, the value before the pass and the one expected after it.
inline SOp B(uint8_t at, int64_t v)
{
    return {Kind::Bit, at, v, v};
}
inline SOp B(uint8_t at, int64_t before, int64_t after)
{
    return {Kind::Bit, at, before, after};
}
inline SOp I(uint8_t at, int64_t v)
{
    return {Kind::IntBit, at, v, v};
}
inline SOp I(uint8_t at, int64_t before, int64_t after)
{
    return {Kind::IntBit, at, before, after};
}
inline SOp W(uint8_t at, int64_t v)
{
    return {Kind::Word, at, v, v};
}
inline SOp W(uint8_t at, int64_t before, int64_t after)
{
    return {Kind::Word, at, before, after};
}
/// A word whose value after the pass is not checked.
inline SOp WAny(uint8_t at, int64_t before)
{
    return {Kind::Word, at, before, kNone};
}
inline SOp U(uint8_t at, int64_t v)
{
    return {Kind::Byte, at, v, v};
}
inline SOp U(uint8_t at, int64_t before, int64_t after)
{
    return {Kind::Byte, at, before, after};
}
inline SOp D(uint8_t at, int64_t before, int64_t after)
{
    return {Kind::Dword, at, before, after};
}
inline SOp P(uint8_t at)
{
    return {Kind::Par, at, kNone, kNone};
}
inline SOp K8(uint8_t at, int64_t v)
{
    return {Kind::K8, at, v, kNone};
}
inline SOp K16(uint8_t at, int64_t v)
{
    return {Kind::K16, at, v, kNone};
}
inline SOp K32(uint8_t at, int64_t v)
{
    return {Kind::K32, at, v, kNone};
}

struct SRow
{
    const char* name;
    uint8_t code;
    std::vector<SOp> ops;
    std::vector<uint8_t> params = {};
    /// Sets the controller state the block reads besides its operands.
    void (*arrange)(SInterfVariables&) = nullptr;
    /// Checks what the block writes besides its operands.
    void (*verify)(const SInterfVariables&) = nullptr;
    bool firstCycle = false;
    int passes = 1;
    /// Runs in the initialisation program instead of the cyclic one.
    bool init = false;
};

/// Operand lengths of the operation codes the rows use, as the instruction set gives them.
uint8_t OperandLength(uint8_t code);

/// The block number of every instruction under test.
inline constexpr uint8_t kBlockNumber = 7;

class Fixture : public HandlerBench
{
protected:
    void RunRows(const std::vector<SRow>& rows);

private:
    void RunRow(const SRow& row);
};

} // namespace OperandBench
