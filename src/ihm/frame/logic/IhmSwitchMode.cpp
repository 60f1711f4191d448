#include "ihm/frame/logic/IhmSwitchMode.h"

#include "ihm/frame/logic/IIhmFrameProject.h"
#include "ihm/frame/logic/IIhmModeFrame.h"

namespace
{
constexpr int kModeSimulation = 2;
constexpr int kModeEdition = 3;
} // namespace

int IhmModeOfCommand(uint32_t commandId)
{
    switch (commandId)
    {
    case 32812:
        return kModeSimulation;
    case 32813:
        return 1;
    default:
        return kModeEdition;
    }
}

int IhmSwitchMode(uint32_t commandId, IIhmFrameProject* project, IIhmModeFrame& frame)
{
    const int requested = IhmModeOfCommand(commandId);
    if (project == nullptr)
    {
        frame.ShowSimulationBar(kModeEdition, 0);
        return 1;
    }
    const int before = project->GetMode();
    // A simulation starts with the bar's step: the simulators take no time step without one.
    if (requested == kModeSimulation && before != kModeSimulation && !project->IsImportDocument())
        frame.ApplySimulationBar();
    project->OnModeCommand(commandId);
    const int after = project->GetMode();
    frame.SetModeButtons(project->IsImportDocument() ? 0 : after);
    frame.ShowSimulationBar(after, 0);
    if (project->IsImportDocument() && requested != kModeEdition)
        return 0;
    // Still in the live mode it was in: leaving it was refused.
    const bool leaveRefused = after == before && before != requested && before != kModeEdition;
    return leaveRefused ? 0 : 1;
}
