/*
 * Drives a simulated controller through the run target, the document's simulation state and its
 * monitor thread. Each command first checks that the document is in simulation and returns false
 * if not; true means the command was handled, even when there was nothing to do. The run state
 * remembered at a mains cut is the memory shared between commands: MainsCut sets it, its restore
 * and Run read it, and Run and Stop clear it.
 */
#include "ihm/frame/logic/CIhmSimulationCommands.h"

#include "fct/core/IFctProjectDocument.h"
#include "ihm/doc/CIhmMonitorThread.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/frame/logic/IIhmRunTarget.h"

namespace
{

constexpr u32 kRunWithInit = 24;
constexpr u32 kRunKeepRetained = 25;
constexpr u32 kRun = 26;
// The document's simulation states.
constexpr int kStateStopped = 1;
constexpr int kStatePaused = 2;
constexpr int kStateMainsCut = 3;
constexpr int kStateRunning = 4;
// Codes of the simulation clock window.
constexpr int kClockCompute = 2;
constexpr int kClockRewind = 3;
constexpr int kClockPause = 4;
constexpr int kClockMainsCut = 5;

bool InSimulation(const CIhmProjetDoc& document)
{
    return document.GetMode() == CIhmProjetDoc::kModeSimulation;
}

} // namespace

bool CIhmSimulationCommands::Run(CIhmProjetDoc& document, bool reset)
{
    if (!InSimulation(document))
        return false;
    if (document.GetMonitorThread().GetRunState() == CIhmMonitorThread::kRunning)
        return true;
    // A ladder program runs only within the clock window's period.
    if (document.GetLanguage() == IFctProjectDocument::kLanguageLadder &&
        !m_target.CheckClockPeriod())
        return true;
    // A target that was stopped at the mains cut (22) starts with 25 whatever `reset` says.
    // Otherwise `reset` decides: 24 when true, 26 when false, also after the cut of a running one
    // (21).
    const u32 command = m_remembered == CIhmMonitorThread::kStopped ? kRunKeepRetained
                        : reset                                     ? kRunWithInit
                                                                    : kRun;
    m_target.StartRun(command);
    m_remembered = kRememberedNone;
    m_target.ClockCommand(kClockCompute);
    return true;
}

bool CIhmSimulationCommands::Stop(CIhmProjetDoc& document)
{
    if (!InSimulation(document))
        return false;
    if (document.GetMonitorThread().GetRunState() != CIhmMonitorThread::kStopped)
    {
        m_target.StopRun();
        m_target.ClockCommand(kClockRewind);
    }
    // Forgotten even when the target was stopped already, so a Run after a cut and a Stop uses 24
    // or 26, not 25.
    m_remembered = kRememberedNone;
    return true;
}

bool CIhmSimulationCommands::Pause(CIhmProjetDoc& document)
{
    if (!TogglePause(document))
        return false;
    m_target.ClockCommand(kClockPause);
    return true;
}

bool CIhmSimulationCommands::TogglePause(CIhmProjetDoc& document)
{
    if (!InSimulation(document))
        return false;
    // Any state other than paused, mains cut included, goes to the pause branch.
    if (document.GetSimulationState() == kStatePaused)
    {
        document.SetSimulationState(kStateRunning);
        m_target.StartRun(kRun);
    }
    else
    {
        m_target.StopRun();
        document.SetSimulationState(kStatePaused);
    }
    document.GetMonitorThread().PollRunState();
    return true;
}

bool CIhmSimulationCommands::Step(CIhmProjetDoc& document)
{
    if (!InSimulation(document))
        return false;
    CIhmMonitorThread& thread = document.GetMonitorThread();
    if (thread.GetStepRequest() != 0)
        return true;
    // The paused state and the step request are in place before the target starts, so the refresh
    // that ends the step finds them. The simulation is then left paused, and a later pause command
    // resumes it.
    document.SetSimulationState(kStatePaused);
    thread.RequestStep();
    m_target.StartRun(kRun);
    return true;
}

bool CIhmSimulationCommands::MainsCut(CIhmProjetDoc& document)
{
    if (!InSimulation(document))
        return false;
    CIhmMonitorThread& thread = document.GetMonitorThread();
    if (document.GetSimulationState() != kStateMainsCut)
    {
        // Read before StopRun, which would otherwise make every cut look like that of a stopped
        // target. The restore does not clear it, so the first Run after restoring a stopped target
        // still uses 25.
        m_remembered = thread.GetRunState();
        document.SetSimulationState(kStateMainsCut);
        m_target.StopRun();
    }
    else if (m_remembered == CIhmMonitorThread::kStopped)
    {
        document.SetSimulationState(kStateStopped);
        m_target.StopRun();
    }
    else
    {
        document.SetSimulationState(kStateRunning);
        m_target.StartRun(kRunKeepRetained);
    }
    thread.PollRunState();
    m_target.ClockCommand(kClockMainsCut);
    return true;
}
