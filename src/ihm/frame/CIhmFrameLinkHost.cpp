/*
 * Carries out, over the main window, what the link and remote panel commands ask of the workbench.
 * The open project is looked up afresh on each request, so it can change or be absent between two
 * commands. The modem state is kept in the main frame: Dial sets it, OnLineState clears it when
 * the line reports a drop and then ends the run the call carried. The project opener, the closer
 * and the library reader are given after construction, so the methods that use them test for an
 * empty function first.
 */
#include "ihm/frame/CIhmFrameLinkHost.h"

#include "app/IhmMessages.h"
#include "app/SAppSettings.h"
#include "base/CBaseGestObjet.h"
#include "dev/CDevJ9.h"
#include "dll/CDllMetier.h"
#include "ihm/commmodule/CBaseAnnuaireStation.h"
#include "ihm/dialogs/CIhmDiagnostiqueSheet.h"
#include "ihm/dialogs/CIhmDlgChoixMetier.h"
#include "ihm/dialogs/CIhmDlgComConfig.h"
#include "ihm/dialogs/CIhmDlgReglageHorloge.h"
#include "ihm/dialogs/CIhmDlgSplashModem.h"
#include "ihm/doc/CIhmLoaderClockWriter.h"
#include "ihm/doc/CIhmLoaderLinkTester.h"
#include "ihm/doc/CIhmMonitorThread.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/frame/CIhmMainFrame.h"
#include "ihm/frame/logic/CIhmDocumentManager.h"
#include "shared/SListeMetiers.h"

#include <QApplication>
#include <QDialog>

#include <memory>

namespace
{

constexpr unsigned kTextStationNotInBook = 37586;
/// The mode switch to edition; the still frame of the activity animation.
constexpr uint32_t kCommandEdition = 32811;
constexpr int kAnimationStill = 43;
constexpr unsigned kTitleControllerLibraries = 36203;
constexpr unsigned kTextControllerLibraries = 36202;

} // namespace

// The context gets a function that asks the document manager, not a document pointer, so a link
// command works on the project open at the time it runs. The callbacks given to SetModemLine read
// the frame's modem state and come back to Dial, which is why the frame and this host must stay
// alive as long as the context.
CIhmFrameLinkHost::CIhmFrameLinkHost(CIhmMainFrame& frame, CIhmDocumentManager& documents,
                                     const CBaseAnnuaireStation& stations,
                                     const CDevCatalogue& catalogue,
                                     IDocumentTransferHost& transfer, IDocumentDialogs& dialogs)
    : m_frame(frame), m_documents(documents), m_stations(stations), m_catalogue(catalogue),
      m_transfer(transfer), m_dialogs(dialogs),
      m_context([&documents] { return documents.GetDocument(); })
{
    // A link in modem mode dials first when no call is up.
    m_context.SetModemLine([&frame] { return frame.IsModemConnected(); }, [this] { return Dial(); });
}

CIhmProjetDoc* CIhmFrameLinkHost::GetActiveDocument()
{
    return m_documents.GetDocument();
}

// The dialog is filled from the caller's clock and keeps its own date format when no project is
// open.
void CIhmFrameLinkHost::RunClockDialog(int target, const CDevJ9& model, SHorlogeCible& clock)
{
    CIhmLoaderClockWriter writer(target, [&model] { return &model.GetModel(); });
    CIhmDlgReglageHorloge dialog(target, writer, &m_frame);
    dialog.Fill(clock);
    if (const CIhmProjetDoc* document = GetActiveDocument())
        dialog.SetDateFormat(document->GetDateFormat());
    dialog.exec();
}

// The dialog works on a copy of the settings, so a cancel leaves the application's values as they
// were.
void CIhmFrameLinkHost::RunConnectionSettings()
{
    // The tester sends its module run command through the same link object as the other link
    // commands.
    CIhmLoaderLinkTester tester(
        [this] { m_link.SendCommModuleCommand(CIhmLinkCommands::kModuleRun, false); });
    CIhmDlgComConfig dialog(m_modemLine, tester, &m_frame);
    SIhmComConfig values;
    values.modem = g_AppSettings.connectThroughModem;
    values.modemName = g_AppSettings.modemName;
    values.portName = g_AppSettings.portName;
    values.stationName = g_AppSettings.stationName;
    dialog.SetValues(values);
    dialog.SetModemConfiguration(g_AppSettings.portConfiguration);
    dialog.SetStationBook(&m_stations);
    if (dialog.exec() == QDialog::Accepted)
    {
        const SIhmComConfig& chosen = dialog.GetValues();
        g_AppSettings.connectThroughModem = chosen.modem;
        g_AppSettings.modemName = chosen.modemName;
        g_AppSettings.portName = chosen.portName;
        g_AppSettings.stationName = chosen.stationName;
        // The port is swapped only after an accepted dialog; storing the name in the settings
        // would not by itself tell the tester about it.
        tester.SwapPort(chosen.portName);
    }
    m_frame.UpdateConnectionPane();
}

