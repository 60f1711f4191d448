/*
 * Carries out the workbench's file, directory, project and simulation commands. Asking, showing
 * and opening are left to the IAppWorkbench interface, while the decisions and their order are
 * taken here. Opening a file or a recent entry first goes through CloseProject, which tells
 * whether no document is left open. The directory commands edit a copy of a book and write it back
 * when the dialog is accepted. Changes to an open project's recipients or controller are enclosed
 * in an undoable action of the document. Reading a controller's libraries uses the loader instead
 * of the workbench.
 */
#include "app/core/CAppCommands.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "app/core/IAppWorkbench.h"
#include "dev/CDevJ9.h"
#include "dev/CDevModeFonc.h"
#include "dev/CDevRemarqBloc.h"
#include "dev/DevFindConnectedController.h"
#include "dll/CDllDC46.h"
#include "dll/CDllGestMetier.h"
#include "dll/CDllMetier.h"
#include "ihm/commmodule/CBaseAnnuaireDestinataire.h"
#include "ihm/commmodule/CBaseAnnuaireStation.h"
#include "ihm/doc/CIhmHeadlessDialogs.h"
#include "ihm/doc/CIhmHeadlessHost.h"
#include "ihm/doc/CIhmHeadlessViews.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/doc/IhmProjectFiles.h"
#include "shared/ChargeurEntry.h"
#include "shared/SListeMetiers.h"

#include <cstring>
#include <utility>

namespace
{

/// "Le type de programme importé est incompatible avec le programme actuel"
constexpr unsigned kTextImportIncompatible = 37235;
/// "Le mode de programmation choisi n'est pas compatible avec le document en cours..."
constexpr unsigned kTextOtherLanguage = 41001;
/// "Attention, le nombre de lignes du nouveau contrôleur est inférieur..."
constexpr unsigned kTextFewerLadderLines = 41006;
/// "Changer contrôleur/extension"
constexpr unsigned kLabelControllerChange = 39019;
/// "Modifier annuaire"
constexpr unsigned kLabelRecipientBook = 39037;
/// The ladder grid's block type, whose limit gives the lines of a controller's ladder program.
constexpr u16 kTypeLadderGrid = 159;
constexpr int kNewProjectMode = 0;
/// The print configuration dialogs of a ladder and of an FBD program.
constexpr unsigned kPrintDialogLadder = 2041;
constexpr unsigned kPrintDialogFbd = 290;

/// The ladder lines that the controller's current operating mode offers; -1 when it sets no
/// limit.
int LadderLinesOf(const CDevJ9& controller)
{
    const CDevModeFonc* mode = controller.GetCurrentMode();
    const CDevRemarqBloc* grid = mode != nullptr ? mode->FindBlockLimit(kTypeLadderGrid) : nullptr;
    s32 lines = 0;
    if (grid == nullptr || !grid->FindProperty(CDevRemarqBloc::kPropMaxLadderLine, lines))
        return -1;
    return lines;
}

/// A change of controller that the user can undo: another controller, or other extensions.
bool IsSignificantChange(const CDevJ9& chosen, const CDevJ9& current)
{
    // Extensions count too: the same controller name with another set of extensions is still a
    // change.
    return chosen.GetName() != current.GetName() || !chosen.HasSameExtensions(current);
}

} // namespace

// True when no document is open at the end, which includes the case where none was open at the
// start. Callers must stop on false, because the old project is then still there.
bool CAppCommands::CloseProject()
{
    if (m_workbench.HasOpenDocument())
    {
        if (m_workbench.HasMainWindow())
            m_workbench.ReturnToEdition();
        // The documents are closed only once saving has gone through; otherwise they stay open and
        // the final test returns false.
        if (m_workbench.SaveAllModified())
            m_workbench.CloseAllDocuments();
    }
    // Done on every path, also when nothing was open or the close did not happen.
    m_workbench.ReloadAccelerators();
    return !m_workbench.HasOpenDocument();
}

void CAppCommands::OnFileNew()
{
    if (!m_workbench.HasDocumentManager())
        return;
    // The result is not needed, since the next test looks at the active document itself.
    CloseProject();
    if (m_workbench.GetActiveDocument() == nullptr)
        RunNewProjectSheet(kNewProjectMode);
}

