// Guards the block libraries' routines where the program meets them: each block compiled in a
// program with built-in input and output blocks, its library's slot written through the
// loader's command 12 as the document writes it, and the program run by the simulator. The
// values are worked out by hand from the blocks' laws: a routine reading the wrong operand,
// a wrong operand length (the blocks after it would read garbage) or a slot the loader does not
// take shows as a wrong output.
#include "CMetierRoutineRunTest.h"
#include "blocklibs/00409/Library00409.h"
#include "blocklibs/00413/C00413Library.h"
#include "blocklibs/00416/Tables00416.h"
#include "blocklibs/00419/Library00419.h"
#include "blocklibs/00422/WeeklySteps.h"
#include "blocklibs/00530/C00530Library.h"
#include "blocklibs/01010/Library01010.h"
#include "blocklibs/sunposition/SunPositionTables.h"
#include "fct/core/CFctBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// ---- 413 ----

class C00413RunTest : public CMetierRoutineRunTest
{
protected:
    /// Block 413 with its parameters, enable on I1, x on integer input 1, output 1 on Q1 and
    /// output 2 on integer output 1.
    void Build(std::array<s32, 7> parameters)
    {
        CFctBase* block = program->Add(413, 1);
        ASSERT_NE(block, nullptr);
        for (int i = 0; i < 7; ++i)
            block->SetParam(i, parameters[static_cast<std::size_t>(i)]);
        BitIn(*block, 0, 1);
        WordIn(*block, 1, 1);
        BitOut(*block, 0, 1);
        WordOut(*block, 1, 1);
        Start();
        SetBit(1, true);
    }
    /// Output 1 and output 2 for input x.
    std::pair<int, int> Convert(int16_t x)
    {
        SetWord(1, x);
        Tick();
        return {Bit(1), Word(1)};
    }
};

TEST_F(C00413RunTest, RangeOneMapsFourToTwentyMilliampsOntoZeroToTwoHundredFifty)
{
    Build({1, 1, 1, 0, 32767, -32768, 1});
    // 250 x / 819 - 62: 819 gives 250 - 62, 1019 gives 311 - 62, 100 gives 30 - 62 below 0.
    EXPECT_EQ(Convert(819), std::make_pair(0, 188));
    EXPECT_EQ(Convert(1019), std::make_pair(0, 249));
    EXPECT_EQ(Convert(100), std::make_pair(0, 0));
    EXPECT_EQ(Convert(99), std::make_pair(1, 0));
    EXPECT_EQ(Convert(4000), std::make_pair(0, 250)); // held at the range's maximum
}

TEST_F(C00413RunTest, TheManualLawAndItsLimits)
{
    struct Case
    {
        const char* name;
        std::array<s32, 7> parameters;
        int16_t x;
        int y;
    };
    const Case cases[] = {
        {"1/1/0 gives x", {1, 1, 1, 0, 32767, -32768, 0}, -1234, -1234},
        {"a zero denominator acts as 1", {1, 3, 0, 5, 32767, -32768, 0}, 100, 305},
        {"100 x 1000 / 1 is held at the maximum", {1, 100, 1, 0, 32767, -32768, 0}, 1000, 32767},
        {"below the minimum", {1, -3, 2, 0, 32767, -100, 0}, 1000, -100},
        {"division toward zero", {1, -1, 3, 0, 32767, -32768, 0}, 8, -2},
        {"neither mode passes x through", {1, 7, 7, 7, 7, 7, 2}, 4321, 4321},
        {"automatic outside the ranges passes x", {9, 7, 7, 7, 7, 7, 1}, -20, -20},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        program = std::make_unique<CRunnerProgram>(false);
        Build(c.parameters);
        EXPECT_EQ(Convert(c.x).second, c.y);
    }
}

TEST_F(C00413RunTest, EnableZeroFreezesBothOutputs)
{
    Build({1, 1, 1, 0, 32767, -32768, 1});
    EXPECT_EQ(Convert(50), std::make_pair(1, 0));
    SetBit(1, false);
    EXPECT_EQ(Convert(819), std::make_pair(1, 0));
    SetBit(1, true);
    EXPECT_EQ(Convert(819), std::make_pair(0, 188));
    SetBit(1, false);
    EXPECT_EQ(Convert(50), std::make_pair(0, 188));
}

// ---- 530 ----

TEST_F(CMetierRoutineRunTest, TheCounterBetweenTwoBuiltInBlocksKeepsItsOutputs)
{
    // I1 -> 530 -> Q1 and I2 -> Q2 run in one program: the counter steps over its operands, its
    // output stays at its initial 0, and the blocks after it run as usual.
    CFctBase* counter = program->Add(530, 2);
    ASSERT_NE(counter, nullptr);
    BitIn(*counter, 1, 1);
    BitOut(*counter, 0, 1);
    CFctBase* input = program->Add(kDiscreteInput, 3);
    CFctBase* output = program->Add(kDiscreteOutput, 40);
    ASSERT_TRUE(input && output);
    input->SetParam(0, 2);
    output->SetParam(0, 2);
    program->Link(*input, 0, *output, 0);
    Start();
    EXPECT_GE(runner->CyclicInstructionCount(), 5);
    std::string q1;
    std::string q2;
    for (int t = 0; t < 6; ++t)
    {
        SetBit(1, t % 2 == 0);
        SetBit(2, t >= 3);
        Tick();
        q1 += static_cast<char>('0' + Bit(1));
        q2 += static_cast<char>('0' + Bit(2));
    }
    EXPECT_EQ(q1, "000000");
    EXPECT_EQ(q2, "000111");
}

