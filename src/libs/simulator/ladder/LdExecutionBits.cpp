#include "libs/simulator/ladder/LdExecutionBits.h"

#include "libs/simulator/CSimuAddressMap.h"
#include "libs/simulator/CSimuHandlerTable.h"
#include "libs/simulator/CSimuInterpreter.h"

namespace
{

constexpr uint8_t kGridCode = 159;

uint32_t ReadU32(const uint8_t* p)
{
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

/// The grid instruction, or false; walks at most the program's bytes. The walk stops at the
/// ladder header (block bytes 0x00, 0x80) or at the first grid instruction: the compiler numbers
/// the grid after its letter, so a compiled program's grid carries no header bytes and would
/// otherwise never be found, leaving every element that waits for its execution bit idle.
bool FindGridRecord(const SInterfVariables& vars, uint32_t& record)
{
    const uint8_t* program = vars.IS160_ProgNormal;
    std::size_t at = 0;
    while (at + 3 <= kProgNormalSize && program[at] != 0)
    {
        const uint8_t code = program[at];
        const std::size_t operands =
            code >= kFirstLibraryCode ? vars.IS184_Slot[code - kFirstLibraryCode].operandLength
                                      : CSimuHandlerTable::OperandLength(SimuBuild::Ladder, code);
        const std::size_t length = 3 + operands;
        if (code == kGridCode || (program[at + 1] == 0x00 && program[at + 2] == 0x80))
        {
            if (code != kGridCode || at + length > kProgNormalSize)
                return false;
            record = ReadU32(&program[at + length - 4]);
            return true;
        }
        // A code the ladder build never emits has no length: the walk cannot go on.
        if (length == 3)
            return false;
        at += length;
    }
    return false;
}

} // namespace

void LdMarkExecutionBits(SInterfVariables& vars)
{
    if (vars.IS156_TableConf2[256] != 0x55)
        return;
    uint32_t record = 0;
    const uint8_t* head = nullptr;
    if (FindGridRecord(vars, record))
        head = CSimuAddressMap::Translate(vars, record, 2);
    if (head == nullptr)
    {
        vars.Ptr_Prog = 0;
        vars.Ptr_Param1 = 0;
        vars.DC77_NombreMaxLignes = 0;
        vars.DC77_NombreDeTypes = 0;
    }
    else
    {
        vars.Ptr_Param1 = record;
        vars.DC77_NombreMaxLignes = head[0];
        vars.DC77_NombreDeTypes = head[1];
    }
    vars.IS163_EtatJ9 |= 1u << 12;
    if (head == nullptr)
        return;
    const uint32_t cells = 6u * vars.DC77_NombreMaxLignes;
    const uint8_t* grid = CSimuAddressMap::Translate(vars, record + 2, 2 * cells);
    if (grid == nullptr)
        return;
    for (uint32_t i = 0; i < cells; ++i)
    {
        const uint32_t a = (grid[2 * i] | grid[2 * i + 1] << 8) & 0x3FF;
        if (a > 1)
            vars.IS161_Bits_Exec[a >> 3] |= static_cast<uint8_t>(1u << (a & 7));
    }
}

bool LdExecutes(CSimuMachine& m, uint32_t off)
{
    const uint32_t a = m.OperandU16(off);
    return ((m.Vars().IS161_Bits_Exec[a >> 3] >> (a & 7)) & 1u) != 0;
}
