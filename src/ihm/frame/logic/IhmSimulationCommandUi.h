#pragma once

// The state of the main frame's commands on a simulated controller: run, stop, pause, one
// step, mains cut and restore, from the menus and the simulation bar.

#include "ihm/frame/logic/SFrameSituation.h"

#include <cstdint>
#include <optional>

/// What the commands read of the active project's simulation.
struct SIhmSimulationSituation
{
    bool inSimulation = false; ///< a project is open in simulation mode
    int state = 0;             ///< 0 none, 1 stopped, 2 paused, 3 mains cut, 4 running
    bool targetRuns = false;   ///< the simulated controller's run state is running
    bool stepPending = false;  ///< a single step is under way
};

/// True for the ids of those commands.
bool IhmIsSimulationCommand(uint32_t commandId);
/// The state of such a command; no value for another id.
std::optional<SCommandUi> IhmSimulationCommandUi(uint32_t commandId,
                                                 const SIhmSimulationSituation& simulation);