// ---- 422 ----

class C00422RunTest : public CMetierRoutineRunTest
{
protected:
    // Pins of block 422.
    static constexpr int kWriteEdge = 1, kStepNumber = 2, kHourIn = 3, kMinuteIn = 4, kStateIn = 5,
                         kAdvance = 6, kRunning = 7;
    // Integer outputs of its word outputs.
    static constexpr int kShownStep = 1, kShownHour = 2, kShownMinute = 3, kShownState = 4,
                         kNextHour = 5, kNextMinute = 6, kNextState = 7, kShownMask = 8,
                         kDisorder = 9;

    /// Block 422 with its 42 steps, every pin on a built-in input or output: the write edge on
    /// I1, running on I2, step number, hour, minute, state and advance on integer inputs 1-5;
    /// output 1 on Q1, output 11 on Q2, the word outputs on integer outputs 1-9.
    void Build(const std::array<uint32_t, k422Steps>& steps)
    {
        CFctBase* block = program->Add(422, 1);
        ASSERT_NE(block, nullptr);
        for (int k = 0; k < k422Steps; ++k)
            block->SetParam(k, static_cast<s32>(steps[static_cast<std::size_t>(k)]));
        BitIn(*block, kWriteEdge, 1);
        BitIn(*block, kRunning, 2);
        for (int pin = kStepNumber; pin <= kAdvance; ++pin)
            WordIn(*block, pin, pin - 1);
        BitOut(*block, 0, 1);
        BitOut(*block, 10, 2);
        // Output pins 1-9 (outputs 2-10) onto their integer outputs.
        const std::array<int, 9> outputs = {kShownStep,   kShownMask,  kShownHour,
                                            kShownMinute, kShownState, kNextHour,
                                            kNextMinute,  kNextState,  kDisorder};
        for (int pin = 1; pin <= 9; ++pin)
            WordOut(*block, pin, outputs[static_cast<std::size_t>(pin - 1)]);
        Start();
    }
    /// Every day: 07:00 ON, 18:00 OFF, the other steps not used at `unused`.
    static std::array<uint32_t, k422Steps> OnAtSevenOffAtSix(uint32_t unusedHour = 20)
    {
        std::array<uint32_t, k422Steps> steps{};
        for (int k = 0; k < k422Steps; ++k)
        {
            const int position = k % k422StepsPerDay;
            steps[static_cast<std::size_t>(k)] = position == 0 ? MakeStep(7, 0, k422On)
                                                 : position == 1
                                                     ? MakeStep(18, 0, k422Off)
                                                     : MakeStep(unusedHour, 0, k422NotUsed);
        }
        return steps;
    }
    /// The clock at hh:mm of weekday w (0 Monday) of the week of 13 January 2025, then one
    /// tick; Q1 after it.
    int At(int w, int hour, int minute)
    {
        EXPECT_TRUE(
            runner->SetClock({0, static_cast<uint8_t>(minute), static_cast<uint8_t>(hour),
                              static_cast<uint8_t>(w), static_cast<uint8_t>(13 + w), 1, 25}));
        Tick();
        return Bit(1);
    }
};

TEST_F(C00422RunTest, OnFromSevenToSixWithoutAdvance)
{
    Build(OnAtSevenOffAtSix());
    EXPECT_EQ(At(2, 6, 59), 0);
    EXPECT_EQ(At(2, 7, 0), 1);
    EXPECT_EQ(At(2, 17, 59), 1);
    EXPECT_EQ(At(2, 18, 0), 0);
    EXPECT_EQ(At(3, 6, 0), 0); // after the previous day's 18:00
    EXPECT_EQ(At(3, 12, 0), 1);
    EXPECT_EQ(At(3, 6, 30), 1); // before 07:00 the output keeps what it had
    EXPECT_EQ(Bit(2), 0);
}

TEST_F(C00422RunTest, AnAdvanceMovesEveryStepEarlier)
{
    Build(OnAtSevenOffAtSix());
    SetWord(5, 30);
    EXPECT_EQ(At(2, 6, 29), 0);
    // The shown step 0 (07:00) with its advanced time.
    EXPECT_EQ(Word(kShownStep), 0);
    EXPECT_EQ(Word(kShownHour), 6);
    EXPECT_EQ(Word(kShownMinute), 30);
    EXPECT_EQ(Word(kShownState), 1);
    EXPECT_EQ(Word(kNextHour), 17);
    EXPECT_EQ(Word(kNextMinute), 30);
    EXPECT_EQ(At(2, 6, 30), 1);
    EXPECT_EQ(At(2, 17, 29), 1);
    EXPECT_EQ(At(2, 17, 30), 0);
    EXPECT_EQ(Bit(2), 0);
}

TEST_F(C00422RunTest, AStepEarlierThanTheAdvanceCountsFromOneOClockAndSetsTheFault)
{
    auto steps = OnAtSevenOffAtSix();
    steps[2 * k422StepsPerDay] = MakeStep(0, 10, k422On);
    steps[2 * k422StepsPerDay + 1] = MakeStep(18, 0, k422Off);
    Build(steps);
    SetWord(5, 20);
    EXPECT_EQ(At(2, 0, 59), 0);
    EXPECT_EQ(Bit(2), 1);
    EXPECT_EQ(At(2, 1, 0), 1);
}

