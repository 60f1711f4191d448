#pragma once

#include <functional>
#include <memory>
#include <string>

class CAppCommands;
class CAppFrameCommands;
class CAppFrameWorkbench;
class CBaseAnnuaireDestinataire;
class CBaseAnnuaireStation;
class CDevCatalogue;
class CIhmDocumentManager;
class CIhmFrameBars;
class CIhmFrameControllerHost;
class CIhmFrameDocumentHost;
class CIhmFrameLinkHost;
class CIhmFrameRunHost;
class CIhmTransferHost;
class CIhmMainFrame;
class CIhmQtFileDialogs;
class CIhmRecentFileList;
class CIhmQtDocumentDialogs;
class IIhmProgramViewFactory;
class UserProfile;

/// What the main window works with, made once the window exists: the document host, the
/// dialogs, the file choices, the one open project, the recent files and the application's
/// commands, all wired to the frame. They go before the window does.
class CAppFrameServices
{
public:
    /// The references must outlive the services; `about` shows the About box, `preferences`
    /// runs the preferences.
    CAppFrameServices(CIhmMainFrame& frame, const CDevCatalogue& catalogue,
                      CBaseAnnuaireStation& stations, CBaseAnnuaireDestinataire& recipients,
                      std::function<void()> about, std::function<void()> preferences);
    ~CAppFrameServices();

    /// The project named on the command line, opened as Open does (a relative name is taken
    /// in the current folder).
    void OpenStartupProject(const std::string& path);
    /// The run side of the open project: its refresh, its polling threads' time base.
    CIhmFrameRunHost& GetRunHost() const { return *m_runHost; }
    /// The controller link side: its commands, and the modem line they call through.
    CIhmFrameLinkHost& GetControllerLink() const { return *m_controllerLink; }

private:
    CIhmMainFrame& m_frame;
    std::unique_ptr<CIhmFrameBars> m_bars;
    std::unique_ptr<UserProfile> m_profile;
    std::unique_ptr<CIhmRecentFileList> m_recentFiles;
    std::unique_ptr<CIhmFrameDocumentHost> m_host;
    std::unique_ptr<CIhmQtDocumentDialogs> m_dialogs;
    std::unique_ptr<CIhmQtFileDialogs> m_files;
    std::unique_ptr<CIhmTransferHost> m_transfer;
    CIhmFrameRunHost* m_runHost = nullptr; ///< m_transfer
    std::unique_ptr<IIhmProgramViewFactory> m_views;
    std::unique_ptr<CIhmDocumentManager> m_documents;
    std::unique_ptr<CAppFrameWorkbench> m_workbench;
    std::unique_ptr<CAppCommands> m_commands;
    std::unique_ptr<CAppFrameCommands> m_frameCommands;
    std::unique_ptr<CIhmFrameControllerHost> m_controllerProgram;
    std::unique_ptr<CIhmFrameLinkHost> m_controllerLink;
};
