#include "libs/simulator/CSimuInterpreter.h"

#include "libs/simulator/CSimuAddressMap.h"

namespace
{
constexpr uint16_t kMonitoring = 1u << 1;
constexpr uint32_t kHeadLength = 3;
} // namespace

CSimuInterpreter::CSimuInterpreter(SInterfVariables& vars, const CSimuHandlerTable& handlers)
    : m_vars(vars), m_handlers(handlers), m_cyclicSteps(kProgNormalSize, handlers)
{
}

void CSimuInterpreter::RunCyclicProgram()
{
    RunPass(CSimuAddressMap::kProgBase, kProgNormalSize, &m_cyclicOperands, &m_cyclicSteps);
}

void CSimuInterpreter::RunInitProgram()
{
    RunPass(CSimuAddressMap::kInitBase, kInitNormalSize, nullptr, nullptr);
}

void CSimuInterpreter::ApplyForcings()
{
    CSimuForcings::Apply(m_vars);
}

// Every instruction moves `Index` forward by at least its head, and a code is read only inside
// the program's own memory, so a pass always ends: at a zero code or with error 180.
void CSimuInterpreter::RunPass(uint32_t start, uint32_t size, CSimuOperandCache* operands,
                               CSimuProgramSteps* steps)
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
    {
        operands->Check(program);
        steps->Check(*operands);
    }
    CSimuMachine machine(vars, start, program, size, operands);
    // Only a library routine can switch the monitoring on or off during a pass.
    if ((vars.IS163_EtatJ9 & kMonitoring) != 0)
        machine.RequestFullForcing();
    vars.AccesRefuse = 0;
    vars.Index = start;
    // The step expected next. An instruction starts with nothing refused: the pass ends after
    // the first that refuses an access.
    std::size_t next = 0;
    for (;;)
    {
        // The memory ends far below 2^32, so an `Index` below start wraps round past its size.
        const uint32_t offset = vars.Index - start;
        if (steps != nullptr)
        {
            const CSimuProgramSteps::SStep* step = steps->Next(next, offset);
            if (step == nullptr)
                step = steps->At(program, offset, *operands, next);
            if (step != nullptr && step->handler != nullptr) [[likely]]
            {
                next = RunSteps(machine, *steps, step, start);
                if (next == kStepsRefused)
                    return Stop();
                continue;
            }
        }
        // The general way: the end, a library code, a code without handler, an instruction near
        // the end of the code, or a pass without steps.
        if (offset >= size)
            return Stop();
        const uint8_t code = program[offset];
        if (machine.ForcingsDue()) [[unlikely]]
            ApplyDueForcings(machine);
        if (code == 0)
            return;
        vars.Index += kHeadLength;
        if (code >= kFirstLibraryCode)
        {
            if (!RunLibraryRoutine(code))
                return Stop();
            if (operands != nullptr)
            {
                operands->Check(program);
                steps->Check(*operands);
            }
            if ((vars.IS163_EtatJ9 & kMonitoring) != 0)
                machine.RequestFullForcing();
            else
                machine.WatchForcings(nullptr);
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

// The steps lie one after the other in the order of their code, so that while each handler
// leaves `Index` at the code of the step after it, the pass runs them straight from the array;
// anything else goes back to RunPass, which finds the step of `Index` or takes the general way.
std::size_t CSimuInterpreter::RunSteps(CSimuMachine& machine, const CSimuProgramSteps& steps,
                                       const CSimuProgramSteps::SStep* step, uint32_t start)
{
    if (machine.ForcingsDue()) [[unlikely]]
        ApplyDueForcings(machine);
    // The steps are built-in handlers, which neither start nor stop watching the forcings (only
    // the forcings in full, at the start of a pass and after a library routine, do): the loop
    // for the pass without forcings tests nothing of them.
    if (machine.WatchesForcings())
        return RunStepsFrom<true>(machine, steps, step, start);
    return RunStepsFrom<false>(machine, steps, step, start);
}

template <bool Watched>
std::size_t CSimuInterpreter::RunStepsFrom(CSimuMachine& machine, const CSimuProgramSteps& steps,
                                           const CSimuProgramSteps::SStep* step, uint32_t start)
{
    SInterfVariables& vars = m_vars;
    const CSimuProgramSteps::SStep* const end = steps.End();
    for (;;)
    {
        const uint32_t operandsAt = step->offset + kHeadLength;
        vars.Index = start + operandsAt;
        machine.EnterOperands<Watched>(operandsAt);
        step->handler(machine);
        if (vars.AccesRefuse != 0) [[unlikely]]
            return kStepsRefused;
        ++step;
        if (step == end || step->handler == nullptr || vars.Index - start != step->offset)
            return static_cast<std::size_t>(step - steps.Begin());
        // Forced places written by the step before: given their forced values here. Only the
        // interpreter asks for the forcings in full, never a built-in handler.
        if constexpr (Watched)
            if (machine.ForcingsDue()) [[unlikely]]
                machine.RestoreForcedPlaces();
    }
}

// With monitoring on, the forcings are applied in full before the first instruction and after
// a library routine (which may change them): the places they hold mapped and given their forced
// values, which is what applying every entry in order gives. After a built-in handler, only the
// forced places it wrote are given their forced values again: applying every entry would change
// no other place.
void CSimuInterpreter::ApplyDueForcings(CSimuMachine& machine)
{
    if (machine.FullForcingDue())
    {
        const bool forcing = m_forcings.Map(m_vars);
        machine.WatchForcings(forcing ? &m_forcings : nullptr);
        if (forcing)
            m_forcings.RestoreAll(m_vars);
    }
    else
    {
        machine.RestoreForcedPlaces();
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