TEST_F(C00422RunTest, AnAdvanceAbove255ActsAs255WithTheFault)
{
    // 07:00 less 4 h 15 is 02:45; no step is earlier than 255 minutes.
    Build(OnAtSevenOffAtSix());
    SetWord(5, 255);
    EXPECT_EQ(At(2, 2, 44), 0);
    EXPECT_EQ(At(2, 2, 45), 1);
    EXPECT_EQ(Bit(2), 0);
    SetWord(5, 300);
    EXPECT_EQ(At(2, 2, 45), 1);
    EXPECT_EQ(At(2, 2, 44), 1); // keeps its value before the step
    EXPECT_EQ(At(2, 13, 44), 1);
    EXPECT_EQ(At(2, 13, 45), 0); // 18:00 less 4 h 15
    EXPECT_EQ(Bit(2), 1);
}

TEST_F(C00422RunTest, StepNumberSixtyShowsStepFortyOneAndNoFollowingStep)
{
    auto steps = OnAtSevenOffAtSix();
    steps[k422LastStep] = MakeStep(21, 15, k422On);
    Build(steps);
    SetWord(1, 60);
    At(2, 12, 0);
    EXPECT_EQ(Word(kShownStep), 41);
    EXPECT_EQ(Word(kShownHour), 21);
    EXPECT_EQ(Word(kShownMinute), 15);
    EXPECT_EQ(Word(kShownMask), 1 << 6);
    EXPECT_EQ(Word(kNextHour), 0);
    EXPECT_EQ(Word(kNextMinute), 0);
    EXPECT_EQ(Word(kNextState), 0);
}

TEST_F(C00422RunTest, TheRunningStepOfSundayIsFollowedByMondaysFirst)
{
    auto steps = OnAtSevenOffAtSix();
    for (int k = 0; k < k422StepsPerDay; ++k)
        steps[6 * k422StepsPerDay + k] = MakeStep(static_cast<uint32_t>(8 + k), 5, k % 2);
    Build(steps);
    SetBit(2, true);
    At(6, 23, 0);
    EXPECT_EQ(Word(kShownStep), 41);
    EXPECT_EQ(Word(kShownHour), 13);
    EXPECT_EQ(Word(kShownMinute), 5);
    EXPECT_EQ(Word(kNextHour), 7);
    EXPECT_EQ(Word(kNextMinute), 0);
    EXPECT_EQ(Word(kNextState), 1);
    // Before the day's second step, its first is shown and the second follows.
    At(6, 8, 30);
    EXPECT_EQ(Word(kShownStep), 36);
    EXPECT_EQ(Word(kNextHour), 9);
}

TEST_F(C00422RunTest, AWrittenStepTakesOnlyItsValidFields)
{
    Build(OnAtSevenOffAtSix());
    At(2, 12, 0);
    // Step 13 (Wednesday's second, 18:00 OFF) written with hour 25, minute 30, state kept.
    SetWord(1, 13);
    SetWord(2, 25);
    SetWord(3, 30);
    SetWord(4, 0);
    SetBit(1, true);
    At(2, 12, 0);
    EXPECT_EQ(Word(kShownStep), 13);
    EXPECT_EQ(Word(kShownHour), 18);
    EXPECT_EQ(Word(kShownMinute), 30);
    SetBit(1, false);
    At(2, 12, 0);
    // Hour 25 again with the minute and state as stored: nothing to store, the step as it is.
    SetBit(1, true);
    At(2, 12, 0);
    EXPECT_EQ(Word(kShownHour), 18);
    EXPECT_EQ(Word(kShownMinute), 30);
    SetBit(1, false);
    // Shown afresh from the block's record: the stored step 13 is 18:30.
    SetWord(1, 12);
    At(2, 12, 0);
    SetWord(1, 13);
    At(2, 12, 0);
    EXPECT_EQ(Word(kShownHour), 18);
    EXPECT_EQ(Word(kShownMinute), 30);
    // The program output follows the step: Wednesday 18:10 is still ON.
    EXPECT_EQ(At(2, 18, 10), 1);
    EXPECT_EQ(At(2, 18, 30), 0);
}
} // namespace

namespace
{
/// A controller of the catalogue, which runs the blocks computing on supported models, and one
/// that is not.
constexpr const char* kSupportedModel = "FJ920D24";
constexpr const char* kUnsupportedModel = "XJ999Z99";

class CPlainRunTest : public CMetierRoutineRunTest
{
protected:
    void Model(const char* reference) { std::memcpy(V().IS131_Eeprom + 12, reference, 8); }
};
} // namespace

// ---- 1002 ----

TEST_F(CPlainRunTest, SineAndCosineOfAnAngleInTenthsOfADegree)
{
    CFctBase* block = program->Add(1002, 1);
    ASSERT_NE(block, nullptr);
    BitIn(*block, 0, 1);
    WordIn(*block, 1, 1);
    WordOut(*block, 0, 1);
    WordOut(*block, 1, 2);
    Start();
    SetBit(1, true);
    struct Case
    {
        int16_t x;
        int sine;
        int cosine;
    };
    // Between the half degrees both fall towards the lower table value: 87 x 1 / 5.
    for (const Case& c : {Case{0, 0, 10000}, Case{900, 10000, 0}, Case{450, 7071, 7071},
                          Case{1, 17, 10000}, Case{5, 87, 10000}, Case{851, 9963, 854}})
    {
        SetWord(1, c.x);
        Tick();
        EXPECT_EQ(Word(1), c.sine) << c.x;
        EXPECT_EQ(Word(2), c.cosine) << c.x;
    }
    // Outside 0..900, or disabled, the outputs keep their values.
    for (int16_t x : {901, -1})
    {
        SetWord(1, x);
        Tick();
        EXPECT_EQ(Word(1), 9963) << x;
        EXPECT_EQ(Word(2), 854) << x;
    }
    SetBit(1, false);
    SetWord(1, 0);
    Tick();
    EXPECT_EQ(Word(1), 9963);
}

