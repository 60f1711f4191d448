// Guards the step selector (2003) and the output rotation (340) compiled in programs and run
// through their slots: the selector's position moves one step on each rising edge within 1 ..
// N, follows a lowered N, freezes with its edge memories while disabled and is reset by a
// count above 8; the rotation lights as many outputs as demands from its first output, which
// moves on when the demand drops.
#include "CMetierRoutineRunTest.h"

#include <array>

namespace
{
/// Block 2003: enable, up, down and reset on I1 .. I4, the eight positions on Q1 .. Q8 and the
/// position on integer output 1.
class C02003RunTest : public CMetierRoutineRunTest
{
protected:
    void Build(s32 count)
    {
        m_block = program->Add(2003, 1);
        ASSERT_NE(m_block, nullptr);
        m_block->SetParam(0, count);
        for (int pin = 0; pin < 4; ++pin)
            BitIn(*m_block, pin, pin + 1);
        for (int pin = 0; pin < 8; ++pin)
            BitOut(*m_block, pin, pin + 1);
        WordOut(*m_block, 8, 1);
        Start();
        SetBit(1, true);
    }
    /// The position shown after a cycle with the step inputs, and whether only its own output
    /// is lit (none for position 0).
    int Cycle(bool up, bool down, bool reset = false)
    {
        SetBit(2, up);
        SetBit(3, down);
        SetBit(4, reset);
        Tick();
        const int position = Word(1);
        for (int n = 1; n <= 8; ++n)
            EXPECT_EQ(Bit(n), n == position ? 1 : 0) << "output " << n;
        return position;
    }
    int Up()
    {
        Cycle(false, false);
        return Cycle(true, false);
    }
    int Down()
    {
        Cycle(false, false);
        return Cycle(false, true);
    }
    /// N changed in the block's parameter record, as a parameter write does.
    void SetCount(int16_t count)
    {
        const uint16_t at = m_block->GetParamValue(0)->address;
        V().IS162_ParamNormal[at] = static_cast<uint8_t>(count & 0xFF);
        V().IS162_ParamNormal[at + 1] = static_cast<uint8_t>(static_cast<uint16_t>(count) >> 8);
    }

    CFctBase* m_block = nullptr;
};
} // namespace

TEST_F(C02003RunTest, TheUpAndDownEdgesMoveWithinOneToN)
{
    Build(3);
    EXPECT_EQ(Cycle(false, false), 1); // the first enabled cycle goes to position 1
    EXPECT_EQ(Up(), 2);
    EXPECT_EQ(Cycle(true, false), 2); // held
    EXPECT_EQ(Up(), 3);
    EXPECT_EQ(Up(), 3);
    EXPECT_EQ(Down(), 2);
    EXPECT_EQ(Down(), 1);
    EXPECT_EQ(Down(), 1);
}

TEST_F(C02003RunTest, ALoweredCountMovesThePositionDownToIt)
{
    Build(5);
    Cycle(false, false);
    for (int i = 0; i < 4; ++i)
        Up();
    EXPECT_EQ(Cycle(false, false), 5);
    SetCount(3);
    EXPECT_EQ(Cycle(false, false), 3);
    EXPECT_EQ(Up(), 3);
}

TEST_F(C02003RunTest, DisabledItFreezesOutputsAndEdgeMemories)
{
    Build(3);
    Cycle(false, false);
    Up();
    Cycle(false, false);
    SetBit(1, false);
    EXPECT_EQ(Cycle(true, false), 2); // the edge is not seen
    EXPECT_EQ(Cycle(true, true, true), 2);
    SetBit(1, true);
    EXPECT_EQ(Cycle(true, false), 3); // the up input risen meanwhile counts now
}

TEST_F(C02003RunTest, TheResetAndACountAboveEightClearThePosition)
{
    Build(3);
    Cycle(false, false);
    Up();
    EXPECT_EQ(Cycle(true, false, true), 0);
    EXPECT_EQ(Cycle(true, false), 0); // position 0 lasts while a step input is 1
    EXPECT_EQ(Cycle(false, false), 1);
    SetCount(9);
    EXPECT_EQ(Cycle(false, false), 0);
    EXPECT_EQ(Up(), 0);
}

namespace
{
/// Block 340: the demands on I1 .. I4, the outputs on Q1 .. Q4, the first output on integer
/// output 1.
class C00340RunTest : public CMetierRoutineRunTest
{
protected:
    void Build(s32 active)
    {
        CFctBase* block = program->Add(340, 1);
        ASSERT_NE(block, nullptr);
        block->SetParam(0, active);
        for (int pin = 0; pin < 4; ++pin)
        {
            BitIn(*block, pin, pin + 1);
            BitOut(*block, pin, pin + 1);
        }
        WordOut(*block, 4, 1);
        Start();
    }
    /// The outputs and the first output after a cycle with the first `demands` demands at 1.
    std::array<int, 5> Cycle(int demands)
    {
        for (int n = 1; n <= 4; ++n)
            SetBit(n, n <= demands);
        Tick();
        return {Bit(1), Bit(2), Bit(3), Bit(4), Word(1)};
    }
};
} // namespace

TEST_F(C00340RunTest, TheFirstOutputMovesOnWhenTheDemandDrops)
{
    Build(2);
    EXPECT_EQ(Cycle(1), (std::array<int, 5>{1, 0, 0, 0, 1}));
    EXPECT_EQ(Cycle(2), (std::array<int, 5>{1, 1, 0, 0, 1}));
    EXPECT_EQ(Cycle(1), (std::array<int, 5>{0, 1, 0, 0, 2}));
    EXPECT_EQ(Cycle(0), (std::array<int, 5>{0, 0, 0, 0, 1})); // moved on past 2: wraps
    EXPECT_EQ(Cycle(1), (std::array<int, 5>{1, 0, 0, 0, 1}));
    EXPECT_EQ(Cycle(4), (std::array<int, 5>{1, 1, 0, 0, 1})); // at most P lit
}

TEST_F(C00340RunTest, FourDemandsInARotationOfFourLightEveryOutput)
{
    Build(4);
    EXPECT_EQ(Cycle(4), (std::array<int, 5>{1, 1, 1, 1, 1}));
    EXPECT_EQ(Cycle(2), (std::array<int, 5>{0, 1, 1, 0, 2}));
    EXPECT_EQ(Cycle(1), (std::array<int, 5>{0, 0, 1, 0, 3}));
    EXPECT_EQ(Cycle(2), (std::array<int, 5>{0, 0, 1, 1, 3}));
    EXPECT_EQ(Cycle(3), (std::array<int, 5>{1, 0, 1, 1, 3})); // wraps after output 4
}
