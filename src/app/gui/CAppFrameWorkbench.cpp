/*
 * Carries out the requests of the application's commands on the main frame, the document manager,
 * the document host, the file dialogs and the recent-file list, all held by reference and owned
 * elsewhere. Most methods forward a single call; the others add what must happen around it, such
 * as rebuilding the menus after the recent files change. The active document is asked of the
 * manager at each call and never cached, so null has to be handled wherever it is used.
 */
#include "app/gui/CAppFrameWorkbench.h"

#include "ihm/dialogs/CIhmDlgPrintConfig.h"
#include "ihm/dialogs/IhmControllerDialogs.h"
#include "ihm/doc/CIhmLdDoc.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/doc/IDocumentViews.h"
#include "ihm/frame/CIhmFrameDocumentHost.h"
#include "ihm/frame/CIhmMainFrame.h"
#include "ihm/frame/logic/CIhmDocumentManager.h"
#include "ihm/frame/logic/CIhmRecentFileList.h"
#include "ihm/frame/logic/CIhmSimulationCommands.h"
#include "ihm/frame/logic/IIhmFileDialogs.h"

namespace
{
constexpr uint32_t kCommandEdition = 32811;
constexpr uint32_t kMainAccelerators = 128;
/// The program frame's bars of simulation.
constexpr u32 kAnalogueInputBar = 59627;
// CAppFrameCommands uses these same three bar numbers to find out whether a window is shown, so a
// change must be made in both places.
constexpr u32 kClockBar = 59628;
constexpr u32 kFunctionListBar = 59636;
/// The print configuration of a ladder program.
constexpr unsigned kPrintDialogLadder = 2041;
} // namespace

CAppFrameWorkbench::CAppFrameWorkbench(CIhmMainFrame& frame, CIhmDocumentManager& documents,
                                       CIhmFrameDocumentHost& host, IIhmFileDialogs& files,
                                       CIhmRecentFileList& recentFiles)
    : m_frame(frame), m_documents(documents), m_host(host), m_files(files),
      m_recentFiles(recentFiles)
{
}

// Null when no document is active; print configuration and the simulation commands both check for
// it.
CIhmProjetDoc* CAppFrameWorkbench::GetActiveDocument() const
{
    return m_documents.GetDocument();
}

bool CAppFrameWorkbench::HasOpenDocument() const
{
    return m_documents.GetDocument() != nullptr;
}

bool CAppFrameWorkbench::SaveAllModified()
{
    return m_documents.SaveAllModified();
}

void CAppFrameWorkbench::CloseAllDocuments()
{
    m_documents.CloseAll();
}

void CAppFrameWorkbench::ReturnToEdition()
{
    m_frame.SwitchMode(kCommandEdition);
}

void CAppFrameWorkbench::ReloadAccelerators()
{
    m_frame.LoadAccelerators(kMainAccelerators);
}

// A path enters the recent files only after the open succeeded, so a failed or cancelled open
// leaves both the list and the menus untouched. The document returned is null in that case.
CIhmProjetDoc* CAppFrameWorkbench::OpenPath(const std::string& path)
{
    CIhmProjetDoc* document = m_documents.OpenPath(path);
    if (document != nullptr)
    {
        m_recentFiles.Add(path);
        m_frame.RebuildMenuBar();
    }
    return document;
}

CIhmProjetDoc* CAppFrameWorkbench::NewDocument(int language)
{
    return m_documents.NewDocument(language);
}

// Nothing is added to the recent files, as this document is not opened from a path; the menus are
// rebuilt only if it was made.
CIhmProjetDoc* CAppFrameWorkbench::NewFrontPanelDocument()
{
    CIhmProjetDoc* document = m_documents.NewFrontPanelDocument();
    if (document != nullptr)
        m_frame.RebuildMenuBar();
    return document;
}

// The placing flag is saved and put back rather than set to true, so a caller that had already
// turned it off finds it unchanged.
void CAppFrameWorkbench::ImportPath(const std::string& path, int language)
{
    // The import shows its frames itself: the document's open leaves them as they are.
    const bool placed = m_host.mayPlaceViews;
    m_host.mayPlaceViews = false;
    // Any language other than function block, including an unknown value, is imported as ladder.
    m_documents.OpenImportDocument(path, language == IFctProjectDocument::kLanguageFbd
                                             ? IFctProjectDocument::kLanguageFbd
                                             : IFctProjectDocument::kLanguageLadder);
    m_host.mayPlaceViews = placed;
    // The menus of the frame the import took the activation from.
    m_frame.RebuildMenuBar();
}

