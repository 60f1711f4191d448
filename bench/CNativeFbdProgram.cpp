/*
 * Translates the block program held in the simulator variables into a list of blocks whose
 * operands are direct pointers, then runs that list without decoding it again. Build copies the
 * variables, walks the program by the operand layouts and lets Resolve turn operands into
 * addresses, with a mask for bits. RunCycles then advances the time, gathers the flags and the
 * clock in a pass record and runs the blocks in program order. The operands point into the copy,
 * so Build must have succeeded before RunCycles.
 */
#include "CNativeFbdProgram.h"

#include "libs/simulator/CSimuAddressMap.h"
#include "libs/simulator/CSimuClock.h"
#include "libs/simulator/CSimuHandlerTable.h"
#include "libs/simulator/fbd/CFbdCounter.h"
#include "libs/simulator/fbd/CFbdFlasher.h"
#include "libs/simulator/fbd/CFbdHourMeter.h"
#include "libs/simulator/fbd/CFbdOnOffDelay.h"
#include "libs/simulator/fbd/CFbdPulseTimer.h"
#include "libs/simulator/fbd/CFbdTimeSwitch.h"
#include "libs/simulator/fbd/CFbdTotaliser.h"
#include "libs/simulator/fbd/CFbdUpDownCounter.h"
#include "libs/simulator/fbd/FbdLogic.h"

#include <cstring>
#include <span>

namespace
{

/// The operands of each code in the order of its handler's layout: B a global bit, I an
/// internal bit, W a word and U a byte through a pointer operand, P the parameter record,
/// 4 bytes the handler does not read.
struct SLayout
{
    uint8_t code;
    const char* operands;
};

// A letter's position is its operand's index in Run, and a '4' takes an index too. In "BWWBP" the
// parameter record is therefore o[4]. The longest layouts, of codes 85 and 86, have 17 letters and
// fit the 18 operands of a block.
constexpr SLayout kLayouts[] = {
    {1, "BBBI4"},        {2, "BBBBB"},        {3, "BBBBBP"},       {4, "BWWBP"},
    {5, "BBBBWWWIIUP"},  {6, "BBBWWWWIUUP"},  {8, "BBWWWWWWUUUP"}, {9, "BWWP"},
    {10, "BBBWWWWUUIP"}, {21, "BBBBB"},       {22, "BBBBB"},       {23, "BB"},
    {24, "BBBWWIUUP"},   {25, "BBBBB"},       {26, "BBIP"},        {27, "BWWWB"},
    {28, "BBBP"},        {29, "BP"},          {30, "BBBBWBWII4"},  {31, "BBB"},
    {32, "BWWWBP"},      {35, "BP"},          {38, "BP"},          {49, "4"},
    {50, "BW"},          {58, "BWWW"},        {80, "BWWWBW"},      {81, "BWWWBW"},
    {85, "WBBBBBBBBBBBBBBBB"},                {86, "BBBBBBBBBBBBBBBBW"},
    {90, "BBBWWIUWP"},   {91, "BBWWBWWIUUP"}, {93, "BBWBWIUUP"},   {97, "BWWWP"},
};

/// Bytes of a parameter record that the blocks read at most (the time switch apart).
constexpr uint32_t kParamBytes = 16;
// Offset in IS156_TableConf2 of the low byte of the two-byte factor that TimeStep reads.
constexpr std::size_t kCycleFactor = 210;

// Starts from the last byte, the most significant: 34 12 in hexadecimal gives 0x1234. The length
// must not exceed 4, or the upper bytes are shifted out.
uint32_t LittleEndian(const uint8_t* bytes, int length)
{
    uint32_t value = 0;
    for (int i = length; i-- > 0;)
        value = value << 8 | bytes[i];
    return value;
}

} // namespace

