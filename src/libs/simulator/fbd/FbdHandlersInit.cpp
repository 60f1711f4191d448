// Byte-code handlers of the constant-load and copy instructions of the initialisation
// program (both builds). A retention-aware instruction keeps the stored value on a start with
// retained values when the byte its parameter operand addresses is 0.

#include "libs/simulator/fbd/FbdHandlerGroups.h"
#include "libs/simulator/fbd/FbdOperands.h"

using namespace FbdOperands;

namespace
{

bool Keeps(CSimuMachine& m, uint32_t parameterOff)
{
    return P(m, parameterOff, 0) == 0 && (m.Vars().IS163_EtatJ9 & 0x20u) != 0;
}

void ConstGlobalBit(CSimuMachine& m) // codes 11, 41
{
    m.EcritBitExt(0, m.OperandU8(2));
    m.IncIndex(3);
}

void ConstWord(CSimuMachine& m) // codes 12, 63
{
    m.EcritU16Vi(0, m.OperandU16(4));
    m.IncIndex(6);
}

void ConstInternalBit(CSimuMachine& m) // code 13
{
    m.EcritBitVi(0, m.OperandU8(2));
    m.IncIndex(3);
}

void ConstByte(CSimuMachine& m) // code 14
{
    m.EcritU8Vi(0, m.OperandU8(4));
    m.IncIndex(5);
}

void ConstGlobalBitRetained(CSimuMachine& m) // code 15
{
    if (!Keeps(m, 2))
        m.EcritBitExt(0, m.OperandU8(6));
    m.IncIndex(7);
}

void TokenRetained(CSimuMachine& m) // code 79: as 15, but the instruction is 3 bytes long
{
    if (!Keeps(m, 2))
        m.EcritBitExt(0, m.OperandU8(6));
    m.IncIndex(3);
}

void ConstWordRetained(CSimuMachine& m) // codes 16, 64
{
    if (!Keeps(m, 4))
        m.EcritU16Vi(0, m.OperandU16(8));
    m.IncIndex(10);
}

void ConstInternalBitRetained(CSimuMachine& m) // code 17
{
    if (!Keeps(m, 2))
        m.EcritBitVi(0, m.OperandU8(6));
    m.IncIndex(7);
}

void ConstByteRetained(CSimuMachine& m) // code 18
{
    if (!Keeps(m, 4))
        m.EcritU8Vi(0, m.OperandU8(8));
    m.IncIndex(9);
}

void Const32(CSimuMachine& m) // code 69
{
    m.EcritU32Vi(0, m.OperandU32(4));
    m.IncIndex(8);
}

void Const32Retained(CSimuMachine& m) // code 70
{
    if (!Keeps(m, 4))
        m.EcritU32Vi(0, m.OperandU32(8));
    m.IncIndex(12);
}

void CopyToInternalBit(CSimuMachine& m) // code 19
{
    SetI(m, 2, B(m, 0));
    m.IncIndex(4);
}

void CopyToInternalBitRetained(CSimuMachine& m) // code 20
{
    if (!Keeps(m, 4))
        SetI(m, 2, B(m, 0));
    m.IncIndex(8);
}

void CopyGlobalBit(CSimuMachine& m) // code 65
{
    SetB(m, 2, B(m, 0));
    m.IncIndex(4);
}

void CopyGlobalBitRetained(CSimuMachine& m) // code 66
{
    if (!Keeps(m, 4))
        SetB(m, 2, B(m, 0));
    m.IncIndex(8);
}

void CopyWord(CSimuMachine& m) // codes 67, 73
{
    m.EcritU16Vi(4, m.LitU16Vi(0));
    m.IncIndex(8);
}

void CopyWordRetained(CSimuMachine& m) // codes 68, 74
{
    if (!Keeps(m, 8))
        m.EcritU16Vi(4, m.LitU16Vi(0));
    m.IncIndex(12);
}

} // namespace

void FbdRegisterInitHandlers(CSimuHandlerTable& table)
{
    table.Set(11, ConstGlobalBit);
    table.Set(12, ConstWord);
    table.Set(13, ConstInternalBit);
    table.Set(14, ConstByte);
    table.Set(15, ConstGlobalBitRetained);
    table.Set(16, ConstWordRetained);
    table.Set(17, ConstInternalBitRetained);
    table.Set(18, ConstByteRetained);
    table.Set(19, CopyToInternalBit);
    table.Set(20, CopyToInternalBitRetained);
    table.Set(63, ConstWord);
    table.Set(64, ConstWordRetained);
    table.Set(65, CopyGlobalBit);
    table.Set(66, CopyGlobalBitRetained);
    table.Set(67, CopyWord);
    table.Set(68, CopyWordRetained);
    table.Set(69, Const32);
    table.Set(70, Const32Retained);
    table.Set(73, CopyWord);
    table.Set(74, CopyWordRetained);
    // The step-token loads belong to the FBD build only.
    if (table.Build() == SimuBuild::Fbd)
    {
        table.Set(41, ConstGlobalBit);
        table.Set(79, TokenRetained);
    }
}
