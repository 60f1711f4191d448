// Guards the call dispatcher (720) compiled in a program and run through its slot on a clock
// stepped second by second: calls taken on their rising edges into the two channels, lower
// numbers first, then into the waiting list; the next input serving the call queued last; a
// full list refusing a sixth call; the announcer flashing channel 1's call, pausing 20 s,
// flashing channel 2's, pausing, then silent; and the reset. The traces are worked out by hand
// from the block's steps.
#include "CMetierRoutineRunTest.h"

#include <string>
#include <vector>

namespace
{
constexpr int kReset = 11;
constexpr int kNext = 12;

/// Block 720: calls 1 .. 10, the reset and the next input on I1 .. I12; the announcer on Q1,
/// the channels on integer outputs 1 and 2.
class C00720RunTest : public CMetierRoutineRunTest
{
protected:
    void SetUp() override
    {
        CFctBase* block = program->Add(720, 1);
        ASSERT_NE(block, nullptr);
        for (int pin = 0; pin < 12; ++pin)
            BitIn(*block, pin, pin + 1);
        BitOut(*block, 0, 1);
        WordOut(*block, 1, 1);
        WordOut(*block, 2, 2);
        Start();
        SetModel("FJ920D24");
    }
    /// One cycle at the next second of the clock.
    void Second()
    {
        const uint8_t s = static_cast<uint8_t>(m_seconds % 60);
        const uint8_t m = static_cast<uint8_t>(m_seconds / 60 % 60);
        ASSERT_TRUE(runner->SetClock({s, m, 8, 2, 15, 1, 25}));
        ++m_seconds;
        Tick();
    }
    /// Sets the calls listed to `on` and runs a second.
    void Calls(const std::vector<int>& calls, bool on)
    {
        for (int call : calls)
            SetBit(call, on);
        Second();
    }
    /// A pulse of the next input: one second at 1, one at 0.
    void NextPulse()
    {
        SetBit(kNext, true);
        Second();
        SetBit(kNext, false);
        Second();
    }
    int Channel1() { return Word(1); }
    int Channel2() { return Word(2); }

    int m_seconds = 0;
};

std::string Repeat(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}
} // namespace

TEST_F(C00720RunTest, EachChannelsCallIsFlashedOnceWithAPauseAfterIt)
{
    std::string announcer;
    Calls({3}, true);
    announcer += static_cast<char>('0' + Bit(1));
    EXPECT_EQ(Channel1(), 3);
    Calls({7}, true);
    announcer += static_cast<char>('0' + Bit(1));
    EXPECT_EQ(Channel2(), 7);
    for (int t = 2; t <= 120; ++t)
    {
        Second();
        announcer += static_cast<char>('0' + Bit(1));
    }
    // Three flashes from second 1, the last off at 6, 20 s of pause, seven flashes from 27, the
    // pause after them, then nothing for a minute.
    const std::string expected =
        "0" + Repeat("10", 3) + std::string(20, '0') + Repeat("10", 7) + std::string(80, '0');
    EXPECT_EQ(announcer, expected);
    EXPECT_EQ(Channel1(), 3);
    EXPECT_EQ(Channel2(), 7);
}

TEST_F(C00720RunTest, CallsInOneCycleTakeTheChannelsLowerNumbersFirst)
{
    Calls({7, 3}, true);
    EXPECT_EQ(Channel1(), 3);
    EXPECT_EQ(Channel2(), 7);
    Calls({7, 3}, true); // held: taken once
    EXPECT_EQ(Channel1(), 3);
    EXPECT_EQ(Channel2(), 7);
}

TEST_F(C00720RunTest, TheNextInputGivesAFreedChannelTheCallQueuedLast)
{
    Calls({3, 7}, true);
    Calls({1, 5, 9}, true);
    EXPECT_EQ(Channel1(), 3);
    EXPECT_EQ(Channel2(), 7);
    Calls({3}, false);
    NextPulse();
    EXPECT_EQ(Channel1(), 9);
    EXPECT_EQ(Channel2(), 7); // its call still held
    Calls({7}, false);
    NextPulse();
    EXPECT_EQ(Channel1(), 9); // held
    EXPECT_EQ(Channel2(), 5);
}

TEST_F(C00720RunTest, AFullListRefusesASixthCallWhichIsQueuedOnceAPlaceIsFree)
{
    Calls({3, 7}, true);
    Calls({1, 2, 4, 5, 6}, true); // the list is full
    Calls({8}, true);             // refused
    Second();
    Calls({3}, false);
    NextPulse(); // channel 1 takes 6, the last queued; 8, still held, is queued now
    EXPECT_EQ(Channel1(), 6);
    Second();
    Calls({6}, false);
    NextPulse();
    EXPECT_EQ(Channel1(), 8);
    EXPECT_EQ(Channel2(), 7);
}

TEST_F(C00720RunTest, ANextPulseWithAnEmptyListFreesOnlyTheReleasedChannels)
{
    Calls({3, 7}, true);
    Calls({3}, false);
    NextPulse();
    EXPECT_EQ(Channel1(), 0);
    EXPECT_EQ(Channel2(), 7);
}

TEST_F(C00720RunTest, TheResetClearsTheListAndFreesTheReleasedChannels)
{
    Calls({3, 7}, true);
    Calls({1, 5}, true);
    Calls({3, 1, 5}, false);
    SetBit(kReset, true);
    Second();
    SetBit(kReset, false);
    EXPECT_EQ(Channel1(), 0);
    EXPECT_EQ(Channel2(), 7);
    EXPECT_EQ(Bit(1), 0);
    NextPulse(); // nothing waits any more
    EXPECT_EQ(Channel1(), 0);
    EXPECT_EQ(Channel2(), 7);
    // Channel 2's 7 is announced once channel 1's (none) has been passed.
    std::string announcer;
    for (int t = 0; t < 4; ++t)
    {
        Second();
        announcer += static_cast<char>('0' + Bit(1));
    }
    EXPECT_EQ(announcer, "1010");
}
