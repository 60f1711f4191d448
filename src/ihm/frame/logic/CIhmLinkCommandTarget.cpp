/*
 * Carries out the commands that deal with a controller over the link and decides when their
 * entries are enabled. Writing and comparing go to the active document, the operations on the
 * controller to m_link, and the dialogs and the telephone line to m_host, while m_context tells
 * the state of the connection. Diagnostics and the library list share one path: open a session,
 * show the result, finish the operation, end the session. Run and Stop open no session here and
 * finish the operation only outside monitoring.
 */
#include "ihm/frame/logic/CIhmLinkCommandTarget.h"

#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/frame/logic/CIhmLinkCommands.h"
#include "ihm/frame/logic/IIhmLinkCommandHost.h"
#include "ihm/frame/logic/IIhmLinkContext.h"
#include "ihm/frame/logic/IhmFrameCommandUi.h"
#include "shared/ChargeurEntry.h"
#include "shared/SHorlogeCible.h"

namespace
{

constexpr uint32_t kModeMonitoring = 1;
constexpr uint32_t kModeSimulation = 2;
constexpr uint32_t kModeEdition = 3;

SCommandUi Enabled(bool enabled)
{
    SCommandUi ui;
    ui.enabled = enabled;
    return ui;
}

} // namespace

bool CIhmLinkCommandTarget::OnCommand(uint32_t commandId)
{
    switch (commandId)
    {
    case kWrite:
    case kCompare:
        // Without an active document the command does nothing, yet still counts as handled.
        if (CIhmProjetDoc* document = m_host.GetActiveDocument())
        {
            if (commandId == kWrite)
                document->OnWriteToController();
            else
                document->OnCompare();
        }
        return true;
    case kRunWithReset:
    case kRunWithoutReset:
    case kStop:
        // Declined in simulation, just as OnUpdateCommand gives no state then, so the command
        // stays free for the simulated controller's handling.
        if (m_context.IsSimulating())
            return false;
        if (commandId == kStop)
            Stop();
        else
            Run(commandId == kRunWithReset ? CHARGEUR_MARCHE_INIT : CHARGEUR_MARCHE);
        return true;
    case kErase:
        m_link.Erase();
        return true;
    case kClock:
    case kClockSetting:
        // The link calls this back with the target, the model and the clock; the clock is passed
        // by reference, so the dialog can change it in place.
        m_link.ClockCommand([this](int target, const CDevJ9& model, SHorlogeCible& clock)
                            { m_host.RunClockDialog(target, model, clock); });
        return true;
    case kConnectionSettings:
        m_host.RunConnectionSettings();
        return true;
    case kDial:
        m_host.Dial();
        return true;
    case kHangUp:
        // The remote controller's module, stopped for the call, runs again before the line goes.
        if (m_context.IsModemConnected())
            m_link.SendCommModuleCommand(CIhmLinkCommands::kModuleRun, false);
        // Reached with or without a call up; without one, no module command has been sent before
        // it.
        m_host.HangUp();
        return true;
    case kDiagnostics:
    case kModuleDiagnostics:
        Diagnose(commandId == kModuleDiagnostics);
        return true;
    case kControllerLibraries:
        ShowControllerLibraries();
        return true;
    default:
        return false;
    }
}

void CIhmLinkCommandTarget::ShowControllerLibraries()
{
    // When the session cannot be opened, nothing is shown and nothing needs to be ended;
    // EndLinkSession pairs only with a successful begin.
    if (!m_link.BeginLinkSession(CIhmLinkCommands::kController, true))
        return;
    m_host.ShowControllerLibraries();
    // The module restarts only when the link went through it.
    m_link.FinishOperation(CIhmLinkCommands::kModuleRun, false);
    m_link.EndLinkSession();
}

void CIhmLinkCommandTarget::Diagnose(bool module)
{
    if (!m_link.BeginLinkSession(module ? CIhmLinkCommands::kModule : CIhmLinkCommands::kController,
                                 true))
        return;
    // The diagnostics run between begin and end because they read through this session; ending it
    // earlier would take the link from them.
    m_host.RunDiagnostics(module);
    // After the module's own diagnostics it restarts only when the link went through it.
    m_link.FinishOperation(CIhmLinkCommands::kModuleRun, !module);
    m_link.EndLinkSession();
}

void CIhmLinkCommandTarget::Run(uint32_t command)
{
    // Read before the start, so the test below rests on the state the command found, even if
    // StartTarget changes it.
    const bool monitoring = m_context.IsMonitoring();
    m_link.StartTarget(command, true);
    if (!monitoring)
        m_link.FinishOperation(CIhmLinkCommands::kModuleRunWithInit, true);
}

void CIhmLinkCommandTarget::Stop()
{
    // Same order as in Run, but the module is afterwards run with kModuleRun instead of
    // kModuleRunWithInit.
    const bool monitoring = m_context.IsMonitoring();
    m_link.StopTarget(true);
    if (!monitoring)
        m_link.FinishOperation(CIhmLinkCommands::kModuleRun, true);
}

std::optional<SCommandUi> CIhmLinkCommandTarget::OnUpdateCommand(uint32_t commandId,
                                                                 const SFrameSituation& situation)
{
    const bool otherDocument = situation.importDocument || situation.frontPanelDocument;
    switch (commandId)
    {
    case kWrite:
    case kCompare:
        // A project's program, from its edition: in a live mode the link is the run's.
        return Enabled(situation.hasDocument && !otherDocument && situation.mode == kModeEdition);
    case kRunWithReset:
    case kRunWithoutReset:
    case kStop:
    {
        // In simulation the simulated controller's rules hold.
        if (situation.hasDocument && situation.mode == kModeSimulation)
            return std::nullopt;
        // Enabled without a document too, since otherDocument is then expected to be false.
        SCommandUi ui = Enabled(!otherDocument);
        if (situation.hasDocument && situation.mode == kModeMonitoring && ui.enabled &&
            commandId != kRunWithoutReset)
        {
            ui.checkable = true;
            // With the target running, run with reset compares true to true and is checked, while
            // stop compares false to true and is not; with it stopped the two swap. Run without
            // reset gets no mark.
            ui.checked = (commandId == kRunWithReset) == m_host.IsMonitoredTargetRunning();
        }
        return ui;
    }
    case kClock:
    case kClockSetting:
        return Enabled(true);
    case kErase:
        // The mode counts only when a document is open; without one, erasing is offered at once.
        return Enabled(!situation.hasDocument ||
                       (situation.mode != kModeMonitoring && situation.mode != kModeSimulation));
    case kDiagnostics:
    case kModuleDiagnostics:
    case kControllerLibraries:
        // The sheet and the list read the controller in a session of their own: not during a
        // run's.
        return IhmOwnSessionCommandUi(situation);
    case kDial:
    {
        // Not while the link is in live use: a call up, a remote panel or a monitoring run.
        const bool liveUse = m_context.IsModemConnected() || situation.frontPanelDocument ||
                             (situation.hasDocument && situation.mode == kModeMonitoring);
        // Dialling also needs the connection to be set to modem mode; a free link alone is not
        // enough.
        return Enabled(!liveUse && m_context.IsModemMode());
    }
    case kHangUp:
        return Enabled(m_context.IsModemConnected());
    case kConnectionSettings:
        // Stricter than erasing: an open import or front panel document disables the settings in
        // every mode.
        return Enabled(!situation.hasDocument ||
                       (!otherDocument && situation.mode != kModeMonitoring &&
                        situation.mode != kModeSimulation));
    default:
        return std::nullopt;
    }
}
