/*
 * Carries a project document through its life: creation, opening, saving, mode changes, reload and
 * closing. Creation and opening share a start that registers object types, allocates the parts,
 * initialises the diagram, builds the mode restrictions and makes the document active. Opening
 * then reads the file into a memory stream and arranges the views by their type. Saving works the
 * other way round, with the bytes complete in memory before the disk is touched. m_importDocument
 * and m_frontPanelDocument mark documents that must leave parts of the main window alone, and
 * m_closing stops late changes to the macro frame.
 */
#include "ihm/doc/CIhmProjetDoc.h"

#include "app/IhmMessages.h"
#include "base/BaseLoader.h"
#include "base/CBaseException.h"
#include "base/CBaseFile.h"
#include "dev/CDevJ9.h"
#include "dll/CDllDC46.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/macro/CFctMacro.h"
#include "fct/registry/CFctGestModele.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/doc/CIhmViewObject.h"
#include "ihm/doc/IDocumentHost.h"
#include "ihm/doc/IDocumentTransferHost.h"
#include "ihm/doc/IDocumentViews.h"
#include "ihm/doc/IhmDocumentObjectTypes.h"
#include "ihm/doc/IhmProjectFiles.h"
#include "platform/FileContent.h"
#include "platform/PathNames.h"

#include <algorithm>
#include <sys/stat.h>

namespace
{

constexpr unsigned kTextFileAccess = 37095;
constexpr unsigned kTextAccessRefused = 37222;
constexpr unsigned kTextContinue = 38021;
constexpr u32 kCommandArrangeIcons = 57649;
constexpr u32 kCommandEdition = 32811;
constexpr int kAnimationStopped = 22;
/// The communication module's command once the controller left monitoring.
constexpr u32 kModuleCommandRunEnded = 26;

/// The FBD view's page: a margin of 80 on the left and 180 in all, at least 490 wide.
RECT FbdPageRect(int clientWidth)
{
    // A client width of 1000 gives a right edge of 820 + 80 = 900. At 600 the minimum applies, as
    // 420 is below 490, and the edge is 570. Top and bottom are fixed.
    return {80, 20, std::max(490, clientWidth - 180) + 80, 370};
}

} // namespace

// Stops before the document becomes active when allocation or the diagram fails, so a half-built
// project is not registered. The restrictions are built from the document and hence come after the
// diagram.
bool CIhmProjetDoc::OnNewDocument()
{
    RegisterObjectRows();
    if (!EnsureAllocated() || m_graphe->InitDiagramme(this) != 1)
    {
        return false;
    }
    m_modeRestrictions.BuildFromDocument(this, g_GestModele);
    RegisterAsActive();
    return true;
}

// Gives each view its first frame state according to its type. Program views are shown large,
// supervision and macro views start minimised, and the views of the front panel frame start
// hidden. An import document gets normal instead of maximised program frames.
void CIhmProjetDoc::InitialiseViews()
{
    if (m_host->HasMainFrame() && m_programLanguage == IFctProjectDocument::kLanguageFbd)
    {
        m_host->ShowFunctionPalette(true);
    }
    const auto programShow = m_importDocument ? IDocumentViews::EFrameShow::kNormal
                                              : IDocumentViews::EFrameShow::kMaximised;
    for (CIhmViewObject* view : GetViews())
    {
        switch (view->GetType())
        {
        case GfxViewType::kFbd:
            m_views->ShowFrame(*view, programShow);
            // The page width is computed from the client width, which is why the frame is shown
            // first: its size has to be settled before it is measured.
            m_views->SetPageRect(*view, FbdPageRect(m_views->GetClientWidth(*view)));
            m_views->InitialUpdateFrame(*view, true);
            m_views->BuildIoTerminals(*view);
            break;
        case GfxViewType::kSupervision:
        case GfxViewType::kMacro:
            m_views->InitialUpdateFrame(*view, false);
            m_views->ShowFrame(*view, IDocumentViews::EFrameShow::kMinimised);
            m_views->ActivateView(*view);
            if (view->GetType() == GfxViewType::kMacro)
            {
                // The macro frame was just minimised like the supervision one; this decides
                // whether it stays visible at all, depending on macro instances, the lock and the
                // import flag.
                UpdateMacroFrameState();
            }
            break;
        case GfxViewType::kFrontPanel:
        case GfxViewType::kLadderParams:
        case GfxViewType::kLadderTexts:
            // These view types can also exist outside the front panel frame; such views are left
            // as they are.
            if (m_views->IsInFrontPanelFrame(*view))
            {
                m_views->InitialUpdateFrame(*view, false);
                m_views->ShowFrame(*view, IDocumentViews::EFrameShow::kHidden);
                m_views->ActivateView(*view);
            }
            break;
        case GfxViewType::kLadder:
            m_views->ShowFrame(*view, programShow);
            m_views->InitialUpdateFrame(*view, true);
            break;
        default:
            break;
        }
        m_host->PostCommand(kCommandArrangeIcons);
    }
    m_host->SetModeButtons(kModeEdition);
    UpdateMacroFrameState();
}