// The operand access of the native blocks: plain loads and stores, little-endian words.
namespace
{
using SOperands = std::array<CNativeFbdProgram::SOperand, 18>;

bool Bit(const CNativeFbdProgram::SOperand& o)
{
    return (*o.at & o.mask) != 0;
}
void SetBit(const CNativeFbdProgram::SOperand& o, bool v)
{
    *o.at = v ? static_cast<uint8_t>(*o.at | o.mask) : static_cast<uint8_t>(*o.at & ~o.mask);
}
// The cast restores the sign: bytes FF FF make 65535, returned as -1.
int16_t Word(const CNativeFbdProgram::SOperand& o)
{
    return static_cast<int16_t>(o.at[0] | o.at[1] << 8);
}
// Keeps the low 16 bits without saturation: 40000 is stored as 0x9C40 and Word reads it back as
// -25536.
void SetWord(const CNativeFbdProgram::SOperand& o, int32_t v)
{
    o.at[0] = static_cast<uint8_t>(v);
    o.at[1] = static_cast<uint8_t>(v >> 8);
}
uint8_t Byte(const CNativeFbdProgram::SOperand& o)
{
    return *o.at;
}
void SetByte(const CNativeFbdProgram::SOperand& o, uint8_t v)
{
    *o.at = v;
}
uint8_t Param(const CNativeFbdProgram::SOperand& o, int k)
{
    return o.at[k];
}
// k counts bytes, not words, so consecutive words of a record are at 0, 2, 4 and so on.
int16_t ParamWord(const CNativeFbdProgram::SOperand& o, int k)
{
    return static_cast<int16_t>(o.at[k] | o.at[k + 1] << 8);
}
} // namespace

// Returns false at the first code without a layout, running past the program area or with an
// address that cannot be translated; `unknown` then holds that code. It is set before each block
// is checked, so after a success it holds the last code, and an empty program leaves it untouched.
// After a failure the list is incomplete and must not be run.
bool CNativeFbdProgram::Build(const SInterfVariables& vars, uint8_t& unknown)
{
    // The old copy is freed here, which leaves the pointers of earlier blocks dangling; the list
    // is cleared before anything can use them.
    m_vars = std::make_unique<SInterfVariables>(vars);
    m_blocks.clear();
    const uint8_t* const code = m_vars->IS160_ProgNormal;
    std::size_t at = 0;
    // A zero code ends the program, as does the end of its area.
    while (at < kProgNormalSize && code[at] != 0)
    {
        unknown = code[at];
        const SLayout* layout = nullptr;
        for (const SLayout& l : kLayouts)
            if (l.code == code[at])
                layout = &l;
        // The step to the next block comes from the handler table, not from the layout, so the two
        // must agree on the operand bytes. The 3 covers the code and two bytes that are skipped
        // unread.
        const std::size_t length = CSimuHandlerTable::OperandLength(SimuBuild::Fbd, code[at]);
        if (layout == nullptr || at + 3 + length > kProgNormalSize)
            return false;
        SBlock& block = m_blocks.emplace_back();
        block.code = code[at];
        if (!Resolve(block, code + at + 3, layout->operands))
            return false;
        at += 3 + length;
    }
    return true;
}

