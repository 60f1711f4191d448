// Byte-code handlers of the ladder build: the evaluation table and the rungs, and the ladder
// elements 151 to 175.

#include "libs/simulator/CSimuAddressMap.h"
#include "libs/simulator/fbd/CFbdTimeBase.h"
#include "libs/simulator/fbd/FbdLogic.h"
#include "libs/simulator/fbd/FbdMessageBlock.h"
#include "libs/simulator/fbd/FbdOperands.h"
#include "libs/simulator/fbd/FbdTimerLayouts.h"
#include "libs/simulator/ladder/CLdCoilState.h"
#include "libs/simulator/ladder/CLdEvalTable.h"
#include "libs/simulator/ladder/CLdRungProgram.h"
#include "libs/simulator/ladder/CLdTableBuilder.h"
#include "libs/simulator/ladder/CLdTimerModes.h"
#include "libs/simulator/ladder/LdExecutionBits.h"
#include "libs/simulator/ladder/LdHandlerGroups.h"
#include "libs/simulator/ladder/LdIoMapping.h"

#include <array>
#include <cstdlib>

using namespace FbdOperands;

namespace
{

// The row count comes from one byte, so 255 rows make the largest grid, 1530 cells.
constexpr std::size_t kMaxRows = 255;

bool VeryFirstCycle(const SInterfVariables& v)
{
    return (v.DC27_Ctrl & 1u) != 0;
}

bool SecondCycle(const SInterfVariables& v)
{
    return (v.DC27_Ctrl & 2u) != 0;
}

// The table lies in the machine's own variables, which is how the entries that code 158 builds
// reach code 159.
CLdEvalTable Table(SInterfVariables& v)
{
    return CLdEvalTable(std::span(v.IS200_tab_ladder, kTabLadderSize));
}

// The operand is the address of a record: the row count in byte 0, then from byte 2 on 12 bytes
// per row, six cells of two bytes, low byte first. A record out of reach or a grid that cannot be
// built is refused with a coil count of 0. Index moves past the operand in each case.
void BuildTable(CSimuMachine& m) // code 158
{
    SInterfVariables& v = m.Vars();
    CLdEvalTable table = Table(v);
    const uint32_t record = m.OperandU32(0);
    const uint8_t* head = CSimuAddressMap::Translate(v, record, 1);
    const uint8_t rows = head != nullptr ? head[0] : 0;
    const uint8_t* grid = CSimuAddressMap::Translate(v, record + 2, 12u * rows);
    if (head == nullptr || (rows != 0 && grid == nullptr))
    {
        table.SetCoilCount(0);
        m.Refuse();
        m.IncIndex(4);
        return;
    }
    std::array<uint16_t, 6 * kMaxRows> cells{};
    for (std::size_t i = 0; i < 6u * rows; ++i)
        cells[i] = static_cast<uint16_t>(grid[2 * i] | grid[2 * i + 1] << 8);
    if (!CLdTableBuilder::Build(std::span(cells.data(), 6u * rows), rows, table))
        m.Refuse();
    m.IncIndex(4);
}

// The rungs decoded from the table are kept for the next cycles of the thread, and decoded
// again whenever the table they are met with (of this controller or another one run by the
// same thread) is not the one they came from.
void EvaluateRungs(CSimuMachine& m) // code 159
{
    thread_local CLdRungProgram rungs;
    SInterfVariables& v = m.Vars();
    if (!rungs.Evaluate(Table(v), std::span(v.IS161_Bits, kBitMemorySize)))
        m.Refuse();
    // The rungs write their coils straight into the bit memory instead of through the machine, so
    // the machine is told afterwards, even when the evaluation stopped part way with some coils
    // written.
    m.NoteGlobalBitsWritten();
    m.IncIndex(4);
}

void Input(CSimuMachine& m) // code 161
{
    SInterfVariables& v = m.Vars();
    const uint8_t number = P(m, 6, 0);
    if (const SIoBit in = LdIoMapping::DiscreteInput(v, number))
    {
        SetB(m, 0, in.Get());
        SetW(m, 2, LdIoMapping::InputAnalogueValue(v, number));
    }
    m.IncIndex(10);
}

// The bit changes only while both key variables agree; otherwise it keeps its last value. With
// keys 0x05 and a mask of 0x04 it becomes 1.
void Key(CSimuMachine& m) // code 162
{
    const SInterfVariables& v = m.Vars();
    if (LdExecutes(m, 0) && v.IS147_Touche == v.Combi_touche)
        SetB(m, 0, (v.IS147_Touche & P(m, 2, 0)) != 0);
    m.IncIndex(6);
}

void SummerTime(CSimuMachine& m) // code 168
{
    SetB(m, 0, m.Vars().IS133_EteHiver == 1);
    m.IncIndex(2);
}

// Bit 0 is only set here; a false operand does not clear it.
void Backlight(CSimuMachine& m) // code 167
{
    if (B(m, 0))
        m.Vars().IS204_Backlight |= 1;
    m.IncIndex(12);
}

void Clock(CSimuMachine& m) // code 155
{
    if (LdExecutes(m, 0))
        FbdTimeSwitchOutput(m, 2, 0, LadderPass(m.Vars()));
    m.IncIndex(6);
}

void Message(CSimuMachine& m) // code 174
{
    if (LdExecutes(m, 0) || LdExecutes(m, 2) || LdExecutes(m, 8))
        FbdMessageBlock(m, LadderPass(m.Vars()).firstCycle);
    m.IncIndex(16);
}

/// Operators 1-6 of the comparison elements; another operator leaves the output as it is.
bool CompareOperator(uint8_t op, int32_t x, int32_t y, bool& result)
{
    switch (op)
    {
    case 1:
        result = x > y;
        return true;
    case 2:
        result = x >= y;
        return true;
    case 3:
        result = x == y;
        return true;
    case 4:
        result = x != y;
        return true;
    case 5:
        result = x <= y;
        return true;
    case 6:
        result = x < y;
        return true;
    default:
        return false;
    }
}

// Both sides start from the word at 6, and a parameter other than 255 replaces its side by an
// analogue value. Operator 7 tests a band: with sides 100 and 93 and a width of 7 the output is 1.
// The difference is taken in 32 bits, so words far apart do not overflow.
void AnalogueCompare(CSimuMachine& m) // code 151
{
    if (LdExecutes(m, 0))
    {
        const SInterfVariables& v = m.Vars();
        int32_t x = W(m, 6);
        int32_t y = W(m, 6);
        if (P(m, 10, 1) != 255)
            x = LdIoMapping::AnalogueValue(v, P(m, 10, 1));
        if (P(m, 10, 2) != 255)
            y = LdIoMapping::AnalogueValue(v, P(m, 10, 2));
        const uint8_t op = P(m, 10, 0);
        bool result = false;
        if (op == 7)
            SetB(m, 0, std::abs(x - y) <= W(m, 2));
        else if (CompareOperator(op, x, y, result))
            SetB(m, 0, result);
    }
    m.IncIndex(14);
}

// Each side is the sum of two words, added in 32 bits: 32767 + 1 compares as 32768 and does not
// wrap to a negative number.
void CounterCompare(CSimuMachine& m) // code 157
{
    if (LdExecutes(m, 8))
    {
        const int32_t x = int32_t{W(m, 0)} + W(m, 10);
        const int32_t y = int32_t{W(m, 4)} + W(m, 14);
        bool result = false;
        if (CompareOperator(P(m, 18, 0), x, y, result))
            SetB(m, 8, result);
    }
    m.IncIndex(22);
}

// Mode 0 starts from 0 and sets the output at the preset; another mode starts from the preset and
// sets it at 0. Rising edges count down when the bit at 2 is on, up otherwise. With mode 0 and a
// preset of 3, the third edge up gives 3 >= 3 and the output goes on.
void Counter(CSimuMachine& m) // code 152
{
    if (LdExecutes(m, 0))
    {
        const SFbdPass pass = LadderPass(m.Vars());
        const bool input = B(m, 0);
        const uint8_t mode = P(m, 18, 1);
        const int16_t preset = W(m, 12);
        const int16_t reloaded = mode == 0 ? 0 : preset;
        int16_t value = W(m, 8);
        bool previous = I(m, 16);
        if (pass.firstCycle)
        {
            // An input already on at the start is not an edge.
            previous = input;
            if (!(P(m, 18, 0) == 0 && pass.retainedStart))
                value = reloaded;
        }
        else if (B(m, 4))
        {
            value = reloaded;
        }
        // Reset wins over an edge in the same pass; since the input is still stored below, that
        // edge is not counted later.
        if (!B(m, 4) && input && !previous)
        {
            if (B(m, 2))
            {
                if (value > 0)
                    --value;
            }
            else if (value < 0x7FFF)
            {
                ++value;
            }
        }
        SetW(m, 8, value);
        SetB(m, 6, mode == 0 ? value >= preset : value <= 0);
        SetI(m, 16, input);
    }
    m.IncIndex(22);
}

// The coil state lives in the element's operands between passes, and the result goes to two
// places: the memory bit itself and the output bit at 8.
void MemoryBit(CSimuMachine& m) // code 156
{
    SInterfVariables& v = m.Vars();
    if (LdExecutes(m, 8) && !VeryFirstCycle(v))
    {
        // Five bits from the operand's address - 1: value, coil, toggle, set, reset.
        const uint32_t base = (m.OperandU16(0) - 1u) & 0xFFFF;
        auto bit = [&](uint32_t k)
        {
            const uint32_t a = (base + k) & 0xFFFF;
            return ((v.IS161_Bits[a >> 3] >> (a & 7)) & 1u) != 0;
        };
        CLdCoilState s;
        s.value = bit(0);
        s.coil = bit(1);
        s.toggle = bit(2);
        s.set = bit(3);
        s.reset = bit(4);
        // In the second pass the toggle input is its own previous value, so one that is already on
        // makes no edge.
        s.previousToggle = SecondCycle(v) ? s.toggle : I(m, 10);
        s.state = U(m, 12);
        s.Step();
        m.WriteGlobalBit(base, s.value ? 1 : 0);
        SetU(m, 12, s.state);
        SetI(m, 10, s.previousToggle);
        SetB(m, 8, s.value);
    }
    m.IncIndex(20);
}

// Runs without asking for an execution bit. The state is kept in the operands even when the
// parameter maps to no output.
void Output(CSimuMachine& m) // code 166
{
    SInterfVariables& v = m.Vars();
    if (!VeryFirstCycle(v))
    {
        CLdCoilState s;
        s.coil = B(m, 0);
        s.toggle = B(m, 2);
        s.set = B(m, 4);
        s.reset = B(m, 6);
        s.value = B(m, 8);
        s.previousToggle = SecondCycle(v) ? s.toggle : I(m, 10);
        s.state = U(m, 12);
        s.Step();
        if (const SIoBit out = LdIoMapping::DiscreteOutput(v, P(m, 16, 1)))
            out.Set(s.value);
        SetB(m, 8, s.value);
        SetI(m, 10, s.previousToggle);
        SetU(m, 12, s.state);
    }
    m.IncIndex(20);
}

// Shares a byte record: value in bytes 0 and 1, preset in 2 and 3, both low byte first, then mode,
// pulse mode and a flag in byte 6. The flag drives the output, directly when the pulse mode is 0
// and as a timed pulse otherwise.
void FastCounter(CSimuMachine& m) // code 173
{
    if (LdExecutes(m, 0))
    {
        SInterfVariables& v = m.Vars();
        const SFbdPass pass = LadderPass(v);
        uint8_t* record = v.IS203_CompteurRapide;
        const int16_t preset = W(m, 14);
        const uint8_t mode = P(m, 22, 2);
        const uint8_t pulseMode = P(m, 22, 3);
        const int16_t reloaded = mode == 0 ? 0 : preset;
        auto setValue = [record](int16_t value)
        {
            record[0] = static_cast<uint8_t>(value & 0xFF);
            record[1] = static_cast<uint8_t>(static_cast<uint16_t>(value) >> 8);
        };
        if (pass.firstCycle)
            setValue(pass.retainedStart && P(m, 22, 4) == 0 ? W(m, 6) : reloaded);
        record[2] = static_cast<uint8_t>(preset & 0xFF);
        record[3] = static_cast<uint8_t>(static_cast<uint16_t>(preset) >> 8);
        record[4] = mode;
        record[5] = pulseMode;
        bool output = B(m, 4);
        int16_t pulse = W(m, 10);
        uint8_t reference = U(m, 18);
        if (B(m, 2))
        {
            record[6] = 0;
            setValue(reloaded);
            output = false;
        }
        else if (pulseMode == 0)
        {
            output = record[6] != 0;
        }
        else
        {
            // Clearing the flag takes the event, so it starts one pulse; a flag that comes during
            // a pulse waits until the output is off again.
            if (record[6] != 0 && !output)
            {
                record[6] = 0;
                output = true;
                pulse = 0;
                reference = static_cast<uint8_t>(pass.millisecond & 0xFF);
            }
            if (output)
            {
                // The length is tested before the tick is added: a length of 5 ends in the pass
                // after the fifth tick, and 0 ends in the same pass.
                if (pulse >= PW(m, 22, 0))
                    output = false;
                else if (CFbdTimeBase::TenthTick(reference, pass))
                    ++pulse;
            }
        }
        SetB(m, 4, output);
        SetW(m, 6, 0);
        SetW(m, 10, pulse);
        SetU(m, 18, reference);
    }
    m.IncIndex(26);
}

// Timer 175: its kinds run the FBD timers on this layout.
constexpr SOnOffDelayLayout kLdOnOffDelay = {0, 2, 4, 6, 10, 18, 22, 30, 32, 36};
constexpr SPulseTimerLayout kLdPulseTimer = {0, 2, 4, 6, 18, 30, 32, 36};
constexpr SFlasherLayout kLdFlasher = {0, 4, 6, 10, 14, 18, 22, 26, 32, 36, 40};
constexpr STotaliserLayout kLdTotaliser = {0, 2, 4, 6, 18, 30, 32, 36};

// Parameter 1 picks the kind, 2 the unit and 3 the mode; an unknown kind changes nothing but
// Index.
void Timer(CSimuMachine& m) // code 175
{
    if (LdExecutes(m, 0))
    {
        const SFbdPass pass = LadderPass(m.Vars());
        const uint8_t unit = P(m, 46, 2);
        const uint8_t mode = P(m, 46, 3);
        switch (P(m, 46, 1))
        {
        case 1:
            FbdRunOnOffDelay(m, kLdOnOffDelay, unit, pass);
            break;
        case 2:
        {
            const bool input = B(m, 0);
            const bool previous = pass.firstCycle ? input : I(m, 30);
            SetB(m, 4, !B(m, 2) && FbdLogic::EdgePulse(input, previous, mode));
            // Stored even while the bit at 2 holds the output off, so that letting go of it gives
            // no late pulse.
            SetI(m, 30, input);
            break;
        }
        case 3:
            FbdRunFlasher(m, kLdFlasher, mode, unit, P(m, 46, 4), pass, B(m, 2));
            break;
        case 4:
            FbdRunPulseTimer(m, kLdPulseTimer, mode, unit, pass);
            break;
        case 5:
            FbdRunTotaliser(m, kLdTotaliser, mode, unit, pass);
            break;
        default:
            break;
        }
    }
    m.IncIndex(50);
}

// CLdTimerModes exists only during the call: the element's operands hold its state, so a field
// that must last from pass to pass has to be both loaded before Step and saved after it. Presets
// and unit are only read.
void ModeTimer(CSimuMachine& m) // code 153
{
    SInterfVariables& v = m.Vars();
    if (LdExecutes(m, 0) && !VeryFirstCycle(v))
    {
        CLdTimerModes t;
        t.command = B(m, 0);
        t.reset = B(m, 2);
        t.output = B(m, 4);
        t.timeA = W(m, 6);
        t.timeB = W(m, 10);
        t.presetA = W(m, 14);
        t.presetB = W(m, 18);
        t.unit = W(m, 22);
        t.previousCommand = I(m, 26);
        t.reference = U(m, 28);
        t.subCounter = W(m, 32);
        t.running = I(m, 36);
        t.previousReset = I(m, 38);
        t.Step(P(m, 40, 1), SecondCycle(v), LadderPass(v));
        SetB(m, 4, t.output);
        SetW(m, 6, t.timeA);
        SetW(m, 10, t.timeB);
        SetI(m, 26, t.previousCommand);
        SetU(m, 28, t.reference);
        SetW(m, 32, t.subCounter);
        SetI(m, 36, t.running);
        SetI(m, 38, t.previousReset);
    }
    m.IncIndex(44);
}

} // namespace

// The byte count a handler gives to IncIndex must agree with the operand length of its code, or
// the machine goes on reading in the middle of an instruction.
void LdRegisterElementHandlers(CSimuHandlerTable& table)
{
    table.Set(151, AnalogueCompare);
    table.Set(152, Counter);
    table.Set(153, ModeTimer);
    table.Set(155, Clock);
    table.Set(156, MemoryBit);
    table.Set(157, CounterCompare);
    table.Set(158, BuildTable);
    table.Set(159, EvaluateRungs);
    table.Set(161, Input);
    table.Set(162, Key);
    table.Set(166, Output);
    table.Set(167, Backlight);
    table.Set(168, SummerTime);
    table.Set(173, FastCounter);
    table.Set(174, Message);
    table.Set(175, Timer);
}
