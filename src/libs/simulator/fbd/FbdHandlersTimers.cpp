// Byte-code handlers of the FBD timers, counters, hour meter, totalisers, time switch, cam
// block and archive.

#include "libs/simulator/fbd/CFbdCounter.h"
#include "libs/simulator/fbd/CFbdFlasher.h"
#include "libs/simulator/fbd/CFbdHourMeter.h"
#include "libs/simulator/fbd/CFbdOnOffDelay.h"
#include "libs/simulator/fbd/CFbdPulseTimer.h"
#include "libs/simulator/fbd/CFbdTimeSwitch.h"
#include "libs/simulator/fbd/CFbdTotaliser.h"
#include "libs/simulator/fbd/CFbdUpDownCounter.h"
#include "libs/simulator/fbd/FbdHandlerGroups.h"
#include "libs/simulator/fbd/FbdOperands.h"
#include "libs/simulator/fbd/FbdTimerLayouts.h"

#include <array>

using namespace FbdOperands;

namespace
{

// Both codes have the same length and parameter place; the layout alone tells where the other
// operands are. PulseTimer, Flasher and Totaliser follow this pattern.
void OnOffDelay(CSimuMachine& m) // codes 6 and 91
{
    const bool wordInputs = OwnCode(m) == 91;
    FbdRunOnOffDelay(m, wordInputs ? kOnOffDelayWordInputs : kOnOffDelay, P(m, 32, 1),
                     Pass(m.Vars()));
    m.IncIndex(36);
}

void PulseTimer(CSimuMachine& m) // codes 24 and 93
{
    const bool wordInputs = OwnCode(m) == 93;
    FbdRunPulseTimer(m, wordInputs ? kPulseTimerWordInputs : kPulseTimer, P(m, 24, 0), P(m, 24, 2),
                     Pass(m.Vars()));
    m.IncIndex(28);
}

void Flasher(CSimuMachine& m) // codes 8 and 92
{
    const bool wordInputs = OwnCode(m) == 92;
    FbdRunFlasher(m, wordInputs ? kFlasherWordInputs : kFlasher, P(m, 40, 0), P(m, 40, 2),
                  P(m, 40, 3), Pass(m.Vars()));
    m.IncIndex(44);
}

void Totaliser(CSimuMachine& m) // codes 90 and 94
{
    const bool wordSetpoint = OwnCode(m) == 94;
    FbdRunTotaliser(m, wordSetpoint ? kTotaliserWordSetpoint : kTotaliser, P(m, 24, 0), P(m, 24, 1),
                    Pass(m.Vars()));
    m.IncIndex(28);
}

// The counter object lives for this one call. Whatever must last until the next pass is loaded
// from the operands and stored after Step, so a new state field needs both a load and a store
// here.
void Counter(CSimuMachine& m) // code 5
{
    CFbdCounter c;
    c.up = B(m, 0);
    c.down = B(m, 2);
    c.reset = B(m, 4);
    c.output = B(m, 6);
    c.value = W(m, 8);
    c.pulseCounter = W(m, 12);
    c.preset = W(m, 16);
    c.previousUp = I(m, 20);
    c.previousDown = I(m, 22);
    c.reference = U(m, 24);
    CFbdCounter::SParams params;
    // The parameter record holds the pulse length in bytes 0 and 1, followed by three single
    // bytes.
    params.pulseLength = PW(m, 28, 0);
    params.direction = P(m, 28, 2);
    params.pulseMode = P(m, 28, 3);
    params.reload = P(m, 28, 4);
    c.Step(params, Pass(m.Vars()));
    SetI(m, 20, c.previousUp);
    SetI(m, 22, c.previousDown);
    SetU(m, 24, c.reference);
    SetB(m, 6, c.output);
    SetW(m, 8, c.value);
    SetW(m, 12, c.pulseCounter);
    m.IncIndex(32);
}

// Step gets no pass data, so on the first cycle the stored levels at 18 and 20 decide whether an
// input that is on counts as an edge. With preset 10 and value 9, a rising up gives 10 and
// switches the output on in the same pass.
void UpDownCounter(CSimuMachine& m) // code 30
{
    CFbdUpDownCounter c;
    c.up = B(m, 0);
    c.down = B(m, 2);
    c.reset = B(m, 4);
    c.presetCommand = B(m, 6);
    c.presetValue = W(m, 8);
    c.value = W(m, 14);
    c.previousUp = I(m, 18);
    c.previousDown = I(m, 20);
    c.Step();
    SetB(m, 12, c.output);
    SetW(m, 14, c.value);
    SetI(m, 18, c.previousUp);
    SetI(m, 20, c.previousDown);
    m.IncIndex(26);
}

// Hours and minutes are words that are also operands of the block, while the seconds and the last
// second seen are byte state at 26 and 22. The setpoints are read but not written back.
void HourMeter(CSimuMachine& m) // code 10
{
    CFbdHourMeter h;
    h.run = B(m, 0);
    h.reset = B(m, 2);
    h.hours = W(m, 6);
    h.minutes = W(m, 10);
    h.hourSetpoint = W(m, 14);
    h.minuteSetpoint = W(m, 18);
    h.lastSecond = U(m, 22);
    h.seconds = U(m, 26);
    h.previousRun = I(m, 30);
    h.Step(Pass(m.Vars()));
    SetB(m, 4, h.output);
    SetW(m, 6, h.hours);
    SetW(m, 10, h.minutes);
    SetU(m, 22, h.lastSecond);
    SetU(m, 26, h.seconds);
    SetI(m, 30, h.previousRun);
    m.IncIndex(36);
}

void TimeSwitch(CSimuMachine& m) // code 29
{
    FbdTimeSwitchOutput(m, 2, 0, Pass(m.Vars()));
    m.IncIndex(6);
}

// Steps through a list of 8-bit patterns. Reset wins over next, and next over back; both act on
// rising edges, and on the first cycle an input already on is no edge.
void CamBlock(CSimuMachine& m) // code 82
{
    const SFbdPass pass = Pass(m.Vars());
    const bool next = B(m, 0);
    const bool back = B(m, 2);
    const bool previousNext = pass.firstCycle ? next : I(m, 26);
    const bool previousBack = pass.firstCycle ? back : I(m, 28);
    // The number of steps is the byte before the patterns: byte 2 is already step 0's.
    const int steps = P(m, 30, 1);
    // The stored step may be out of range, so it returns to 0 before use; steps run from 0 to 49,
    // which are parameter bytes 2 to 51.
    int step = W(m, 22);
    if (step >= 50 || step < 0)
        step = 0;
    if (B(m, 4))
    {
        step = 0;
    }
    else if (next && !previousNext)
    {
        // Wraps at both ends: with 4 steps, next from 3 gives 0 and back from 0 gives 3. A count
        // of 0 stays at step 0.
        step = step + 1 >= steps ? 0 : step + 1;
    }
    else if (back && !previousBack)
    {
        step = step == 0 ? (steps > 0 ? steps - 1 : 0) : step - 1;
    }
    // Needed again because the count can exceed 50: with 60 steps, back from 0 gives 59.
    if (step >= 50)
        step = 0;
    const uint8_t pattern = P(m, 30, static_cast<uint32_t>(step + 2));
    // Bit k drives the output at 6 + 2k: pattern 0x05 switches on 6 and 10.
    for (uint32_t k = 0; k < 8; ++k)
        SetB(m, 6 + 2 * k, ((pattern >> k) & 1u) != 0);
    SetW(m, 22, step);
    SetI(m, 26, next);
    SetI(m, 28, back);
    m.IncIndex(34);
}

// A rising trigger stores two values together with the time and date of the same pass, so they
// belong together. A trigger held on does not store again.
void Archive(CSimuMachine& m) // code 83
{
    const SFbdPass pass = Pass(m.Vars());
    const bool trigger = B(m, 0);
    const bool previous = pass.firstCycle ? trigger : I(m, 42);
    if (trigger && !previous)
    {
        SetW(m, 34, W(m, 4));
        SetW(m, 38, W(m, 8));
        SetW(m, 14, pass.minute);
        SetW(m, 18, pass.hour);
        SetW(m, 22, pass.day);
        SetW(m, 26, pass.month);
        SetW(m, 30, pass.year);
        SetB(m, 12, true);
    }
    // Coming after the capture, the reset wins in the same pass. It clears the flag alone; the
    // stored values remain.
    if (B(m, 2))
        SetB(m, 12, false);
    SetI(m, 42, trigger);
    m.IncIndex(48);
}

} // namespace

