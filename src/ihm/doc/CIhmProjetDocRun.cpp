// CIhmProjetDoc: simulation and monitoring runs, document side: the target loaded, the refresh
// timer and the polling thread started, each snapshot consumed on the user-interface thread,
// forcings released, and the run left.

#include "ihm/doc/CIhmProjetDoc.h"

#include "app/IhmMessages.h"
#include "dev/CDevCatalogue.h"
#include "dev/CDevJ9.h"
#include "dll/CDllDC42.h"
#include "dll/CDllDC43.h"
#include "dll/CDllDC46.h"
#include "dll/CDllDC47.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGestFonction.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/macro/CFctMacro.h"
#include "ihm/doc/CIhmDllMonitorLink.h"
#include "ihm/doc/CIhmLibraryList.h"
#include "ihm/doc/CIhmLoaderIdentity.h"
#include "ihm/doc/CIhmViewObject.h"
#include "ihm/doc/IDocumentDialogs.h"
#include "ihm/doc/IDocumentHost.h"
#include "ihm/doc/IDocumentTransferHost.h"
#include "ihm/doc/IDocumentViews.h"
#include "shared/ChargeurEntry.h"
#include "shared/CompilateurEntry.h"
#include "shared/SHorlogeCible.h"
#include "shared/SProgImage.h"

#include <cstring>

namespace
{

// OnModeCommand acts on these three commands and leaves the mode unchanged for any other.
constexpr u32 kCommandEdition = 32811;
constexpr u32 kCommandSimulation = 32812;
constexpr u32 kCommandMonitoring = 32813;
/// The controller password's operation of a monitoring start.
constexpr u32 kOperationMonitoring = 13;
constexpr unsigned kTextImportRefused = 37128;
constexpr unsigned kTextSimulationNotStarted = 37071;
constexpr unsigned kTextForcingsMayRemain = 37742;
constexpr unsigned kTextReleaseAll = 38022;
constexpr unsigned kTextGoOn = 38021;
constexpr unsigned kTextKeepParameters = 38096;
constexpr unsigned kLabelParameters = 39021;
constexpr unsigned kTextStartingMonitoring = 41235;
constexpr int kAskUser = 13;
// The one failed poll code that does not end a run: CheckPollResults clears the forcing flag,
// shows the message and goes on.
constexpr int kForcingTableFull = 61;
constexpr int kRunning = CIhmMonitorThread::kRunning;
constexpr int kStopped = CIhmMonitorThread::kStopped;
constexpr int kAnimationEdition = 43;
/// How long a simulation start waits for the polling thread's first data.
constexpr int kFirstDataWaitMs = 20000;
/// Forcing records: 30 bytes, kind then action; the action that releases every forcing. Each
/// goes to the loader in a small buffer of the wrapper's size, which the loader may read whole.
constexpr std::size_t kForcingRecordSize = CDllDC46::kSmallBufferSize;
// The kind goes into byte 0 of a forcing record. A bit fills only the low value byte, a double
// both value bytes.
constexpr u8 kForcingBit = 0;
constexpr u8 kForcingDouble = 2;
constexpr u8 kForcingRemoveAll = 4;
/// Simulation states of the clock window that pause a run, and the one that runs it.
constexpr int kSimulationPaused = 2;
// While paused or held, TrackRunState does not take a running simulator's stop as a reason to
// restart it.
constexpr int kSimulationHeld = 3;
constexpr int kSimulationRunning = 4;
/// The clock window's commands: rewind, stop.
constexpr int kClockRewind = 3;
constexpr int kClockStop = 6;
/// The key record: key OK (bit 0) pressed, then released.
constexpr std::size_t kKeyRecordSize = CDllDC46::kSmallBufferSize;
/// "Aucun Timer Système disponible. Veuillez fermer d'autres applications."
constexpr unsigned kTextNoSystemTimer = 37156;
/// The main window's command that ends the remote front panel.
constexpr u32 kCommandEndRemotePanel = 32955;
/// The remote front panel's polling period, in ticks of 100 ms.
constexpr u32 kRemotePanelPeriod = 1;

// Both wrappers switch together. A run start turns their messages off, because failures are then
// found through the polling thread's flags, and StopRefreshTimer turns them on again.
void SetWrapperReports(bool report)
{
    g_DllLoader.SetReportErrors(report);
    g_DllMonitor.SetReportErrors(report);
}

// Created and changed states do not count as forced, so releasing the forcings leaves them as they
// are.
bool IsForced(s32 state)
{
    return state == kForceTreatedAsForced || state == kForceForced;
}

/// Calls `visit` with every value record's state word of the table's blocks: outputs, setpoint
/// outputs and parameters.
template <typename Visit> void ForEachValueState(SBlocDiagramme** table, Visit visit)
{
    // The table ends at its first null entry or at kDiagrammeMaxBlocks, whichever comes first. A
    // null table visits nothing.
    for (int b = 0; table != nullptr && b < kDiagrammeMaxBlocks && table[b] != nullptr; ++b)
    {
        SBlocDiagramme& record = *table[b];
        // Each loop stops at the record's own count or at the fixed maximum, so a count that is
        // too large does not run past the limit. Unconnected entries are null and skipped.
        for (int i = 0; i < record.outputCount && i < kBlocMaxOutputs; ++i)
        {
            if (SBlocLiens* links = record.outputs[i].links)
            {
                visit(links->forceState);
            }
        }
        for (int i = 0; i < record.setpointCount && i < kBlocMaxSetpoints; ++i)
        {
            if (SBlocLiensConsigne* setpoint = record.setpoints[i].setpoint)
            {
                visit(setpoint->forceState);
            }
        }
        for (int i = 0; i < record.paramCount && i < kBlocMaxParams; ++i)
        {
            if (SBlocValeur* value = record.params[i].value)
            {
                visit(value->state);
            }
        }
    }
}

/// The state word of the value an input shows: its source's.
s32* InputValueState(SBlocDiagramme& record, int input)
{
    // The caller must keep the index within the inputs; it is not checked here. The source's
    // output is preferred to its setpoint, and an input with neither gives null.
    SBlocSource* source = record.inputs[input].source;
    if (source == nullptr)
    {
        return nullptr;
    }
    if (source->output != nullptr)
    {
        return &source->output->forceState;
    }
    return source->setpoint != nullptr ? &source->setpoint->forceState : nullptr;
}

// Blocks fill the table from index 0, so an empty first entry means an empty diagram. Such a run
// starts without the polling worker.
bool HasBlocks(SBlocDiagramme** table)
{
    return table != nullptr && table[0] != nullptr;
}

} // namespace

