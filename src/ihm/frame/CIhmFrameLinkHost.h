#pragma once

// The main frame's commands on the controller in the running workbench: the open project's
// write and compare, run, stop, erase, clock and connection settings over the loader, with the
// clock and connection dialogs opened over the main window. The main frame routes them to
// Target().

#include "ihm/doc/CIhmAbsentModemLine.h"
#include "ihm/frame/logic/CIhmLinkCommandTarget.h"
#include "ihm/frame/logic/CIhmLinkCommands.h"
#include "ihm/frame/logic/CIhmProjectLinkContext.h"
#include "ihm/frame/logic/IIhmLinkCommandHost.h"

class CBaseAnnuaireStation;
class CIhmDocumentManager;
class CIhmMainFrame;

class CIhmFrameLinkHost : public IIhmLinkCommandHost
{
public:
    /// Every reference must outlive the host; the dialogs open over `frame`.
    CIhmFrameLinkHost(CIhmMainFrame& frame, CIhmDocumentManager& documents,
                      const CBaseAnnuaireStation& stations);

    IIhmCommandTarget& Target() { return m_target; }

    CIhmProjetDoc* GetActiveDocument() override;
    void RunClockDialog(int target, const CDevJ9& model, SHorlogeCible& clock) override;
    /// The dialog edits the workbench's link settings; on OK they are kept and the link opens
    /// the chosen port from then on. The connection pane shows them in any case.
    void RunConnectionSettings() override;
    bool IsMonitoredTargetRunning() const override;

private:
    CIhmMainFrame& m_frame;
    CIhmDocumentManager& m_documents;
    const CBaseAnnuaireStation& m_stations;
    CIhmProjectLinkContext m_context;
    CIhmLinkCommands m_link{m_context};
    CIhmLinkCommandTarget m_target{m_link, m_context, *this};
    CIhmAbsentModemLine m_modemLine;
};
