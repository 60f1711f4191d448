/*
 * Builds the objects behind the main window in dependency order and hands them to the frame as raw
 * pointers and callbacks. Commands go from the frame to CAppFrameCommands, then CAppCommands, then
 * the workbench, which acts on the document manager. The run host, the controller program host and
 * the link host share that manager and the same dialogs. The destructor detaches the frame from
 * these objects before the members are destroyed, so the frame must still exist then.
 */
#include "app/gui/CAppFrameServices.h"

#include "app/CAppLanguage.h"
#include "app/CBaseRessources.h"
#include "app/IhmSimulationSettings.h"
#include "app/SAppSettings.h"
#include "app/core/CAppCommands.h"
#include "app/gui/CAppFrameCommands.h"
#include "app/gui/CAppFrameWorkbench.h"
#include "dll/CDllGestMetier.h"
#include "ihm/dialogs/CIhmQtDocumentDialogs.h"
#include "ihm/doc/CIhmLoaderIdentity.h"
#include "ihm/frame/CIhmDocTemplate.h"
#include "ihm/frame/CIhmFrameBars.h"
#include "ihm/frame/CIhmFrameControllerHost.h"
#include "ihm/frame/CIhmFrameDocumentHost.h"
#include "ihm/frame/CIhmFrameLinkHost.h"
#include "ihm/frame/CIhmFrameRunHost.h"
#include "ihm/frame/CIhmMainFrame.h"
#include "ihm/frame/CIhmQtFileDialogs.h"
#include "ihm/frame/logic/CIhmDocumentManager.h"
#include "ihm/frame/logic/CIhmRecentFileList.h"
#include "platform/UserProfile.h"

#include <filesystem>
#include <system_error>

