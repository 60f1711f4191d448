#pragma once

// The main frame's commands on the controller in the running workbench: the open project's
// write and compare, run, stop, erase, clock, diagnostics and connection settings over the
// loader, with their dialogs opened over the main window. The main frame routes them to
// Target().

#include "ihm/doc/CIhmAbsentModemLine.h"
#include "ihm/doc/CIhmLadderStatisticsBuilder.h"
#include "ihm/frame/logic/CIhmLinkCommandTarget.h"
#include "ihm/frame/logic/CIhmLinkCommands.h"
#include "ihm/frame/logic/CIhmProjectLinkContext.h"
#include "ihm/frame/logic/CIhmRemotePanelCommands.h"
#include "ihm/frame/logic/IIhmLinkCommandHost.h"
#include "ihm/frame/logic/IIhmRemotePanelHost.h"

#include <functional>

class CBaseAnnuaireStation;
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
    void RunDiagnostics(bool module) override;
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
    CIhmAbsentModemLine m_modemLine;
};
