#pragma once

// The main frame's commands on the controller in the running workbench: the open project's
// write and compare, run, stop, erase, clock, diagnostics and connection settings over the
// loader, with their dialogs opened over the main window. The main frame routes them to
// Target().

#include "ihm/doc/CIhmWatchedModemLine.h"
#include "ihm/doc/CIhmLadderStatisticsBuilder.h"
#include "ihm/frame/logic/CIhmLinkCommandTarget.h"
#include "ihm/frame/logic/CIhmLinkCommands.h"
#include "ihm/frame/logic/CIhmProjectLinkContext.h"
#include "ihm/frame/logic/CIhmRemotePanelCommands.h"
#include "ihm/frame/logic/IIhmLinkCommandHost.h"
#include "ihm/frame/logic/IIhmRemotePanelHost.h"

#include <functional>

struct SListeMetiersCible;

class CBaseAnnuaireStation;
class CBaseGestObjet;
class CDevCatalogue;
class CIhmDocumentManager;
class CIhmMainFrame;
class IDocumentDialogs;
class IDocumentTransferHost;

class CIhmFrameLinkHost : public IIhmLinkCommandHost, public IIhmRemotePanelHost
{
public:
    /// Every reference must outlive the host; the dialogs open over `frame`.
    CIhmFrameLinkHost(CIhmMainFrame& frame, CIhmDocumentManager& documents,
                      const CBaseAnnuaireStation& stations, const CDevCatalogue& catalogue,
                      IDocumentTransferHost& transfer, IDocumentDialogs& dialogs);

    IIhmCommandTarget& Target() { return m_target; }
    /// The remote front panel's start and stop (32954, 32955).
    IIhmCommandTarget& RemotePanelTarget() { return m_remotePanel; }
    /// The application's opening of the front-panel document and closing of the project,
    /// which the remote front panel uses; they must outlive the host.
    void SetApplicationDocuments(std::function<CIhmProjetDoc*()> openFrontPanel,
                                 std::function<void()> closeProject)
    {
        m_openFrontPanel = std::move(openFrontPanel);
        m_closeProject = std::move(closeProject);
    }
    /// What reads the libraries the connected controller holds: the installed ones into the
    /// container, the controller's whole list into the record; false when the read failed.
    using LibraryReader = std::function<bool(CBaseGestObjet& installed, SListeMetiersCible& list)>;
    void SetLibraryReader(LibraryReader reader) { m_libraryReader = std::move(reader); }
    /// How the link commands let the controller settle (a run's state read after the order).
    void SetLinkWait(std::function<void(unsigned milliseconds)> wait)
    {
        m_context.SetWaiter(std::move(wait));
    }

    CIhmProjetDoc* GetActiveDocument() override;
    void RunClockDialog(int target, const CDevJ9& model, SHorlogeCible& clock) override;
    /// The dialog edits the workbench's link settings; on OK they are kept and the link opens
    /// the chosen port from then on. The connection pane shows them in any case.
    void RunConnectionSettings() override;
    /// The dialling box over the workbench's modem line; on a connection the main frame's
    /// modem state is connected.
    bool Dial() override;
    void HangUp() override;
    /// The modem line calls go through (not owned, must outlive the host); null for none, the
    /// workbench driving no modem.
    void SetModemLine(IIhmModemLine* line) { m_modemLine.SetLine(line); }
    void RunDiagnostics(bool module) override;
    /// The library dialog in its list form: the installed libraries the controller holds, with
    /// the controller's versions, then those it holds that the workbench lacks.
    void ShowControllerLibraries() override;
    bool IsMonitoredTargetRunning() const override;

    CIhmProjetDoc* OpenFrontPanelDocument() override;
    void CloseProject() override;
    void LoadAccelerators(uint32_t table) override;
    void RefreshMenus() override;
    void SetActivityAnimation(int state) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    const CDevCatalogue& GetCatalogue() const override { return m_catalogue; }

private:
    /// A state of the modem line: a dropped call ends the connection, and with it the
    /// monitoring run (back to edition) or the remote front panel it carried.
    void OnLineState(u32 state);

    CIhmMainFrame& m_frame;
    CIhmDocumentManager& m_documents;
    const CBaseAnnuaireStation& m_stations;
    const CDevCatalogue& m_catalogue;
    IDocumentTransferHost& m_transfer;
    IDocumentDialogs& m_dialogs;
    CIhmLadderStatisticsBuilder m_ladderStatistics{m_catalogue};
    CIhmProjectLinkContext m_context;
    CIhmLinkCommands m_link{m_context};
    CIhmLinkCommandTarget m_target{m_link, m_context, *this};
    CIhmRemotePanelCommands m_remotePanel{m_link, *this};
    std::function<CIhmProjetDoc*()> m_openFrontPanel;
    std::function<void()> m_closeProject;
    LibraryReader m_libraryReader;
    CIhmWatchedModemLine m_modemLine{[this](u32 state, int) { OnLineState(state); }};
};
