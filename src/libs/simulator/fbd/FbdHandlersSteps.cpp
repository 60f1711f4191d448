// Byte-code handlers of the sequential-function-chart steps, divergences and convergences.

#include "libs/simulator/fbd/FbdHandlerGroups.h"
#include "libs/simulator/fbd/FbdOperands.h"

using namespace FbdOperands;

namespace
{

/// A step's token passing: the token leaves when the transition fires on a held or arriving
/// token; the step is active while a token arrives or it is held with its transition at 0.
void PassToken(CSimuMachine& m, uint32_t transitionOff, uint32_t tokenIn1, uint32_t tokenIn2,
               uint32_t stepOff, uint32_t tokenOutOff)
{
    // All levels are read before the first write, since both results need the old step state. A
    // held step whose transition fires gives token out 1 and step 0.
    const bool transition = B(m, transitionOff);
    const bool tokenIn = B(m, tokenIn1) || B(m, tokenIn2);
    const bool step = B(m, stepOff);
    SetB(m, tokenOutOff, transition && (tokenIn || step));
    SetB(m, stepOff, tokenIn || (step && !transition));
}

// The reset at 6 wins over the token inputs: a token arriving in the same pass is dropped.
void Step(CSimuMachine& m) // code 44
{
    if (B(m, 6))
    {
        SetB(m, 8, false);
        SetB(m, 10, false);
    }
    else
    {
        PassToken(m, 0, 2, 4, 8, 10);
    }
    m.IncIndex(12);
}

// Same operands as Step, but the reset at 6 switches the step on, which places the starting token.
void InitialStep(CSimuMachine& m) // code 43
{
    if (B(m, 6))
    {
        SetB(m, 8, true);
        SetB(m, 10, false);
    }
    else
    {
        PassToken(m, 0, 2, 4, 8, 10);
    }
    m.IncIndex(12);
}

// Here the reset comes first, so the transition and token operands sit two bytes later than in
// InitialStep.
void InitialStepWithReset(CSimuMachine& m) // code 42
{
    const bool initialise = B(m, 0);
    if (initialise)
    {
        SetB(m, 8, true);
        SetB(m, 10, false);
    }
    else
    {
        PassToken(m, 2, 4, 6, 8, 10);
    }
    // Passes the reset on, both on and off, for other blocks to use.
    SetB(m, 12, initialise);
    m.IncIndex(14);
}

// Each transition sends the token to its own branch. There is no priority: with both on, both
// branches receive one. The step holds while both are off.
void StepOrDivergence(CSimuMachine& m) // code 45
{
    if (B(m, 8))
    {
        SetB(m, 10, false);
        SetB(m, 12, false);
        SetB(m, 14, false);
    }
    else
    {
        const bool t1 = B(m, 0);
        const bool t2 = B(m, 2);
        const bool tokenIn = B(m, 4) || B(m, 6);
        const bool step = B(m, 10);
        SetB(m, 12, t1 && (tokenIn || step));
        SetB(m, 14, t2 && (tokenIn || step));
        SetB(m, 10, tokenIn || (step && !t1 && !t2));
    }
    m.IncIndex(16);
}

// Keeps no state, so the output lasts just as long as one of the inputs.
void OrConvergence(CSimuMachine& m) // code 46
{
    SetB(m, 8, B(m, 0) || B(m, 2) || B(m, 4) || B(m, 6));
    m.IncIndex(10);
}

void AndDivergence(CSimuMachine& m) // code 47
{
    const bool token = B(m, 0) || B(m, 2);
    SetB(m, 4, token);
    SetB(m, 6, token);
    m.IncIndex(8);
}

// The two tokens may arrive in different passes, so each is remembered at 18 or 20. If token 1
// comes first, waiting1 stays on; once token 2 is there and the transition is on, both are cleared
// and one token leaves.
void StepAndConvergence(CSimuMachine& m) // code 48
{
    bool waiting1 = false;
    bool waiting2 = false;
    bool tokenOut = false;
    // Under reset the three locals stay false, which clears the outputs and the memory below.
    if (!B(m, 10))
    {
        waiting1 = B(m, 2) || B(m, 4) || I(m, 18);
        waiting2 = B(m, 6) || B(m, 8) || I(m, 20);
        if (waiting1 && waiting2 && B(m, 0))
        {
            waiting1 = false;
            waiting2 = false;
            tokenOut = true;
        }
    }
    SetB(m, 12, waiting1);
    SetB(m, 14, waiting2);
    SetB(m, 16, tokenOut);
    SetI(m, 18, waiting1);
    SetI(m, 20, waiting2);
    m.IncIndex(22);
}

} // namespace

void FbdRegisterStepHandlers(CSimuHandlerTable& table)
{
    table.Set(42, InitialStepWithReset);
    table.Set(43, InitialStep);
    table.Set(44, Step);
    table.Set(45, StepOrDivergence);
    table.Set(46, OrConvergence);
    table.Set(47, AndDivergence);
    table.Set(48, StepAndConvergence);
}
