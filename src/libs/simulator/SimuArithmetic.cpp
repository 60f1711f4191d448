/*
 * Works on 32-bit operands, cutting them to a byte or word where the operation is narrower, and
 * gives a fixed result for a zero divisor instead of dividing.
 */
#include "libs/simulator/SimuArithmetic.h"

#include <limits>

uint32_t SimuArithmetic::MulU16U8(uint32_t a, uint32_t b)
{
    return a * (b & 0xFF);
}

uint32_t SimuArithmetic::DivU8By10(uint32_t a)
{
    const uint32_t byte = a & 0xFF;
    // Exact for every byte without a division: 99 gives 2475 + 49 + 25 = 2549, and 2549 >> 8 is 9.
    return (byte * 25 + byte / 2 + 25) >> 8;
}

uint32_t SimuArithmetic::DivU16By10(uint32_t a)
{
    return (a & 0xFFFF) / 10;
}

uint32_t SimuArithmetic::ConvBcd(uint32_t a)
{
    // 47 gives 47 + 4 x 6 = 71, which is 0x47.
    return a + DivU8By10(a) * 6;
}

uint32_t SimuArithmetic::ConvBin(uint32_t a)
{
    return (a & 0x0F) + ((a & 0xFF) >> 4) * 10;
}

SimuDivMod SimuArithmetic::DivModSigned(uint32_t a, uint32_t b)
{
    const auto dividend = static_cast<int32_t>(a);
    const auto divisor = static_cast<int32_t>(b);
    if (divisor == 0)
        return {0, a};
    // The true quotient, 2^31, does not fit int32_t, so the division itself would be undefined
    // behaviour.
    if (divisor == -1 && dividend == std::numeric_limits<int32_t>::min())
        return {a, 0};
    return {static_cast<uint32_t>(dividend / divisor), static_cast<uint32_t>(dividend % divisor)};
}

SimuDivMod SimuArithmetic::DivMod(uint32_t a, uint32_t b)
{
    if (b == 0)
        return {0, a};
    return {a / b, a % b};
}

uint32_t SimuArithmetic::DivU8U8(uint32_t a, uint32_t d)
{
    const uint32_t divisor = d & 0xFF;
    return divisor == 0 ? 0xFF : (a & 0xFF) / divisor;
}

uint32_t SimuArithmetic::DivU16U8(uint32_t a, uint32_t d)
{
    const uint32_t divisor = d & 0xFF;
    return divisor == 0 ? 0xFFFF : (a & 0xFFFF) / divisor;
}