// Makes the document active before its contents are read, and registers paths, titles and views
// only once the read has succeeded. A false result can also come late, from the frame layout, when
// the project itself is already loaded.
bool CIhmProjetDoc::OnOpenDocument(const std::string& path)
{
    const bool previousGeneration = IhmIsPreviousGenerationFile(path);
    RegisterObjectRows();
    if (!EnsureAllocated() || m_graphe->InitDiagramme(this) != 1)
    {
        return false;
    }
    m_modeRestrictions.BuildFromDocument(this, g_GestModele);
    RegisterAsActive();
    m_host->SetActiveProject(this);

    bool read = false;
    std::string content;
    PlatformError error;
    if (!ReadWholeFile(path, content, &error))
    {
        IhmMessageBoxFormat(kTextFileAccess, path.c_str(), MB_OK | MB_ICONERROR);
    }
    else
    {
        CBaseFile stream(false, true);
        stream.CreateFileObject(CBaseFile::kGrowBytes);
        stream.SetStoring(true);
        if (!content.empty())
        {
            stream.WriteBytes(content.data(), static_cast<u32>(content.size()));
        }
        stream.Rewind();
        stream.SetStoring(false);
        // Brackets the read so that the undo history knows the changes come from opening.
        // ReadProjectFile turns CBaseException into a false result, so the flag is lowered after
        // such a failed read too.
        m_undo.SetOpening(true);
        read = ReadProjectFile(stream, true, path);
        m_undo.SetOpening(false);
        ReadFileDate(path);
    }
    AskMacroPassword(GetMacroPasswordWord());
    if (!read)
    {
        return false;
    }

    m_pathName = path;
    m_title = FileNamePart(path);
    if (previousGeneration)
    {
        // A file of the previous generation is saved under a new name: the next save asks.
        m_title = ReplaceExtension(path, "");
        m_pathName.clear();
    }
    for (CIhmViewObject* view : GetViews())
    {
        view->Redraw(true);
        // Placement depends on the host's permission and on the view having a frame, but the
        // terminals of an FBD view are built below in either case.
        if (m_host->MayPlaceViews() && m_views->HasFrame(*view))
        {
            // The saved placement goes in before the initial update; a view without one keeps the
            // frame position it has.
            if (view->HasSavedPlacement())
            {
                m_views->ApplySavedPlacement(*view);
            }
            m_views->InitialUpdateFrame(*view, true);
            // The update above has made the frame visible, so locked macros and front panel views
            // are hidden again after it.
            if ((view->GetType() == GfxViewType::kMacro && m_macrosLocked) ||
                m_views->IsInFrontPanelFrame(*view))
            {
                m_views->ShowFrame(*view, IDocumentViews::EFrameShow::kHidden);
            }
            UpdateMacroFrameState();
        }
        if (view->GetType() == GfxViewType::kFbd)
        {
            m_views->BuildIoTerminals(*view);
        }
    }
    if (!m_views->IsProgramFrameActive())
    {
        m_views->ActivateProgramFrame();
    }
    if (!RefreshFrameLayout())
    {
        return false;
    }
    if (m_importDocument)
    {
        m_host->SetModeButtons(IDocumentHost::kModeButtonsNone);
    }
    else
    {
        m_host->ShowFunctionPalette(true);
        m_host->SetModeButtons(kModeEdition);
        m_host->SetZoomBarLanguage(m_programLanguage);
    }
    // Building the terminals and placing the frames may have marked the project changed and
    // titled its frame so: the project opened is the file as it stands.
    m_modified = false;
    m_views->UpdateFrameTitles();
    return true;
}

