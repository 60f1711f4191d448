#include "ihm/dialogs/CIhmTransferHost.h"

#include "app/IhmFolders.h"
#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "app/SAppSettings.h"
#include "dev/CDevJ9.h"
#include "dll/CDllDC42.h"
#include "dll/CDllDC46.h"
#include "ihm/dialogs/CIhmCompileDialogs.h"
#include "ihm/dialogs/CIhmDlgCouleurLien.h"
#include "ihm/dialogs/CIhmDlgDiffVersion.h"
#include "ihm/dialogs/CIhmDlgPassword.h"
#include "ihm/dialogs/IhmEventLoopWait.h"
#include "shared/ChargeurEntry.h"

namespace
{

constexpr unsigned kTextLocked = 37096;
constexpr unsigned kTextMinutesLeft = 38028;
constexpr u32 kOperationMonitoring = 13;

/// The text of an operation that a wrong password ended; 0 for an operation without one.
unsigned OperationTextId(u32 operation)
{
    switch (operation)
    {
    case 5:
        return 37067;
    case 6:
        return 37069;
    case 9:
        return 37068;
    case kOperationMonitoring:
        return 37070;
    default:
        return 0;
    }
}

/// The minutes before the controller unlocks: bits 1-7 of the lock byte it answered with.
std::string MinutesLeft(const u8* buffer)
{
    return IhmFormat(kTextMinutesLeft, {static_cast<int>(buffer[1] >> 1)});
}

/// "%s\n\n%s" of the two lines, or the one that is not empty.
std::string JoinLines(const std::string& first, const std::string& second)
{
    if (first.empty())
    {
        return second;
    }
    return second.empty() ? first : first + "\n\n" + second;
}

} // namespace

CIhmTransferHost::CIhmTransferHost(QWidget* parent)
    : m_parent(parent), m_linkWait(IhmWaitOnEventLoop),
      m_linkContext([this] { return m_project ? m_project() : nullptr; }), m_link(m_linkContext)
{
    m_linkContext.SetWaiter([this](unsigned milliseconds) { WaitOnLink(milliseconds); });
}

void CIhmTransferHost::SetLinkWait(std::function<void(unsigned milliseconds)> wait)
{
    m_linkWait = wait ? std::move(wait) : IhmWaitOnEventLoop;
}

void CIhmTransferHost::WaitOnLink(unsigned milliseconds) const
{
    m_linkWait(milliseconds);
}

CIhmTransferHost::~CIhmTransferHost() = default;

// ---- Link session and controller commands: the main frame's ----
// The session and the run are the link commands' own: the controller identified, its module
// stopped when the session reached it. Until the main frame gives its own, no controller
// software is installed and the library lists are not shown.

bool CIhmTransferHost::BeginLinkSession(u32)
{
    return m_link.BeginLinkSession(CIhmLinkCommands::kController, true);
}

void CIhmTransferHost::EndLinkSession()
{
    m_link.EndLinkSession();
}

bool CIhmTransferHost::CheckControllerPassword(u32 operation, const CDevJ9* model)
{
    if (model == nullptr)
    {
        return false;
    }
    u8 buffer[CDllDC46::kSmallBufferSize] = {};
    int result = 0;
    if (!g_DllLoader.GetPasswordState(CHARGEUR_CIBLE_CONTROLEUR, buffer, &result,
                                      &model->GetModel()))
    {
        return false;
    }
    if (result == CHARGEUR_SANS_MOT_DE_PASSE)
    {
        return true;
    }
    if (result == CHARGEUR_VERROUILLE)
    {
        IhmMessageBox(JoinLines(IhmLoadString(kTextLocked), MinutesLeft(buffer)), MB_ICONERROR);
        return false;
    }
    // The controller counts the wrong answers and locks itself after the fifth.
    int lastAnswer = -1;
    for (int attempt = 0;; ++attempt)
    {
        CIhmDlgPassword dialog(m_parent);
        dialog.SetLastResult(lastAnswer);
        dialog.SetAttemptIndex(attempt);
        if (dialog.exec() != QDialog::Accepted)
        {
            return false;
        }
        const u32 value = dialog.GetValue();
        buffer[0] = static_cast<u8>(value >> 8);
        buffer[1] = static_cast<u8>(value & 0xFF);
        if (!g_DllLoader.SubmitPassword(CHARGEUR_CIBLE_CONTROLEUR, buffer, &result,
                                        &model->GetModel()))
        {
            return false;
        }
        if (result == CHARGEUR_OK)
        {
            return true;
        }
        if (result == CHARGEUR_VERROUILLE)
        {
            const unsigned textId = OperationTextId(operation);
            const std::string operationText = textId != 0 ? IhmLoadString(textId) : "";
            IhmMessageBox(operation == kOperationMonitoring
                              ? operationText
                              : JoinLines(operationText, MinutesLeft(buffer)),
                          MB_ICONERROR);
            return false;
        }
        lastAnswer = result;
    }
}

bool CIhmTransferHost::UpdateControllerSoftware(bool ask, int language, const CDevJ9* model)
{
    return m_unbuilt.UpdateControllerSoftware(ask, language, model);
}

bool CIhmTransferHost::HasFirmwareFor(int language, const CDevJ9* model) const
{
    return m_unbuilt.HasFirmwareFor(language, model);
}

