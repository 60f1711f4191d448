#pragma once

// The byte-code interpreter: one pass over a program (the cyclic or the initialisation
// program), handing each instruction to its built-in handler or to the routine of its library
// slot, with the forcings applied before every instruction and after the last one while
// monitoring is on. Any code without a handler or routine, any operand access refused by the
// address map, and an instruction pointer leaving the program end the pass with error 180.

#include "libs/simulator/CSimuForcings.h"
#include "libs/simulator/CSimuHandlerTable.h"
#include "libs/simulator/CSimuOperandCache.h"
#include "libs/simulator/CSimuProgramSteps.h"

#include <cstdint>

/// The error code of an operation code that cannot be executed (fatal class, number 52).
inline constexpr uint8_t kErrorUndefinedCode = 180;
inline constexpr uint8_t kFirstLibraryCode = 192;

class CSimuInterpreter
{
public:
    CSimuInterpreter(SInterfVariables& vars, const CSimuHandlerTable& handlers);

    /// Runs the cyclic program `IS160_ProgNormal` once.
    void RunCyclicProgram();
    /// Runs the initialisation program `IS166_InitNormal` once.
    void RunInitProgram();

    /// Latched forcings (at most the table's capacity, whatever `NbrForcageSimu` says), then the
    /// two one-shot entries: type 1 sets or clears a global bit, type 2 writes a byte of
    /// `IS161_Mots` at the operand's low byte (CSimuForcings::Apply).
    void ApplyForcings();

private:
    /// With `operands` and `steps`, the pointer operands and the instructions decoded in earlier
    /// passes are taken from there.
    void RunPass(uint32_t start, uint32_t size, CSimuOperandCache* operands,
                 CSimuProgramSteps* steps);
    /// Runs `step` and the steps after it while each handler leaves `Index` at the next one's
    /// code; the index of the step after the last run, or kStepsRefused when a handler refused
    /// an access (the pass then ends).
    std::size_t RunSteps(CSimuMachine& machine, const CSimuProgramSteps& steps,
                         const CSimuProgramSteps::SStep* step, uint32_t start);
    /// RunSteps once the forcings due before `step` are applied; Watched: the machine watches
    /// forcings.
    template <bool Watched>
    std::size_t RunStepsFrom(CSimuMachine& machine, const CSimuProgramSteps& steps,
                             const CSimuProgramSteps::SStep* step, uint32_t start);
    static constexpr std::size_t kStepsRefused = SIZE_MAX;
    /// Applies the forcings that the machine says are due before the next instruction.
    void ApplyDueForcings(CSimuMachine& machine);
    /// Runs the routine bound to a library code's slot; false when the slot has none.
    bool RunLibraryRoutine(uint8_t code);
    void Stop();

    SInterfVariables& m_vars;
    const CSimuHandlerTable& m_handlers;
    /// The cyclic program's pointer operands and steps; the initialisation program runs once a
    /// start.
    CSimuOperandCache m_cyclicOperands{kProgNormalSize};
    CSimuProgramSteps m_cyclicSteps;
    /// What the forcings hold, mapped at the start of each pass run with monitoring.
    CSimuForcings m_forcings;
};
