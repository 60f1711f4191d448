// Guards the timers and counters pass by pass: when the delays, pulses, flasher cycles, counts,
// hour meter and totaliser switch, worked out by hand from the time-base rules (a tenth ticks
// when the millisecond byte has moved 100 past its reference; unit 6 ticks every pass), so
// that an off-by-one pass or a lost tick shows as a shifted waveform.
#include "libs/simulator/fbd/CFbdCounter.h"
#include "libs/simulator/fbd/CFbdFlasher.h"
#include "libs/simulator/fbd/CFbdHourMeter.h"
#include "libs/simulator/fbd/CFbdOnOffDelay.h"
#include "libs/simulator/fbd/CFbdPulseTimer.h"
#include "libs/simulator/fbd/CFbdTotaliser.h"
#include "libs/simulator/fbd/CFbdUpDownCounter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

/// Pass p of a run at a 10 ms cycle: millisecond 10 p, first cycle at p = 0.
SFbdPass PassAt(int p)
{
    SFbdPass pass;
    pass.firstCycle = p == 0;
    pass.millisecond = static_cast<uint16_t>(10 * p);
    return pass;
}

/// The output of passes 0..n-1 as a string of 0 and 1.
std::string Wave(int n, const std::function<bool(int)>& pass)
{
    std::string s;
    for (int p = 0; p < n; ++p)
        s += pass(p) ? '1' : '0';
    return s;
}

std::string Expected(int n, const std::function<bool(int)>& high)
{
    return Wave(n, high);
}

TEST(FbdTimers, OnOffDelayInTenths)
{
    // On-delay 3 and off-delay 2 tenths. The references follow every idle pass, so the on
    // time counts from pass 0 (ms 0): ticks at 100, 200, 300 ms, output at pass 30. The off
    // time counts from pass 39 (ms 390, byte 134): ticks at ms 490 and 590, output 0 at 59.
    CFbdOnOffDelay t;
    t.onDelay = 3;
    t.offDelay = 2;
    const std::string wave = Wave(70,
                                  [&](int p)
                                  {
                                      t.command = p >= 1 && p < 40;
                                      t.Step(kUnitTenth, PassAt(p));
                                      return t.output;
                                  });
    EXPECT_EQ(wave, Expected(70, [](int p) { return p >= 30 && p <= 58; }));
}

TEST(FbdTimers, OnOffDelayZeroSwitchesAtTheEdgeAndResetHolds)
{
    CFbdOnOffDelay t;
    t.offDelay = 0;
    const std::string wave = Wave(8,
                                  [&](int p)
                                  {
                                      t.command = p >= 2 && p < 5;
                                      t.Step(kUnitTenth, PassAt(p));
                                      return t.output;
                                  });
    EXPECT_EQ(wave, "00111000");

    CFbdOnOffDelay r;
    r.reset = true;
    r.command = true;
    for (int p = 0; p < 5; ++p)
        r.Step(kUnitEachPass, PassAt(p));
    EXPECT_FALSE(r.output);
}

TEST(FbdTimers, UnitSixCountsOnePerPass)
{
    CFbdOnOffDelay t;
    t.onDelay = 3;
    const std::string wave = Wave(6,
                                  [&](int p)
                                  {
                                      t.command = p >= 1;
                                      // 500 ms per pass: the unit ignores the time.
                                      SFbdPass pass = PassAt(p);
                                      pass.millisecond = static_cast<uint16_t>(500 * p);
                                      t.Step(kUnitEachPass, pass);
                                      return t.output;
                                  });
    EXPECT_EQ(wave, "000011"); // edge at 1, counts at 2, 3, 4
}

TEST(FbdTimers, PulseTimerModes)
{
    // Duration 2 tenths from the edge at pass 1 (references reloaded at ms 10): ticks at
    // passes 11 and 21, the pulse ends at 21.
    for (uint8_t mode : {0, 1})
    {
        SCOPED_TRACE(testing::Message() << "mode " << int(mode));
        CFbdPulseTimer t;
        t.duration = 2;
        const std::string wave = Wave(30,
                                      [&](int p)
                                      {
                                          t.command = p >= 1 && p < 5;
                                          t.Step(mode, kUnitTenth, PassAt(p));
                                          return t.output;
                                      });
        if (mode == 0)
            EXPECT_EQ(wave, Expected(30, [](int p) { return p >= 1 && p <= 20; }));
        else // mode 1: the pulse stops with the command
            EXPECT_EQ(wave, Expected(30, [](int p) { return p >= 1 && p <= 4; }));
    }
}