// Ladder programs run in the LD simulator, every other language in the FBD one. Start, restart,
// release and leave must all name the same target.
int CIhmProjetDoc::GetSimulatorTarget() const
{
    return m_programLanguage == IFctProjectDocument::kLanguageLadder ? CHARGEUR_CIBLE_SIMU_LD
                                                                     : CHARGEUR_CIBLE_SIMU_FBD;
}

// Null without a controller. The pointer leads into m_controller, so it must not be kept after
// that object is replaced.
const SModeleControleur* CIhmProjetDoc::RunModel() const
{
    return m_controller != nullptr ? &m_controller->GetModel() : nullptr;
}

// Must come before any run: the start and leave paths use the polling thread and the value record
// created here without checking for null.
void CIhmProjetDoc::AttachTransfer(IDocumentTransferHost& transfer)
{
    m_transfer = &transfer;
    // The old thread goes first because it was built on the link, and assigning the new link
    // destroys the previous one.
    m_monitorThread.reset();
    m_monitorLink = std::make_unique<CIhmDllMonitorLink>();
    m_monitorThread = std::make_unique<CIhmMonitorThread>(
        *m_monitorLink, transfer.GetSimulationPacing(), transfer.GetTickTimer());
    m_runValues = std::make_unique<SValeursCible>();
}

// ---- Mode commands ----

void CIhmProjetDoc::OnModeCommand(u32 command)
{
    // A document opened for import can only go to edition; simulation and monitoring are refused
    // before any state changes.
    if (m_importDocument && command != kCommandEdition)
    {
        IhmMessageBoxId(kTextImportRefused, MB_OK | MB_ICONWARNING);
        return;
    }
    if (m_programLanguage == IFctProjectDocument::kLanguageLadder && command == kCommandSimulation)
    {
        m_views->ShowProgramView();
    }
    // Cleared for every command that gets this far. Only a successful simulation start sets it
    // again below, to paused or running.
    SetSimulationState(0);
    int mode = m_mode;
    if (command == kCommandSimulation)
    {
        // A monitoring run is left before the simulation starts, since both use the same polling
        // thread, value record and live image.
        if (m_mode == kModeMonitoring && !LeaveRun(CHARGEUR_CIBLE_CONTROLEUR))
        {
            return;
        }
        if (StartSimulation(true))
        {
            mode = kModeSimulation;
            SetSimulationState(m_transfer->StartsSimulationStopped() ? kSimulationPaused
                                                                     : kSimulationRunning);
        }
        else
        {
            // A failed start ends in edition even when the command came from monitoring, because
            // that run has already been left.
            m_host->SetActivityAnimation(kStopped);
            mode = kModeEdition;
        }
    }
    else if (command == kCommandMonitoring)
    {
        if (m_mode == kModeSimulation && !LeaveRun(GetSimulatorTarget()))
        {
            return;
        }
        mode = StartMonitoring() ? kModeMonitoring : kModeEdition;
    }
    else if (command == kCommandEdition)
    {
        // Only a simulation has a clock window to rewind and stop; leaving a monitoring run skips
        // these steps.
        if (m_mode == kModeSimulation)
        {
            if (!LeaveRun(GetSimulatorTarget()))
            {
                return;
            }
            m_host->ShowFunctionPalette(true);
            m_transfer->SimulationClockCommand(kClockRewind);
            m_transfer->SimulationClockCommand(kClockStop);
        }
        else if (m_mode == kModeMonitoring && !LeaveRun(CHARGEUR_CIBLE_CONTROLEUR))
        {
            return;
        }
        m_host->SetActivityAnimation(kAnimationEdition);
        mode = kModeEdition;
    }
    else
    {
        return;
    }
    // The mode changes last, so that the tests above still see the run being left.
    SetMode(mode);
}

// ---- Starting a run ----

