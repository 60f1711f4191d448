#include "ihm/frame/logic/CIhmRemotePanelCommands.h"

#include "dev/CDevJ9.h"
#include "dev/DevFindConnectedController.h"
#include "ihm/doc/CIhmLoaderIdentity.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/frame/logic/CIhmLinkCommands.h"
#include "ihm/frame/logic/IIhmRemotePanelHost.h"

namespace
{

constexpr uint32_t kModeEdition = 3;
/// The activity animation's still frame.
constexpr int kAnimationStill = 43;

} // namespace

CIhmRemotePanelCommands::~CIhmRemotePanelCommands()
{
    if (m_sessionOpen)
    {
        m_link.EndLinkSession(CIhmLinkCommands::kReasonFrontPanel);
    }
}

bool CIhmRemotePanelCommands::OnCommand(uint32_t commandId)
{
    switch (commandId)
    {
    case kStart:
        Start();
        return true;
    case kStop:
        Stop();
        return true;
    default:
        return false;
    }
}

std::optional<SCommandUi> CIhmRemotePanelCommands::OnUpdateCommand(uint32_t commandId,
                                                                   const SFrameSituation& situation)
{
    SCommandUi ui;
    switch (commandId)
    {
    case kStart:
        // A remote front panel already open is ended first, by its own stop.
        ui.enabled = !situation.hasDocument ||
                     (situation.mode == kModeEdition && !situation.frontPanelDocument);
        return ui;
    case kStop:
        ui.enabled = situation.hasDocument && situation.frontPanelDocument;
        return ui;
    default:
        return std::nullopt;
    }
}

void CIhmRemotePanelCommands::Start()
{
    CIhmProjetDoc* document = m_host.OpenFrontPanelDocument();
    if (document == nullptr)
    {
        // The user kept the open project.
        return;
    }
    m_host.BeginWaitCursor();
    m_sessionOpen = m_link.BeginLinkSession(CIhmLinkCommands::kController, true,
                                            CIhmLinkCommands::kReasonFrontPanel);
    bool running = false;
    if (m_sessionOpen)
    {
        // Only the keys that open, create and help are left while the panel runs.
        m_host.LoadAccelerators(kPanelAccelerators);
        m_host.RefreshMenus();
        CIhmLoaderIdentityReader identity;
        const CDevJ9* controller = DevFindConnectedController(m_host.GetCatalogue(), identity);
        running = controller != nullptr && document->StartRemotePanelRun(*controller);
    }
    m_host.EndWaitCursor();
    if (!running)
    {
        // What failed told the user why.
        Stop();
    }
}

void CIhmRemotePanelCommands::Stop()
{
    if (CIhmProjetDoc* document = m_host.GetActiveDocument();
        document != nullptr && document->IsFrontPanelDocument())
    {
        document->StopRemotePanelRun();
    }
    m_host.SetActivityAnimation(kAnimationStill);
    m_host.CloseProject();
    if (m_sessionOpen)
    {
        // The module that the link went through runs again, then the session closes.
        m_link.FinishOperation(CIhmLinkCommands::kModuleRun, false);
        m_link.EndLinkSession(CIhmLinkCommands::kReasonFrontPanel);
        m_sessionOpen = false;
    }
}
