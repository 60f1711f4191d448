// Guards the word selector, sample-and-hold and shift register blocks (580, 590, 64020, 64030,
// 1007, 404) compiled in programs and run through their slots: each acts on the rising edge of
// its edge input only (taken against VI1, which starts at 0), 580 writes nothing for an index
// outside 0 .. 255 or a number outside 1 .. 4, a reset wins over an edge, and the shift
// registers compute on supported models only, leaving everything alone on the others.
#include "CMetierRoutineRunTest.h"

#include <array>
#include <vector>

namespace
{
constexpr const char* kSupported = "FJ920D24";
constexpr const char* kUnsupported = "FJ9XXXXX";

class CWordSelectorRunTest : public CMetierRoutineRunTest
{
protected:
    /// The word outputs 1 .. n.
    std::vector<int> Words(int n)
    {
        std::vector<int> words;
        for (int k = 1; k <= n; ++k)
            words.push_back(Word(k));
        return words;
    }
};

/// Block 580: the write edge on I1, the index on integer input 1, the value on 2, the four
/// outputs on integer outputs 1 .. 4.
class C00580RunTest : public CWordSelectorRunTest
{
protected:
    void Build(int first)
    {
        CFctBase* block = program->Add(580, 1);
        ASSERT_NE(block, nullptr);
        block->SetParam(0, first);
        BitIn(*block, 0, 1);
        WordIn(*block, 1, 1);
        WordIn(*block, 2, 2);
        for (int pin = 0; pin < 4; ++pin)
            WordOut(*block, pin, pin + 1);
        Start();
    }
    /// The outputs after a cycle with the write input, index and value.
    std::vector<int> Write(bool write, int16_t index, int16_t value)
    {
        SetBit(1, write);
        SetWord(1, index);
        SetWord(2, value);
        Tick();
        return Words(4);
    }
};
} // namespace

