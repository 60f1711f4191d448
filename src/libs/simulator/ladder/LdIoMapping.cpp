/*
 * Turns ladder I/O numbers into a byte and bit mask of the input or output image, and picks the
 * analogue word of an input. GroupBit does the number arithmetic for both directions.
 * InputAnalogueValue first shifts its index by the layout bytes, then calls AnalogueValue, which
 * shifts it again and makes the final range check.
 */
#include "libs/simulator/ladder/LdIoMapping.h"

#include <iterator>

namespace LdIoMapping
{

namespace
{
SIoBit GroupBit(uint8_t number, uint8_t& low, uint8_t& high, uint8_t& ext1, uint8_t& ext2)
{
    // Number 9 gives k = 8, bit 0 of the second byte. Number 0 wraps to 31 but passes neither
    // range test, so it ends as an empty bit.
    const unsigned k = (number - 1u) & 0x1F;
    uint8_t* byte = nullptr;
    unsigned bit = k;
    if (number >= 1 && number <= 32)
    {
        byte = k <= 7 ? &low : &high;
        bit = k <= 7 ? k : k - 8;
    }
    else if (number >= 65 && number <= 96)
    {
        byte = &ext1;
    }
    else if (number >= 97 && number <= 128)
    {
        byte = &ext2;
    }
    // A byte holds eight inputs: higher indexes lead nowhere.
    if (byte == nullptr || bit > 7)
        return {};
    return {byte, static_cast<uint8_t>(1u << bit)};
}

bool Layout10(const SInterfVariables& v)
{
    const uint8_t e = v.IS131_Eeprom[27];
    return e < 0x40 && (e & 0x30) == 0x10 && (v.IS131_Eeprom[28] & 0x08) != 0;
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

uint16_t AnalogueValue(const SInterfVariables& v, int n)
{
    const uint8_t e = v.IS131_Eeprom[27];
    if (e < 0x40 && (e & 0x30) == 0)
        n += 2;
    else if (Layout10(v))
        n = n > 5 ? n - 4 : n + 2;
    // With layout byte 0 the +2 above cancels this subtraction; in layout 10, n = 6 becomes 2 and
    // reads word 0.
    const int word = n - 2;
    if (word < 0 || word >= static_cast<int>(std::size(v.AnaInBase)))
        return 0;
    return v.AnaInBase[word];
}

uint16_t InputAnalogueValue(const SInterfVariables& v, uint8_t number)
{
    const int k = (number - 1) & 0x1F;
    const uint8_t e = v.IS131_Eeprom[27];
    uint16_t value = 0;
    if ((e & 0x30) == 0)
    {
        if (e >= 0x40 && k >= 2)
            value = AnalogueValue(v, k);
        else if (e < 0x40 && k >= 4)
            value = AnalogueValue(v, k - 2);
    }
    // A value found here replaces the earlier one: with layout byte 0 and k = 10, word 8 is read
    // first and word 2 is returned.
    if (Layout10(v))
    {
        if (k > 5)
            value = AnalogueValue(v, k - 4);
    }
    else if (k > 9)
    {
        value = AnalogueValue(v, k - 8);
    }
    return value;
}

} // namespace LdIoMapping