void CAppCommands::OnFileOpen()
{
    // The project is closed before the path is asked, so cancelling the file choice leaves no
    // project open.
    if (!m_workbench.HasDocumentManager() || !CloseProject())
        return;
    const std::string path = m_workbench.AskOpenPath();
    // This calls CloseProject a second time, which then finds nothing left to close.
    if (!path.empty())
        OpenDocumentFile(path);
}

void CAppCommands::OnOpenRecentFile(u32 commandId)
{
    // The range is tested first, so a foreign command id does not close the project.
    if (commandId < kFirstRecentFile || commandId > kLastRecentFile || !CloseProject())
        return;
    // The first command id of the range stands for entry 0 of the list.
    const int index = static_cast<int>(commandId - kFirstRecentFile);
    const std::string path = m_workbench.GetRecentFile(index);
    // An entry that is empty or cannot be opened is taken off the list, so it is not offered
    // again.
    if (path.empty() || OpenDocumentFile(path) == nullptr)
        m_workbench.RemoveRecentFile(index);
}

void CAppCommands::OnFileImport()
{
    if (!m_workbench.HasMainWindow())
        return;
    const std::string path = m_workbench.AskImportPath();
    if (path.empty())
        return;
    // A project of the previous generation is always an FBD program.
    const int language = IhmIsPreviousGenerationFile(path) ? IFctProjectDocument::kLanguageFbd
                                                           : CIhmProjetDoc::ImportProgramKind(path);
    const CIhmProjetDoc* active = m_workbench.GetActiveDocument();
    // With no active document there is nothing to conflict with, and either language is imported.
    if (active != nullptr && active->GetLanguage() != language)
    {
        IhmMessageBoxId(kTextImportIncompatible, MB_OK | MB_ICONERROR);
        return;
    }
    m_workbench.ImportPath(path, language);
}

void CAppCommands::OnProgramRecipientDirectory()
{
    CIhmProjetDoc* document = m_workbench.GetActiveDocument();
    if (document == nullptr)
        return;
    // The dialog works on this copy and on a copy of the pending changes, so cancelling leaves the
    // document untouched.
    CBaseAnnuaireDestinataire book;
    document->GetCommSettings().programRecipients.CopyInto(book);
    std::vector<std::pair<CBaseDestinataire, CBaseDestinataire>> changes =
        document->GetRecipientChanges();
    if (!m_workbench.RunRecipientDialog(book, changes))
        return;
    // Opened before the first write to the document, so that the new book and the applied changes
    // belong to one undo step.
    const int action = document->BeginUndoableAction(IhmLoadString(kLabelRecipientBook));
    book.CopyInto(document->GetCommSettings().programRecipients);
    // An empty list does not overwrite the one the document already has.
    if (!changes.empty())
        document->GetRecipientChanges() = std::move(changes);
    document->ApplyRecipientChanges();
    // False keeps the undo step; true would drop it, as ChangeController does after a refusal.
    document->EndUndoableAction(action, false);
}

void CAppCommands::OnGeneralRecipientDirectory()
{
    CBaseAnnuaireDestinataire book;
    m_recipients.CopyInto(book);
    // The dialog needs a list to fill, but the general book belongs to no document, so the pairs
    // are dropped on return.
    std::vector<std::pair<CBaseDestinataire, CBaseDestinataire>> changes;
    if (m_workbench.RunRecipientDialog(book, changes))
        book.CopyInto(m_recipients);
}

void CAppCommands::OnStationDirectory()
{
    // A working copy again: the shared station book changes only when the dialog is accepted.
    CBaseAnnuaireStation book;
    m_stations.CopyInto(book);
    if (m_workbench.RunStationDialog(book))
        book.CopyInto(m_stations);
}

void CAppCommands::OnFilePrintSetup()
{
    CIhmProjetDoc* document = m_workbench.GetActiveDocument();
    if (document == nullptr)
        return;
    m_workbench.RunPrintConfiguration(
        document->GetPrintInfo(), document->GetLanguage() == IFctProjectDocument::kLanguageLadder
                                      ? kPrintDialogLadder
                                      : kPrintDialogFbd);
}

