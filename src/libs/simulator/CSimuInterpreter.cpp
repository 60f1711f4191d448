#include "libs/simulator/CSimuInterpreter.h"

#include "libs/simulator/CSimuAddressMap.h"

#include <algorithm>

namespace
{
constexpr uint16_t kMonitoring = 1u << 1;
constexpr uint32_t kHeadLength = 3;

void ApplyForcing(SInterfVariables& vars, const SForcageSimu& forcing)
{
    const uint16_t operand = static_cast<uint16_t>(forcing.operand[0] | forcing.operand[1] << 8);
    if (forcing.type == 1)
    {
        const uint8_t mask = static_cast<uint8_t>(1u << (operand & 7));
        uint8_t& byte = vars.IS161_Bits[operand >> 3];
        byte = forcing.value != 0 ? (byte | mask) : (byte & static_cast<uint8_t>(~mask));
    }
    else if (forcing.type == 2)
    {
        vars.IS161_Mots[operand & 0xFF] = forcing.value;
    }
}
} // namespace

CSimuInterpreter::CSimuInterpreter(SInterfVariables& vars, const CSimuHandlerTable& handlers)
    : m_vars(vars), m_handlers(handlers)
{
}

void CSimuInterpreter::RunCyclicProgram()
{
    RunPass(CSimuAddressMap::kProgBase, kProgNormalSize, &m_cyclicOperands);
}

void CSimuInterpreter::RunInitProgram()
{
    RunPass(CSimuAddressMap::kInitBase, kInitNormalSize, nullptr);
}

void CSimuInterpreter::ApplyForcings()
{
    const int latched = std::min<int>(m_vars.NbrForcageSimu, kForcingCapacity);
    for (int i = 0; i < latched; ++i)
        ApplyForcing(m_vars, m_vars.ForceVerrouSimu[i]);
    for (const SForcageSimu& forcing : m_vars.ForceFujSimu)
        ApplyForcing(m_vars, forcing);
}

// Every instruction moves `Index` forward by at least its head, and a code is read only inside
// the program's own memory, so a pass always ends: at a zero code or with error 180.
void CSimuInterpreter::RunPass(uint32_t start, uint32_t size, CSimuOperandCache* operands)
{
    // Held in locals: the handlers' byte stores could otherwise alias the members, and they
    // would be read again for every instruction.
    SInterfVariables& vars = m_vars;
    const CSimuHandlerTable& handlers = m_handlers;
    const uint8_t* const program = CSimuAddressMap::Translate(vars, start, size);
    if (program == nullptr)
        return Stop();
    // The code may have been written since the last pass (a new program, the initialisation
    // program), and a library routine may write it during this one.
    if (operands != nullptr)
        operands->Check(program);
    CSimuMachine machine(vars, start, program, size, operands);
    vars.AccesRefuse = 0;
    vars.Index = start;
    for (;;)
    {
        // The memory ends far below 2^32, so an `Index` below start wraps round past its size.
        const uint32_t offset = vars.Index - start;
        if (offset >= size)
            return Stop();
        const uint8_t code = program[offset];
        if ((vars.IS163_EtatJ9 & kMonitoring) != 0)
            ApplyForcings();
        if (code == 0)
            return;
        vars.Index += kHeadLength;
        if (code >= kFirstLibraryCode)
        {
            if (!RunLibraryRoutine(code))
                return Stop();
            if (operands != nullptr)
                operands->Check(program);
        }
        else
        {
            const SimuHandler handler = handlers.Get(code);
            if (handler == nullptr)
                return Stop();
            machine.FollowCodeOffset(offset + kHeadLength);
            handler(machine);
        }
        if (vars.AccesRefuse != 0)
            return Stop();
    }
}

bool CSimuInterpreter::RunLibraryRoutine(uint8_t code)
{
    const uint32_t id = m_vars.IS184_Slot[code - kFirstLibraryCode].routine;
    if (id == 0 || id > kMetierRoutineCapacity || m_vars.MetierRoutines[id - 1] == nullptr)
        return false;
    m_vars.MetierRoutines[id - 1]();
    return true;
}

void CSimuInterpreter::Stop()
{
    m_vars.IS175_Erreur = kErrorUndefinedCode;
    m_vars.AccesRefuse = 0;
}
