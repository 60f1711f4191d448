#pragma once

// The simulated controller behind a simulator's entry: power-up, one host tick of accelerated
// cycles advancing the virtual simulation time, and the clock written by the host. It owns the
// key scan, the clock's switch watch and the base cycle; all else lives in the shared
// variables. Nothing here reads the host clock, so a run is repeatable.

#include "libs/simulator/CSimuCycle.h"

class CSimuKernel
{
public:
    /// Base cycles one host tick may run at most: an acceleration times cycles per tick above
    /// it is cut, so that the caller (holding the loader lock) is never blocked for long (a
    /// tick of a 1000-block program then stays under a second, bench/SimuTick_bench.cpp).
    static constexpr uint64_t kMaxCyclesPerTick = 10000;

    /// Fills `CiblePC`, as the library does when it is loaded.
    CSimuKernel(SInterfVariables& vars, const SSimuBuildDescription& build);

    /// The simulator entry: commands 0 to 4; 1 for any other command.
    int Entry(unsigned command, SVersionDll* version);

    /// Power-up of the simulated controller.
    int Init();
    /// One host tick; 1 (nothing run) when the simulation time is outside 2000-2099 or would
    /// leave it, 1 after the two blank cycles when `Coeff_Acceleration` is 0.
    int Execute();
    /// The clock written by the host takes effect; 1 (nothing changed) for an invalid clock.
    int UpdateClock();

    CSimuCycle& Cycle() { return m_cycle; }

private:
    uint64_t CyclesPerTick() const;
    uint64_t TicksPerCycle() const;
    void TimeStep();
    /// The time step of one cycle, the clock from the time, and a summer or winter switch that
    /// the step reaches.
    void StepClock();
    void ClockFromTime();
    void TimeFromClock();
    /// The simulation time follows a clock moved from `before` (by a switch or on the front
    /// panel), keeping its fraction of a second.
    void FollowClock(const uint8_t* before);
    void RunIntermediateCycle();

    SInterfVariables& m_vars;
    const SSimuBuildDescription& m_build;
    CSimuKeys m_keys;
    CSimuClock m_clock;
    CSimuCycle m_cycle;
};
