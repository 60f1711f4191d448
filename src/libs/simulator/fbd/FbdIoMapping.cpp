/*
 * Turns I/O and message numbers into a byte pointer and mask within the caller's memory, so the
 * bit is read or written in place. Inputs and outputs share one decoder. A number that leads
 * nowhere gives an empty SIoBit, which callers must test before Get or Set, since both dereference
 * the pointer.
 */
#include "libs/simulator/fbd/FbdIoMapping.h"

#include <iterator>

namespace FbdIoMapping
{

namespace
{
SIoBit GroupBit(uint8_t number, uint8_t& low, uint8_t& high, uint8_t& ext1, uint8_t& ext2)
{
    // Number 0 wraps to n = 255, group 0xE0, and leads nowhere; number 65 gives n = 0x40, bit 0 of
    // ext1.
    const uint8_t n = static_cast<uint8_t>(number - 1);
    const uint8_t group = n & 0xE0;
    const uint8_t index = n & 0x0F;
    switch (group)
    {
    case 0x00:
        if (index < 8)
            return {&low, static_cast<uint8_t>(1u << index)};
        return {&high, static_cast<uint8_t>(1u << (index - 8))};
    case 0x40:
        if (index < 8)
            return {&ext1, static_cast<uint8_t>(1u << index)};
        return {};
    case 0x60:
        if (index < 8)
            return {&ext2, static_cast<uint8_t>(1u << index)};
        return {};
    default:
        return {};
    }
}
} // namespace

SIoBit DiscreteInput(SInterfVariables& v, uint8_t number)
{
    return GroupBit(number, v.IS135_In_1_8, v.IS135_In_9_G, v.IS135_In_H_N, v.IS135_In_P_X);
}

SIoBit DiscreteOutput(SInterfVariables& v, uint8_t number)
{
    return GroupBit(number, v.IS143_Out_1_8, v.IS143_Out_9_A, v.IS143_Out_B_E, v.IS143_Out_F_L);
}

uint16_t BaseAnalogueInput(const SInterfVariables& v, uint8_t number)
{
    if (number == 0)
        return 0;
    // Signed arithmetic lets a negative word reach the range check below.
    const int word = number + v.IS131_Eeprom[25] - v.IS131_Eeprom[23] - 1;
    if (word < 0 || word >= static_cast<int>(std::size(v.AnaInBase)))
        return 0;
    return v.AnaInBase[word];
}

SIoBit MessageBit(uint8_t* area, unsigned group, uint8_t m)
{
    if (m < 1 || m > 32)
        return {};
    const unsigned k = m - 1u;
    // Message 10 gives k = 9: byte group + 1, mask 0x40.
    return {&area[group + (k >> 3)], static_cast<uint8_t>(0x80u >> (k & 7))};
}

} // namespace FbdIoMapping
