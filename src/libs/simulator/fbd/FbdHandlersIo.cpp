// Byte-code handlers of the FBD input and output blocks, keys, clock pulse, backlight,
// summer time, controller state, supervision buffers and communication-module messages.

#include "libs/simulator/fbd/FbdHandlerGroups.h"
#include "libs/simulator/fbd/FbdIoMapping.h"
#include "libs/simulator/fbd/FbdMessageBlock.h"
#include "libs/simulator/fbd/FbdOperands.h"

using namespace FbdOperands;

namespace
{

/// Bits 0-9: the analogue outputs have a resolution of 10 bits.
constexpr uint16_t kAnalogueOutputMask = 0x03FF;

// Without a mapped bit the output keeps its value, yet the index still moves past the 6 bytes, as
// the next instruction starts there.
void DiscreteInput(CSimuMachine& m) // code 35
{
    if (const SIoBit in = FbdIoMapping::DiscreteInput(m.Vars(), P(m, 2, 0)))
        SetB(m, 0, in.Get());
    m.IncIndex(6);
}

// Passes a change on after it has lasted more than `length` passes. The counter rests at 1 while
// output and input agree; with length 3, three differing passes raise it to 4 and the fourth
// switches the output. Any pass in agreement starts the wait again.
void FilteredDiscreteInput(CSimuMachine& m) // code 36
{
    if (const SIoBit in = FbdIoMapping::DiscreteInput(m.Vars(), P(m, 6, 0)))
    {
        const bool raw = in.Get();
        const uint8_t length = P(m, 6, 1);
        uint8_t counter = U(m, 2);
        // A counter of 0 means that no sample was taken yet, so the input goes through unfiltered.
        if (counter == 0)
        {
            SetB(m, 0, raw);
            counter = 1;
        }
        else if (B(m, 0) != raw)
        {
            if (counter > length)
            {
                SetB(m, 0, raw);
                counter = 1;
            }
            else
            {
                ++counter;
            }
        }
        else
        {
            counter = 1;
        }
        SetU(m, 2, counter);
    }
    m.IncIndex(10);
}

void DiscreteOutput(CSimuMachine& m) // code 38
{
    if (const SIoBit out = FbdIoMapping::DiscreteOutput(m.Vars(), P(m, 2, 0)))
        out.Set(B(m, 0));
    m.IncIndex(6);
}

// Marks in DC53_TypeSortie which outputs are used this way; it writes no output level. The bit is
// the distance from the first number, modulo 16: with first 4, number 6 gives k = 2 and sets 0x04.
// Distances above 3 are ignored.
void PwmOutput(CSimuMachine& m) // code 37
{
    SInterfVariables& v = m.Vars();
    const uint8_t number = P(m, 4, 0);
    if (number >= 1 && number <= 32)
    {
        const uint8_t first = (v.IS131_Eeprom[27] & 0x30) == 0x10 ? 4 : v.IS131_Eeprom[24];
        const uint8_t k = static_cast<uint8_t>((number - first) & 0x0F);
        if (k <= 3)
            v.DC53_TypeSortie |= 1u << k;
    }
    m.IncIndex(8);
}

void AnalogueInput(CSimuMachine& m) // code 33
{
    SetW(m, 0, FbdIoMapping::BaseAnalogueInput(m.Vars(), P(m, 4, 0)));
    m.IncIndex(8);
}

// Moves the held value towards the raw one, keeping k/256 of the distance. Held 100, raw 200 and k
// 128 give 150, then 175. The first cycle takes the raw value, as there is no earlier result to
// start from.
void FilteredAnalogueInput(CSimuMachine& m) // code 34
{
    const uint16_t raw = FbdIoMapping::BaseAnalogueInput(m.Vars(), P(m, 8, 0));
    const uint32_t k = P(m, 8, 1);
    const uint16_t held = static_cast<uint16_t>(W(m, 0));
    uint32_t out = raw;
    // Two branches keep the difference non-negative before the shift. Since k is at most 255, the
    // truncated remainder is smaller than the distance, so a steady input is reached exactly.
    if (!Pass(m.Vars()).firstCycle)
        out = held >= raw ? raw + (((held - raw) * k) >> 8) : raw - (((raw - held) * k) >> 8);
    SetW(m, 0, static_cast<int32_t>(out));
    m.IncIndex(12);
}

// Numbers 0x61 to 0x67 read words 0 to 6; any other number writes 0 instead of keeping the old
// value.
void ExtensionAnalogueInput(CSimuMachine& m) // codes 88 and 99
{
    const uint8_t number = P(m, 4, 0);
    const uint8_t index = number & 0x1F;
    uint16_t value = 0;
    if ((number & 0xE0) == 0x60 && index >= 1 && index <= 7)
        value = m.Vars().AnaInXCs2[index - 1];
    SetW(m, 0, value);
    m.IncIndex(8);
}

// Bit 4 of the number is ignored, so 0x62 and 0x72 both write output 2. The value is masked, not
// limited: 1024 becomes 0 and -1 becomes 1023.
void AnalogueOutput(CSimuMachine& m) // code 89
{
    const uint8_t number = P(m, 4, 0);
    const uint8_t index = number & 0x0F;
    if ((number & 0xE0) == 0x60 && index < 10)
        m.Vars().AnaOutBase[index] = static_cast<uint16_t>(W(m, 0)) & kAnalogueOutputMask;
    m.IncIndex(8);
}

void IntegerInput(CSimuMachine& m) // code 60
{
    const uint8_t number = P(m, 4, 0);
    const unsigned k = number & 0x0F;
    // Word k sits in bytes 2k - 1 and 2k: there is no word 0.
    if ((number & 0xE0) == 0x40 && k >= 1)
    {
        const uint8_t* in = m.Vars().IS136_XdIn;
        // High byte first: number 0x41 reads bytes 1 and 2.
        SetW(m, 0, in[2 * k - 1] * 256 + in[2 * k]);
    }
    m.IncIndex(8);
}

// The layout differs from IntegerInput: word k takes bytes 2k and 2k + 1, so 0x41 writes bytes 2
// and 3, and word 0 exists.
void IntegerOutput(CSimuMachine& m) // code 61
{
    const uint8_t number = P(m, 4, 0);
    const unsigned k = number & 0x0F;
    if ((number & 0xE0) == 0x40)
    {
        const uint16_t value = static_cast<uint16_t>(W(m, 0));
        m.Vars().IS171_XdOut[2 * k] = static_cast<uint8_t>(value >> 8);
        m.Vars().IS171_XdOut[2 * k + 1] = static_cast<uint8_t>(value & 0xFF);
    }
    m.IncIndex(8);
}

// Reads eight words, high byte first, starting at byte 2 * slot - 2. Neighbouring slots overlap by
// seven words, as slot 2 starts at byte 2. Slot 0 leaves the outputs unchanged.
void SupervisionInput(CSimuMachine& m) // code 95
{
    const uint8_t slot = P(m, 32, 0);
    if (slot != 0)
    {
        const uint8_t* buffer = m.Vars().IS223_Buffers_Supervision;
        for (uint32_t j = 0; j < 8; ++j)
        {
            // The byte index wraps at 256: slot 125 starts at 248 and its fifth word is at 0.
            const uint8_t at = static_cast<uint8_t>(2 * slot - 2 + 2 * j);
            SetW(m, 4 * j, buffer[at] * 256 + buffer[static_cast<uint8_t>(at + 1)]);
        }
    }
    m.IncIndex(36);
}

// Uses the same buffer and addressing as SupervisionInput, so an input block with the same slot
// reads these words back; the two must change together.
void SupervisionOutput(CSimuMachine& m) // code 96
{
    const uint8_t slot = P(m, 32, 0);
    if (slot != 0)
    {
        uint8_t* buffer = m.Vars().IS223_Buffers_Supervision;
        for (uint32_t j = 0; j < 8; ++j)
        {
            const uint8_t at = static_cast<uint8_t>(2 * slot - 2 + 2 * j);
            const uint16_t value = static_cast<uint16_t>(W(m, 4 * j));
            buffer[at] = static_cast<uint8_t>(value >> 8);
            buffer[static_cast<uint8_t>(at + 1)] = static_cast<uint8_t>(value & 0xFF);
        }
    }
    m.IncIndex(36);
}

void ConstantOn(CSimuMachine& m) // code 39
{
    SetB(m, 0, true);
    m.IncIndex(2);
}

void ConstantOff(CSimuMachine& m) // code 40
{
    SetB(m, 0, false);
    m.IncIndex(2);
}

void NumericConstant(CSimuMachine& m) // code 49: loaded by the initialisation program
{
    m.IncIndex(4);
}

// Toggles every 500 ms, which gives a period of one second. The 16-bit difference survives the
// wrap: reference 65300 and now 264 give 500.
void OneSecondClock(CSimuMachine& m) // code 50
{
    const uint16_t now = m.Vars().milliseconde;
    if (Pass(m.Vars()).firstCycle)
    {
        SetW(m, 2, now);
        SetB(m, 0, false);
    }
    else
    {
        const uint16_t reference = static_cast<uint16_t>(W(m, 2));
        if (static_cast<uint16_t>(now - reference) >= 500)
        {
            // Advancing by 500 instead of to now keeps late passes from adding up: reference 1000
            // at time 1510 becomes 1500. After a long pass the following passes catch up, one
            // toggle each.
            SetW(m, 2, reference + 500);
            SetB(m, 0, !B(m, 0));
        }
    }
    m.IncIndex(6);
}

uint8_t KeyBit(uint8_t code)
{
    switch (code)
    {
    case 51:
        return 0x20; // A
    case 52:
        return 0x10; // B
    case 54:
        return 0x08; // Esc
    case 55:
        return 0x01; // OK
    case 56:
        return 0x02; // plus
    default:
        return 0x04; // minus (57)
    }
}

// The output follows its key while IS147_Touche equals Combi_touche, and holds its last level
// while they differ.
void Key(CSimuMachine& m) // codes 51, 52, 54, 55, 56, 57
{
    const SInterfVariables& v = m.Vars();
    if (v.IS147_Touche == v.Combi_touche)
        SetB(m, 0, (v.IS147_Touche & KeyBit(OwnCode(m))) != 0);
    m.IncIndex(2);
}

void Backlight(CSimuMachine& m) // code 53
{
    // Sets the bit but does not clear it, so a block with its input off cannot cancel the request
    // of another.
    if (B(m, 0))
        m.Vars().IS204_Backlight |= 1;
    m.IncIndex(12);
}

void SummerTime(CSimuMachine& m) // code 59
{
    SetB(m, 0, m.Vars().IS133_EteHiver == 1);
    m.IncIndex(2);
}

void ControllerState(CSimuMachine& m) // code 62
{
    const SInterfVariables& v = m.Vars();
    const SFbdPass pass = Pass(v);
    SetB(m, 0, (v.IS163_EtatJ9 & 0x04) != 0);
    SetB(m, 2, (v.IS163_EtatJ9 & 0x02) != 0);
    SetB(m, 4, (v.IS163_EtatJ9 & 0x40) != 0);
    // On the first cycle exactly one of these two is on, chosen by the kind of start; afterwards
    // both are off.
    SetB(m, 6, pass.firstCycle && !pass.retainedStart);
    SetB(m, 8, pass.firstCycle && pass.retainedStart);
    // Inverts its own last level, so the period is two passes.
    SetB(m, 10, !B(m, 10));
    SetW(m, 12, v.IS175_Erreur & 0x3F);
    m.IncIndex(16);
}

void Message(CSimuMachine& m) // code 87
{
    FbdMessageBlock(m, Pass(m.Vars()).firstCycle);
    m.IncIndex(16);
}

} // namespace

void FbdRegisterIoHandlers(CSimuHandlerTable& table)
{
    table.Set(33, AnalogueInput);
    table.Set(34, FilteredAnalogueInput);
    table.Set(35, DiscreteInput);
    table.Set(36, FilteredDiscreteInput);
    table.Set(37, PwmOutput);
    table.Set(38, DiscreteOutput);
    table.Set(39, ConstantOn);
    table.Set(40, ConstantOff);
    table.Set(49, NumericConstant);
    table.Set(50, OneSecondClock);
    // A key code added here also needs a case in KeyBit, or it reads the bit of code 57.
    for (uint8_t code : {51, 52, 54, 55, 56, 57})
        table.Set(code, Key);
    table.Set(53, Backlight);
    table.Set(59, SummerTime);
    table.Set(60, IntegerInput);
    table.Set(61, IntegerOutput);
    table.Set(62, ControllerState);
    table.Set(87, Message);
    table.Set(88, ExtensionAnalogueInput);
    table.Set(99, ExtensionAnalogueInput);
    table.Set(89, AnalogueOutput);
    table.Set(95, SupervisionInput);
    table.Set(96, SupervisionOutput);
}