// Merges the recipients of another project file into the book. False means that no file was
// chosen; the merge itself takes place only after a successful read.
bool CAppCommands::ImportRecipientsFromProject(CBaseAnnuaireDestinataire& book)
{
    const std::string path = m_workbench.AskRecipientProjectPath();
    if (path.empty())
        return false;
    // A document of its own, without views, reads the project up to its books.
    std::unique_ptr<CIhmHeadlessViews> views = CIhmHeadlessViews::ForFbd();
    CIhmHeadlessHost host;
    CIhmHeadlessDialogs dialogs;
    // Declared after the views, host and dialogs it is attached to, so it is destroyed before
    // them.
    CIhmProjetDoc project;
    project.Attach(*views, host, dialogs);
    if (project.ReadRecipientsOnly(path))
        project.GetCommSettings().programRecipients.MergeInto(book);
    return true;
}

CIhmProjetDoc* CAppCommands::OpenDocumentFile(const std::string& path)
{
    // The preview is closed ahead of the project, and even if the project then stays open.
    if (m_workbench.IsPrintPreviewActive())
        m_workbench.ClosePrintPreview();
    if (!CloseProject())
        return nullptr;
    return m_workbench.OpenPath(path);
}

CIhmProjetDoc* CAppCommands::OpenFrontPanelDocument()
{
    if (!CloseProject())
        return nullptr;
    return m_workbench.NewFrontPanelDocument();
}

CIhmProjetDoc* CAppCommands::NewFbdDocument()
{
    return m_workbench.NewDocument(IFctProjectDocument::kLanguageFbd);
}

CIhmProjetDoc* CAppCommands::NewLadderDocument()
{
    return m_workbench.NewDocument(IFctProjectDocument::kLanguageLadder);
}

// Runs the sheet and acts on the choice. With no document a new project is opened; with the same
// language the open project changes controller; with the other language the user is asked whether
// to close the project and start a new one. False means only that the sheet was not accepted.
bool CAppCommands::RunNewProjectSheet(int mode)
{
    CIhmProjetDoc* document = m_workbench.GetActiveDocument();
    SAppProjectChoice choice;
    // Without a document the sheet starts from a null controller and language 0.
    if (!m_workbench.RunNewProjectSheet(choice,
                                        document != nullptr ? document->GetController() : nullptr,
                                        document != nullptr ? document->GetLanguage() : 0, mode))
        return false;
    // Set from the choice before its outcome is known; answering No below sets it back to the
    // document's language.
    m_workbench.SetDrawingBarLanguage(choice.language);
    if (document == nullptr)
    {
        OpenNewProject(choice);
        return true;
    }
    if (document->GetLanguage() == choice.language)
    {
        ChangeController(*document, choice);
        return true;
    }
    if (IhmMessageBoxId(kTextOtherLanguage, MB_YESNO | MB_ICONQUESTION) == IDYES)
    {
        // If the project stays open after all, control goes on to the refresh at the end.
        if (CloseProject())
        {
            if (choice.controller != nullptr)
                OpenNewProject(choice);
            // The old document has been closed by now, so the function must leave before the
            // refresh below, which uses it.
            return true;
        }
    }
    else
    {
        // Answering No returns the controller to the operating mode of the document's language.
        if (CDevJ9* controller = document->GetController())
            controller->SelectMode(static_cast<u16>(document->GetLanguage()));
        m_workbench.SetDrawingBarLanguage(document->GetLanguage());
    }
    m_workbench.RefreshProgramFrame(*document);
    document->RefreshFrameLayout();
    return true;
}

void CAppCommands::OpenNewProject(SAppProjectChoice& choice)
{
    CIhmProjetDoc* created = m_workbench.NewDocument(choice.language);
    if (created == nullptr)
        return;
    // The new document is made the active project before the controller is applied to it.
    m_workbench.SetActiveProjectDoc(created);
    if (choice.controller != nullptr)
        created->ApplyControllerChoice(*choice.controller, choice.withExtensions);
}