bool CIhmProjetDoc::StartSimulation(bool report)
{
    // With the previous state set to stopped, the first poll that finds the simulator running
    // counts as a start, and TrackRunState notifies it unless the simulation is paused.
    m_previousRunState = kStopped;
    // Set once a refresh has put target values into the blocks. LeaveRun offers to keep changed
    // parameters only then.
    m_liveValuesTaken = false;
    m_currentCommand = kCommandSimulation;
    int result = 0;
    // When compilation is refused, the result is shown here only for the performance error, and
    // only if the caller wants a report.
    if (!Compile(&result, true, kTextSimulationNotStarted, false, kAskUser, 1))
    {
        if (result == COMPIL_ERR_PERFORMANCES && report)
        {
            ShowCompilationResult(result, true);
        }
        return false;
    }
    // Compile can succeed and still give a result that forbids running. Any other nonzero result
    // is shown below and the start goes on.
    if (CDllDC42::IsBlockingResult(result))
    {
        return false;
    }
    ShowCompilationResult(result, result != 0);

    const int target = GetSimulatorTarget();
    const SModeleControleur* model = RunModel();
    std::unique_ptr<SListeMetiers> libraries = IhmBuildLibraryList(*m_graphe);
    if (libraries == nullptr)
    {
        return false;
    }
    int code = 0;
    // The result is tested further down, together with the other loading steps, so the list can be
    // freed first.
    const bool written = g_DllLoader.WriteLibraries(target, libraries.get(), &code, model);
    libraries.reset();
    // Only the summer-time rule is filled in; the remaining clock fields stay zero.
    SHorlogeCible rule{};
    std::memcpy(rule.summerRule, m_summerTimeRule.data(), sizeof rule.summerRule);
    // The order matters and the first failure skips the rest: libraries, program, summer-time
    // rule, cycle time, monitoring, run, and last the timer, so a failure here leaves no timer to
    // stop. The null model test comes before the calls that need the model. The cycle is sent as
    // one byte, so baseCycleMs must not exceed 255.
    if (!written || model == nullptr ||
        !g_DllLoader.WriteProgram(target, m_programImage.get(), &code, model) ||
        !g_DllLoader.WriteSummerTime(target, &rule, &code, model) ||
        !g_DllLoader.SetSimulationTime(target, static_cast<u8>(model->baseCycleMs), &code) ||
        !g_DllLoader.StartMonitoring(target, &code, model) ||
        !g_DllLoader.RunWithInit(target, &code) || !StartRefreshTimer())
    {
        return false;
    }
    m_transfer->ShowFrontPanelFrame(true);
    // From here a failed call is noted in the polling thread's flags and reported by
    // CheckPollResults, not by the wrappers themselves.
    SetWrapperReports(false);

    const bool startStopped = m_transfer->StartsSimulationStopped();
    // With an empty diagram there are no values to poll: the worker is not started and the waits
    // below are skipped, but the run and its timer go on.
    const bool polled = HasBlocks(m_graphe->GetDiagrammeBlocks());
    if (polled)
    {
        // Values of an earlier run must not show before the first poll brings new ones.
        std::memset(m_graphe->GetLiveImage(), 0, CFctGraphe::kLiveImageSize);
        // A run started stopped asks its one step before the worker starts, so that the
        // worker's first tick does it.
        if (!m_monitorThread->Start(target, 1, model, startStopped, startStopped ? 1 : 0))
        {
            StopRefreshTimer();
            return false;
        }
        m_graphe->RebuildBitUsers();
    }
    if (startStopped)
    {
        if (polled)
        {
            // The single step asked for at the start must be done before the target is stopped, or
            // the simulation would pause without having run once.
            m_monitorThread->WaitForSteps();
        }
        if (!g_DllLoader.Stop(target, &code))
        {
            StopRefreshTimer();
            return false;
        }
        SetSimulationState(kSimulationPaused);
        m_monitorThread->ClearStepMode();
    }
    if (polled)
    {
        // Asks for the run state, then waits up to 20000 ms, that is 20 seconds, for the first
        // data. On a timeout the timer and worker are stopped and the start fails.
        m_monitorThread->PollRunState();
        // A simulator that never answers is no running simulation.
        if (!m_monitorThread->WaitForFirstData(kFirstDataWaitMs))
        {
            StopRefreshTimer();
            return false;
        }
    }
    AfterRunRefresh();
    return true;
}

// Opens a link session, then identifies the controller, checks its password, compares the program
// and probes the link. Each step runs only if the one before succeeded. There is no early return,
// so the wait cursor is always restored, and an opened session is ended on both the successful and
// the failed way.
bool CIhmProjetDoc::StartMonitoring()
{
    m_host->BeginWaitCursor();
    bool started = false;
    if (m_transfer->BeginLinkSession(kCommandMonitoring))
    {
        const std::unique_ptr<CIhmLoaderIdentity> identity = CIhmLoaderIdentityReader::Read();
        // Null when nothing could be read or the catalogue knows no such controller; the test
        // below then skips the password check, which needs the model.
        CDevJ9* connected = identity != nullptr ? FindCatalogueController(*identity) : nullptr;
        bool ready =
            connected != nullptr && CheckControllerPassword(kOperationMonitoring, connected);
        if (ready)
        {
            m_currentCommand = kCommandMonitoring;
            ready = CompareWithController(false, CHARGEUR_CIBLE_CONTROLEUR);
        }
        if (ready)
        {
            int code = 0;
            int answered = 0;
            ready =
                g_DllLoader.ProbeWithRecovery(CHARGEUR_CIBLE_CONTROLEUR, &code, &answered, false);
            if (!ready)
            {
                g_DllLoader.ReportError(code, 0);
            }
        }
        if (ready)
        {
            // The monitoring start ends the session itself.
            started = StartMonitoringRun(m_controller.get());
            AfterRunRefresh();
        }
        else
        {
            m_transfer->EndLinkSession();
        }
    }
    m_host->EndWaitCursor();
    return started;
}