bool CNativeFbdProgram::Resolve(SBlock& block, const uint8_t* operands, const char* layout)
{
    SInterfVariables& v = *m_vars;
    int i = 0;
    for (const char* kind = layout; *kind != '\0'; ++kind, ++i)
    {
        SOperand& o = block.ops[static_cast<std::size_t>(i)];
        if (*kind == 'B' || *kind == 'I')
        {
            // The upper bits of the number choose the byte and the low three the mask: bit 19 is
            // in byte 2 with mask 8.
            const uint32_t bit = LittleEndian(operands, 2);
            o.at = (*kind == 'B' ? v.IS161_Bits : v.IS161_BitsInt) + (bit >> 3);
            o.mask = static_cast<uint8_t>(1u << (bit & 7));
            operands += 2;
            continue;
        }
        // The operand keeps its default values, and Run must not use it.
        if (*kind == '4')
        {
            operands += 4;
            continue;
        }
        // A pointer operand is a 4-byte simulated address, translated once with the number of
        // bytes the block may touch. A null result fails the whole build, so Run can use the
        // pointers without a test.
        const uint32_t address = LittleEndian(operands, 4);
        operands += 4;
        const uint32_t length = *kind == 'W' ? 2 : *kind == 'U' ? 1 : kParamBytes;
        o.at = CSimuAddressMap::TranslateData(v, address, length);
        if (o.at == nullptr)
            return false;
    }
    // What the I/O blocks and the time switch read from their parameters stays as it is.
    if (block.code == 35)
        block.io = FbdIoMapping::DiscreteInput(v, Param(block.ops[1], 0));
    else if (block.code == 38)
        block.io = FbdIoMapping::DiscreteOutput(v, Param(block.ops[1], 0));
    else if (block.code == 29)
    {
        const uint8_t* record = block.ops[1].at;
        // The copy is limited to 256 bytes and to what is left of the parameter area after the
        // start of the record.
        const std::size_t available =
            v.IS162_ParamNormal + kParamNormalSize - record < 256
                ? static_cast<std::size_t>(v.IS162_ParamNormal + kParamNormalSize - record)
                : 256;
        // Byte 1 counts entries of 6 bytes, which a second count and entries of 5 bytes follow.
        // With 2 and 3 entries, the second count is at 2 + 12 = 14 and the length is 15 + 15 = 30.
        const std::size_t weeklyCountAt = 2 + 6u * record[1];
        std::size_t length = weeklyCountAt + 1;
        // The second count is read only if it lies within the available bytes; otherwise the
        // length is simply cut to them.
        if (weeklyCountAt < available)
            length += 5u * record[weeklyCountAt];
        length = std::min(length, available);
        block.events.assign(record, record + length);
        // Only the copy has its first byte cleared; the record in the variables keeps its own.
        block.events[0] = 0;
    }
    return true;
}

// As the kernel's time step of one cycle, and the clock from the simulation time.
void CNativeFbdProgram::TimeStep()
{
    SInterfVariables& v = *m_vars;
    const uint32_t factor = v.IS156_TableConf2[kCycleFactor] |
                            v.IS156_TableConf2[kCycleFactor + 1] << 8;
    // The counter wraps at 65536, so elapsed times must be taken as 16-bit differences.
    v.milliseconde = static_cast<uint16_t>(v.milliseconde + v.SimuTime * factor);
    // The factor is widened first so that the whole product is computed in 64 bits. The division
    // gives the ticks of one millisecond.
    v.NanoHeureLocale += uint64_t{factor} * v.SimuTime * (kTicksPerSecond / 1000);
    // When the time has no clock form, the previous clock bytes stay in place.
    if (const auto clock = CSimuClock::ToClock(v.NanoHeureLocale))
        std::memcpy(v.IS133_Horloge, clock->data(), kClockSize);
}

void CNativeFbdProgram::RunCycles(uint64_t cycles)
{
    SInterfVariables& v = *m_vars;
    for (uint64_t c = 0; c < cycles; ++c)
    {
        // The time moves before the pass is filled, so all the blocks of a cycle see the same,
        // already advanced, clock.
        TimeStep();
        SFbdPass pass;
        pass.firstCycle = (v.DC27_Ctrl & 1u) != 0;
        pass.retainedStart = (v.IS163_EtatJ9 & 0x20u) != 0;
        pass.millisecond = v.milliseconde;
        pass.second = v.IS133_Horloge[0];
        pass.minute = v.IS133_Horloge[1];
        pass.hour = v.IS133_Horloge[2];
        pass.weekday = v.IS133_Horloge[3];
        pass.day = v.IS133_Horloge[4];
        pass.month = v.IS133_Horloge[5];
        pass.year = v.IS133_Horloge[6];
        // The order matters: a block reads what earlier blocks wrote in this cycle, but what later
        // blocks wrote in the previous one.
        for (SBlock& block : m_blocks)
            Run(block, pass);
    }
}

