// Guards the clock output (407), the supervision words (406) and the unsimulated block (64040)
// compiled in programs and run through their slots: the clock's hour and minute, the eight
// big-endian words of the supervision buffer from P1 (seeded from the outputs in the first
// cycle after a start, disjoint or shared between blocks by P1), and a block whose routine only
// steps over its operands.
#include "CMetierRoutineRunTest.h"

#include <array>

namespace
{
class CClockSupervisionRunTest : public CMetierRoutineRunTest
{
protected:
    /// Block 406 with P1 = place, its first `outputs` outputs on integer outputs first ...
    void Supervision(u16 number, s32 place, int first, int outputs = 8)
    {
        CFctBase* block = program->Add(406, number);
        ASSERT_NE(block, nullptr);
        block->SetParam(0, place);
        for (int pin = 0; pin < outputs; ++pin)
            WordOut(*block, pin, first + pin);
    }
    uint8_t* Buffer() { return V().IS223_Buffers_Supervision; }
    void SetBufferWord(int byte, uint16_t value)
    {
        Buffer()[byte] = static_cast<uint8_t>(value >> 8);
        Buffer()[byte + 1] = static_cast<uint8_t>(value & 0xFF);
    }
};
} // namespace

TEST_F(CClockSupervisionRunTest, TheClocksHourAndMinute)
{
    CFctBase* block = program->Add(407, 1);
    ASSERT_NE(block, nullptr);
    WordOut(*block, 0, 1);
    WordOut(*block, 1, 2);
    Start();
    ASSERT_TRUE(runner->SetClock({59, 59, 23, 2, 15, 1, 25}));
    Tick();
    EXPECT_EQ(Word(1), 23);
    EXPECT_EQ(Word(2), 59);
    for (int i = 0; i < 100; ++i) // a second of 10 ms cycles
        Tick();
    EXPECT_EQ(V().IS133_Horloge[0], 0);
    EXPECT_EQ(Word(1), 0);
    EXPECT_EQ(Word(2), 0);
}

TEST_F(CClockSupervisionRunTest, TheOutputsFollowTheBufferFromTheNextCycle)
{
    Supervision(1, 16, 1);
    Start();
    Tick();
    Buffer()[16] = 0x01;
    Buffer()[17] = 0x2C;
    SetBufferWord(30, 0xFFFE);
    Tick();
    EXPECT_EQ(Word(1), 300);
    EXPECT_EQ(Word(8), -2);
    EXPECT_EQ(Word(2), 0);
}

TEST_F(CClockSupervisionRunTest, AfterAStartTheBufferHoldsTheOutputsBigEndian)
{
    Supervision(1, 0, 1);
    Start();
    Tick();
    SetBufferWord(0, 300);
    SetBufferWord(14, 0x8001);
    Tick();
    std::fill(Buffer(), Buffer() + 16, uint8_t{0});
    V().DC27_Ctrl |= 0x01; // the first cycle after a start
    Tick();
    EXPECT_EQ(Buffer()[0], 0x01);
    EXPECT_EQ(Buffer()[1], 0x2C);
    EXPECT_EQ(Buffer()[14], 0x80);
    EXPECT_EQ(Buffer()[15], 0x01);
    EXPECT_EQ(Word(1), 300);
    EXPECT_EQ(Word(8), -32767);
}

TEST_F(CClockSupervisionRunTest, BlocksOfPlacesZeroAndSixteenUseDisjointHalves)
{
    Supervision(1, 0, 1);
    Supervision(2, 16, 9, 7);
    Start();
    Tick();
    for (int i = 0; i < 16; ++i)
        SetBufferWord(2 * i, static_cast<uint16_t>(100 + i));
    Tick();
    for (int k = 1; k <= 15; ++k)
        EXPECT_EQ(Word(k), 99 + k) << "output " << k;
}

TEST_F(CClockSupervisionRunTest, BlocksOfOnePlaceShareTheirWords)
{
    Supervision(1, 32, 1);
    Supervision(2, 32, 9, 7);
    Start();
    Tick();
    SetBufferWord(32, 7);
    SetBufferWord(44, 8);
    Tick();
    EXPECT_EQ((std::array<int, 4>{Word(1), Word(7), Word(9), Word(15)}),
              (std::array<int, 4>{7, 8, 7, 8}));
}

TEST_F(CClockSupervisionRunTest, TheUnsimulatedBlockKeepsItsOutputsAndTheNextBlockRuns)
{
    CFctBase* block = program->Add(64040, 1);
    ASSERT_NE(block, nullptr);
    BitIn(*block, 0, 1);
    BitIn(*block, 1, 2);
    WordOut(*block, 0, 1);
    WordOut(*block, 1, 2);
    InputToOutput(3, 1);
    Start();
    for (int cycle = 0; cycle < 3; ++cycle)
    {
        SetBit(1, cycle % 2 == 0);
        SetBit(2, true);
        SetBit(3, cycle % 2 == 1);
        Tick();
        EXPECT_EQ(Word(1), 0);
        EXPECT_EQ(Word(2), 0);
        EXPECT_EQ(Bit(1), cycle % 2);
    }
}
