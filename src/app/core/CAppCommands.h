#pragma once

#include "base/BaseTypes.h"

#include <string>

class CBaseAnnuaireDestinataire;
class CBaseAnnuaireStation;
class CBaseGestObjet;
class CDevCatalogue;
class CIhmProjetDoc;
class IAppWorkbench;
class IDevIdentityReader;
struct SAppProjectChoice;
struct SListeMetiersCible;

/// The application's own commands, which belong to no document: New, Open, the recent files,
/// Import, the program's recipient book, the new-project sheet and the controller change, and
/// the libraries read from the connected controller. They keep the rule that one project is
/// open at a time: every path that opens or creates a document closes the open one first and
/// gives up when the user keeps it.
class CAppCommands
{
public:
    /// The first and last recent-file commands.
    static constexpr u32 kFirstRecentFile = 57616;
    static constexpr u32 kLastRecentFile = 57631;

    /// The application's station and recipient books live as long as the commands.
    CAppCommands(IAppWorkbench& workbench, CBaseAnnuaireStation& stations,
                 CBaseAnnuaireDestinataire& recipients)
        : m_workbench(workbench), m_stations(stations), m_recipients(recipients)
    {
    }

    /// Closes the open project when the user agrees; true when no document remains open.
    bool CloseProject();
    /// Command 57600.
    void OnFileNew();
    /// Command 57601.
    void OnFileOpen();
    /// Commands 57616 to 57631: a recent file, removed from the list when it does not open.
    void OnOpenRecentFile(u32 commandId);
    /// Command 32898: a project opened for import, refused (37235) when its program language
    /// is not the open program's.
    void OnFileImport();
    /// Command 33118: the open program's recipient book, edited as one undoable action.
    void OnProgramRecipientDirectory();
    /// Command 33120: the application's recipient book, replaced by the dialog's copy on OK.
    void OnGeneralRecipientDirectory();
    /// Command 33123: the application's station book, replaced by the dialog's copy on OK.
    void OnStationDirectory();
    /// Command 57606: the print configuration of the open program.
    void OnFilePrintSetup();
    /// The simulation bar's buttons 2063, 1295, 1298, 2064 and 2065, only with an active
    /// document: pause and mains cut go to the main frame when it is the main window, the
    /// other three show or hide a bar of the document's frame. The handler's result; false for
    /// any other id.
    bool OnSimulationBarCommand(u32 commandId);
    /// The main frame's commands on the simulated controller (run, stop, pause, one step,
    /// mains cut and restore), when the main window is there; the handler's result, false
    /// outside simulation.
    bool OnSimulationCommand(u32 commandId);
    /// The active project document; null without one.
    CIhmProjetDoc* GetActiveDocument() const;
    /// Adds to the book the recipients of a project's book that it does not hold; false when
    /// the file dialog is cancelled.
    bool ImportRecipientsFromProject(CBaseAnnuaireDestinataire& book);

    CIhmProjetDoc* OpenDocumentFile(const std::string& path);
    CIhmProjetDoc* OpenFrontPanelDocument();
    CIhmProjetDoc* NewFbdDocument();
    CIhmProjetDoc* NewLadderDocument();
    /// The new-project sheet (mode 0) or the controller change; the sheet's result.
    bool RunNewProjectSheet(int mode);

    /// The libraries of the connected controller that the workbench has installed, into
    /// `target` (emptied first); false when the controller or its list cannot be read. The
    /// controller's count is bounded by the record it is read into.
    static bool ReadControllerLibraries(CBaseGestObjet& target, SListeMetiersCible& list,
                                        const CDevCatalogue& catalogue,
                                        IDevIdentityReader& identity);

private:
    /// Step 3 of the sheet: a new document of the chosen language with the chosen controller.
    void OpenNewProject(SAppProjectChoice& choice);
    /// Steps 4 to 6 of the sheet on the active document.
    void ChangeController(CIhmProjetDoc& document, SAppProjectChoice& choice);

    IAppWorkbench& m_workbench;
    CBaseAnnuaireStation& m_stations;
    CBaseAnnuaireDestinataire& m_recipients;
};
