/*
 * Converts a macro password number to its stored word and back with a single bit-reversing
 * routine.
 */
#include "ihm/doc/IhmMacroPassword.h"

namespace
{

/// Reads the same with its 16 bits reversed.
constexpr u16 kMask = 0x5A5A;

constexpr u16 ReverseBits(u16 value)
{
    u16 reversed = 0;
    for (int bit = 0; bit < 16; ++bit)
    {
        if ((value >> bit) & 1)
        {
            reversed = static_cast<u16>(reversed | (1u << (15 - bit)));
        }
    }
    return reversed;
}

// Keeps 0 mapped to 0; the routine would be its own inverse with any mask.
static_assert(ReverseBits(kMask) == kMask);

} // namespace

u16 IhmMacroPasswordCode(u16 value)
{
    // 1 becomes 0x5A5B, reversed 0xDA5A, then 0x8000.
    return static_cast<u16>(ReverseBits(static_cast<u16>(value ^ kMask)) ^ kMask);
}
