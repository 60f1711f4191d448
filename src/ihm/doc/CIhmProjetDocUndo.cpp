/*
 * Carries out undo and redo for the project document and brings the window into line afterwards.
 * The step itself belongs to m_undo; when it succeeds, control goes through RefreshAfterUndo and
 * then RedrawAfterUndoStep. Snapshots are written and read by the same SerializeProject, with true
 * as its last argument on both sides.
 */
#include "ihm/doc/CIhmProjetDoc.h"

#include "base/BaseLoader.h"
#include "base/CBaseException.h"
#include "base/CBaseFile.h"
#include "dev/CDevJ9.h"
#include "fct/diagram/CFctGraphe.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/doc/CIhmLdDoc.h"
#include "ihm/doc/CIhmViewObject.h"
#include "ihm/doc/IDocumentDialogs.h"
#include "ihm/doc/IDocumentHost.h"
#include "ihm/doc/IDocumentViews.h"

int CIhmProjetDoc::BeginUndoableAction(const std::string& label)
{
    return m_undo.Begin(label);
}

void CIhmProjetDoc::EndUndoableAction(int handle, bool cancel)
{
    // A cancelled action, or one for which End returns false, leaves m_modified and the frame
    // titles as they were.
    if (!m_undo.End(handle, cancel) || cancel)
    {
        return;
    }
    m_modified = true;
    if (m_views != nullptr)
    {
        m_views->UpdateFrameTitles();
        if (m_programLanguage == IFctProjectDocument::kLanguageFbd)
        {
            m_views->RefreshLadderParamsPanes();
        }
    }
}

bool CIhmProjetDoc::Undo()
{
    if (!m_undo.Undo())
    {
        return false;
    }
    UpdateProgramTitle();
    if (m_views != nullptr)
    {
        if (m_programLanguage == IFctProjectDocument::kLanguageFbd)
        {
            m_views->RefillMacroList();
        }
        m_views->RefreshProgramFrameLayout();
    }
    RefreshAfterUndo();
    RedrawAfterUndoStep();
    return true;
}

bool CIhmProjetDoc::Redo()
{
    if (!m_undo.Redo())
    {
        return false;
    }
    RefreshAfterUndo();
    RedrawAfterUndoStep();
    return true;
}

void CIhmProjetDoc::RedrawAfterUndoStep()
{
    if (m_views == nullptr)
    {
        return;
    }
    // The terminals read back from the snapshot have no labels: the FBD program view gives
    // them from the controller, as after opening a file.
    m_views->RebuildIoTerminals();
    // What the step took away is still painted where it stood.
    RedrawViews(true, false);
}

void CIhmProjetDoc::DropRedo()
{
    m_undo.DropRedo();
}

void CIhmProjetDoc::RefreshAfterUndo()
{
    // The palette and the gauge are left alone while m_undo is still restoring or a reload is
    // under way; the ladder panes below are refreshed in every case.
    if (!m_undo.IsRestoring() && m_host != nullptr && !m_reloadFlag)
    {
        m_host->RefillFunctionPalette();
        UpdateLibraryGauge();
    }
    if (m_macroPasswordChecked)
    {
        UpdateMacroFrameState();
    }
    // The ladder frame's lists named cells of the sheet the step replaced.
    IhmRefreshLadderPanes(*this);
}

void CIhmProjetDoc::WriteSnapshot(CBaseFile& stream)
{
    SerializeProject(stream, false, true);
}

bool CIhmProjetDoc::ReadSnapshot(CBaseFile& stream, bool interactive)
{
    // The reset has to come before the read. A read that returns false ends without
    // AfterSnapshotRead; an exception first cancels the load and then goes on to the caller.
    ResetForReload();
    try
    {
        if (!SerializeProject(stream, interactive, true))
        {
            return false;
        }
    }
    catch (const CBaseException&)
    {
        BaseCancelLoad();
        throw;
    }
    return AfterSnapshotRead();
}