std::string CAppFrameWorkbench::AskOpenPath()
{
    return m_files.AskOpenPath();
}

// Uses the same file choice as AskOpenPath.
std::string CAppFrameWorkbench::AskImportPath()
{
    return m_files.AskOpenPath();
}

std::string CAppFrameWorkbench::GetRecentFile(int index) const
{
    // A negative index is refused before the cast, since -1 would turn into the largest
    // std::size_t value.
    return index < 0 ? std::string() : m_recentFiles.Get(static_cast<std::size_t>(index));
}

// The menus are rebuilt after the removal so that they stop offering the entry.
void CAppFrameWorkbench::RemoveRecentFile(int index)
{
    if (index < 0)
        return;
    m_recentFiles.Remove(static_cast<std::size_t>(index));
    m_frame.RebuildMenuBar();
}

void CAppFrameWorkbench::SetActiveProjectDoc(CIhmProjetDoc* document)
{
    m_host.SetActiveProject(document);
}

void CAppFrameWorkbench::SetDrawingBarLanguage(int language)
{
    m_frame.SetDrawingBarLanguage(language);
}

// The cast tells a ladder document by its class, not by its language value; any other document
// counts 0 lines.
int CAppFrameWorkbench::GetLadderLineCount(const CIhmProjetDoc& document) const
{
    const auto* ladder = dynamic_cast<const CIhmLdDoc*>(&document);
    return ladder != nullptr ? ladder->GetLadderRowCount() : 0;
}

void CAppFrameWorkbench::RefreshProgramFrame(CIhmProjetDoc& document)
{
    document.Views().RefreshProgramFrameLayout();
}

// The dialog works on the caller's info through a pointer. Without a document it still opens, with
// both document flags false and no path set. Its result is not returned, so the caller cannot tell
// from this call whether the user confirmed.
void CAppFrameWorkbench::RunPrintConfiguration(CIhmPrintInfo& info, unsigned dialogId)
{
    const CIhmProjetDoc* document = GetActiveDocument();
    CIhmDlgPrintConfig dialog(dialogId == kPrintDialogLadder,
                              document != nullptr && document->HasCommExtension(),
                              document != nullptr && document->AreMacrosLocked(), &m_frame);
    dialog.SetPrintInfo(&info);
    if (document != nullptr)
        dialog.SetDocumentPath(document->GetPathName());
    dialog.exec();
}

std::string CAppFrameWorkbench::AskRecipientProjectPath()
{
    return m_files.AskOpenPath();
}

bool CAppFrameWorkbench::RunNewProjectSheet(SAppProjectChoice& choice, const CDevJ9* current,
                                            int language, int /*mode*/)
{
    // The sheet needs a catalogue, so without one it is not shown and the answer is false, the
    // same as when the sheet itself returns false. The mode is ignored.
    const CDevCatalogue* catalogue = m_host.GetCatalogue();
    return catalogue != nullptr &&
           IhmRunNewProjectSheet(&m_frame, *catalogue, choice, current, language, false);
}

// The result says whether the bar is known, not whether it is now visible: 59628 toggles the clock
// and gives true, while an unlisted number changes nothing and gives false.
bool CAppFrameWorkbench::ToggleSimulationBar(CIhmProjetDoc& document, u32 barId)
{
    switch (barId)
    {
    case kClockBar:
        document.ToggleFrameBar();
        return true;
    case kAnalogueInputBar:
        document.ToggleAnalogInputBar();
        return true;
    case kFunctionListBar:
        document.ToggleFunctionListBar();
        return true;
    default:
        return false;
    }
}

// Needs both an active document and the commands set through SetSimulationCommands; until then
// every command gives false. Otherwise the result is that of the simulation command.
bool CAppFrameWorkbench::RunMainFrameSimulationCommand(u32 commandId)
{
    CIhmProjetDoc* document = GetActiveDocument();
    if (document == nullptr || m_simulation == nullptr)
        return false;
    // Several command numbers lead to one action: 1294, 32927 and 32986 all stop. Run is the
    // exception with two forms, where 33122 passes false and so keeps the values that 1293 resets.
    switch (commandId)
    {
    case 1293:
    case 32926:
    case 32982:
        return m_simulation->Run(*document, true);
    case 33122:
        return m_simulation->Run(*document, false);
    case 1294:
    case 32927:
    case 32986:
        return m_simulation->Stop(*document);
    case 1295:
    case 32983:
        return m_simulation->Pause(*document);
    case 1296:
        return m_simulation->Step(*document);
    case 1298:
    case 32987:
    case 32988:
        return m_simulation->MainsCut(*document);
    default:
        return false;
    }
}