bool CIhmProjetDoc::StartMonitoringRun(const CDevJ9* model)
{
    // As in a simulation, no value has been taken yet, so leaving at once asks nothing about
    // parameters.
    m_liveValuesTaken = false;
    m_transfer->EndLinkSession();
    const SModeleControleur* record = model != nullptr ? &model->GetModel() : nullptr;
    // The monitoring start runs as a background job, which is waited for and then finished below.
    if (!g_DllLoader.StartMonitoringThread(CHARGEUR_CIBLE_CONTROLEUR, record))
    {
        return false;
    }
    // A start that completes within 100 ms shows no dialog. A slower one is waited for behind the
    // transfer dialog, which repeats the wait with its own timeouts.
    if (!g_DllLoader.WaitForJob(CDllDC46::Job::Monitoring, 100))
    {
        m_dialogs->WaitForTransfer(
            kTextStartingMonitoring, [](int timeoutMs)
            { return g_DllLoader.WaitForJob(CDllDC46::Job::Monitoring, timeoutMs); });
    }
    int result = 0;
    // The job may finish properly and still bring back an error, so both the return value and the
    // result are tested. The timer starts only after both are good.
    if (!g_DllLoader.FinishJob(CDllDC46::Job::Monitoring, &result) || result != 0 ||
        !StartRefreshTimer())
    {
        return false;
    }
    m_transfer->ShowFrontPanelFrame(true);
    SetWrapperReports(false);
    if (HasBlocks(m_graphe->GetDiagrammeBlocks()))
    {
        std::memset(m_graphe->GetLiveImage(), 0, CFctGraphe::kLiveImageSize);
        // Unlike a simulation start, this does not wait for the first data; a silent controller is
        // noticed later by CheckPollResults.
        if (!m_monitorThread->Start(CHARGEUR_CIBLE_CONTROLEUR, 1, record, false))
        {
            StopRefreshTimer();
            return false;
        }
    }
    return true;
}

// ---- Timer ----

bool CIhmProjetDoc::StartRefreshTimer(int view)
{
    // A negative view stands for the program view. The choice is kept in m_refreshView.
    m_refreshView = view < 0 ? static_cast<int>(IDocumentTransferHost::ERunView::kProgram) : view;
    return m_transfer->StartRefreshTimer(
        static_cast<IDocumentTransferHost::ERunView>(m_refreshView));
}

void CIhmProjetDoc::StopRefreshTimer()
{
    // The timer stops first, so that no tick consumes results while the worker ends, and messages
    // come back on last. Some paths come here twice in a row, for example CheckPollResults
    // followed by LeaveRunOnClose, so both stops must accept repetition.
    m_transfer->StopRefreshTimer();
    m_monitorThread->Stop();
    SetWrapperReports(true);
}

// ---- The refresh timer's consumer ----

bool CIhmProjetDoc::CheckPollResults(bool report)
{
    CIhmMonitorThread& thread = *m_monitorThread;
    enum class EPoll
    {
        kRunState,
        kFrontPanel,
        kValues,
        kClock,
        kForcing,
        kKey,
    };
    // The order decides which failure is told: the loop ends at the first one that is not the full
    // forcing table, so one fault does not give a series of messages.
    for (const EPoll poll : {EPoll::kRunState, EPoll::kFrontPanel, EPoll::kValues, EPoll::kClock,
                             EPoll::kForcing, EPoll::kKey})
    {
        bool succeeded = true;
        int code = 0;
        switch (poll)
        {
        case EPoll::kRunState:
            succeeded = thread.GetRunStateFlag();
            code = thread.GetRunState();
            break;
        case EPoll::kFrontPanel:
            succeeded = thread.GetFrontPanelFlag();
            code = thread.GetFrontPanelCode();
            break;
        case EPoll::kValues:
            succeeded = thread.GetValuesFlag();
            code = thread.GetValuesCode();
            break;
        case EPoll::kClock:
            succeeded = thread.GetClockFlag();
            code = thread.GetClockCode();
            break;
        case EPoll::kForcing:
            succeeded = thread.GetForcingFlag();
            code = thread.GetForcingCode();
            break;
        case EPoll::kKey:
            succeeded = thread.GetKeyFlag();
            code = thread.GetKeyCode();
            break;
        }
        if (succeeded)
        {
            continue;
        }
        if (poll == EPoll::kForcing && code == kForcingTableFull)
        {
            // A full forcing table is told once; the run goes on.
            thread.ResetForcingFlag();
            g_DllLoader.SetReportErrors(true);
            g_DllLoader.ReportError(code, 0);
            g_DllLoader.SetReportErrors(false);
            continue;
        }
        // The stop comes before the message: it turns the wrappers' reports on again and keeps
        // later ticks from telling the same failure. The code was read above, before the thread is
        // stopped. With `report` false the caller only learns of the failure and the run is
        // untouched.
        if (report)
        {
            StopRefreshTimer();
            LeaveRunOnClose();
            // Front panel codes are explained by the monitor wrapper, all the others by the
            // loader.
            if (poll == EPoll::kFrontPanel)
            {
                g_DllMonitor.ReportError(code, 0);
            }
            else
            {
                g_DllLoader.ReportError(code, 0);
            }
        }
        return false;
    }
    return true;
}

