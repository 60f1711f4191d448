#pragma once

#include "app/core/IAppWorkbench.h"

class CIhmDocumentManager;
class CIhmFrameDocumentHost;
class CIhmMainFrame;
class CIhmRecentFileList;
class CIhmSimulationCommands;
class IIhmFileDialogs;

/// What the application's commands reach of the workbench: the main frame, its open project
/// with the projects imported beside it, the recent-file list, the new-project sheet and the
/// print configuration. The address-book dialogs and the print preview belong to dialogs and
/// views not reached from here yet: their entries answer as cancelled or absent.
/// The simulation commands (run, stop, pause, step, mains cut) go to the main frame's run
/// commands, the simulation bar's window buttons to the program frame's bars.
class CAppFrameWorkbench : public IAppWorkbench
{
public:
    /// Every reference must outlive the workbench.
    CAppFrameWorkbench(CIhmMainFrame& frame, CIhmDocumentManager& documents,
                       CIhmFrameDocumentHost& host, IIhmFileDialogs& files,
                       CIhmRecentFileList& recentFiles);

    bool HasDocumentManager() const override { return true; }
    bool HasMainWindow() const override { return true; }
    CIhmProjetDoc* GetActiveDocument() const override;
    bool HasOpenDocument() const override;
    bool SaveAllModified() override;
    void CloseAllDocuments() override;
    void ReturnToEdition() override;
    /// The menus' keys again (after the remote front panel's).
    void ReloadAccelerators() override;
    bool IsPrintPreviewActive() const override { return false; }
    void ClosePrintPreview() override {}
    /// Opens the project and puts it at the top of the recent files.
    CIhmProjetDoc* OpenPath(const std::string& path) override;
    CIhmProjetDoc* NewDocument(int language) override;
    /// The remote front panel's document, active.
    CIhmProjetDoc* NewFrontPanelDocument() override;
    /// The file opened beside the open project as an import document, active, its program
    /// frame alone shown where the file left it.
    void ImportPath(const std::string& path, int language) override;
    std::string AskOpenPath() override;
    std::string AskImportPath() override;
    std::string GetRecentFile(int index) const override;
    void RemoveRecentFile(int index) override;
    void SetActiveProjectDoc(CIhmProjetDoc* document) override;
    void SetDrawingBarLanguage(int language) override;
    /// The rungs of a ladder project's grid; 0 for another project.
    int GetLadderLineCount(const CIhmProjetDoc& document) const override;
    void RefreshProgramFrame(CIhmProjetDoc& document) override;
    /// The main frame's simulation commands (null: none); they must outlive their setting.
    void SetSimulationCommands(CIhmSimulationCommands* commands) { m_simulation = commands; }
    /// Run 1293, 32926, 32982 (values reset) and 33122, stop 1294, 32927, 32986, pause 1295,
    /// 32983, one step 1296, mains cut and restore 1298, 32987, 32988 on the active project's
    /// simulation; false outside simulation.
    bool RunMainFrameSimulationCommand(u32 commandId) override;
    /// The program frame's clock (59628), analogue-input (59627) and function-list (59636)
    /// bars shown or hidden through the document; false for another bar.
    bool ToggleSimulationBar(CIhmProjetDoc& document, u32 barId) override;
    /// The new-project wizard over the catalogue the workbench loaded; false without one.
    bool RunNewProjectSheet(SAppProjectChoice& choice, const CDevJ9* current, int language,
                            int mode) override;
    bool RunRecipientDialog(CBaseAnnuaireDestinataire&,
                            std::vector<std::pair<CBaseDestinataire, CBaseDestinataire>>&) override
    {
        return false;
    }
    bool RunStationDialog(CBaseAnnuaireStation&) override { return false; }
    /// The print configuration dialog over the main window, for the active project (its
    /// communication module and locked macros decide what it offers).
    void RunPrintConfiguration(CIhmPrintInfo& info, unsigned dialogId) override;
    std::string AskRecipientProjectPath() override;

private:
    CIhmMainFrame& m_frame;
    CIhmDocumentManager& m_documents;
    CIhmFrameDocumentHost& m_host;
    IIhmFileDialogs& m_files;
    CIhmRecentFileList& m_recentFiles;
    CIhmSimulationCommands* m_simulation = nullptr;
};
