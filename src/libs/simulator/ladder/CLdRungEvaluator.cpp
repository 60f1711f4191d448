#include "libs/simulator/ladder/CLdRungEvaluator.h"

#include <algorithm>

namespace
{

/// The power flow along the entries, each column's power and the power of the branches that
/// left it, as 0 or 1: the rungs are evaluated with arithmetic on them, without a branch on any
/// bit value.
struct SFlow
{
    unsigned power[7] = {1, 0, 0, 0, 0, 0, 0};
    unsigned branches[7] = {};
    unsigned previous = 0;
    unsigned coils = 0;
};

enum class EStep
{
    Next,
    Done,
    Fault,
};

/// One entry of 3 bytes at `e`.
inline EStep Step(const uint8_t* e, uint8_t* bits, SFlow& f)
{
    const unsigned value = e[1] | unsigned{e[2]} << 8;
    const unsigned address = value & 0x3FF;
    const unsigned c = e[0];
    if (c > 5)
    {
        const unsigned power = f.power[5] | f.branches[5];
        f.power[5] = power;
        // Bits 0 and 1 stay the constants every rung reads (a coil cell holding a wire names
        // bit 1).
        if (address > 1)
        {
            uint8_t& byte = bits[address >> 3];
            const unsigned shift = address & 7;
            byte = static_cast<uint8_t>((byte & ~(1u << shift)) | power << shift);
        }
        f.branches[5] = 0;
        bits[0] &= static_cast<uint8_t>(~1u);
        f.previous = 6;
        return --f.coils == 0 ? EStep::Done : EStep::Next;
    }
    if (c == 0)
        return EStep::Fault;
    // A contact: its bit, negated when bit 10 of the value says so.
    const unsigned v = ((bits[address >> 3] >> (address & 7)) ^ (value >> 10)) & 1;
    const unsigned previous = f.previous;
    if (c > previous)
    {
        f.power[previous] |= f.branches[previous];
        f.branches[previous] = 0;
        f.power[c] = f.power[previous] & v;
    }
    else
    {
        f.branches[previous] |= f.power[previous];
        f.power[c] = f.power[c - 1] & v;
    }
    f.previous = c;
    return EStep::Next;
}

} // namespace

// The entries run from byte 0 up to the count byte and on after it; each segment is walked with
// a pointer of its own.
bool CLdRungEvaluator::Evaluate(const CLdEvalTable& table, std::span<uint8_t> bits)
{
    // Addresses are 10 bits: the first 128 bytes of the bit memory.
    if (bits.size() < 128)
        return false;
    uint8_t* const memory = bits.data();
    memory[0] = static_cast<uint8_t>((memory[0] & ~1u) | 2u);
    SFlow flow;
    flow.coils = table.CoilCount();
    if (flow.coils == 0)
        return true;
    const std::size_t capacity = table.Capacity();
    const std::size_t before = std::min(capacity, CLdEvalTable::kEntriesBeforeCount);
    const uint8_t* e = table.Bytes().data();
    for (std::size_t k = 0; k < before; ++k, e += CLdEvalTable::kEntrySize)
        if (const EStep s = Step(e, memory, flow); s != EStep::Next)
            return s == EStep::Done;
    e = table.Bytes().data() + CLdEvalTable::EntryOffset(before);
    for (std::size_t k = before; k < capacity; ++k, e += CLdEvalTable::kEntrySize)
        if (const EStep s = Step(e, memory, flow); s != EStep::Next)
            return s == EStep::Done;
    return false;
}