void CIhmProjetDoc::LeaveRunOnClose()
{
    // A front-panel document has no forcings or parameters to deal with, so it returns to edition
    // at once. Any other document posts the edition command, and LeaveRun then runs later through
    // OnModeCommand, not inside the timer's tick.
    if (m_frontPanelDocument)
    {
        StopRefreshTimer();
        SetMode(kModeEdition);
        return;
    }
    m_host->PostCommand(kCommandEdition);
}

bool CIhmProjetDoc::RestartSimulatedController()
{
    const int target = GetSimulatorTarget();
    const SModeleControleur* model = RunModel();
    CIhmMonitorThread& thread = *m_monitorThread;
    // The worker must not poll while monitoring is stopped and started again. Every path below
    // reaches the matching release of the hold.
    thread.SetHold(true);
    SHorlogeCible clock{};
    int code = 0;
    // The clock is read before anything is reset and written back after the target is stopped, so
    // that the restart keeps the simulated time. If it cannot be read, nothing is restarted.
    bool restarted = g_DllLoader.ReadClock(target, &clock, &code, model);
    if (restarted)
    {
        g_DllMonitor.ClearStateRecord(false);
        ReleaseAllForcings(target);
        restarted = g_DllLoader.StopMonitoring(target, &code, model) &&
                    g_DllLoader.StartMonitoring(target, &code, model);
    }
    if (restarted)
    {
        // The new values are read straight into the live image's memory, with no copy through
        // m_runValues.
        auto* values = reinterpret_cast<SValeursCible*>(m_graphe->GetLiveImage());
        g_DllMonitor.UpdateAllValues(target, m_graphe->GetDiagrammeBlocks(), values, &code, model);
        restarted =
            g_DllLoader.Stop(target, &code) && g_DllLoader.WriteClock(target, &clock, &code, model);
    }
    thread.SetHold(false);
    if (restarted)
    {
        m_transfer->SimulationClockCommand(kClockRewind);
    }
    return restarted;
}

bool CIhmProjetDoc::TrackRunState(bool)
{
    CIhmMonitorThread& thread = *m_monitorThread;
    // A failed poll gives no usable state, so neither the animation nor the previous state is
    // changed.
    if (!thread.GetRunStateFlag())
    {
        return false;
    }
    const int state = thread.GetRunState();
    m_host->SetActivityAnimation(state);
    // Restart and clock handling concern the simulator; a monitored controller only drives the
    // animation.
    if (m_mode != kModeSimulation)
    {
        return true;
    }
    // The simulator runs although the clock window says paused and no step is pending, so the
    // window follows the simulator.
    if (state == kRunning && thread.GetStepRequest() == 0 && m_simulationState == kSimulationPaused)
    {
        SetSimulationState(kSimulationRunning);
    }
    // Read after the correction above: a paused simulation found running becomes running, so
    // `paused` is false and a change from stopped is notified in the same tick.
    const bool paused = m_simulationState == kSimulationPaused;
    // A running simulator that stops while neither paused nor held has stopped by itself, and is
    // started afresh. During a pause or hold the same change is expected.
    if (m_previousRunState == kRunning && state == kStopped && !paused &&
        m_simulationState != kSimulationHeld && !RestartSimulatedController())
    {
        return false;
    }
    if (m_previousRunState == kStopped && state == kRunning && !paused)
    {
        m_transfer->NotifySimulationRunning();
    }
    // Updated only once the tick succeeded; the next tick compares against it.
    m_previousRunState = state;
    m_simulationStopped = state == kStopped;
    return true;
}

bool CIhmProjetDoc::RefreshFrontPanel(bool report)
{
    CIhmMonitorThread& thread = *m_monitorThread;
    if (!thread.GetFrontPanelFlag())
    {
        if (report)
        {
            StopRefreshTimer();
            LeaveRunOnClose();
            g_DllMonitor.ReportError(thread.GetFrontPanelCode(), 0);
        }
        return false;
    }
    SFaceAvant panel;
    thread.GetFrontPanel(panel);
    // A panel in state 4 is redrawn only when the transfer host asks for a full redraw; in any
    // other state it is drawn at every refresh.
    if (panel.state != 4 || m_transfer->FrontPanelNeedsFullRedraw())
    {
        m_transfer->DrawFrontPanel(panel);
    }
    // During the ladder panel run the produced data is consumed here, one unit per refresh.
    if (m_ladderPanelActive && thread.GetProduced() > 0)
    {
        thread.TakeProduced();
    }
    return true;
}