void FbdTimeSwitchOutput(CSimuMachine& m, uint32_t eventsOff, uint32_t outputOff,
                         const SFbdPass& pass)
{
    // Only the bytes the counts announce are read, and never past what a parameter operand
    // reaches (byte 255); an event cut by that limit is not used.
    std::array<uint8_t, 256> events;
    // Byte 0 is not fetched; the entry keeps the array indices equal to the record offsets.
    events[0] = 0;
    const uint32_t record = m.OperandU32(eventsOff);
    events[1] = static_cast<uint8_t>(m.ReadU8(record + 1));
    // Six-byte events come first, then the count of the five-byte ones. With 2 and 3 events the
    // second count is at 14 and the length is 15 + 15 = 30.
    const unsigned weeklyCountAt = 2 + 6u * events[1];
    unsigned length = weeklyCountAt + 1;
    // From 43 six-byte events on, this index is 260 or more and lies outside the array, so the
    // second count is not read.
    if (weeklyCountAt < events.size())
        length += 5u * m.ReadU8(record + weeklyCountAt);
    if (length > events.size())
        length = events.size();
    // Length is at least 3 here, so the subtraction cannot wrap.
    m.ReadBytes(record + 2, events.data() + 2, length - 2);
    SetB(m, outputOff, CFbdTimeSwitch::Level(std::span(events.data(), length), pass));
}

// The handlers compare their own code with 91 to 94 to choose the word layouts; under any other
// code they would use the plain layout.
void FbdRegisterTimerHandlers(CSimuHandlerTable& table)
{
    table.Set(5, Counter);
    table.Set(6, OnOffDelay);
    table.Set(91, OnOffDelay);
    table.Set(8, Flasher);
    table.Set(92, Flasher);
    table.Set(10, HourMeter);
    table.Set(24, PulseTimer);
    table.Set(93, PulseTimer);
    table.Set(29, TimeSwitch);
    table.Set(30, UpDownCounter);
    table.Set(82, CamBlock);
    table.Set(83, Archive);
    table.Set(90, Totaliser);
    table.Set(94, Totaliser);
}