CAppFrameServices::CAppFrameServices(CIhmMainFrame& frame, const CDevCatalogue& catalogue,
                                     CBaseAnnuaireStation& stations,
                                     CBaseAnnuaireDestinataire& recipients,
                                     std::function<void()> about, std::function<void()> preferences)
    : m_frame(frame)
{
    m_bars = std::make_unique<CIhmFrameBars>(frame);
    m_profile =
        std::make_unique<UserProfile>(g_Ressources.GetCompanyName(), g_Ressources.GetProductName(),
                                      CAppLanguage::kProfileVersion);
    // The list keeps working on the profile, so the profile is created first and declared before
    // it, which makes it outlive the list.
    m_recentFiles = std::make_unique<CIhmRecentFileList>(*m_profile);
    m_recentFiles->Load();

    m_host = std::make_unique<CIhmFrameDocumentHost>(frame);
    m_host->catalogue = &catalogue;
    m_host->extensionLibraries = &g_GestMetier;
    m_host->uiLanguageIndex = static_cast<u32>(g_AppLanguage.GetUiLanguage());
    // The host's array sizes drive both loops, so the settings must hold at least as many colours
    // and print templates. The values are assigned here once; a later change of the settings does
    // not reach the host through this code.
    for (std::size_t i = 0; i < m_host->defaultColours.size(); ++i)
        m_host->defaultColours[i] = g_AppSettings.colours[i];
    for (std::size_t i = 0; i < m_host->defaultTemplates.size(); ++i)
        m_host->defaultTemplates[i] = g_AppSettings.printTemplates[i];

    // The lambda holds the plain pointer, which stays valid because m_host keeps the same object
    // until destruction.
    CIhmFrameDocumentHost* host = m_host.get();
    m_bars->SetDocumentSource([host] { return host->GetActiveDocument(); });

    m_dialogs = std::make_unique<CIhmQtDocumentDialogs>(&frame);
    m_files = std::make_unique<CIhmQtFileDialogs>(&frame);
    // The concrete run host is needed below, but m_transfer owns it through its base type. The
    // pointer and reference are therefore taken before the move, and both keep pointing at the
    // same object afterwards.
    auto runHost = std::make_unique<CIhmFrameRunHost>(&frame);
    m_runHost = runHost.get();
    CIhmFrameRunHost& run = *runHost;
    m_transfer = std::move(runHost);
    auto views = std::make_unique<CIhmDocTemplate>(&frame);
    views->SetRunHost(&run);
    m_views = std::move(views);
    // The host is passed twice because it fills two separate parameters of the manager.
    m_documents = std::make_unique<CIhmDocumentManager>(*m_views, *m_host, *m_host, *m_dialogs,
                                                        *m_transfer, *m_files);
    // The runs are the open project's, whichever frame the user works in.
    m_transfer->SetProjectSource([this] { return m_documents->GetProject(); });
    // When the frame reports a document as activated, the manager follows, so the active document
    // is tracked in one place.
    frame.SetFrameActivation([this](const CIhmProjetDoc* document)
                             { m_documents->Activate(document); });
    m_workbench = std::make_unique<CAppFrameWorkbench>(frame, *m_documents, *m_host, *m_files,
                                                       *m_recentFiles);
    m_workbench->SetSimulationCommands(&run.Commands());
    frame.SetSimulationRateTarget(&run);
    m_commands = std::make_unique<CAppCommands>(*m_workbench, stations, recipients);
    // Quit closes the window rather than ending the process, so it takes the same path as the user
    // closing the window.
    m_frameCommands = std::make_unique<CAppFrameCommands>(
        *m_commands, std::move(about), std::move(preferences), [&frame] { frame.close(); });
    m_frameCommands->SetFrameBars([&run](uint32_t bar) { return run.IsProgramFrameBarShown(bar); },
                                  [&run](uint32_t bar) { run.ToggleProgramFrameBar(bar); });
    IhmSetActiveDocumentSource(m_documents.get());
    frame.SetApplication(m_frameCommands.get());
    frame.SetRecentFiles(m_recentFiles.get());
    m_controllerProgram = std::make_unique<CIhmFrameControllerHost>(
        &frame, catalogue, *m_documents, *m_host, *m_transfer, *m_dialogs);
    frame.SetControllerProgramCommands(&m_controllerProgram->Target());
    // Both link users wait through the run host. The copied lambda refers to the host itself,
    // which m_transfer owns, so it does not depend on this constructor's locals.
    const auto linkWait = [&run](unsigned milliseconds) { run.WaitOnLink(milliseconds); };
    m_controllerProgram->SetLinkWait(linkWait);
    m_controllerLink = std::make_unique<CIhmFrameLinkHost>(frame, *m_documents, stations, catalogue,
                                                           *m_transfer, *m_dialogs);
    m_controllerLink->SetLinkWait(linkWait);
    frame.SetControllerLinkCommands(&m_controllerLink->Target());
    m_controllerLink->SetApplicationDocuments([this]
                                              { return m_commands->OpenFrontPanelDocument(); },
                                              [this] { m_commands->CloseProject(); });
    m_controllerLink->SetLibraryReader(
        [&catalogue](CBaseGestObjet& installed, SListeMetiersCible& list)
        {
            // A fresh identity reader is made for each call and lives until the read returns.
            CIhmLoaderIdentityReader identity;
            return CAppCommands::ReadControllerLibraries(installed, list, catalogue, identity);
        });
    frame.SetRemotePanelCommands(&m_controllerLink->RemotePanelTarget());
    // Comes last, so the menus are built with the application commands, recent files and
    // controller targets already in place.
    frame.RebuildMenuBar();
}

// Command targets and the recent files are detached first, so the frame cannot call them while
// projects close. The activation callback and the active document source stay set until CloseAll
// returns, because closing may still need them; the frame's active project is cleared at the end.
// Members are then destroyed in reverse order of declaration, the link host first.
CAppFrameServices::~CAppFrameServices()
{
    m_frame.SetApplication(nullptr);
    m_frame.SetControllerProgramCommands(nullptr);
    m_frame.SetControllerLinkCommands(nullptr);
    m_frame.SetRemotePanelCommands(nullptr);
    m_frame.SetSimulationRateTarget(nullptr);
    m_frame.SetRecentFiles(nullptr);
    m_documents->CloseAll();
    m_frame.SetFrameActivation(nullptr);
    IhmSetActiveDocumentSource(nullptr);
    m_frame.SetActiveProject(nullptr);
}

void CAppFrameServices::OpenStartupProject(const std::string& path)
{
    if (path.empty())
        return;
    // The error code overload reports failure without throwing, and the path is then opened as
    // given. From /home/work, demo.prj becomes /home/work/demo.prj.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    m_commands->OpenDocumentFile(error ? path : absolute.string());
}