void CIhmProjetDoc::RefreshLiveValues()
{
    SBlocDiagramme** table = m_graphe->GetDiagrammeBlocks();
    if (m_monitorThread == nullptr || !HasBlocks(table))
    {
        return;
    }
    CIhmMonitorThread& thread = *m_monitorThread;
    const int request = thread.GetStepRequest();
    // Nothing to show yet: either a requested step has not been done, or no step is pending and
    // the worker has produced nothing.
    if (request == CIhmMonitorThread::kStepRequested || (request == 0 && thread.GetProduced() == 0))
    {
        return;
    }
    // This request ends a stepped run: the target is stopped before the request is cleared. In the
    // other cases one produced set is taken.
    if (request == CIhmMonitorThread::kStepStopRun)
    {
        m_transfer->StopTarget();
        thread.SetStepRequest(0);
    }
    else
    {
        thread.TakeProduced();
    }
    // The blocks keep their earlier values after a failed poll; CheckPollResults deals with the
    // failure.
    if (!thread.GetValuesFlag())
    {
        return;
    }
    TakeNewestValues();
    int code = 0;
    // Once true it stays true for the run, whatever a later update returns. The update stands on
    // the left of the `||` so that it is still called every time.
    m_liveValuesTaken = g_DllMonitor.UpdateAllValues(thread.GetTarget(), table, m_runValues.get(),
                                                     &code, RunModel()) ||
                        m_liveValuesTaken;
    if (CIhmViewObject* macroView = FindMacroView())
    {
        if (CFctMacro* shown = macroView->GetShownMacro())
        {
            shown->CopyLiveValuesToDef();
        }
    }
    for (int b = 0; b < kDiagrammeMaxBlocks && table[b] != nullptr; ++b)
    {
        SBlocDiagramme& record = *table[b];
        for (int i = 0; i < record.inputCount && i < kBlocMaxInputs; ++i)
        {
            s32* state = InputValueState(record, i);
            // Forced and created values are not repainted. A changed one is repainted once and
            // becomes created: a released forcing goes from forced to changed in
            // ReleaseAllForcings, is drawn here, and is skipped at the next refresh unless its
            // state has been set again.
            if (state != nullptr && *state != kForceForced && *state != kForceCreated)
            {
                RefreshPin(&record, 0, i, 0xFFFF);
                if (*state == kForceChanged)
                {
                    *state = kForceCreated;
                }
            }
        }
        for (int i = 0; i < record.outputCount && i < kBlocMaxOutputs; ++i)
        {
            SBlocLiens* links = record.outputs[i].links;
            // Same rule as for the inputs; the state is moved on only after the repaint, which
            // tests it.
            if (links != nullptr && links->forceState != kForceForced &&
                links->forceState != kForceCreated)
            {
                RefreshPin(&record, 2, i, 0xFFFF);
            }
            if (links != nullptr && links->forceState == kForceChanged)
            {
                links->forceState = kForceCreated;
            }
        }
    }
    OnLiveValuesUpdated();
}

// Kind 0 is an input pin, 255 the block without any pin, and everything else an output pin, such
// as the 2 passed by RefreshLiveValues. A record without a block is ignored.
void CIhmProjetDoc::RefreshPin(SBlocDiagramme* record, int kind, int index, int state)
{
    CFctBase* block = FctFindBlockOfRecord(record);
    if (block == nullptr)
    {
        return;
    }
    if (block->IsInMacro())
    {
        // The macro instance on the sheet shows what its inner block does.
        if (CFctBase* instance = m_graphe->FindByNumber(block->GetNumber(), 0xFF00))
        {
            instance->Redraw(state, 1);
        }
        // For a pin refresh the instance's redraw is enough; the inner block itself is redrawn
        // only when the whole block is asked for.
        if (kind == 255)
        {
            block->Redraw(state, 1);
        }
        return;
    }
    block->Redraw(state, 1);
    if (kind != 255)
    {
        block->RefreshPinGraphic(kind == 0 ? kPinInput : kPinOutput, index);
    }
}

// ---- Forcings ----

void CIhmProjetDoc::ReleaseAllForcings(int target)
{
    // The target only decides whether anything happens. The record itself goes through the polling
    // thread, to the target of the current run.
    if (target != CHARGEUR_CIBLE_CONTROLEUR && target != GetSimulatorTarget())
    {
        return;
    }
    // Forced values become changed rather than created, so that the next refresh repaints them.
    ForEachValueState(m_graphe->GetDiagrammeBlocks(),
                      [](s32& state)
                      {
                          if (IsForced(state))
                          {
                              state = kForceChanged;
                          }
                      });
    // The release needs a living worker, which is why LeaveRun calls this before it stops the
    // refresh timer. Without one only the states in the blocks change.
    if (IsPollingRunning())
    {
        u8 release[kForcingRecordSize] = {};
        release[1] = kForcingRemoveAll;
        m_monitorThread->SendForcing(release);
    }
    if (CIhmViewObject* macroView = FindMacroView())
    {
        if (CFctMacro* shown = macroView->GetShownMacro())
        {
            shown->CopyLiveValuesToDef();
        }
    }
}

