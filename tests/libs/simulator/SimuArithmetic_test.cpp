// Guards the firmware arithmetic against direct arithmetic over every byte and 16-bit operand,
// with the firmware's answers for divisors 0 and 1, and the packed BCD conversions.
#include "libs/simulator/SimuArithmetic.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(SimuArithmeticTest, ByteAndWordDivisionsByTenEqualTruncatedDivision)
{
    for (uint32_t a = 0; a <= 0xFF; ++a)
        ASSERT_EQ(SimuArithmetic::DivU8By10(a), a / 10) << a;
    for (uint32_t a = 0; a <= 0xFFFF; ++a)
        ASSERT_EQ(SimuArithmetic::DivU16By10(a), a / 10) << a;
    // Only the low byte or word of the argument counts.
    EXPECT_EQ(SimuArithmetic::DivU8By10(0x1FF), 25u);
    // Bit 16 is dropped, so 0x1000A counts as 0x0A and gives 10 / 10 = 1, just as 0x1FF above
    // counts as 255 and gives 25.
    EXPECT_EQ(SimuArithmetic::DivU16By10(0x1000A), 1u);
}

TEST(SimuArithmeticTest, DivisionByAByteEqualsTruncatedDivisionForEveryDividendAndDivisor)
{
    for (uint32_t d = 0; d <= 0xFF; ++d)
    {
        for (uint32_t a = 0; a <= 0xFF; ++a)
            ASSERT_EQ(SimuArithmetic::DivU8U8(a, d), d == 0 ? 0xFFu : a / d) << a << "/" << d;
        for (uint32_t a = 0; a <= 0xFFFF; ++a)
        {
            // 256 divisors by 65536 dividends make about 16.8 million pairs, so the test framework
            // is entered only on a mismatch, and FAIL ends the test at the first wrong pair. The
            // conditional keeps the test itself from evaluating a / 0.
            if (SimuArithmetic::DivU16U8(a, d) != (d == 0 ? 0xFFFFu : a / d))
                FAIL() << a << "/" << d;
        }
    }
    EXPECT_EQ(SimuArithmetic::DivU8U8(200, 0), 0xFFu);
    EXPECT_EQ(SimuArithmetic::DivU16U8(1000, 0), 0xFFFFu);
    EXPECT_EQ(SimuArithmetic::DivU8U8(200, 1), 200u);
    EXPECT_EQ(SimuArithmetic::DivU16U8(1000, 1), 1000u);
    // The divisor's high bytes do not count: 0x100 is a divisor of 0.
    EXPECT_EQ(SimuArithmetic::DivU8U8(7, 0x100), 0xFFu);
}

TEST(SimuArithmeticTest, BcdConversionsOfEveryTwoDigitValue)
{
    for (uint32_t tens = 0; tens <= 9; ++tens)
    {
        for (uint32_t units = 0; units <= 9; ++units)
        {
            const uint32_t binary = tens * 10 + units;
            // The shift binds tighter than the or: 59 gives 5 << 4 | 9 = 0x59.
            const uint32_t bcd = tens << 4 | units;
            ASSERT_EQ(SimuArithmetic::ConvBcd(binary), bcd) << binary;
            ASSERT_EQ(SimuArithmetic::ConvBin(bcd), binary) << bcd;
        }
    }
    EXPECT_EQ(SimuArithmetic::ConvBcd(59), 0x59u);
    EXPECT_EQ(SimuArithmetic::ConvBin(0x59), 59u);
}

TEST(SimuArithmeticTest, MultiplicationUsesTheLowByteOfTheSecondFactor)
{
    // 0x1FF counts as 255, and 1000 * 255 = 255000 no longer fits 16 bits, so the product has to
    // be returned whole.
    EXPECT_EQ(SimuArithmetic::MulU16U8(1000, 0x1FF), 255000u);
    EXPECT_EQ(SimuArithmetic::MulU16U8(65535, 255), 65535u * 255u);
}

TEST(SimuArithmeticTest, SignedDivisionTruncatesTowardZeroWithTheDividendsSign)
{
    struct Case
    {
        int32_t a, b, quotient, remainder;
    };
    // Each row satisfies a = quotient * b + remainder, as in -8 = -2 * 3 - 2. INT32_MIN / -1 would
    // be 2147483648, which an int32_t cannot hold; the expected answer is the wrapped INT32_MIN
    // with remainder 0.
    const Case cases[] = {
        {-8, 3, -2, -2},
        {8, 3, 2, 2},
        {8, -3, -2, 2},
        {-8, -3, 2, -2},
        {7, 1, 7, 0},
        {-7, 1, -7, 0},
        {0, 5, 0, 0},
        {INT32_MAX, 2, 1073741823, 1},
        {INT32_MIN, 1, INT32_MIN, 0},
        {INT32_MIN, -1, INT32_MIN, 0},
        {INT32_MIN, 2, -1073741824, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
        const SimuDivMod r =
            SimuArithmetic::DivModSigned(static_cast<uint32_t>(c.a), static_cast<uint32_t>(c.b));
        EXPECT_EQ(static_cast<int32_t>(r.quotient), c.quotient);
        EXPECT_EQ(static_cast<int32_t>(r.remainder), c.remainder);
    }
    // The native operators serve as reference here, so the ranges must leave out the operands for
    // which C++ leaves them undefined: a divisor of 0, skipped below, and INT32_MIN / -1, covered
    // by the table above.
    for (int32_t a = -300; a <= 300; ++a)
    {
        for (int32_t b = -17; b <= 17; ++b)
        {
            if (b == 0)
                continue;
            const SimuDivMod r =
                SimuArithmetic::DivModSigned(static_cast<uint32_t>(a), static_cast<uint32_t>(b));
            ASSERT_EQ(static_cast<int32_t>(r.quotient), a / b);
            ASSERT_EQ(static_cast<int32_t>(r.remainder), a % b);
        }
    }
}

TEST(SimuArithmeticTest, UnsignedDivisionAndThePackedPair)
{
    // 4294967295 = 429496729 * 10 + 5. Taken as signed, the dividend would be -1 and the quotient
    // 0.
    const SimuDivMod r = SimuArithmetic::DivMod(0xFFFFFFFFu, 10);
    EXPECT_EQ(r.quotient, 429496729u);
    EXPECT_EQ(r.remainder, 5u);
    // The quotient fills the low 32 bits and the remainder the high 32 bits.
    EXPECT_EQ(SimuArithmetic::Pack({0x11223344u, 0x55667788u}), 0x5566778811223344ull);
    // A divisor of 0 never reaches the hardware trap.
    EXPECT_EQ(SimuArithmetic::DivMod(9, 0).quotient, 0u);
    EXPECT_EQ(SimuArithmetic::DivModSigned(9, 0).quotient, 0u);
}
