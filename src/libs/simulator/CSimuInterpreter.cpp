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
    RunPass(CSimuAddressMap::kProgBase, kProgNormalSize);
}

void CSimuInterpreter::RunInitProgram()
{
    RunPass(CSimuAddressMap::kInitBase, kInitNormalSize);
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
void CSimuInterpreter::RunPass(uint32_t start, uint32_t size)
{
    const uint8_t* const program = CSimuAddressMap::Translate(m_vars, start, size);
    if (program == nullptr)
        return Stop();
    CSimuMachine machine(m_vars, start, program, size);
    m_vars.AccesRefuse = 0;
    m_vars.Index = start;
    for (;;)
    {
        const uint32_t offset = m_vars.Index - start;
        if (m_vars.Index < start || offset >= size)
            return Stop();
        const uint8_t code = program[offset];
        if ((m_vars.IS163_EtatJ9 & kMonitoring) != 0)
            ApplyForcings();
        if (code == 0)
            return;
        m_vars.Index += kHeadLength;
        if (!Dispatch(code, machine) || machine.Refused())
            return Stop();
    }
}

bool CSimuInterpreter::Dispatch(uint8_t code, CSimuMachine& machine)
{
    if (code >= kFirstLibraryCode)
    {
        const uint32_t id = m_vars.IS184_Slot[code - kFirstLibraryCode].routine;
        if (id == 0 || id > kMetierRoutineCapacity || m_vars.MetierRoutines[id - 1] == nullptr)
            return false;
        m_vars.MetierRoutines[id - 1]();
        return true;
    }
    const SimuHandler handler = m_handlers.Get(code);
    if (handler == nullptr)
        return false;
    handler(machine);
    return true;
}

void CSimuInterpreter::Stop()
{
    m_vars.IS175_Erreur = kErrorUndefinedCode;
    m_vars.AccesRefuse = 0;
}