bool CIhmTransferHost::RunTarget(u32 runCommand, bool confirm)
{
    return m_link.StartTarget(runCommand, confirm);
}

void CIhmTransferHost::StopTarget()
{
    m_unbuilt.StopTarget();
}

void CIhmTransferHost::SendCommModuleCommand(u32 command)
{
    m_unbuilt.SendCommModuleCommand(command);
}

void CIhmTransferHost::ShowLibraryList(u32 command)
{
    m_unbuilt.ShowLibraryList(command);
}

// ---- Workbench settings ----

std::string CIhmTransferHost::GetUserFolder() const
{
    return g_AppSettings.userFolder.empty() ? IhmGetDefaultUserFolder() : g_AppSettings.userFolder;
}

bool CIhmTransferHost::IsModemMode() const
{
    return g_AppSettings.connectThroughModem;
}

bool CIhmTransferHost::HasStations() const
{
    // The remote-station book is the main frame's: none until it gives it.
    return m_unbuilt.HasStations();
}

const CBaseStation* CIhmTransferHost::FindStation(const std::string& name) const
{
    return m_unbuilt.FindStation(name);
}

bool CIhmTransferHost::StartsSimulationStopped() const
{
    return g_AppSettings.startPaused;
}

IIhmSimulationPacing* CIhmTransferHost::GetSimulationPacing()
{
    // The simulation clock window belongs to the program frame: no pacing until it gives it.
    return m_unbuilt.GetSimulationPacing();
}

IIhmTickTimer* CIhmTransferHost::GetTickTimer()
{
    // Null: the polling thread keeps the steady clock.
    return m_unbuilt.GetTickTimer();
}

void CIhmTransferHost::SimulationClockCommand(int command)
{
    m_unbuilt.SimulationClockCommand(command);
}

// ---- Dialogs ----

CIhmCompileDialogs* CIhmTransferHost::CompileDialogs()
{
    CIhmProjetDoc* project = m_project ? m_project() : nullptr;
    if (project == nullptr)
    {
        return nullptr;
    }
    if (m_compile == nullptr || m_compileProject != project)
    {
        m_compile = std::make_unique<CIhmCompileDialogs>(*project, g_DllCompiler);
        m_compileProject = project;
    }
    return m_compile.get();
}

bool CIhmTransferHost::RunCompileAnimation(int style)
{
    CIhmCompileDialogs* dialogs = CompileDialogs();
    return dialogs != nullptr ? dialogs->RunCompileAnimation(m_parent, style)
                              : m_unbuilt.RunCompileAnimation(style);
}

IDllCompileWaitSink* CIhmTransferHost::GetSlowCompileSink()
{
    CIhmCompileDialogs* dialogs = CompileDialogs();
    return dialogs != nullptr ? dialogs->GetSlowCompileSink() : m_unbuilt.GetSlowCompileSink();
}

void CIhmTransferHost::ShowCompilationResult(const SIhmCompileSummary& summary, bool force)
{
    if (CIhmCompileDialogs* dialogs = CompileDialogs())
    {
        dialogs->ShowCompilationResult(m_parent, summary, force, m_hideCompileResult);
    }
}

bool CIhmTransferHost::ShowLibraryDifferences(const std::vector<SIhmLibraryDifference>& list)
{
    return IhmShowLibraryDifferences(m_parent, list);
}

bool CIhmTransferHost::EditProjectColours(IIhmProjectColourTarget& document, bool ladder)
{
    CIhmDlgCouleurLien dialog(ladder, &document, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

void CIhmTransferHost::BuildCommModuleImage(const std::string& station,
                                            const std::string& recipientsKey,
                                            const std::string& maintenanceKey,
                                            std::array<u8, 29300>& image)
{
    // The communication module's image builder is not built yet: the image is left as it is.
    m_unbuilt.BuildCommModuleImage(station, recipientsKey, maintenanceKey, image);
}

void CIhmTransferHost::WriteCommReport(const std::string& station)
{
    // The module configuration report is not built yet: none is written.
    m_unbuilt.WriteCommReport(station);
}

// ---- Views and frames of a run: the main frame's ----
// Until the main frame gives its own, no refresh timer runs, no front-panel frame shows and
// the program frame hears nothing.

bool CIhmTransferHost::StartRefreshTimer(ERunView view)
{
    return m_unbuilt.StartRefreshTimer(view);
}

void CIhmTransferHost::StopRefreshTimer()
{
    m_unbuilt.StopRefreshTimer();
}

void CIhmTransferHost::ShowFrontPanelFrame(bool show)
{
    m_unbuilt.ShowFrontPanelFrame(show);
}

void CIhmTransferHost::DrawFrontPanel(const SFaceAvant& panel)
{
    m_unbuilt.DrawFrontPanel(panel);
}

void CIhmTransferHost::ClearFrontPanel()
{
    m_unbuilt.ClearFrontPanel();
}

bool CIhmTransferHost::FrontPanelNeedsFullRedraw() const
{
    return m_unbuilt.FrontPanelNeedsFullRedraw();
}

void CIhmTransferHost::MarkFunctionsInError()
{
    m_unbuilt.MarkFunctionsInError();
}

void CIhmTransferHost::NotifySimulationRunning()
{
    m_unbuilt.NotifySimulationRunning();
}

void CIhmTransferHost::ToggleProgramFrameBar(u32 barId)
{
    m_unbuilt.ToggleProgramFrameBar(barId);
}