TEST_F(C00580RunTest, TheIndexNamesTheOutputFromTheFirstPosition)
{
    Build(0);
    EXPECT_EQ(Write(false, 3, 55), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(Write(true, 3, 55), (std::vector<int>{0, 0, 0, 55})); // the rising edge
    EXPECT_EQ(Write(true, 3, 66), (std::vector<int>{0, 0, 0, 55})); // held: no edge
    EXPECT_EQ(Write(false, 0, 66), (std::vector<int>{0, 0, 0, 55}));
    EXPECT_EQ(Write(true, 0, 66), (std::vector<int>{66, 0, 0, 55}));
    EXPECT_EQ(Write(false, 300, -7), (std::vector<int>{66, 0, 0, 55}));
    EXPECT_EQ(Write(true, 300, -7), (std::vector<int>{66, 0, 0, 55})); // index past 255
    EXPECT_EQ(Write(false, 4, -7), (std::vector<int>{66, 0, 0, 55}));
    EXPECT_EQ(Write(true, 4, -7), (std::vector<int>{66, 0, 0, 55})); // output 5
    EXPECT_EQ(Write(false, -1, -7), (std::vector<int>{66, 0, 0, 55}));
    EXPECT_EQ(Write(true, -1, -7), (std::vector<int>{66, 0, 0, 55})); // a negative index
}

TEST_F(C00580RunTest, AFirstPositionOfOneMakesIndexZeroNameNoOutput)
{
    Build(1);
    EXPECT_EQ(Write(true, 0, 9), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(Write(false, 1, 9), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(Write(true, 1, 9), (std::vector<int>{9, 0, 0, 0}));
}

TEST_F(C00580RunTest, AWriteInputAtOneInTheFirstCycleIsARisingEdge)
{
    Build(0);
    EXPECT_EQ(Write(true, 1, 12), (std::vector<int>{0, 12, 0, 0}));
}

TEST_F(CWordSelectorRunTest, TheIndexedReadTakesTheNamedValueOnTheRisingEdge)
{
    // Block 590: the read edge on I1, the four values on integer inputs 1 .. 4, the index on 5,
    // the output on integer output 1.
    CFctBase* block = program->Add(590, 1);
    ASSERT_NE(block, nullptr);
    BitIn(*block, 0, 1);
    for (int pin = 1; pin <= 5; ++pin)
        WordIn(*block, pin, pin);
    WordOut(*block, 0, 1);
    Start();
    for (int k = 1; k <= 4; ++k)
        SetWord(k, static_cast<int16_t>(11 * k));
    const auto read = [&](bool edge, int16_t index)
    {
        SetBit(1, false);
        SetWord(5, index);
        Tick();
        SetBit(1, edge);
        Tick();
        return Word(1);
    };
    EXPECT_EQ(read(true, 3), 44);
    EXPECT_EQ(read(true, 0), 11);
    EXPECT_EQ(read(true, 4), 11);  // number 5: ignored, the output kept
    EXPECT_EQ(read(true, -1), 11); // number 0
    EXPECT_EQ(read(false, 2), 11); // no edge
    EXPECT_EQ(read(true, 2), 33);
    SetWord(3, 99);
    Tick(); // held at 1
    EXPECT_EQ(Word(1), 33);
}

TEST_F(CWordSelectorRunTest, TheTwoChannelSelectorPassesTheOneChannelEnabled)
{
    // Block 64020: enable 1, bit 1, enable 2, bit 2 on I1 .. I4, the words on integer inputs 1
    // and 2; the outputs on Q1, Q2 and integer output 1.
    CFctBase* block = program->Add(64020, 1);
    ASSERT_NE(block, nullptr);
    BitIn(*block, 0, 1);
    BitIn(*block, 1, 2);
    WordIn(*block, 2, 1);
    BitIn(*block, 3, 3);
    BitIn(*block, 4, 4);
    WordIn(*block, 5, 2);
    BitOut(*block, 0, 1);
    BitOut(*block, 1, 2);
    WordOut(*block, 2, 1);
    Start();
    SetBit(2, true);
    SetWord(1, 100);
    SetBit(4, false);
    SetWord(2, -200);
    struct Case
    {
        const char* name;
        bool enable1;
        bool enable2;
        std::array<int, 3> outputs;
    };
    const Case cases[] = {
        {"channel 1", true, false, {1, 1, 100}},
        {"channel 2", false, true, {1, 0, -200}},
        {"both enables", true, true, {1, 0, 0}},
        {"neither", false, false, {0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetBit(1, c.enable1);
        SetBit(3, c.enable2);
        Tick();
        EXPECT_EQ((std::array<int, 3>{Bit(1), Bit(2), Word(1)}), c.outputs);
    }
}

TEST_F(CWordSelectorRunTest, TheSampleAndHoldTakesOnTheRisingEdgeAndTheResetWins)
{
    // Block 64030: the value on integer input 1, sample on I1, reset on I2, the output on
    // integer output 1.
    CFctBase* block = program->Add(64030, 1);
    ASSERT_NE(block, nullptr);
    WordIn(*block, 0, 1);
    BitIn(*block, 1, 1);
    BitIn(*block, 2, 2);
    WordOut(*block, 0, 1);
    Start();
    const auto cycle = [&](int16_t value, bool sample, bool reset)
    {
        SetWord(1, value);
        SetBit(1, sample);
        SetBit(2, reset);
        Tick();
        return Word(1);
    };
    EXPECT_EQ(cycle(5, true, false), 5); // at 1 in the first cycle: rising
    EXPECT_EQ(cycle(6, true, false), 5); // held
    EXPECT_EQ(cycle(7, false, false), 5);
    EXPECT_EQ(cycle(-8, true, false), -8);
    EXPECT_EQ(cycle(9, false, false), -8);
    EXPECT_EQ(cycle(9, true, true), 0); // a reset and a rising edge together
    EXPECT_EQ(cycle(10, true, false), 0);
}

namespace
{
/// Block 1007: shift on I1, the value on integer input 1, reset on I2, the nine stages on
/// integer outputs 1 .. 9; then I3 copied to Q1 by a built-in block after it.
class C01007RunTest : public CWordSelectorRunTest
{
protected:
    void SetUp() override
    {
        CFctBase* block = program->Add(1007, 1);
        ASSERT_NE(block, nullptr);
        BitIn(*block, 0, 1);
        WordIn(*block, 1, 1);
        BitIn(*block, 2, 2);
        for (int pin = 0; pin < 9; ++pin)
            WordOut(*block, pin, pin + 1);
        InputToOutput(3, 1);
        Start();
        SetModel(kSupported);
    }
    std::vector<int> Shift(int16_t value, bool reset = false)
    {
        SetBit(1, false);
        Tick();
        SetWord(1, value);
        SetBit(1, true);
        SetBit(2, reset);
        Tick();
        SetBit(2, false);
        return Words(9);
    }
};
} // namespace

TEST_F(C01007RunTest, EachRisingEdgeShiftsTheStagesOnAndTheResetWins)
{
    for (int16_t value = 1; value <= 9; ++value)
        Shift(value);
    EXPECT_EQ(Words(9), (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(Shift(-10), (std::vector<int>{-10, 9, 8, 7, 6, 5, 4, 3, 2}));
    SetWord(1, 77);
    Tick(); // held: no second shift
    EXPECT_EQ(Word(1), -10);
    EXPECT_EQ(Shift(11, true), std::vector<int>(9, 0));
}

TEST_F(C01007RunTest, OnAnUnsupportedModelNothingChangesAndTheNextInstructionRuns)
{
    Shift(1);
    Shift(2);
    SetModel(kUnsupported);
    EXPECT_EQ(Shift(3), (std::vector<int>{2, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Shift(4, true), (std::vector<int>{2, 1, 0, 0, 0, 0, 0, 0, 0}));
    SetBit(3, true);
    Tick();
    EXPECT_EQ(Bit(1), 1);
    // VI1 was kept at 1 as well: with the shift input at 0 meanwhile, 1 again is no edge.
    SetBit(1, false);
    Tick();
    SetModel(kSupported);
    SetBit(1, true);
    Tick();
    EXPECT_EQ(Word(1), 2);
}

namespace
{
/// Block 404: shift, data and reset on I1 .. I3; stages 1, 2 and 16 on Q1 .. Q3, the cascade
/// output on Q4.
class C00404RunTest : public CWordSelectorRunTest
{
protected:
    void SetUp() override
    {
        CFctBase* block = program->Add(404, 1);
        ASSERT_NE(block, nullptr);
        for (int pin = 0; pin < 3; ++pin)
            BitIn(*block, pin, pin + 1);
        BitOut(*block, 0, 1);
        BitOut(*block, 1, 2);
        BitOut(*block, 15, 3);
        BitOut(*block, 16, 4);
        Start();
        SetModel(kSupported);
    }
    std::array<int, 4> Outputs() { return {Bit(1), Bit(2), Bit(3), Bit(4)}; }
    void Cycle(bool shift, bool data, bool reset = false)
    {
        SetBit(1, shift);
        SetBit(2, data);
        SetBit(3, reset);
        Tick();
    }
};
} // namespace

TEST_F(C00404RunTest, AHeldShiftInputShiftsOnce)
{
    Cycle(true, true);
    EXPECT_EQ(Outputs(), (std::array<int, 4>{1, 0, 0, 0}));
    Cycle(true, false);
    Cycle(true, false);
    EXPECT_EQ(Outputs(), (std::array<int, 4>{1, 0, 0, 0}));
    Cycle(false, false);
    Cycle(true, false);
    EXPECT_EQ(Outputs(), (std::array<int, 4>{0, 1, 0, 0}));
}

TEST_F(C00404RunTest, TheCascadeOutputTakesTheLastStageOnTheFallingEdge)
{
    Cycle(true, true);
    for (int i = 1; i < 16; ++i)
    {
        Cycle(false, false);
        Cycle(true, false);
    }
    EXPECT_EQ(Outputs(), (std::array<int, 4>{0, 0, 1, 0})); // stage 16 set, the cascade not yet
    Cycle(false, false);
    EXPECT_EQ(Outputs(), (std::array<int, 4>{0, 0, 1, 1})); // the falling edge
    Cycle(true, false);
    EXPECT_EQ(Outputs(), (std::array<int, 4>{0, 0, 0, 1})); // a rising edge keeps it
    Cycle(false, false);
    EXPECT_EQ(Outputs(), (std::array<int, 4>{0, 0, 0, 0}));
    Cycle(true, true, true);
    EXPECT_EQ(Outputs(), (std::array<int, 4>{0, 0, 0, 0})); // the reset wins
}

TEST_F(C00404RunTest, OnAnUnsupportedModelNothingChanges)
{
    Cycle(true, true);
    SetModel(kUnsupported);
    Cycle(false, false);
    Cycle(true, true, true);
    EXPECT_EQ(Outputs(), (std::array<int, 4>{1, 0, 0, 0}));
}
