// Guards the eleven modes of the earlier ladder timer: when each switches, worked out by hand
// from the unit rules (100 ms: one unit once more than 100 ms have passed since the reference,
// which then moves by 100) at a 10 ms cycle, starting at the second cycle as the element does;
// and the other units: 10 ms steps counted from the elapsed time, and the sub-counter of the
// 1 s, 1 min and 1 h units.
#include "libs/simulator/ladder/CLdTimerModes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{

/// Passes 1..n-1 (pass 0, the very first cycle, is skipped by the element and shown as 0).
std::string Drive(CLdTimerModes& t, uint8_t mode, int n, const std::function<void(int)>& inputs)
{
    std::string wave = "0";
    for (int p = 1; p < n; ++p)
    {
        inputs(p);
        SFbdPass pass;
        pass.millisecond = static_cast<uint16_t>(10 * p);
        t.Step(mode, p == 1, pass);
        wave += t.output ? '1' : '0';
    }
    return wave;
}

std::string Ones(int n, const std::function<bool(int)>& high)
{
    std::string s;
    for (int p = 0; p < n; ++p)
        s += high(p) ? '1' : '0';
    return s;
}

CLdTimerModes Timer(int16_t presetA, int16_t presetB = 0)
{
    CLdTimerModes t;
    t.unit = 2;
    t.presetA = presetA;
    t.presetB = presetB;
    return t;
}

TEST(CLdTimerModes, OnDelayModeOne)
{
    // The reference follows the time until the timer runs at pass 2 (reference 20 ms): units
    // at 130 and 230 ms.
    CLdTimerModes t = Timer(2);
    const std::string wave = Drive(t, 1, 40, [&](int p) { t.command = p >= 2 && p < 30; });
    EXPECT_EQ(wave, Ones(40, [](int p) { return p >= 23 && p < 30; }));
}

TEST(CLdTimerModes, LatchedOnDelayModeTwo)
{
    // A one-pass command at pass 2 starts the timer (reference 20): A is done at 230 ms and
    // the output stays on until the reset at pass 30.
    CLdTimerModes t = Timer(2);
    const std::string wave = Drive(t, 2, 40,
                                   [&](int p)
                                   {
                                       t.command = p == 2;
                                       t.reset = p == 30;
                                   });
    EXPECT_EQ(wave, Ones(40, [](int p) { return p >= 23 && p < 30; }));
}

TEST(CLdTimerModes, OffDelayModeThree)
{
    // The falling edge at pass 10 restarts (reference 100): units at 210 and 310 ms.
    CLdTimerModes t = Timer(2);
    const std::string wave = Drive(t, 3, 40, [&](int p) { t.command = p >= 2 && p < 10; });
    EXPECT_EQ(wave, Ones(40, [](int p) { return p >= 2 && p <= 30; }));
}

TEST(CLdTimerModes, PulseModesFourAndFive)
{
    // Mode 4: the rising edge at pass 2 restarts (reference 20): the pulse ends at 230 ms.
    CLdTimerModes rising = Timer(2);
    EXPECT_EQ(Drive(rising, 4, 30, [&](int p) { rising.command = p >= 2; }),
              Ones(30, [](int p) { return p >= 2 && p <= 22; }));
    // Mode 5: the same from the falling edge at pass 5; command 1 gives 0.
    CLdTimerModes falling = Timer(2);
    EXPECT_EQ(Drive(falling, 5, 30, [&](int p) { falling.command = p < 5; }),
              Ones(30, [](int p) { return p >= 5 && p <= 25; }));
}

TEST(CLdTimerModes, SymmetricFlasherModeSix)
{
    // The second cycle takes the previous command as 0: a command already 1 starts the
    // flasher at pass 1 (reference 10). Each time A is done (units at 120, 220) the output
    // inverts and A restarts (reference 220, then 430).
    CLdTimerModes t = Timer(2);
    const std::string wave = Drive(t, 6, 50, [&](int) { t.command = true; });
    EXPECT_EQ(wave, Ones(50, [](int p) { return (p >= 1 && p <= 21) || p >= 43; }));
    t.command = false;
    SFbdPass pass;
    pass.millisecond = 500;
    t.Step(6, false, pass);
    EXPECT_FALSE(t.output);
    EXPECT_FALSE(t.running);
}

TEST(CLdTimerModes, EdgeStartedFlasherModeSeven)
{
    // The rising edge at pass 2 restarts (reference 20): the output inverts at 230 ms, A
    // restarts (reference 230) and inverts it again at 440 ms; the reset at 50 clears all.
    CLdTimerModes t = Timer(2);
    const std::string wave = Drive(t, 7, 55,
                                   [&](int p)
                                   {
                                       t.command = p >= 2 && p < 4;
                                       t.reset = p >= 50;
                                   });
    EXPECT_EQ(wave, Ones(55, [](int p) { return (p >= 2 && p <= 22) || (p >= 44 && p < 50); }));
}