TEST(FbdTimers, FlasherCycles)
{
    struct Case
    {
        const char* name;
        uint8_t mode;
        uint8_t startLevel;
        const char* wave; // passes 0..17, command from pass 1
    };
    // High 2 and low 3 passes, 2 cycles. Start level 1: high at the start, a cycle closes
    // at the end of the low time; the third cycle ends the flasher. Start level 0 starts low
    // and closes at the end of the high time. Mode 3 never ends.
    const Case cases[] = {
        {"start high", 0, 1, "011000110000000000"},
        {"start low", 0, 0, "000011000110000000"},
        {"endless", 3, 1, "011000110001100011"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFbdFlasher f;
        f.highTime = 2;
        f.lowTime = 3;
        f.numberOfCycles = 2;
        const std::string wave = Wave(18,
                                      [&](int p)
                                      {
                                          f.command = p >= 1;
                                          f.Step(c.mode, kUnitEachPass, c.startLevel, PassAt(p));
                                          return f.output;
                                      });
        EXPECT_EQ(wave, c.wave);
    }
    CFbdFlasher f;
    f.command = false;
    f.output = true;
    f.cycleNumber = 2;
    f.phase = CFbdFlasher::kEnded;
    f.Step(0, kUnitEachPass, 1, PassAt(3));
    EXPECT_FALSE(f.output);
    EXPECT_EQ(f.cycleNumber, 0);
    EXPECT_EQ(f.phase, CFbdFlasher::kStart);
}

TEST(FbdTimers, FlasherModeTwoCountsTheCycleNumberEachTick)
{
    struct Case
    {
        const char* name;
        uint8_t mode;
        uint8_t startLevel;
        int16_t numberOfCycles;
        int16_t storedCycleNumber;
        int commandFrom;
        const char* wave;
        const char* phases;            // 0 start, 1 running, 2 ended
        std::vector<int> cycleNumbers; // after each pass
    };
    // High 2 and low 2 passes. In mode 2 the cycle number grows on every tick while it is at
    // most the number of cycles, and once more when a cycle closes; past the number of cycles
    // the flasher ends: in the tick that takes it past, a cycle closing or not. It starts from
    // the stored cycle number, which a command of 0 clears. Mode 0 for contrast: the cycle
    // number only grows when a cycle closes.
    const Case cases[] = {
        {"mode 2, start high",
         2,
         1,
         10,
         0,
         1,
         "0110011001100",
         "0111111111112",
         {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}},
        {"mode 2, start low", 2, 0, 3, 0, 1, "0001100", "0111122", {0, 0, 1, 2, 3, 3, 3}},
        {"mode 2 from a stored cycle number", 2, 1, 3, 2, 0, "1100", "1122", {2, 3, 3, 3}},
        {"mode 0", 0, 1, 2, 0, 1, "0110011000", "0111111112", {0, 1, 1, 1, 1, 2, 2, 2, 2, 2}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFbdFlasher f;
        f.highTime = 2;
        f.lowTime = 2;
        f.numberOfCycles = c.numberOfCycles;
        f.cycleNumber = c.storedCycleNumber;
        std::vector<int> cycleNumbers;
        std::string phases;
        const std::string wave = Wave(static_cast<int>(c.cycleNumbers.size()),
                                      [&](int p)
                                      {
                                          f.command = p >= c.commandFrom;
                                          f.Step(c.mode, kUnitEachPass, c.startLevel, PassAt(p));
                                          cycleNumbers.push_back(f.cycleNumber);
                                          phases += static_cast<char>('0' + f.phase);
                                          return f.output;
                                      });
        EXPECT_EQ(wave, c.wave);
        EXPECT_EQ(phases, c.phases);
        EXPECT_EQ(cycleNumbers, c.cycleNumbers);
    }
}

TEST(FbdTimers, CounterCountsUpToThePreset)
{
    CFbdCounter c;
    c.preset = 3;
    CFbdCounter::SParams params; // direction 0, no pulse mode
    params.pulseLength = 1;      // the block's default pulse duration
    std::string wave;
    for (int p = 0; p < 10; ++p)
    {
        c.up = p % 2 == 1; // rising edges at 1, 3, 5, 7, 9
        c.reset = p == 8;
        c.Step(params, PassAt(p));
        wave += c.output ? '1' : '0';
    }
    // The third edge (pass 5) reaches 3; the reset at 8 reloads 0; the edge at 9 counts 1.
    EXPECT_EQ(wave, "0000011100");
    EXPECT_EQ(c.value, 1);
}

TEST(FbdTimers, CounterPulseModeReloadsAndPulses)
{
    // Pulse of 2 tenths from the pass the target is met (pass 5, reference ms 50): ticks at
    // passes 15 and 25, the output drops at 26. The value reloads to 0 at the target.
    CFbdCounter c;
    c.preset = 3;
    CFbdCounter::SParams params;
    params.pulseLength = 2;
    params.pulseMode = 1;
    const std::string wave = Wave(30,
                                  [&](int p)
                                  {
                                      c.up = p == 1 || p == 3 || p == 5;
                                      c.Step(params, PassAt(p));
                                      return c.output;
                                  });
    EXPECT_EQ(wave, Expected(30, [](int p) { return p >= 5 && p <= 25; }));
    EXPECT_EQ(c.value, 0);
}

TEST(FbdTimers, CounterDownFromThePreset)
{
    CFbdCounter c;
    c.preset = 2;
    CFbdCounter::SParams params;
    params.direction = 1;
    params.pulseLength = 1;
    std::string wave;
    for (int p = 0; p < 6; ++p)
    {
        c.down = p == 2 || p == 4;
        c.Step(params, PassAt(p));
        wave += c.output ? '1' : '0';
    }
    EXPECT_EQ(wave, "000011"); // loaded with 2 at the first cycle, 0 after the second edge
    EXPECT_EQ(c.value, 0);
}

TEST(FbdTimers, UpDownCounterStopsAtTheEndsOfTheRange)
{
    CFbdUpDownCounter c;
    c.presetValue = 2;
    c.value = 0x7FFF;
    c.up = true;
    c.Step();
    EXPECT_EQ(c.value, 0x7FFF);
    EXPECT_TRUE(c.output);
    c.up = false;
    c.Step();
    c.presetCommand = true;
    c.Step();
    EXPECT_EQ(c.value, 2);
    c.presetCommand = false;
    c.value = -32768;
    c.down = true;
    c.Step();
    EXPECT_EQ(c.value, -32768);
    EXPECT_FALSE(c.output);
    c.reset = true;
    c.Step();
    EXPECT_EQ(c.value, 0);
}

TEST(FbdTimers, HourMeterCountsSixtySecondsAMinute)
{
    // The clock's seconds change at every pass; the first pass only takes the second.
    CFbdHourMeter h;
    h.minuteSetpoint = 1;
    int firstOn = -1;
    for (int p = 0; p <= 3600; ++p)
    {
        SFbdPass pass;
        pass.second = static_cast<uint8_t>(p % 60);
        h.run = true;
        h.Step(pass);
        if (h.output && firstOn < 0)
            firstOn = p;
    }
    EXPECT_EQ(firstOn, 60);
    EXPECT_EQ(h.hours, 1);
    EXPECT_EQ(h.minutes, 0);
    SFbdPass pass;
    h.reset = true;
    h.Step(pass);
    EXPECT_EQ(h.hours, 0);
    EXPECT_FALSE(h.output);
}

TEST(FbdTimers, TotaliserCountsTheTimeOn)
{
    // Unit 100 ms, setpoint 3: the accumulator gains 10 ms a pass while the input is on and a
    // count needs more than 100, so counts at passes 11, 21, 31; the input off at 15-19 holds
    // the accumulator, which delays the last two counts by 5 passes.
    CFbdTotaliser t;
    t.setpoint = 3;
    std::string counts;
    const std::string wave = Wave(40,
                                  [&](int p)
                                  {
                                      t.input = !(p >= 15 && p < 20);
                                      t.Step(0, kUnitTenth, PassAt(p));
                                      counts += static_cast<char>('0' + t.count);
                                      return t.output;
                                  });
    EXPECT_EQ(counts, "0000000000011111111111111122222222223333");
    EXPECT_EQ(wave, Expected(40, [](int p) { return p >= 36; }));

    CFbdTotaliser off; // mode 1 counts while the input is off
    off.setpoint = 1;
    for (int p = 0; p <= 11; ++p)
        off.Step(1, kUnitTenth, PassAt(p));
    EXPECT_EQ(off.count, 1);
    EXPECT_TRUE(off.output);
    off.stop = true;
    off.Step(1, kUnitTenth, PassAt(12));
    EXPECT_EQ(off.count, 0);
    EXPECT_FALSE(off.output); // bits 2-7 of mode 1 are 0
}

TEST(FbdTimers, TotaliserModeTwoTimesFromAnEdge)
{
    // Mode 2: a rising edge starts the count; the output (inverted) is 1 until the setpoint.
    CFbdTotaliser t;
    t.setpoint = 3;
    const std::string wave = Wave(40,
                                  [&](int p)
                                  {
                                      t.input = p >= 1;
                                      t.Step(2, kUnitTenth, PassAt(p));
                                      return t.output;
                                  });
    EXPECT_EQ(wave, Expected(40, [](int p) { return p >= 1 && p <= 30; }));
    EXPECT_EQ(t.count, 3);

    // A second edge while the output is 1 stops the block.
    CFbdTotaliser s;
    s.setpoint = 3;
    const std::string stopped = Wave(10,
                                     [&](int p)
                                     {
                                         s.input = p >= 1 && p != 5;
                                         s.Step(2, kUnitTenth, PassAt(p));
                                         return s.output;
                                     });
    EXPECT_EQ(stopped, "0111110000");
    EXPECT_EQ(s.count, 0);
}

TEST(FbdTimers, TotaliserStopOutputIsSetByModeBitsTwoToSeven)
{
    struct Case
    {
        uint8_t mode;
        bool output;
    };
    const Case cases[] = {{0x00, 0}, {0x01, 0}, {0x02, 0}, {0x03, 0},
                          {0x04, 1}, {0x05, 1}, {0x80, 1}, {0xFC, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "mode " << int(c.mode));
        CFbdTotaliser t;
        t.input = true;
        t.previousInput = true;
        t.stop = true;
        t.setpoint = 6;
        t.count = 4;
        t.accumulator = 30;
        t.output = !c.output;
        t.Step(c.mode, kUnitTenth, PassAt(5));
        EXPECT_EQ(t.output, c.output);
        EXPECT_EQ(t.count, 0);
        EXPECT_EQ(t.accumulator, 0);
    }
}

TEST(FbdTimers, TotaliserCountsSecondsAndMinutes)
{
    // 250 ms a pass with the input on: a count needs more than 1000 ms (unit 3) or 60000 ms
    // (any unit other than 2, 3 and 6) and keeps the rest. Seconds: 1250 ms at pass 5, then
    // 250 + 1000 at passes 9 and 13. Minutes: 60250 ms at pass 241, then 250 + 60000 at 481.
    struct Case
    {
        const char* name;
        uint8_t unit;
        int passes;
        std::vector<int> countedAt;
        uint16_t accumulator; // at the end: the rest of the last count and the passes after it
    };
    const Case cases[] = {
        {"seconds", 3, 15, {5, 9, 13}, 250 + 250},
        {"minutes", 4, 500, {241, 481}, 250 + 18 * 250},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFbdTotaliser t;
        t.input = true;
        t.setpoint = 100;
        std::vector<int> countedAt;
        for (int p = 0; p < c.passes; ++p)
        {
            SFbdPass pass;
            pass.firstCycle = p == 0;
            pass.millisecond = static_cast<uint16_t>(250 * p);
            const int16_t before = t.count;
            t.Step(0, c.unit, pass);
            if (t.count != before)
                countedAt.push_back(p);
        }
        EXPECT_EQ(countedAt, c.countedAt);
        EXPECT_EQ(t.accumulator, c.accumulator);
    }
}

} // namespace