// Called after opening and after saving, so that the stored date is that of the file this document
// last read or wrote. When stat fails the date is 0 and the flag tells it from a real one.
void CIhmProjetDoc::ReadFileDate(const std::string& path)
{
    struct stat status
    {
    };
    m_fileDateValid = stat(path.c_str(), &status) == 0;
    m_fileDate = m_fileDateValid ? status.st_mtime : 0;
}

// Writes in three stages: close the text edits, serialise to memory, replace the file. A failure
// in the last two shows a message and returns false with path, title, date and modified flag
// unchanged, so the project still counts as unsaved.
bool CIhmProjetDoc::OnSaveDocument(const std::string& path)
{
    // Open text edits are ended first, so that serialisation does not run while a view is still
    // being typed in.
    for (CIhmViewObject* view : GetViews())
    {
        view->EndTextEdit();
    }
    std::string bytes;
    try
    {
        bytes = WriteProjectFile();
    }
    catch (const std::exception& failure)
    {
        IhmMessageBox(IhmFormat(kTextFileAccess, {path.c_str()}) + "\n" + failure.what(),
                      MB_OK | MB_ICONERROR);
        return false;
    }
    PlatformError error;
    if (!SaveFileAtomically(path, bytes, &error))
    {
        IhmMessageBox(IhmFormat(kTextAccessRefused, {path.c_str()}) + "\n" + error.text,
                      MB_OK | MB_ICONERROR);
        return false;
    }
    // The file now has the current version, so the question about an older one has no more object.
    m_pendingVersionWarning = 0;
    ReadFileDate(path);
    for (CIhmViewObject* view : GetViews())
    {
        view->Redraw(true);
    }
    // Cleared after the redraws, so that a change flagged while drawing does not leave the saved
    // project marked as modified.
    m_modified = false;
    m_pathName = path;
    m_title = FileNamePart(path);
    if (m_views != nullptr)
    {
        m_views->UpdateFrameTitles();
    }
    return true;
}

// Returns true at once when nothing is pending; otherwise only Yes lets the caller go on. The
// warning is not cleared here, so the question comes back until a save succeeds.
bool CIhmProjetDoc::ConfirmPendingVersionWarning()
{
    if (m_pendingVersionWarning == 0)
    {
        return true;
    }
    const std::string text =
        IhmLoadString(m_pendingVersionWarning) + "\n" + IhmLoadString(kTextContinue);
    return IhmMessageBox(text, MB_YESNO | MB_ICONWARNING) == IDYES;
}

bool CIhmProjetDoc::SaveUnderWaitCursor(const std::string& path)
{
    m_host->BeginWaitCursor();
    const bool saved = OnSaveDocument(path);
    m_host->EndWaitCursor();
    return saved;
}

// Applies to ordinary projects: import and front panel documents do not send the main window back
// to edition.
void CIhmProjetDoc::LeaveFrontPanelOnClose()
{
    if (!m_importDocument && !m_frontPanelDocument)
    {
        m_host->PostCommand(kCommandEdition);
    }
}