// ---- 1006 ----

TEST_F(CPlainRunTest, ThePiecewiseCurveOnASupportedModel)
{
    CFctBase* block = program->Add(1006, 1);
    ASSERT_NE(block, nullptr);
    WordIn(*block, 0, 1);
    WordOut(*block, 0, 1);
    Start();
    Model(kSupportedModel);
    struct Case
    {
        int16_t v;
        int out;
    };
    for (const Case& c : {Case{0, 0}, Case{229, 24}, Case{230, 25}, Case{986, 5415},
                          Case{1023, 8000}, Case{1024, 8000}, Case{-1, 8000}, Case{500, 96}})
    {
        SetWord(1, c.v);
        Tick();
        EXPECT_EQ(Word(1), c.out) << c.v;
    }
    // Another controller: the output keeps its value.
    Model(kUnsupportedModel);
    SetWord(1, 229);
    Tick();
    EXPECT_EQ(Word(1), 96);
}

// ---- 409, 1010, 419 ----

namespace
{
class CLinearisationRunTest : public CPlainRunTest
{
protected:
    /// The block with its offset setpoint, its input on integer input 1 and its output on
    /// integer output 1, on a model that runs it.
    void Build(u16 type, s32 offset)
    {
        CFctBase* block = program->Add(type, 1);
        ASSERT_NE(block, nullptr);
        CRunnerProgram::SetSetpoint(*block, 0, offset);
        WordIn(*block, 0, 1);
        WordOut(*block, 0, 1);
        Start();
        Model(kSupportedModel);
    }
    int Convert(int16_t input)
    {
        SetWord(1, input);
        Tick();
        return Word(1);
    }
};
} // namespace

