#pragma once

// Where the I/O numbers of the input and output blocks lead: discrete inputs and outputs of
// the base and the two extensions, analogue inputs of the base by the identity bytes, and the
// message bits of the communication-module exchange areas. Every index built from a number
// or an identity byte is checked; a number that leads nowhere reads nothing.

#include "libs/interf/SInterfVariables.h"

#include <cstdint>

/// A byte and a bit mask in it, or none.
struct SIoBit
{
    uint8_t* byte = nullptr;
    uint8_t mask = 0;

    explicit operator bool() const { return byte != nullptr; }
    bool Get() const { return (*byte & mask) != 0; }
    void Set(bool v) const
    {
        if (v)
            *byte |= mask;
        else
            *byte = static_cast<uint8_t>(*byte & ~mask);
    }
};

namespace FbdIoMapping
{

/// Discrete input of an FBD input block: n = number - 1, group n & 0xE0, index n & 0x0F
/// (so numbers 17 to 32 alias 1 to 16). Index 8 and above in groups 0x40 and 0x60 lead
/// nowhere.
SIoBit DiscreteInput(SInterfVariables& v, uint8_t number);
/// The discrete output of the same number.
SIoBit DiscreteOutput(SInterfVariables& v, uint8_t number);

/// The analogue input of the base: word (number + byte 25 - byte 23 - 1) of AnaInBase; 0 for
/// number 0 or a word outside the 12 words.
uint16_t BaseAnalogueInput(const SInterfVariables& v, uint8_t number);

/// Bit of message m (1..32) in a group of 4 bytes starting at `group`: bit 7 - ((m - 1) & 7) of
/// byte (m - 1) >> 3. Messages outside 1..32 lead nowhere.
SIoBit MessageBit(uint8_t* area, unsigned group, uint8_t m);

} // namespace FbdIoMapping
