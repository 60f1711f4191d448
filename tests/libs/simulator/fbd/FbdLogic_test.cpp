// Guards the stateless FBD rules: gate variants chosen by the operation code, the Boolean
// truth table and its polarity, the comparison modes, the Schmitt trigger's held band, the zone,
// min/max over a retained start, and the saturating arithmetic (a wrapped 16-bit result would
// be a plainly wrong value with no error).
#include "libs/simulator/fbd/FbdLogic.h"

#include <gtest/gtest.h>

namespace
{

using namespace FbdLogic;

TEST(FbdLogic, GatesFollowTheOperationCode)
{
    struct Case
    {
        uint8_t code;
        bool in[4];
        bool out;
    };
    const Case cases[] = {
        {kAnd, {1, 1, 1, 1}, 1},  {kAnd, {1, 1, 0, 1}, 0}, {kNand, {1, 1, 1, 1}, 0},
        {kNand, {0, 1, 1, 1}, 1}, {kOr, {0, 0, 0, 0}, 0},  {kOr, {0, 0, 1, 0}, 1},
        {kNor, {0, 0, 0, 0}, 1},  {kNor, {0, 0, 0, 1}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "code " << int(c.code));
        EXPECT_EQ(Gate(c.code, c.in[0], c.in[1], c.in[2], c.in[3]), c.out);
    }
}

TEST(FbdLogic, BooleanReadsTheTruthTableBitOfTheInputs)
{
    // Truth table 0x8001: rows 0 (all inputs 0) and 15 (all 1) are true.
    struct Case
    {
        bool a, b, c, d;
        uint8_t polarity;
        bool out;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 1, 1}, {1, 1, 1, 1, 1, 1}, {1, 0, 0, 0, 1, 0},
        {0, 0, 0, 1, 1, 0}, {0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.a << c.b << c.c << c.d << " pol " << int(c.polarity));
        EXPECT_EQ(Boolean(c.a, c.b, c.c, c.d, 0x8001, c.polarity), c.out);
    }
    // Row 2 = b only: bit 2 of 0x0004.
    EXPECT_TRUE(Boolean(false, true, false, false, 0x0004, 1));
}

TEST(FbdLogic, ToggleSetResetAndEdge)
{
    EXPECT_TRUE(Toggle(true, false, false, false)); // rising edge inverts
    EXPECT_TRUE(Toggle(true, false, true, true));   // held command keeps
    EXPECT_FALSE(Toggle(true, false, true, false)); // second rising edge inverts back
    EXPECT_FALSE(Toggle(true, true, true, false));  // reset wins
    EXPECT_TRUE(SetReset(true, true, 1, false));    // set wins with priority 1
    EXPECT_FALSE(SetReset(true, true, 0, true));    // reset wins otherwise
    EXPECT_TRUE(SetReset(false, false, 0, true));   // held
    EXPECT_TRUE(SetReset(true, false, 0, false));   // not reset
    EXPECT_TRUE(EdgePulse(true, false, 0));
    EXPECT_TRUE(EdgePulse(false, true, 0));
    EXPECT_TRUE(EdgePulse(true, false, 2));
    EXPECT_FALSE(EdgePulse(false, true, 2)); // mode 2: rising only
    EXPECT_FALSE(EdgePulse(true, false, 3)); // mode 3: falling only
    EXPECT_TRUE(EdgePulse(false, true, 3));
    EXPECT_FALSE(EdgePulse(true, true, 0));
}

TEST(FbdLogic, CompareModes)
{
    struct Case
    {
        uint8_t mode;
        int16_t x, y;
        bool out;
    };
    const Case cases[] = {
        {1, 5, 5, 1}, {1, 5, 6, 0},  {2, -3, 2, 1}, {2, 2, 2, 0}, {3, 3, 2, 1},
        {3, 2, 2, 0}, {4, 1, 2, 1},  {4, 2, 2, 0},  {5, 2, 2, 1}, {5, 3, 2, 0},
        {6, 2, 2, 1}, {6, -1, 0, 0}, {0, 9, 1, 0},  {7, 0, 9, 1}, {200, 1, 1, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " " << c.x << " " << c.y);
        EXPECT_EQ(Compare(c.mode, c.x, c.y), c.out);
    }
}

TEST(FbdLogic, SchmittHoldsBetweenItsThresholds)
{
    struct Case
    {
        int16_t x, on, off;
        bool held, out;
    };
    const Case cases[] = {
        // on < off: x >= off gives 1, x <= on gives 0, between holds.
        {100, 10, 100, 0, 1},
        {10, 10, 100, 1, 0},
        {50, 10, 100, 0, 0},
        {50, 10, 100, 1, 1},
        // on > off: x <= off gives 1, x >= on gives 0, between holds.
        {10, 100, 10, 0, 1},
        {100, 100, 10, 1, 0},
        {50, 100, 10, 1, 1},
        {50, 100, 10, 0, 0},
        // on = off: equality only.
        {7, 7, 7, 0, 1},
        {8, 7, 7, 1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.x << " on " << c.on << " off " << c.off);
        EXPECT_EQ(Schmitt(c.x, c.on, c.off, c.held), c.out);
    }
}

