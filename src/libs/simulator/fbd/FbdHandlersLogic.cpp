// Byte-code handlers of the FBD logic, comparison and arithmetic blocks.

#include "libs/simulator/fbd/FbdHandlerGroups.h"
#include "libs/simulator/fbd/FbdLogic.h"
#include "libs/simulator/fbd/FbdOperands.h"

using namespace FbdOperands;

namespace
{

// Acts on a change of the command, so the last level is kept at 6. On the first cycle the current
// level stands in for it: a command already on is then no edge.
void Toggle(CSimuMachine& m) // code 1
{
    const bool command = B(m, 0);
    const bool previous = Pass(m.Vars()).firstCycle ? command : I(m, 6);
    SetB(m, 4, FbdLogic::Toggle(command, B(m, 2), B(m, 4), previous));
    SetI(m, 6, command);
    m.IncIndex(12);
}

// The four codes share one operand layout; the instruction's own code tells FbdLogic::Gate which
// function to apply.
void Gate(CSimuMachine& m) // codes 2, 21, 22, 25
{
    SetB(m, 8, FbdLogic::Gate(OwnCode(m), B(m, 0), B(m, 2), B(m, 4), B(m, 6)));
    m.IncIndex(10);
}

void Boolean(CSimuMachine& m) // code 3
{
    const uint16_t table = static_cast<uint16_t>(PW(m, 10, 0));
    SetB(m, 8, FbdLogic::Boolean(B(m, 0), B(m, 2), B(m, 4), B(m, 6), table, P(m, 10, 2)));
    m.IncIndex(14);
}

// With the enable input off nothing is written, so the last result stays. Gain, Schmitt and Zone
// hold their outputs in the same way.
void Compare(CSimuMachine& m) // code 4
{
    if (B(m, 0))
        SetB(m, 10, FbdLogic::Compare(P(m, 12, 0), W(m, 2), W(m, 6)));
    m.IncIndex(16);
}

void Gain(CSimuMachine& m) // code 9
{
    if (B(m, 0))
        SetW(m, 6,
             FbdLogic::Gain(W(m, 2), PW(m, 10, 0), PW(m, 10, 2), PW(m, 10, 4), PW(m, 10, 6),
                            PW(m, 10, 8)));
    m.IncIndex(14);
}

void Not(CSimuMachine& m) // code 23
{
    SetB(m, 2, !B(m, 0));
    m.IncIndex(4);
}

// Uses the same first-cycle rule as Toggle; the parameter byte goes to FbdLogic::EdgePulse with
// both levels.
void EdgePulse(CSimuMachine& m) // code 26
{
    const bool input = B(m, 0);
    const bool previous = Pass(m.Vars()).firstCycle ? input : I(m, 4);
    SetB(m, 2, FbdLogic::EdgePulse(input, previous, P(m, 6, 0)));
    SetI(m, 4, input);
    m.IncIndex(10);
}

// The output is also read as an input, because between the thresholds the result depends on the
// last state.
void Schmitt(CSimuMachine& m) // code 27
{
    if (B(m, 0))
        SetB(m, 14, FbdLogic::Schmitt(W(m, 2), W(m, 6), W(m, 10), B(m, 14)));
    m.IncIndex(16);
}

void SetReset(CSimuMachine& m) // code 28
{
    SetB(m, 4, FbdLogic::SetReset(B(m, 0), B(m, 2), P(m, 6, 0), B(m, 4)));
    m.IncIndex(10);
}

void Xor(CSimuMachine& m) // code 31
{
    SetB(m, 4, B(m, 0) != B(m, 2));
    m.IncIndex(6);
}

void Zone(CSimuMachine& m) // code 32
{
    if (B(m, 0))
        SetB(m, 14, FbdLogic::Zone(W(m, 2), W(m, 6), W(m, 10), P(m, 16, 0)));
    m.IncIndex(20);
}

// Input 0 on selects the word at 6, off the word at 2.
void Multiplexer(CSimuMachine& m) // code 58
{
    SetW(m, 10, B(m, 0) ? W(m, 6) : W(m, 2));
    m.IncIndex(14);
}

// Error bit and value are both rewritten in each pass, so an error does not stay latched here.
void AddSub(CSimuMachine& m) // code 80
{
    const FbdLogic::SWordResult r = FbdLogic::AddSub(B(m, 0), W(m, 2), W(m, 6), W(m, 10));
    SetB(m, 14, r.error);
    SetW(m, 16, r.value);
    m.IncIndex(20);
}

void MulDiv(CSimuMachine& m) // code 81
{
    const FbdLogic::SWordResult r = FbdLogic::MulDiv(B(m, 0), W(m, 2), W(m, 6), W(m, 10));
    SetB(m, 14, r.error);
    SetW(m, 16, r.value);
    m.IncIndex(20);
}

// The 16 bit operands start at 4 and take two bytes each, which ends the instruction at 36.
void WordToBits(CSimuMachine& m) // code 85
{
    const uint16_t w = static_cast<uint16_t>(W(m, 0));
    m.EcritBitsExt(4, 16, w);
    m.IncIndex(36);
}

void BitsToWord(CSimuMachine& m) // code 86
{
    uint32_t w = 0;
    // Operand 2k becomes bit k: with operands 0 and 6 on, the word is 1 + 8 = 9.
    for (uint32_t k = 0; k < 16; ++k)
        w |= (B(m, 2 * k) ? 1u : 0u) << k;
    SetW(m, 32, static_cast<int32_t>(w));
    m.IncIndex(36);
}

// The outputs at 6 and 10 are also the memory of the extremes: they are read before the call and
// written back after it.
void MinMax(CSimuMachine& m) // code 97
{
    int16_t max = W(m, 6);
    int16_t min = W(m, 10);
    FbdLogic::MinMax(B(m, 0), W(m, 2), P(m, 14, 0), Pass(m.Vars()), max, min);
    SetW(m, 10, min);
    SetW(m, 6, max);
    m.IncIndex(18);
}

} // namespace

void FbdRegisterLogicHandlers(CSimuHandlerTable& table)
{
    table.Set(1, Toggle);
    for (uint8_t code : {2, 21, 22, 25})
        table.Set(code, Gate);
    table.Set(3, Boolean);
    table.Set(4, Compare);
    table.Set(9, Gain);
    table.Set(23, Not);
    table.Set(26, EdgePulse);
    table.Set(27, Schmitt);
    table.Set(28, SetReset);
    table.Set(31, Xor);
    table.Set(32, Zone);
    table.Set(58, Multiplexer);
    table.Set(80, AddSub);
    table.Set(81, MulDiv);
    table.Set(85, WordToBits);
    table.Set(86, BitsToWord);
    table.Set(97, MinMax);
}