// Looks up the configured station by exact name and takes the first match, so a later duplicate is
// never dialled. Without a match an error box names the station and the result is false. The
// connected state is set only when the dialling box ends accepted.
bool CIhmFrameLinkHost::Dial()
{
    const CBaseStation* station = nullptr;
    for (int i = 0; i < m_stations.GetCount() && station == nullptr; ++i)
        if (m_stations.GetAt(i).name == g_AppSettings.stationName)
            station = &m_stations.GetAt(i);
    bool connected = false;
    if (station == nullptr)
    {
        IhmMessageBoxFormat(kTextStationNotInBook, g_AppSettings.stationName.c_str(),
                            MB_ICONERROR);
    }
    else
    {
        CIhmDlgSplashModem dialling(m_modemLine, station->address, g_AppSettings.modemName,
                                    g_AppSettings.portConfiguration, &m_frame);
        connected = dialling.exec() == QDialog::Accepted;
        if (connected)
            m_frame.SetModemConnected(true);
    }
    // Reached on success, failure and unknown station alike, so the pane is refreshed after each
    // attempt.
    m_frame.UpdateConnectionPane();
    return connected;
}

// The frame's connected state is not touched here; OnLineState clears it once the line reports the
// disconnection.
void CIhmFrameLinkHost::HangUp()
{
    m_modemLine.HangUp();
}

void CIhmFrameLinkHost::OnLineState(u32 state)
{
    // A failed call reports its drop too, while the dialling box still runs: nothing was
    // connected then.
    if (state == IIhmModemLine::kStateDisconnected && m_frame.IsModemConnected())
    {
        // Cleared before anything is stopped, so a second disconnected report arriving meanwhile
        // fails the test above and does not end the run twice.
        m_frame.SetModemConnected(false);
        // The front-panel document is tested first because it is stopped by its own command, not
        // by a mode switch. A project that is not monitoring, such as one in simulation, keeps its
        // mode when the line drops.
        CIhmProjetDoc* document = GetActiveDocument();
        if (document != nullptr && document->IsFrontPanelDocument())
            m_remotePanel.OnCommand(CIhmRemotePanelCommands::kStop);
        else if (document != nullptr && document->GetMode() == CIhmProjetDoc::kModeMonitoring)
            m_frame.SwitchMode(kCommandEdition);
        m_frame.SetActivityAnimation(kAnimationStill);
    }
    // Outside the test, so the pane follows every reported state and not just a drop.
    m_frame.UpdateConnectionPane();
}

void CIhmFrameLinkHost::RunDiagnostics(bool module)
{
    CIhmDiagnostiqueSheet sheet(m_catalogue, m_transfer, m_dialogs, &m_ladderStatistics, &m_frame);
    sheet.SetModuleOnly(module);
    sheet.DoModal();
}

// Gives up without opening a dialog when no reader is set or the read fails.
void CIhmFrameLinkHost::ShowControllerLibraries()
{
    CBaseGestObjet held(false);
    auto list = std::make_unique<SListeMetiersCible>();
    if (!m_libraryReader || !m_libraryReader(held, *list))
        return;
    std::vector<CDllMetier*> installed;
    // The cast is unchecked: the reader must put nothing but CDllMetier objects into the
    // container. The pointers are copied in container order, while the container and the list,
    // declared before the dialog, outlive it.
    for (POSITION at = held.GetHeadPosition(); at != nullptr;)
        installed.push_back(static_cast<CDllMetier*>(held.GetNext(at)));
    CIhmDlgChoixMetier dialog(&m_frame);
    dialog.SetTitle(IhmLoadString(kTitleControllerLibraries));
    dialog.SetInstruction(IhmLoadString(kTextControllerLibraries));
    dialog.SetLibraries(CIhmLibraryChoiceLogic::Entries(installed));
    dialog.SetControllerList(list.get());
    dialog.SetBinariesColumn(false);
    dialog.SetCheckBoxes(false);
    dialog.exec();
}

// False without an open project, and for any state of the monitor thread other than running.
bool CIhmFrameLinkHost::IsMonitoredTargetRunning() const
{
    CIhmProjetDoc* document = m_documents.GetDocument();
    return document != nullptr &&
           document->GetMonitorThread().GetRunState() == CIhmMonitorThread::kRunning;
}

// Null when the application gave no opener, so the caller must be ready for no document.
CIhmProjetDoc* CIhmFrameLinkHost::OpenFrontPanelDocument()
{
    return m_openFrontPanel ? m_openFrontPanel() : nullptr;
}

void CIhmFrameLinkHost::CloseProject()
{
    if (m_closeProject)
        m_closeProject();
}

void CIhmFrameLinkHost::LoadAccelerators(uint32_t table)
{
    m_frame.LoadAccelerators(table);
}

void CIhmFrameLinkHost::RefreshMenus()
{
    m_frame.RebuildMenuBar();
}

void CIhmFrameLinkHost::SetActivityAnimation(int state)
{
    m_frame.SetActivityAnimation(state);
}

// Qt stacks override cursors, so each call needs one matching EndWaitCursor. With two nested
// waits, the first end still leaves the wait cursor shown.
void CIhmFrameLinkHost::BeginWaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CIhmFrameLinkHost::EndWaitCursor()
{
    QApplication::restoreOverrideCursor();
}