// Changes the controller of an open project whose language stays the same. The user may stop it at
// the ladder warning, and the document itself may refuse the new model.
void CAppCommands::ChangeController(CIhmProjetDoc& document, SAppProjectChoice& choice)
{
    if (document.GetLanguage() == IFctProjectDocument::kLanguageLadder &&
        choice.controller != nullptr)
    {
        const int offered = LadderLinesOf(*choice.controller);
        // A negative value means no limit, so nothing is asked. With 120 lines offered and 200 in
        // the program the warning appears; with 200 offered it does not.
        if (offered >= 0 && offered < m_workbench.GetLadderLineCount(document) &&
            IhmMessageBoxId(kTextFewerLadderLines, MB_YESNO | MB_ICONWARNING) == IDNO)
            return;
    }
    // Compared before the change, while the document still has its old controller. If either
    // controller is missing, no undo step is made.
    const bool significant = choice.controller != nullptr && document.GetController() != nullptr &&
                             IsSignificantChange(*choice.controller, *document.GetController());
    // The 0 is a placeholder: without a significant change the action is never ended either.
    const int action =
        significant ? document.BeginUndoableAction(IhmLoadString(kLabelControllerChange)) : 0;
    const bool accepted = choice.controller != nullptr &&
                          document.ChangeControllerModel(*choice.controller, choice.withExtensions);
    if (accepted)
    {
        document.RefreshFrameLayout();
        document.RedrawViews(true, false);
    }
    // Also done after a refusal or without a chosen controller, unlike the layout and view updates
    // above.
    m_workbench.RefreshProgramFrame(document);
    // A change the document refused (it said why) leaves no undo step behind.
    if (significant)
        document.EndUndoableAction(action, !accepted);
}

// Reads which block libraries the connected controller holds. `list` receives the raw answer, and
// `target` the matching libraries installed here.
bool CAppCommands::ReadControllerLibraries(CBaseGestObjet& target, SListeMetiersCible& list,
                                           const CDevCatalogue& catalogue,
                                           IDevIdentityReader& identity)
{
    // Cleared first, so that a return before the read leaves a count of 0.
    std::memset(&list, 0, sizeof list);
    const CDevJ9* controller = DevFindConnectedController(catalogue, identity);
    if (controller == nullptr)
        return false;
    int result = 0;
    if (!g_DllLoader.ReadLibraries(CHARGEUR_CIBLE_CONTROLEUR, &list, &result,
                                   &controller->GetModel()))
        return false;
    // Emptied only after a successful read, so a failure leaves the caller's previous contents in
    // place.
    target.RemoveAll();
    // The count is a byte of the controller's answer: the record holds an entry for each of
    // its values, so no entry is read past the record.
    static_assert(sizeof list.entries / sizeof list.entries[0] > 0xFF);
    for (u32 i = 0; i < list.count; ++i)
    {
        const SMetierCible& entry = list.entries[i];
        // The number is stored low byte first: bytes 0x34 and 0x12 give 0x1234.
        const u32 number = static_cast<u32>(entry.number[0]) | static_cast<u32>(entry.number[1])
                                                                   << 8;
        // A number with no installed library is left out, so `target` can hold fewer libraries
        // than `list.count`; the caller can find the missing ones in `list`.
        if (CDllMetier* installed = g_GestMetier.FindByNumber(number))
            target.Add(installed);
    }
    return true;
}

bool CAppCommands::OnSimulationCommand(u32 commandId)
{
    // Without a main window the command is reported as not handled and is not forwarded.
    return m_workbench.HasMainWindow() && m_workbench.RunMainFrameSimulationCommand(commandId);
}

CIhmProjetDoc* CAppCommands::GetActiveDocument() const
{
    return m_workbench.GetActiveDocument();
}

// Splits the simulation bar's buttons between the main frame and the document's own frame. Without
// an active document none is handled.
bool CAppCommands::OnSimulationBarCommand(u32 commandId)
{
    constexpr u32 kPause = 1295;
    constexpr u32 kMainsCut = 1298;
    // The button of each bar of the document's frame, with the bar it shows or hides.
    constexpr std::pair<u32, u32> kFrameBars[] = {
        {2063, 59628}, // the simulation clock
        {2064, 59627}, // the analogue inputs
        {2065, 59636}, // the function-block list
    };
    CIhmProjetDoc* document = m_workbench.GetActiveDocument();
    if (document == nullptr)
        return false;
    if (commandId == kPause || commandId == kMainsCut)
        return m_workbench.HasMainWindow() && m_workbench.RunMainFrameSimulationCommand(commandId);
    // The button id is translated to the id of its bar: 2064 toggles bar 59627. An id that is not
    // in the table falls through to false.
    for (const auto& [button, bar] : kFrameBars)
    {
        if (button == commandId)
            return m_workbench.ToggleSimulationBar(*document, bar);
    }
    return false;
}