// Each case does what the code's handler does, on the resolved operands.
void CNativeFbdProgram::Run(SBlock& b, const SFbdPass& pass)
{
    // Blocks with a memory follow one pattern: load the state from the operands into a local
    // object, step it, then store back what may have changed. The state between cycles is thus in
    // the variables, not in the block.
    const SOperands& o = b.ops;
    switch (b.code)
    {
    case 1:
    {
        const bool command = Bit(o[0]);
        // On the first cycle the previous command is taken as the current one, so a command
        // already on does not count as an edge.
        const bool previous = pass.firstCycle ? command : Bit(o[3]);
        SetBit(o[2], FbdLogic::Toggle(command, Bit(o[1]), Bit(o[2]), previous));
        SetBit(o[3], command);
        break;
    }
    case 2:
    case 21:
    case 22:
    case 25:
        SetBit(o[4], FbdLogic::Gate(b.code, Bit(o[0]), Bit(o[1]), Bit(o[2]), Bit(o[3])));
        break;
    case 3:
        SetBit(o[4], FbdLogic::Boolean(Bit(o[0]), Bit(o[1]), Bit(o[2]), Bit(o[3]),
                                       static_cast<uint16_t>(ParamWord(o[5], 0)), Param(o[5], 2)));
        break;
    case 4:
        // With the enable bit off nothing is written, so the output holds its last value. Codes 9,
        // 27 and 32 work the same way.
        if (Bit(o[0]))
            SetBit(o[3], FbdLogic::Compare(Param(o[4], 0), Word(o[1]), Word(o[2])));
        break;
    case 5:
    {
        // The preset is loaded but not stored back: the step works from it without changing the
        // operand.
        CFbdCounter c;
        c.up = Bit(o[0]);
        c.down = Bit(o[1]);
        c.reset = Bit(o[2]);
        c.output = Bit(o[3]);
        c.value = Word(o[4]);
        c.pulseCounter = Word(o[5]);
        c.preset = Word(o[6]);
        c.previousUp = Bit(o[7]);
        c.previousDown = Bit(o[8]);
        c.reference = Byte(o[9]);
        CFbdCounter::SParams params;
        params.pulseLength = ParamWord(o[10], 0);
        params.direction = Param(o[10], 2);
        params.pulseMode = Param(o[10], 3);
        params.reload = Param(o[10], 4);
        c.Step(params, pass);
        SetBit(o[7], c.previousUp);
        SetBit(o[8], c.previousDown);
        SetByte(o[9], c.reference);
        SetBit(o[3], c.output);
        SetWord(o[4], c.value);
        SetWord(o[5], c.pulseCounter);
        break;
    }
    case 6:
    case 91:
    {
        // Operand indexes of the two layouts: bit or word presets.
        const bool words = b.code == 91;
        // The layouts differ only in their first seven operands; from index 7 on, the previous
        // command, the two references and the parameters have the same places.
        const int output = words ? 4 : 2, onCount = words ? 5 : 3, offCount = words ? 6 : 4,
                  onDelay = words ? 2 : 5, offDelay = words ? 3 : 6;
        CFbdOnOffDelay t;
        t.command = Bit(o[0]);
        t.reset = Bit(o[1]);
        t.onDelay = Word(o[onDelay]);
        t.offDelay = Word(o[offDelay]);
        t.output = Bit(o[output]);
        t.onCount = Word(o[onCount]);
        t.offCount = Word(o[offCount]);
        t.previousCommand = Bit(o[7]);
        t.refs = {Byte(o[8]), Byte(o[9])};
        t.Step(Param(o[10], 1), pass);
        SetBit(o[7], t.previousCommand);
        SetBit(o[output], t.output);
        SetWord(o[onCount], t.onCount);
        SetWord(o[offCount], t.offCount);
        SetByte(o[8], t.refs.tenth);
        SetByte(o[9], t.refs.second);
        break;
    }
    case 8:
    {
        CFbdFlasher f;
        f.command = Bit(o[0]);
        f.highTime = Word(o[5]);
        f.lowTime = Word(o[6]);
        f.numberOfCycles = Word(o[7]);
        f.output = Bit(o[1]);
        f.highCount = Word(o[2]);
        f.lowCount = Word(o[3]);
        f.cycleNumber = Word(o[4]);
        f.phase = Byte(o[10]);
        // The tenth and second references are separate bytes, stored back below in the same order
        // as they are loaded here.
        f.refs = {Byte(o[8]), Byte(o[9])};
        f.Step(Param(o[11], 0), Param(o[11], 2), Param(o[11], 3), pass);
        SetBit(o[1], f.output);
        SetWord(o[2], f.highCount);
        SetWord(o[3], f.lowCount);
        SetWord(o[4], f.cycleNumber);
        SetByte(o[10], f.phase);
        SetByte(o[8], f.refs.tenth);
        SetByte(o[9], f.refs.second);
        break;
    }
    case 9:
        if (Bit(o[0]))
            SetWord(o[2], FbdLogic::Gain(Word(o[1]), ParamWord(o[3], 0), ParamWord(o[3], 2),
                                         ParamWord(o[3], 4), ParamWord(o[3], 6),
                                         ParamWord(o[3], 8)));
        break;
    case 10:
    {
        CFbdHourMeter h;
        h.run = Bit(o[0]);
        h.reset = Bit(o[1]);
        h.hours = Word(o[3]);
        h.minutes = Word(o[4]);
        h.hourSetpoint = Word(o[5]);
        h.minuteSetpoint = Word(o[6]);
        h.lastSecond = Byte(o[7]);
        h.seconds = Byte(o[8]);
        h.previousRun = Bit(o[9]);
        h.Step(pass);
        // The output is written without having been loaded: it depends on this step alone, not on
        // the bit's earlier value.
        SetBit(o[2], h.output);
        SetWord(o[3], h.hours);
        SetWord(o[4], h.minutes);
        SetByte(o[7], h.lastSecond);
        SetByte(o[8], h.seconds);
        SetBit(o[9], h.previousRun);
        break;
    }
    case 23:
        SetBit(o[1], !Bit(o[0]));
        break;
    case 24:
    case 93:
    {
        const bool words = b.code == 93;
        // Code 24 has output, count, duration at 2, 3, 4, and code 93 has duration, output, count
        // there. From index 5 on, the layouts agree.
        const int output = words ? 3 : 2, count = words ? 4 : 3, duration = words ? 2 : 4;
        CFbdPulseTimer t;
        t.command = Bit(o[0]);
        t.reset = Bit(o[1]);
        t.duration = Word(o[duration]);
        t.output = Bit(o[output]);
        t.count = Word(o[count]);
        t.previousCommand = Bit(o[5]);
        t.refs = {Byte(o[6]), Byte(o[7])};
        t.Step(Param(o[8], 0), Param(o[8], 2), pass);
        SetBit(o[5], t.previousCommand);
        SetBit(o[output], t.output);
        SetWord(o[count], t.count);
        SetByte(o[6], t.refs.tenth);
        SetByte(o[7], t.refs.second);
        break;
    }
    case 26:
    {
        const bool input = Bit(o[0]);
        // As for code 1, the first cycle compares the input with itself and so shows no edge.
        const bool previous = pass.firstCycle ? input : Bit(o[2]);
        SetBit(o[1], FbdLogic::EdgePulse(input, previous, Param(o[3], 0)));
        SetBit(o[2], input);
        break;
    }
    case 27:
        if (Bit(o[0]))
            SetBit(o[4], FbdLogic::Schmitt(Word(o[1]), Word(o[2]), Word(o[3]), Bit(o[4])));
        break;
    case 28:
        SetBit(o[2], FbdLogic::SetReset(Bit(o[0]), Bit(o[1]), Param(o[3], 0), Bit(o[2])));
        break;
    case 29:
        // Works on the copy made by Resolve, so a later change of the record in the variables has
        // no effect until the next Build.
        SetBit(o[0], CFbdTimeSwitch::Level(std::span<const uint8_t>(b.events), pass));
        break;
    case 30:
    {
        CFbdUpDownCounter c;
        c.up = Bit(o[0]);
        c.down = Bit(o[1]);
        c.reset = Bit(o[2]);
        c.presetCommand = Bit(o[3]);
        c.presetValue = Word(o[4]);
        c.value = Word(o[6]);
        c.previousUp = Bit(o[7]);
        c.previousDown = Bit(o[8]);
        c.Step();
        SetBit(o[5], c.output);
        SetWord(o[6], c.value);
        SetBit(o[7], c.previousUp);
        SetBit(o[8], c.previousDown);
        break;
    }
    case 31:
        SetBit(o[2], Bit(o[0]) != Bit(o[1]));
        break;
    case 32:
        if (Bit(o[0]))
            SetBit(o[4], FbdLogic::Zone(Word(o[1]), Word(o[2]), Word(o[3]), Param(o[5], 0)));
        break;
    case 35:
        // Without an I/O point found by Resolve, the block does nothing and its bit keeps its
        // value.
        if (b.io)
            SetBit(o[0], b.io.Get());
        break;
    case 38:
        if (b.io)
            b.io.Set(Bit(o[0]));
        break;
    case 50:
    {
        // Inverts the bit every 500 ms, a period of one second. The first cycle takes the current
        // time as reference and starts from 0.
        const uint16_t now = m_vars->milliseconde;
        if (pass.firstCycle)
        {
            SetWord(o[1], now);
            SetBit(o[0], false);
        }
        else if (const uint16_t reference = static_cast<uint16_t>(Word(o[1]));
                 static_cast<uint16_t>(now - reference) >= 500)
        {
            // The reference advances by 500 rather than to the current time, so a late cycle does
            // not make the period drift. The wrap is harmless: from 65400, a time of 400 is 536 ms
            // later, and the new reference is 65900 - 65536 = 364. A cycle inverts the bit at most
            // once.
            SetWord(o[1], reference + 500);
            SetBit(o[0], !Bit(o[0]));
        }
        break;
    }
    case 58:
        SetWord(o[3], Bit(o[0]) ? Word(o[2]) : Word(o[1]));
        break;
    case 80:
    case 81:
    {
        // The two functions share one signature, so the code only selects which is called. Both
        // results are written every time, whatever the error bit says.
        const FbdLogic::SWordResult r =
            (b.code == 80 ? FbdLogic::AddSub : FbdLogic::MulDiv)(Bit(o[0]), Word(o[1]),
                                                                 Word(o[2]), Word(o[3]));
        SetBit(o[4], r.error);
        SetWord(o[5], r.value);
        break;
    }
    case 85:
    {
        // Taken as unsigned so that the top bit is handled like the others: 0x8001 sets the first
        // and the last output, o[1] and o[16], and clears the rest.
        const uint16_t w = static_cast<uint16_t>(Word(o[0]));
        for (int k = 0; k < 16; ++k)
            SetBit(o[static_cast<std::size_t>(1 + k)], ((w >> k) & 1) != 0);
        break;
    }
    case 86:
    {
        uint32_t w = 0;
        // The reverse of code 85: input k becomes bit k, so o[0] and o[15] alone give 0x8001.
        for (int k = 0; k < 16; ++k)
            w |= (Bit(o[static_cast<std::size_t>(k)]) ? 1u : 0u) << k;
        SetWord(o[16], static_cast<int32_t>(w));
        break;
    }
    case 90:
    {
        CFbdTotaliser t;
        t.input = Bit(o[0]);
        t.stop = Bit(o[1]);
        t.setpoint = Word(o[4]);
        t.output = Bit(o[2]);
        t.count = Word(o[3]);
        t.previousInput = Bit(o[5]);
        t.reference = Byte(o[6]);
        // The accumulator uses all 16 bits as a magnitude: a stored 0x9C40 must be read as 40000,
        // not as -25536.
        t.accumulator = static_cast<uint16_t>(Word(o[7]));
        t.Step(Param(o[8], 0), Param(o[8], 1), pass);
        SetBit(o[5], t.previousInput);
        SetByte(o[6], t.reference);
        SetWord(o[3], t.count);
        SetBit(o[2], t.output);
        SetWord(o[7], t.accumulator);
        break;
    }
    case 97:
    {
        // MinMax updates these two through references, so they are loaded first and stored
        // afterwards, even when nothing changed.
        int16_t max = Word(o[2]);
        int16_t min = Word(o[3]);
        FbdLogic::MinMax(Bit(o[0]), Word(o[1]), Param(o[4], 0), pass, max, min);
        SetWord(o[3], min);
        SetWord(o[2], max);
        break;
    }
    default: // 49: its constant was loaded by the initialisation program
        break;
    }
}