TEST(CLdTimerModes, AccumulatingModeEightPausesAndResets)
{
    // Counting from pass 1 (reference 10): one unit at 120 ms; paused at 15-19, where the
    // reference follows the time; from pass 20 (reference 200) units at 310 and 410 ms, so A
    // reaches 3 at pass 41. The rising reset at 50 restarts it.
    CLdTimerModes t = Timer(3);
    const std::string wave = Drive(t, 8, 55,
                                   [&](int p)
                                   {
                                       t.command = !(p >= 15 && p < 20);
                                       t.reset = p >= 50;
                                   });
    EXPECT_EQ(wave, Ones(55, [](int p) { return p >= 41 && p < 50; }));
    EXPECT_EQ(t.timeA, 0);
}

TEST(CLdTimerModes, OnOffSequenceModeNine)
{
    // Command 1 from pass 1: A (2 units from reference 10) ends at pass 22 and the output
    // comes on.
    // Command 0 at pass 30 (reference 300 since the timer stopped): B (1 unit) runs until
    // 410 ms; then everything is cleared.
    CLdTimerModes t = Timer(2, 1);
    const std::string wave = Drive(t, 9, 50, [&](int p) { t.command = p >= 1 && p < 30; });
    EXPECT_EQ(wave, Ones(50, [](int p) { return p >= 22 && p <= 40; }));
    EXPECT_EQ(t.timeA, 0);
    EXPECT_EQ(t.timeB, 0);
}

TEST(CLdTimerModes, AsymmetricFlasherModesTenAndEleven)
{
    // A (2 units) on, then B (1 unit) off, then both restart: on from pass 1, off at 22, on
    // again at 32 (B's unit at 320 ms), off at 53.
    CLdTimerModes t = Timer(2, 1);
    EXPECT_EQ(Drive(t, 10, 60, [&](int) { t.command = true; }),
              Ones(60, [](int p) { return (p >= 1 && p <= 21) || (p >= 32 && p <= 52); }));
    // Mode 11 is started by a rising edge only, keeps running when the command drops and is
    // stopped by the reset.
    CLdTimerModes e = Timer(2, 1);
    const std::string wave = Drive(e, 11, 30,
                                   [&](int p)
                                   {
                                       e.command = p >= 3 && p < 6;
                                       e.reset = p >= 20;
                                   });
    EXPECT_EQ(wave, Ones(30, [](int p) { return p >= 3 && p < 20; }));
}

TEST(CLdTimerModes, UnitsOfTheOnDelay)
{
    // Mode 1 with the command from pass 2, where the timer starts running with the reference
    // at that pass's time. Unit 1 at 25 ms a pass adds the whole 10 ms steps elapsed and moves
    // the reference by them only: 2 at pass 3 (reference 70), 3 more at pass 4 (30 ms
    // elapsed, reference 100), 2 more at pass 5: 7 reached. Unit 3 at 10 ms: a sub-step once
    // more than 100 ms have passed, the reference moving by 100: sub-step k at pass 3 + 10k,
    // a unit every 10 sub-steps (passes 103, 203). Units 4 and 5: a sub-step once more than
    // 120 ms have passed, the reference moving by 120: sub-step k at pass 3 + 12k, a unit
    // every 500 (pass 6003) or 30000 sub-steps (pass 360003).
    struct Case
    {
        const char* name;
        int16_t unit, presetA;
        int msPerPass;
        int firstOn;
        int probe; // a pass where time A and the sub-counter are checked
        int16_t timeAThere, subCounterThere;
    };
    const Case cases[] = {
        {"10 ms", 1, 7, 25, 5, 4, 5, 0},
        {"1 s", 3, 2, 10, 203, 113, 1, 1},
        {"1 min", 4, 1, 10, 6003, 3603, 0, 300},
        {"1 h", 5, 1, 10, 360003, 359991, 0, 29999},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CLdTimerModes t;
        t.unit = c.unit;
        t.presetA = c.presetA;
        int firstOn = -1;
        for (int p = 1; p <= c.firstOn + 1; ++p)
        {
            t.command = p >= 2;
            SFbdPass pass;
            pass.millisecond = static_cast<uint16_t>(c.msPerPass * p);
            t.Step(1, p == 1, pass);
            if (p == c.probe)
            {
                EXPECT_EQ(t.timeA, c.timeAThere);
                EXPECT_EQ(t.subCounter, c.subCounterThere);
            }
            if (t.output && firstOn < 0)
                firstOn = p;
        }
        EXPECT_EQ(firstOn, c.firstOn);
        EXPECT_TRUE(t.output);
    }
}

} // namespace