TEST(FbdLogic, ZoneInsideOrOutside)
{
    EXPECT_TRUE(Zone(-5, -5, 5, 1));
    EXPECT_TRUE(Zone(5, -5, 5, 1));
    EXPECT_FALSE(Zone(6, -5, 5, 1));
    EXPECT_TRUE(Zone(6, -5, 5, 0));
    EXPECT_FALSE(Zone(0, -5, 5, 2));
}

TEST(FbdLogic, MinMaxTracksAndRestartsUnlessRetained)
{
    SFbdPass running;
    int16_t max = 10, min = 2;
    MinMax(false, 1, 1, running, max, min);
    EXPECT_EQ(min, 1);
    EXPECT_EQ(max, 10);
    MinMax(false, 12, 1, running, max, min);
    EXPECT_EQ(max, 12);
    MinMax(true, 5, 1, running, max, min);
    EXPECT_EQ(min, 5);
    EXPECT_EQ(max, 5);

    SFbdPass retainedStart;
    retainedStart.firstCycle = true;
    retainedStart.retainedStart = true;
    max = 10, min = 2;
    MinMax(false, 5, 0, retainedStart, max, min); // option 0 keeps the retained values
    EXPECT_EQ(min, 2);
    EXPECT_EQ(max, 10);
    MinMax(false, 5, 1, retainedStart, max, min); // option 1 restarts
    EXPECT_EQ(min, 5);
    EXPECT_EQ(max, 5);
}

/// The overflow key table of the add/subtract block, as an oracle: k = 16 s(a) + 8 s(b) +
/// 4 s(a + b) + 2 s(c) + s(a + b - c), s = bit 15, sums in 32 bits.
SWordResult AddSubByKeys(int16_t a, int16_t b, int16_t c)
{
    auto s = [](int32_t v) { return (v >> 15) & 1; };
    const int32_t sum = int32_t{a} + b;
    const int32_t r = sum - c;
    const int k = 16 * s(a) + 8 * s(b) + 4 * s(sum) + 2 * s(c) + s(r);
    for (int positive : {3, 5, 6, 7, 11, 19})
        if (k == positive)
            return {32767, true};
    for (int negative : {12, 20, 24, 25, 26, 28})
        if (k == negative)
            return {-32768, true};
    return {static_cast<int16_t>(r & 0xFFFF), false};
}

TEST(FbdLogic, AddSubSaturatesAsTheOverflowKeysSay)
{
    const int16_t values[] = {-32768, -32767, -20000, -10000, -1, 0, 1, 10000, 20000, 32766, 32767};
    for (int16_t a : values)
        for (int16_t b : values)
            for (int16_t c : values)
            {
                SCOPED_TRACE(testing::Message() << a << " + " << b << " - " << c);
                const SWordResult want = AddSubByKeys(a, b, c);
                const SWordResult got = AddSub(false, a, b, c);
                EXPECT_EQ(got.value, want.value);
                EXPECT_EQ(got.error, want.error);
            }
    EXPECT_EQ(AddSub(false, 30000, 10000, 0).value, 0x7FFF);
    EXPECT_TRUE(AddSub(false, 30000, 10000, 0).error);
    EXPECT_EQ(AddSub(false, -30000, -10000, 0).value, -32768);
    EXPECT_TRUE(AddSub(false, -30000, -10000, 0).error);
    EXPECT_EQ(AddSub(false, 100, 20, 30).value, 90);
    EXPECT_FALSE(AddSub(false, 100, 20, 30).error);
    EXPECT_EQ(AddSub(true, 100, 20, 30).value, 0);
    EXPECT_TRUE(AddSub(true, 100, 20, 30).error);
}

TEST(FbdLogic, MulDivTruncatesTowardZeroAndSaturates)
{
    struct Case
    {
        bool errorIn;
        int16_t a, b, c, value;
        bool error;
    };
    const Case cases[] = {
        {false, 300, 200, 7, 8571, false},
        {false, -300, 200, 7, -8571, false},
        {false, 32767, 2, 1, 32767, true},
        {false, -32768, 2, 1, -32768, true},
        {false, -32768, 1, 1, -32768, false},
        {false, 5, 5, 0, 32767, true},
        {true, 5, 5, 1, 0, true},
        {false, 32767, 32767, 32767, 32767, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.a << " x " << c.b << " / " << c.c);
        const SWordResult r = MulDiv(c.errorIn, c.a, c.b, c.c);
        EXPECT_EQ(r.value, c.value);
        EXPECT_EQ(r.error, c.error);
    }
}

TEST(FbdLogic, GainScalesOffsetsAndLimits)
{
    EXPECT_EQ(Gain(5, 3, 2, 1, 100, -100), 8);             // 15 / 2 + 1
    EXPECT_EQ(Gain(5, 3, 0, 1, 100, -100), 16);            // B = 0 divides by 1
    EXPECT_EQ(Gain(5, -3, 2, 1, 100, -100), -6);           // -15 / 2 truncates to -7
    EXPECT_EQ(Gain(100, 3, 1, 0, 250, -100), 250);         // above max
    EXPECT_EQ(Gain(-100, 3, 1, 0, 250, -100), -100);       // below min
    EXPECT_EQ(Gain(20000, 3, 1, 0, 32767, -32768), 32767); // 60000 in 32 bits, then max
}

} // namespace
