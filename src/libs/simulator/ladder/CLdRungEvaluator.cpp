#include "libs/simulator/ladder/CLdRungEvaluator.h"

namespace
{

bool ReadBit(std::span<const uint8_t> bits, unsigned address)
{
    return ((bits[address >> 3] >> (address & 7)) & 1) != 0;
}

void WriteBit(std::span<uint8_t> bits, unsigned address, bool value)
{
    const uint8_t mask = static_cast<uint8_t>(1u << (address & 7));
    if (value)
        bits[address >> 3] |= mask;
    else
        bits[address >> 3] &= static_cast<uint8_t>(~mask);
}

} // namespace

bool CLdRungEvaluator::Evaluate(const CLdEvalTable& table, std::span<uint8_t> bits)
{
    // Addresses are 10 bits: the first 128 bytes of the bit memory.
    if (bits.size() < 128)
        return false;
    WriteBit(bits, 0, false);
    WriteBit(bits, 1, true);
    unsigned coils = table.CoilCount();
    if (coils == 0)
        return true;
    bool power[7] = {true, false, false, false, false, false, false};
    bool branches[7] = {};
    unsigned previous = 0;
    const std::size_t capacity = table.Capacity();
    for (std::size_t k = 0; k < capacity; ++k)
    {
        const SLdEntry e = table.At(k);
        const unsigned address = e.value & 0x3FF;
        const bool v = ReadBit(bits, address) != ((e.value & 0x400) != 0);
        unsigned c = e.column;
        if (c > 5)
        {
            power[5] = power[5] || branches[5];
            // Bits 0 and 1 stay the constants every rung reads (a coil cell holding a wire
            // names bit 1).
            if (address > 1)
                WriteBit(bits, address, power[5]);
            branches[5] = false;
            WriteBit(bits, 0, false);
            c = 6;
            --coils;
        }
        else if (c == 0)
        {
            return false;
        }
        else if (c > previous)
        {
            power[previous] = power[previous] || branches[previous];
            branches[previous] = false;
            power[c] = power[previous] && v;
        }
        else
        {
            branches[previous] = branches[previous] || power[previous];
            power[c] = power[c - 1] && v;
        }
        previous = c;
        if (coils == 0)
            return true;
    }
    return false;
}