void CIhmProjetDoc::OnCloseDocument()
{
    // Set first, because UpdateMacroFrameState returns at once when it is set and so leaves the
    // frames alone while the document goes away.
    m_closing = true;
    if (m_frontPanelDocument)
    {
        // The mode is written directly and not through SetMode, so the host is not told, the
        // controller is not probed and no view is switched. Other documents ask for edition by a
        // posted command.
        m_refreshTimer = 0;
        m_mode = kModeEdition;
    }
    else
    {
        m_host->PostCommand(kCommandEdition);
    }
    m_host->SetActiveProject(nullptr);
    if (!m_frontPanelDocument)
    {
        m_host->ResetStatusAfterClose();
        m_host->SetActivityAnimation(kAnimationStopped);
        if (!m_importDocument)
        {
            m_host->ShowFunctionPalette(false);
            m_host->SetModeButtons(IDocumentHost::kModeButtonsNone);
        }
    }
    m_host->RebuildMenusWithoutDocument();
}

// Empties the document in place while its views stay. Front panel views keep their contents. The
// old controller is destroyed here, so pointers obtained from it earlier, including those in a
// SIhmProjectContent, are no longer valid.
void CIhmProjetDoc::ResetForReload()
{
    for (CIhmViewObject* view : GetViews())
    {
        if (view->GetType() != GfxViewType::kFrontPanel &&
            view->GetType() != GfxViewType::kLadderFrontPanel)
        {
            view->ResetContents();
        }
    }
    m_controller = std::make_unique<CDevJ9>();
    m_graphe->DeleteAll();
    m_comm.programRecipients.RemoveAll();
}

// Stores the new mode before anything else, so that functions called from here which read m_mode
// see the new value. OnModeSwitched runs on a real change only, whereas the host and the views are
// told even when the mode stays the same.
void CIhmProjetDoc::SetMode(int mode)
{
    const int oldMode = m_mode;
    m_mode = mode;
    if (oldMode != mode)
    {
        OnModeSwitched(oldMode, mode);
    }
    // Runs only on leaving monitoring, and only for projects that use the communication module.
    if (oldMode == kModeMonitoring && mode != kModeMonitoring && UsesCommModule())
    {
        // The controller is probed, waking the module when it does not answer, and erased;
        // a module that answered since the session opened is told the run has ended.
        int result = 0;
        int recover = 1;
        g_DllLoader.ProbeWithRecovery(CHARGEUR_CIBLE_CONTROLEUR, &result, &recover, false);
        g_DllLoader.SendEraseCommand(&result);
        if (g_DllLoader.HasModuleAnswered() && m_transfer != nullptr)
        {
            m_transfer->SendCommModuleCommand(kModuleCommandRunEnded);
        }
    }
    // Outside edition ShowMacro puts live values into the shown definition. Copying the instance's
    // blocks again on the return to edition gives the editor the blocks as the instance holds
    // them.
    if (mode == kModeEdition && oldMode != kModeEdition)
    {
        if (CIhmViewObject* macroView = FindMacroView())
        {
            if (CFctMacro* shown = macroView->GetShownMacro())
            {
                shown->CopyBlocksToDef();
            }
        }
    }
    m_host->OnModeChanged(oldMode, mode, m_programLanguage == IFctProjectDocument::kLanguageFbd);
    m_host->SetModeButtons(mode);
    for (CIhmViewObject* view : GetViews())
    {
        const u32 type = view->GetType();
        // Front panel and ladder parameter and text views are not told of the change by this loop.
        if (type == GfxViewType::kFbd || type == GfxViewType::kLadder ||
            type == GfxViewType::kSupervision || type == GfxViewType::kMacro)
        {
            view->OnModeChanged(mode);
            if (type == GfxViewType::kSupervision)
            {
                view->Redraw(false);
            }
        }
    }
}

void CIhmProjetDoc::RegisterObjectRows()
{
    IhmRegisterDocumentObjectTypes();
}
