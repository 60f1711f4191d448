#pragma once

// What the application's commands reach above the project document: the document manager
// with its templates and recent-file list, the main frame and its bars, and the dialogs the
// commands open. The main window gives it; tests give fakes.

#include "base/BaseTypes.h"
#include "ihm/commmodule/CBaseDestinataire.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CBaseAnnuaireDestinataire;
class CBaseAnnuaireStation;
class CDevJ9;
class CIhmPrintInfo;
class CIhmProjetDoc;

/// What the new-project sheet gives back on OK.
struct SAppProjectChoice
{
    int language = 0;                   ///< 1 ladder, 2 FBD
    std::unique_ptr<CDevJ9> controller; ///< a copy with its extensions; null when none chosen
    bool withExtensions = true;
};

class IAppWorkbench
{
public:
    virtual ~IAppWorkbench() = default;

    // ---- Document manager and templates ----

    virtual bool HasDocumentManager() const = 0;
    virtual bool HasMainWindow() const = 0;
    /// The active project document; null when none.
    virtual CIhmProjetDoc* GetActiveDocument() const = 0;
    /// True while any document is open.
    virtual bool HasOpenDocument() const = 0;
    /// The save prompt for every modified document; true when the documents may be closed.
    virtual bool SaveAllModified() = 0;
    virtual void CloseAllDocuments() = 0;
    /// The main window's command 32811: the open project back to edition.
    virtual void ReturnToEdition() = 0;
    /// The main window's accelerators destroyed and loaded again.
    virtual void ReloadAccelerators() = 0;
    /// The main window's active view is a print preview; command 0xE300 closes it.
    virtual bool IsPrintPreviewActive() const = 0;
    virtual void ClosePrintPreview() = 0;
    /// The standard opening of a path; null when it failed (it told the user why).
    virtual CIhmProjetDoc* OpenPath(const std::string& path) = 0;
    /// A new document, without path and visible, of the FBD (2) or ladder (1) template; null
    /// without that template.
    virtual CIhmProjetDoc* NewDocument(int language) = 0;
    /// A new document of the front-panel template (the remote front panel).
    virtual CIhmProjetDoc* NewFrontPanelDocument() = 0;
    /// Opens the file for import through the FBD template (language 2) or the ladder one,
    /// hidden, with the program view's frame at its saved placement.
    virtual void ImportPath(const std::string& path, int language) = 0;
    /// The document manager's file dialog to open a project; empty when cancelled.
    virtual std::string AskOpenPath() = 0;
    /// The import file dialog (title 61440, the file must exist); empty when cancelled.
    virtual std::string AskImportPath() = 0;
    /// Entry `index` of the recent-file list; empty when there is none.
    virtual std::string GetRecentFile(int index) const = 0;
    virtual void RemoveRecentFile(int index) = 0;

    // ---- Main frame ----

    virtual void SetActiveProjectDoc(CIhmProjetDoc* document) = 0;
    /// The drawing bar set to the program language.
    virtual void SetDrawingBarLanguage(int language) = 0;
    /// The lines the ladder program of the document has now.
    virtual int GetLadderLineCount(const CIhmProjetDoc& document) const = 0;
    /// The document's program view frame refreshed after a controller change.
    virtual void RefreshProgramFrame(CIhmProjetDoc& document) = 0;
    /// The main frame's own handling of simulation bar command 1295 (pause) or 1298 (mains
    /// cut); true when it handled it.
    virtual bool RunMainFrameSimulationCommand(u32 commandId) = 0;
    /// The document's program frame shows or hides one of its simulation bars: 59628 the
    /// simulation clock, 59627 the analogue inputs (their window refreshed for the document
    /// first), 59636 the function-block list (refilled with the frame's functions first); true
    /// when it handled it.
    virtual bool ToggleSimulationBar(CIhmProjetDoc& document, u32 barId) = 0;

    // ---- Dialogs ----

    /// The new-project sheet (mode 0 a new project, else a controller change) on the active
    /// document's controller and language; true on OK, the choice then filled.
    virtual bool RunNewProjectSheet(SAppProjectChoice& choice, const CDevJ9* current, int language,
                                    int mode) = 0;
    /// The recipient dialog on a working copy of a book and of its list of changes (pairs:
    /// before, after); true on OK.
    virtual bool
    RunRecipientDialog(CBaseAnnuaireDestinataire& book,
                       std::vector<std::pair<CBaseDestinataire, CBaseDestinataire>>& changes) = 0;
    /// The station dialog on a working copy of the station book; true on OK.
    virtual bool RunStationDialog(CBaseAnnuaireStation& book) = 0;
    /// The print configuration dialog (2041 for a ladder program, 290 otherwise) filled from
    /// the print settings, modal.
    virtual void RunPrintConfiguration(CIhmPrintInfo& info, unsigned dialogId) = 0;
    /// The file dialog of a project whose recipients are taken (title 61440, the FBD
    /// template's filter, then 61442 and "*.*"); empty when cancelled.
    virtual std::string AskRecipientProjectPath() = 0;
};