TEST_F(CLinearisationRunTest, TheTablesHoldTheirRowsAndNeverDecrease)
{
    struct Case
    {
        const char* name;
        SLinearisationTable table;
        int32_t first;
        int32_t last;
        std::vector<std::pair<int32_t, int32_t>> rows;
    };
    const Case cases[] = {
        {"409",
         Table00409(),
         36,
         955,
         {{36, -5054},
          {136, -2483},
          {336, -105},
          {536, 1875},
          {736, 4323},
          {936, 9343},
          {955, 10401}}},
        {"1010",
         Table01010(),
         37,
         1008,
         {{37, 30},
          {137, 2895},
          {337, 5673},
          {537, 7912},
          {737, 10719},
          {937, 15832},
          {1008, 20000}}},
        {"419",
         Table00419(),
         48,
         1023,
         {{48, -3565},
          {148, -1618},
          {348, 407},
          {548, 2067},
          {748, 4147},
          {948, 7599},
          {1023, 12000}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.table.first, c.first);
        EXPECT_EQ(c.table.Last(), c.last);
        for (const auto& [index, value] : c.rows)
            EXPECT_EQ(c.table.At(index), value) << index;
        for (int32_t i = c.first; i < c.last; ++i)
            EXPECT_LE(c.table.At(i), c.table.At(i + 1)) << i;
    }
}

TEST_F(CLinearisationRunTest, Block409CorrectsTheRawValueThenLooksItUp)
{
    Build(409, 7);
    const SLinearisationTable table = Table00409();
    // 100: no correction; 1000: corrected by 30 to 970, past the table; 20: below it.
    EXPECT_EQ(Convert(100), table.At(100) + 70);
    EXPECT_EQ(Convert(1000), table.At(955) + 70);
    EXPECT_EQ(Convert(20), 0);
    EXPECT_EQ(Convert(36), table.At(37) + 70); // corrected by -1 to 37
    program = std::make_unique<CRunnerProgram>(false);
    Build(409, -100);
    EXPECT_EQ(Convert(100), table.At(100) - 1000);
    Model(kUnsupportedModel);
    EXPECT_EQ(Convert(100), 0);
}

TEST_F(CLinearisationRunTest, Block1010AveragesEightSamplesAndEndsWithoutItsOffset)
{
    Build(1010, 5);
    const SLinearisationTable table = Table01010();
    // The average of n samples of 1023 and 8 - n zeros: (1023 n) >> 3.
    for (int n = 1; n <= 7; ++n)
    {
        SCOPED_TRACE(n);
        EXPECT_EQ(Convert(1023), table.At((1023 * n) >> 3) + 50);
    }
    EXPECT_EQ(Convert(1023), 20000);
    EXPECT_EQ(Convert(4000), 20000); // an average far past the table stays in it
    Model(kUnsupportedModel);
    EXPECT_EQ(Convert(1023), 0);
}

TEST_F(CLinearisationRunTest, Block419KeepsItsOffsetAboveTheTable)
{
    Build(419, 3);
    const SLinearisationTable table = Table00419();
    EXPECT_EQ(Convert(0), -3565); // below the table: its first entry, no offset
    for (int n = 1; n < 8; ++n)
        Convert(4000);
    // Eight samples of 4000 average 4000, past the table's 1023.
    EXPECT_EQ(Convert(4000), table.At(1023) + 30);
    EXPECT_EQ(table.At(1023), 12000);
}

// ---- 1000, 1003 ----

namespace
{
class CSunPositionRunTest : public CPlainRunTest
{
protected:
    /// Blocks 1003 and 1000 side by side on the same inputs: latitude, longitude and time offset
    /// on integer inputs 1-3; 1003's elevation and azimuth on integer outputs 1 and 2, 1000's
    /// azimuth on 3.
    void SetUp() override
    {
        CFctBase* both = program->Add(1003, 1);
        CFctBase* azimuth = program->Add(1000, 2);
        ASSERT_TRUE(both && azimuth);
        for (int pin = 1; pin <= 3; ++pin)
        {
            WordIn(*both, pin, pin);
            CFctBase* input = program->Add(kIntegerInput, m_number++);
            ASSERT_NE(input, nullptr);
            input->SetParam(0, kIntegerNumber | pin);
            program->Link(*input, 0, *azimuth, pin);
        }
        WordOut(*both, 0, 1);
        WordOut(*both, 1, 2);
        WordOut(*azimuth, 0, 3);
        Start();
        Model(kSupportedModel);
    }
    /// Elevation and azimuth of 1003 at the time of 1 January 2025 for the latitude; 1000's
    /// azimuth must be the same.
    std::pair<int, int> At(int16_t latitude, int hour, int minute, int second, bool summer = false,
                           std::array<uint8_t, 3> date = {1, 1, 25})
    {
        SetWord(1, latitude);
        EXPECT_TRUE(runner->SetClock({static_cast<uint8_t>(second), static_cast<uint8_t>(minute),
                                      static_cast<uint8_t>(hour), 2, date[0], date[1], date[2]}));
        V().IS133_EteHiver = summer ? 1 : 2;
        Tick();
        EXPECT_EQ(Word(3), Word(2)) << "the azimuth of 1000";
        return {Word(1), Word(2)};
    }
};
} // namespace

TEST_F(CSunPositionRunTest, TheSunOnTheFirstOfJanuaryAtFortyFiveDegrees)
{
    // Worked out by hand from the routine's steps with the day-0 rows of its tables.
    EXPECT_EQ(At(4500, 9, 0, 0), std::make_pair(1017, 13775));
    EXPECT_EQ(At(4500, 12, 0, 0), std::make_pair(2202, 17831));
    EXPECT_EQ(At(4500, 12, 3, 41).second, 18000); // the hour angle 0: due south
    EXPECT_EQ(At(4500, 15, 0, 0), std::make_pair(1104, -13929));
    EXPECT_EQ(At(4500, 13, 0, 0, true), std::make_pair(2202, 17831));
    // North of the zenith: b = 7979 and c = 19545000 / 10000 rounded up from its half, 1955;
    // s = 9934 gives 8341.
    EXPECT_EQ(At(-3000, 12, 3, 41), std::make_pair(8341, 0));
    EXPECT_EQ(At(-2301, 12, 3, 41).first, 8999); // at the zenith, without dividing by 0
}

TEST_F(CSunPositionRunTest, CloseToSphericalTrigonometry)
{
    // The declination and hour angle the block uses (day 0's rows, its hour angle in degrees),
    // in the standard formulas: elevation within 0.5 degree, azimuth within 1.5 degrees while
    // the sun stands below 80 degrees and an hour or more from the meridian. (Within a degree of
    // the meridian the block's cosine of the azimuth, from its rounded elevation, reaches -1 or
    // 1: it answers 180 or 0 where the sun stands 2 degrees from it.)
    const double declination = std::asin(-0.3909);
    for (int16_t latitude : {4500, 6000, -3000, -4500})
    {
        for (int hour = 7; hour <= 17; ++hour)
        {
            SCOPED_TRACE(testing::Message() << latitude << " " << hour);
            const auto [elevation, azimuth] = At(latitude, hour, 0, 0);
            const double h = ((-371 * 15) / 60 + 500 * (3 * hour - 36)) / 100.0 * M_PI / 180;
            const double phi = latitude / 100.0 * M_PI / 180;
            const double e = std::asin(std::sin(phi) * std::sin(declination) +
                                       std::cos(phi) * std::cos(declination) * std::cos(h));
            const double a = std::atan2(-std::cos(declination) * std::sin(h),
                                        std::sin(declination) * std::cos(phi) -
                                            std::cos(declination) * std::sin(phi) * std::cos(h));
            EXPECT_NEAR(elevation / 100.0, e * 180 / M_PI, 0.5);
            if (e * 180 / M_PI < 80 && hour != 12)
            {
                EXPECT_NEAR(azimuth / 100.0, a * 180 / M_PI, 1.5);
            }
        }
    }
}

TEST_F(CSunPositionRunTest, TheLastDayOfALeapYearIsDay365)
{
    // Day 365's declination rows are day 0's: only its equation of time differs, which moves
    // the hour angle of 31 December 2024 at noon to that of 1 January at a few seconds past.
    const auto t = [](int d) { return (kSunEquationOfTime[d] * 15) / 60; };
    int second = 0;
    while (second < 60 && (second * 1500) / 3600 != t(365) - t(0))
        ++second;
    ASSERT_LT(second, 60);
    EXPECT_EQ(At(4500, 12, 0, 0, false, {31, 12, 24}), At(4500, 12, 0, second));
    EXPECT_NE(At(4500, 12, 0, 0, false, {31, 12, 24}), At(4500, 12, 0, 0, false, {30, 12, 24}));
}

TEST(SunPositionTablesTest, TheTablesAreTheMathLibrarysButTheirKeptEntries)
{
    const auto rounded = [](double x) { return static_cast<int>(std::lround(x)); };
    const double degree = M_PI / 180;
    for (int j = 0; j < kSunCoarseEntries; ++j)
        EXPECT_EQ(kSunCoarseCosine[j],
                  j == 709 ? 241 : rounded(10000 * std::cos(j * 0.125 * degree)))
            << j;
    for (int a = 0; a < kSunFineEntries; ++a)
        EXPECT_EQ(kSunFineSine[a], a == 0     ? 1
                                   : a == 139 ? 262
                                              : rounded(10000 * std::sin(a * 0.01 * degree)))
            << a;
    for (int i = 0; i <= 1000; ++i)
    {
        EXPECT_EQ(kSunArcsine[i], rounded(100 * std::asin(i / 1000.0) / degree)) << i;
        EXPECT_EQ(kSunArccosine[1000 + i], rounded(100 * std::acos(i / 1000.0) / degree)) << i;
        EXPECT_EQ(kSunArccosine[1000 - i], rounded(100 * std::acos(-i / 1000.0) / degree)) << i;
    }
    for (int x = 9900; x <= 10000; ++x)
        EXPECT_EQ(kSunArcsineNearOne[x - 9900], rounded(100 * std::asin(x / 10000.0) / degree));
    // The day tables hold the rows of the block's description.
    EXPECT_EQ(kSunEquationOfTime[0], -371);
    EXPECT_EQ(kSunEquationOfTime[304], 1644);
    EXPECT_EQ(kSunDeclinationSine[355], -3979);
    EXPECT_EQ(kSunDeclinationCosine[79], 10000);
    // Day 365 continues the ephemeris: about -3 minutes, not 0.
    EXPECT_LT(kSunEquationOfTime[365], -200);
}

// ---- 416 ----

namespace
{
class C00416RunTest : public CMetierRoutineRunTest
{
protected:
    /// Block 416 with its twelve parameters: longitude, latitude and time offset on integer
    /// inputs 1-3, sunrise and sunset hours and minutes on integer outputs 1-4, the morning and
    /// evening windows on Q1 and Q2.
    void Build(std::array<s32, 12> parameters = {0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1})
    {
        CFctBase* block = program->Add(416, 1);
        ASSERT_NE(block, nullptr);
        for (int i = 0; i < 12; ++i)
            block->SetParam(i, parameters[static_cast<std::size_t>(i)]);
        for (int pin = 0; pin < 3; ++pin)
            WordIn(*block, pin, pin + 1);
        for (int pin = 0; pin < 4; ++pin)
            WordOut(*block, pin, pin + 1);
        BitOut(*block, 4, 1);
        BitOut(*block, 5, 2);
        Start();
    }
    /// Sunrise and sunset as "hh:mm hh:mm" at `time` (hours, minutes) on `date` (day, month,
    /// year - 2000), 1 January 2025 unless given.
    std::string Times(int16_t latitude, int16_t longitude = 0, int16_t offset = 0,
                      bool summer = false, std::array<uint8_t, 2> time = {12, 0},
                      std::array<uint8_t, 3> date = {1, 1, 25})
    {
        SetWord(1, longitude);
        SetWord(2, latitude);
        SetWord(3, offset);
        EXPECT_TRUE(runner->SetClock({0, time[1], time[0], 2, date[0], date[1], date[2]}));
        V().IS133_EteHiver = summer ? 1 : 2;
        Tick();
        char text[48];
        std::snprintf(text, sizeof text, "%02d:%02d %02d:%02d", Word(1), Word(2), Word(3), Word(4));
        return text;
    }
    /// Q1 and Q2 at hh:mm at latitude 45 degrees (sunrise 07:38, sunset 16:28).
    std::string Windows(int hour, int minute)
    {
        Times(4500, 0, 0, false, {static_cast<uint8_t>(hour), static_cast<uint8_t>(minute)});
        return std::string{static_cast<char>('0' + Bit(1)), static_cast<char>('0' + Bit(2))};
    }
};
} // namespace

TEST_F(C00416RunTest, SunriseAndSunsetOnTheFirstOfJanuary)
{
    // Worked out by hand from the routine's steps with day 0's rows: at 45 degrees x = 402, the arc
    // 6630, J = 4420, noon at 723540 thousandths of a minute.
    Build();
    EXPECT_EQ(Times(4500), "07:38 16:28");
    EXPECT_EQ(Times(4500, 0, 0, true), "08:38 17:28");
    EXPECT_EQ(Times(0), "06:00 18:06");
    EXPECT_EQ(Times(4500, -235, 60), "08:28 17:19"); // 2.35 degrees east, an hour ahead
    EXPECT_EQ(Times(7000), "12:03 12:03");           // the sun does not set: x held at 1000
    EXPECT_EQ(Times(-8000), "00:03 00:03");          // x held at -1000, the arc 18000

    // The unset clock (1 January of year 1) writes nothing.
    SetWord(2, 4500);
    EXPECT_TRUE(runner->SetClock({0, 0, 12, 0, 1, 1, 1}));
    Tick();
    EXPECT_EQ(Word(1), 0);
    EXPECT_EQ(Word(3), 0);
}

TEST_F(C00416RunTest, WithinTwoMinutesOfTheSunriseEquation)
{
    // The standard sunrise equation cos H0 = (sin(-0.833) - sin(lat) sin(decl)) / (cos(lat)
    // cos(decl)) with a standard declination and equation of time, in minutes of the day.
    Build();
    struct Case
    {
        int16_t latitude;
        int16_t longitude;
        int16_t offset;
        double rise;
        double set;
    };
    for (const Case& c : {Case{4500, 0, 0, 7 * 60 + 38.1, 16 * 60 + 27.8},
                          Case{0, 0, 0, 5 * 60 + 59.3, 18 * 60 + 6.5},
                          Case{4500, -235, 60, 8 * 60 + 28.7, 17 * 60 + 18.4}})
    {
        SCOPED_TRACE(c.latitude);
        Times(c.latitude, c.longitude, c.offset);
        EXPECT_NEAR(60 * Word(1) + Word(2), c.rise, 2.0);
        EXPECT_NEAR(60 * Word(3) + Word(4), c.set, 2.0);
    }
}

namespace
{
/// The sun's half-day arc in degrees from the sunrise equation, for a latitude in degrees and a
/// declination in radians.
double HalfDayArc(double latitude, double declination)
{
    const double phi = latitude * M_PI / 180;
    const double c = (std::sin(-0.833 * M_PI / 180) - std::sin(phi) * std::sin(declination)) /
                     (std::cos(phi) * std::cos(declination));
    return std::acos(std::clamp(c, -1.0, 1.0)) * 180 / M_PI;
}

/// The declination of day d in the block's table, in radians.
double TableDeclination(int d)
{
    return std::asin(k416DeclinationSine[std::clamp(d, 0, k416Days - 1)] / 10000.0);
}
} // namespace

TEST_F(C00416RunTest, WithinAnIndependentEphemerisOverTheYear)
{
    // tests/data/blocklibs/sunrise_ephem.txt (tools/gen_sunrise_reference.py): sunrise and
    // sunset of 2025 at longitude 0 from another solar theory, the sun taken at the event
    // itself. How far the block may be from it follows from how it computes:
    // - it shows the minute, truncated: up to 1 minute early;
    // - 0.5 minute for its fixed-point steps and tables: the cosine of the arc truncated to a
    //   thousandth (0.06 degree / sin(arc), 0.25 minute near 90 degrees), the half day truncated
    //   to 60 thousandths of a minute, the day tables' rounding and their rows fixed by the
    //   block's description (up to 0.15 minute from a smooth ephemeris), the two theories a
    //   few seconds apart;
    // - it takes one declination, the day's at 12:00 UT, for the whole day: by the event the
    //   declination has moved by its daily rate times the time from noon, and the arc with it.
    //   The rate is the block's own table's, over the day before and the day after.
    Build();
    constexpr int kMonthStart[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    std::ifstream file(std::string(J9_TEST_DATA_DIR) + "/blocklibs/sunrise_ephem.txt");
    ASSERT_TRUE(file.is_open());
    int rows = 0;
    for (std::string line; std::getline(file, line);)
    {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream in(line);
        int month = 0;
        int day = 0;
        int latitude = 0;
        double rise = 0;
        double set = 0;
        ASSERT_TRUE(in >> month >> day >> latitude >> rise >> set) << line;
        ASSERT_TRUE(month >= 1 && month <= 12) << line;
        SCOPED_TRACE(line);
        const int d = kMonthStart[month - 1] + day - 1;
        const double declination = TableDeclination(d);
        const double rate = std::max(std::abs(TableDeclination(d + 1) - declination),
                                     std::abs(declination - TableDeclination(d - 1)));
        const auto tolerance = [&](double event)
        {
            const double moved = rate * std::abs(event - 720) / 1440;
            const double arc = HalfDayArc(latitude / 100.0, declination);
            const double drift =
                std::max(std::abs(HalfDayArc(latitude / 100.0, declination + moved) - arc),
                         std::abs(HalfDayArc(latitude / 100.0, declination - moved) - arc));
            return 1.0 + 0.5 + 4 * drift; // 4 minutes per degree of arc
        };
        Times(static_cast<int16_t>(latitude), 0, 0, false, {12, 0},
              {static_cast<uint8_t>(day), static_cast<uint8_t>(month), 25});
        EXPECT_NEAR(60 * Word(1) + Word(2), rise, tolerance(rise));
        EXPECT_NEAR(60 * Word(3) + Word(4), set, tolerance(set));
        ++rows;
    }
    EXPECT_EQ(rows, 72); // six days, latitudes -50 to 60 degrees
}

TEST(Sunrise416TablesTest, TheTablesHoldTheirRowsAndTheMathLibrarysValues)
{
    // The day rows the block's description fixes, taken exactly.
    struct Row
    {
        const int16_t* table;
        int d;
        int value;
    };
    for (const Row& row :
         {Row{k416NoonCorrection, 0, 3540}, Row{k416NoonCorrection, 31, 13587},
          Row{k416NoonCorrection, 120, -2905}, Row{k416NoonCorrection, 181, 3814},
          Row{k416NoonCorrection, 304, -16404}, Row{k416NoonCorrection, 364, 2942},
          Row{k416NoonCorrection, 365, 3417}, Row{k416DeclinationSine, 0, -3907},
          Row{k416DeclinationSine, 171, 3977}, Row{k416DeclinationSine, 355, -3978},
          Row{k416DeclinationCosine, 0, 9205}, Row{k416DeclinationCosine, 171, 9174}})
        EXPECT_EQ(row.table[row.d], row.value) << row.d;
    // Steps of 0.125 degree, the cosine of 90 degrees held as 1; the arccosine in hundredths of
    // a degree.
    const auto rounded = [](double x) { return static_cast<int>(std::lround(x)); };
    const double degree = M_PI / 180;
    for (int j = 0; j < k416StepEntries; ++j)
    {
        EXPECT_EQ(k416Cosine[j], j == 720 ? 1 : rounded(10000 * std::cos(j * 0.125 * degree))) << j;
        EXPECT_EQ(k416Sine[j], rounded(10000 * std::sin(j * 0.125 * degree))) << j;
    }
    for (int i = 0; i < k416ArccosineEntries; ++i)
        EXPECT_EQ(k416Arccosine[i], rounded(100 * std::acos(i / 1000.0) / degree)) << i;
}

TEST_F(C00416RunTest, TheDefaultWindowsHoldTheSunriseAndSunsetMinutes)
{
    Build();
    EXPECT_EQ(Windows(7, 37), "00");
    EXPECT_EQ(Windows(7, 38), "10");
    EXPECT_EQ(Windows(7, 39), "00");
    EXPECT_EQ(Windows(16, 28), "01");
    EXPECT_EQ(Windows(16, 29), "00");
}

TEST_F(C00416RunTest, FixedTimesAlwaysHoldTheEventsMinute)
{
    // A fixed start at 08:00, after sunrise, becomes 07:37; the end one minute after sunrise.
    // A fixed evening end at 16:00, before sunset, becomes 16:29; its start 30 minutes before.
    Build({8, 0, 0, 1, 0, 1, 0, 30, 16, 0, 1, 0});
    EXPECT_EQ(Windows(7, 36), "00");
    EXPECT_EQ(Windows(7, 37), "10");
    EXPECT_EQ(Windows(7, 38), "10");
    EXPECT_EQ(Windows(7, 39), "00");
    EXPECT_EQ(Windows(15, 57), "00");
    EXPECT_EQ(Windows(15, 58), "01");
    EXPECT_EQ(Windows(16, 28), "01");
    EXPECT_EQ(Windows(16, 29), "00");
}

TEST_F(C00416RunTest, AnEndPastMidnightLastsToTheEndOfTheDay)
{
    // The evening window from sunset to 10 hours after it, past 23:59.
    Build({0, 0, 0, 1, 1, 1, 0, 0, 10, 0, 1, 1});
    EXPECT_EQ(Windows(16, 27), "00");
    EXPECT_EQ(Windows(16, 28), "01");
    EXPECT_EQ(Windows(23, 59), "01");
    EXPECT_EQ(Windows(0, 0), "00");
}

// ---- 1012 ----

namespace
{
class C01012RunTest : public CPlainRunTest
{
protected:
    /// Block 1012 with the points given (the others repeating the last), its input on integer
    /// input 1 and its output on integer output 1, on a supported model.
    void Build(const std::vector<std::pair<int16_t, int16_t>>& points)
    {
        CFctBase* block = program->Add(1012, 1);
        ASSERT_NE(block, nullptr);
        for (int i = 0; i < 50; ++i)
        {
            const auto& point =
                points[std::min<std::size_t>(static_cast<std::size_t>(i), points.size() - 1)];
            block->SetParam(i, point.first);
            block->SetParam(50 + i, point.second);
        }
        block->SetParam(100, static_cast<s32>(points.size()));
        WordIn(*block, 0, 1);
        WordOut(*block, 0, 1);
        Start();
        Model(kSupportedModel);
    }
    int Convert(int16_t x)
    {
        SetWord(1, x);
        Tick();
        return Word(1);
    }
};
} // namespace

TEST_F(C01012RunTest, TwoPointsInterpolatedAndHeldAtTheirEnds)
{
    Build({{0, 0}, {100, 1000}});
    EXPECT_EQ(Convert(50), 500);
    EXPECT_EQ(Convert(-10), 0);
    EXPECT_EQ(Convert(200), 1000);
    EXPECT_EQ(Convert(100), 1000);
    Model(kUnsupportedModel);
    EXPECT_EQ(Convert(50), 1000); // another model: the output keeps its value
}

TEST_F(C01012RunTest, TheInterpolationRoundsUpPastHalfTheSpan)
{
    Build({{0, 0}, {3, 2}});
    EXPECT_EQ(Convert(1), 1); // 2/3
    EXPECT_EQ(Convert(2), 1); // 4/3
    EXPECT_EQ(Convert(-1), 0);
}

TEST_F(C01012RunTest, TheSearchStaysWithinTheFiftyPoints)
{
    // x = 10 i, y = 10 i - 1000: 455 lies between points 45 and 46.
    std::vector<std::pair<int16_t, int16_t>> points;
    for (int i = 0; i < 50; ++i)
        points.push_back({static_cast<int16_t>(10 * i), static_cast<int16_t>(10 * i - 1000)});
    Build(points);
    EXPECT_EQ(Convert(455), -545);
    EXPECT_EQ(Convert(485), -515);
    EXPECT_EQ(Convert(490), -510);
    EXPECT_EQ(Convert(600), -510);
    EXPECT_EQ(Convert(0), -1000);
    EXPECT_EQ(Convert(123), -877);
}

TEST_F(C01012RunTest, AWideSpanIsInterpolatedOverItsWholeProduct)
{
    // 1000 x 50000 / 60000 = 833, not the slope 0 rounded against half of itself.
    Build({{-30000, 0}, {30000, 1000}});
    EXPECT_EQ(Convert(20000), 833);
    EXPECT_EQ(Convert(-29999), 0);
}