void CIhmProjetDoc::OnReleaseAllForcings()
{
    const std::string question = IhmLoadString(kTextReleaseAll) + "\n\n" + IhmLoadString(kTextGoOn);
    if (IhmMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
    {
        return;
    }
    // In edition there is no target, so nothing is released and the views are simply redrawn.
    if (m_mode == kModeMonitoring)
    {
        ReleaseAllForcings(CHARGEUR_CIBLE_CONTROLEUR);
    }
    else if (m_mode == kModeSimulation)
    {
        ReleaseAllForcings(GetSimulatorTarget());
    }
    RedrawViews(true, false);
}

// True means that the forcing was handed to the polling thread, not that the target accepted it.
bool CIhmProjetDoc::QueueWrite(const SFctWriteRequest& request)
{
    if (!IsPollingRunning())
    {
        return false;
    }
    // Bytes: kind, mode, address high then low, value high then low. A word 300 (0x012C) for
    // address 0x0123 gives 01 23 01 2C in bytes 2 to 5. For a bit, byte 4 stays zero.
    u8 forcing[kForcingRecordSize] = {};
    const bool word = request.widthFlag == 2;
    forcing[0] = word ? kForcingDouble : kForcingBit;
    forcing[1] = request.mode;
    forcing[2] = static_cast<u8>(request.address >> 8);
    forcing[3] = static_cast<u8>(request.address);
    if (word)
    {
        forcing[4] = static_cast<u8>(request.value >> 8);
    }
    forcing[5] = static_cast<u8>(request.value);
    // A refused forcing lowers the thread's flag, which the refresh timer reports.
    m_monitorThread->SendForcing(forcing);
    return true;
}

// The thread object exists from AttachTransfer on, so its presence alone does not mean that a run
// is polling.
bool CIhmProjetDoc::IsPollingRunning() const
{
    return m_monitorThread != nullptr && m_monitorThread->IsWorkerAlive();
}

void CIhmProjetDoc::TakeNewestValues()
{
    if (m_monitorThread == nullptr)
    {
        return;
    }
    // The newest set goes to the run's record and to the live image, so both hold the same values
    // before the blocks are updated.
    m_monitorThread->GetValues(*m_runValues, true);
    std::memcpy(m_graphe->GetLiveImage(), m_runValues.get(), CFctGraphe::kLiveImageSize);
}

void CIhmProjetDoc::SendChangesAndReadBack()
{
    SBlocDiagramme** table = m_graphe->GetDiagrammeBlocks();
    if (m_monitorThread == nullptr || table == nullptr)
    {
        return;
    }
    const int target = m_monitorThread->GetTarget();
    int code = 0;
    // The values are read back whether or not sending succeeded, so the live image shows what the
    // target holds. If the read fails, the live image keeps its contents.
    g_DllMonitor.SendChanges(target, table, m_runValues.get(), &code, RunModel());
    if (g_DllLoader.ReadValues(target, &code, RunModel(), m_runValues.get()))
    {
        std::memcpy(m_graphe->GetLiveImage(), m_runValues.get(), CFctGraphe::kLiveImageSize);
    }
}

bool CIhmProjetDoc::SetStateValue(int code, int index, u32 dataType, s32 value)
{
    // Any type that is not a bit is passed as a word, here and in GetStateValue.
    const int kind = ProgTypeIsBit(dataType) ? CDllDC43::kKindBit : CDllDC43::kKindWord;
    return g_DllMonitor.SetStateValue(code, index, kind, value);
}

bool CIhmProjetDoc::GetStateValue(int code, int index, u32 dataType, s32& value)
{
    const int kind = ProgTypeIsBit(dataType) ? CDllDC43::kKindBit : CDllDC43::kKindWord;
    // Read into a local first, so that the caller's value is unchanged on failure.
    int read = 0;
    if (!g_DllMonitor.GetStateValue(code, index, kind, &read))
    {
        return false;
    }
    value = read;
    return true;
}

// ---- Leaving a run ----

bool CIhmProjetDoc::LeaveRun(int target)
{
    m_host->BeginWaitCursor();
    const bool simulator = target == CHARGEUR_CIBLE_SIMU_FBD || target == CHARGEUR_CIBLE_SIMU_LD;
    CIhmMonitorThread& thread = *m_monitorThread;
    // A simulator is always reached; a controller only while every poll of the run succeeded.
    const bool linkSound = simulator || thread.AllFlags();
    // The release must precede the stop of the polling thread, which carries it to the target.
    if (linkSound)
    {
        ReleaseAllForcings(target);
    }
    else
    {
        // Nothing more goes over a failed link; the user learns what may be left in the
        // controller.
        bool forced = false;
        ForEachValueState(m_graphe->GetDiagrammeBlocks(),
                          [&forced](s32& state) { forced = forced || IsForced(state); });
        if (forced)
        {
            IhmMessageBoxId(kTextForcingsMayRemain, MB_OK | MB_ICONWARNING);
        }
    }
    // The worker is stopped before the direct reads and the monitoring stop below, so that it does
    // not use the link at the same time.
    StopRefreshTimer();
    const SModeleControleur* model = RunModel();
    int code = 0;
    // A stopped simulator still holds its final values, possibly newer than the last refresh, so
    // they are read once more before the parameters are compared. A simulator still running is not
    // read again.
    if (simulator && thread.GetRunState() == kStopped &&
        g_DllLoader.ReadValues(target, &code, model, m_runValues.get()))
    {
        std::memcpy(m_graphe->GetLiveImage(), m_runValues.get(), CFctGraphe::kLiveImageSize);
        m_liveValuesTaken = g_DllMonitor.UpdateAllValues(target, m_graphe->GetDiagrammeBlocks(),
                                                         m_runValues.get(), &code, model) ||
                            m_liveValuesTaken;
    }
    m_transfer->ShowFrontPanelFrame(false);
    if (linkSound)
    {
        g_DllLoader.StopMonitoring(target, &code, model);
    }
    else
    {
        // The controller is told nothing more; the port the monitoring held is let go, so
        // that the next operation opens it anew.
        g_DllComm.ReleaseMonitoringPort();
    }
    // Live values the run never read are no parameters changed in the target: taking them
    // would overwrite the program's values with the cleared ones.
    const bool liveValuesTaken = m_liveValuesTaken;
    m_liveValuesTaken = false;
    // The user is asked only if values were taken and differ. On Yes they are adopted as one
    // undoable action; on any other answer the program keeps its own parameters.
    if (liveValuesTaken && m_graphe->HasLiveValueChanges() != 0 &&
        IhmMessageBoxId(kTextKeepParameters, MB_YESNO | MB_ICONQUESTION) == IDYES)
    {
        const int action = BeginUndoableAction(IhmLoadString(kLabelParameters));
        m_graphe->AdoptLiveValues();
        EndUndoableAction(action, false);
    }
    m_graphe->ResetForRun();
    AfterRunRefresh();
    m_transfer->ClearFrontPanel();
    m_host->SetActivityAnimation(kStopped);
    m_host->EndWaitCursor();
    // The only way out, so leaving a run is not refused, not even over a failed link.
    return true;
}

void CIhmProjetDoc::AfterRunRefresh()
{
    m_graphe->RedrawAll();
    RedrawViews(true, true);
}

// ---- The ladder editor's front-panel pane ----

bool CIhmProjetDoc::StartLadderPanelRun()
{
    // Set before compiling, so each failure below has to clear it again.
    m_ladderPanelActive = true;
    int result = 0;
    if (!Compile(&result, true, kTextSimulationNotStarted, false, IDNO, 1) ||
        CDllDC42::IsBlockingResult(result))
    {
        m_ladderPanelActive = false;
        return false;
    }
    const int target = CHARGEUR_CIBLE_SIMU_LD;
    const SModeleControleur* model = RunModel();
    int code = 0;
    bool loaded = g_DllLoader.NotifySimulationStart(target, &code);
    // Without a model, the program and cycle steps are skipped but monitoring is still started.
    // The cycle is 1 here, not the model's base cycle as in a full simulation.
    if (loaded && model != nullptr)
    {
        loaded = g_DllLoader.WriteProgram(target, m_programImage.get(), &code, model) &&
                 g_DllLoader.SetSimulationTime(target, 1, &code);
    }
    // The target is stopped as soon as monitoring has started; the worker is then started in step
    // mode.
    loaded = loaded && g_DllLoader.StartMonitoring(target, &code, model) &&
             g_DllLoader.Stop(target, &code);
    if (!loaded)
    {
        m_ladderPanelActive = false;
        return false;
    }
    SetWrapperReports(false);
    // The timer comes first, and the worker starts only if it was obtained. A failure of either
    // undoes both.
    if (!StartRefreshTimer(static_cast<int>(IDocumentTransferHost::ERunView::kLadderFrontPanel)) ||
        !m_monitorThread->Start(target, 1, model, true))
    {
        StopRefreshTimer();
        m_ladderPanelActive = false;
        return false;
    }
    m_monitorThread->ClearStepMode();
    return true;
}

bool CIhmProjetDoc::StopLadderPanelRun()
{
    CIhmMonitorThread& thread = *m_monitorThread;
    const int target = CHARGEUR_CIBLE_SIMU_LD;
    const SModeleControleur* model = RunModel();
    int code = 0;
    // If the worker was never started there are no keys to send and no values to fetch, and only
    // the closing steps below run.
    if (thread.HasStarted())
    {
        // The simulated controller sees key OK pressed and released twice.
        for (const u8 keys : {u8{1}, u8{0}, u8{1}, u8{0}})
        {
            // Only the first byte carries the key state. One step after each record lets the
            // program see the press and the release as separate changes, four steps in all.
            u8 key[kKeyRecordSize] = {keys};
            thread.SendKey(key);
            thread.RunSteps(1);
        }
        // The final values are taken while the worker still exists, after the last key step, and
        // shown before the run is closed.
        TakeNewestValues();
        g_DllMonitor.UpdateAllValues(target, m_graphe->GetDiagrammeBlocks(), m_runValues.get(),
                                     &code, model);
        OnLiveValuesUpdated();
    }
    StopRefreshTimer();
    // Monitoring is stopped only after the worker, and the simulation stop, which answers the
    // start notice of StartLadderPanelRun, comes after that.
    g_DllLoader.StopMonitoring(target, &code, model);
    RedrawViews(true, true);
    m_transfer->ClearFrontPanel();
    g_DllLoader.NotifySimulationStop(target, &code);
    m_ladderPanelActive = false;
    return true;
}

// ---- The remote front panel: the connected controller's face, no program, no values ----

bool CIhmProjetDoc::StartRemotePanelRun(const CDevJ9& controller)
{
    // The document takes its own copy, because the worker is given a pointer to the model, which
    // must stay valid for the whole run.
    auto taken = std::make_unique<CDevJ9>();
    taken->CopyFrom(controller);
    m_controller = std::move(taken);
    // Tried before the wrappers' reports are turned off, so a failure here has nothing to undo.
    if (!StartRefreshTimer(static_cast<int>(IDocumentTransferHost::ERunView::kFrontPanel)))
    {
        IhmMessageBoxId(kTextNoSystemTimer, MB_ICONERROR);
        return false;
    }
    SetWrapperReports(false);
    // One tick of 100 ms between polls. If the worker cannot start, stopping the timer also turns
    // the reports on again.
    if (!m_monitorThread->Start(CHARGEUR_CIBLE_CONTROLEUR, kRemotePanelPeriod,
                                &m_controller->GetModel(), false))
    {
        StopRefreshTimer();
        return false;
    }
    // The controller's face only: no program, so no values to read.
    m_monitorThread->SetValuesFrozen(true);
    return true;
}

void CIhmProjetDoc::StopRemotePanelRun()
{
    // No LeaveRun here: this run has no program, so there are no forcings to release and no
    // parameters to keep.
    StopRefreshTimer();
    SetMode(kModeEdition);
}

bool CIhmProjetDoc::RefreshRemotePanel()
{
    // The chain ends at the first failure, so the later checks do not run on a link already known
    // to have failed.
    if (CheckPollResults(true) && TrackRunState(true) && RefreshFrontPanel(true))
    {
        return true;
    }
    // The link failed (its message shown): the remote front panel ends.
    m_host->PostCommand(kCommandEndRemotePanel);
    return false;
}
