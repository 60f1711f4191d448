// Guards the analogue scale of the ladder comparison: every tenth of a volt from 0 to 99 comes
// back from its raw value as the smallest raw value that reads it, and the volts shown.

#include "fct/blocks/io/FctAnalogVolts.h"

#include <gtest/gtest.h>

TEST(FctAnalogVolts, TenthsRoundTripThroughTheSmallestRawValue)
{
    for (int tenths = 0; tenths <= 99; ++tenths)
    {
        SCOPED_TRACE(tenths);
        const u8 raw = FctAnalogTenthsToRaw(static_cast<u8>(tenths));
        EXPECT_EQ(FctAnalogRawToTenths(raw), tenths);
        if (raw > 0)
        {
            EXPECT_NE(FctAnalogRawToTenths(static_cast<u8>(raw - 1)), tenths);
        }
    }
    struct Case
    {
        u8 tenths;
        u8 raw;
    };
    for (const Case c : {Case{0, 0}, Case{1, 3}, Case{50, 129}, Case{99, 255}, Case{200, 255}})
    {
        SCOPED_TRACE(c.tenths);
        EXPECT_EQ(FctAnalogTenthsToRaw(c.tenths), c.raw);
    }
}

TEST(FctAnalogVolts, VoltsWithOneDecimal)
{
    EXPECT_EQ(FctFormatAnalogVolts(0), "0.0");
    EXPECT_EQ(FctFormatAnalogVolts(128), "4.9");
    EXPECT_EQ(FctFormatAnalogVolts(255), "9.9");
}
