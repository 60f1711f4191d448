/*
 * Carries what happens to the projects over to the main frame: activation, mode changes, gauge,
 * palette and status. A map links each registered document to its frame-side project, and the
 * active document is remembered so that the palette is refilled when it changes. A project has to
 * be registered before it can become active.
 */
#include "ihm/frame/CIhmFrameDocumentHost.h"

#include "ihm/frame/CIhmMainFrame.h"
#include "ihm/frame/IIhmFrameBars.h"

#include <QApplication>
#include <QMetaObject>
#include <QStatusBar>

namespace
{
constexpr int kModeEdition = 3;
constexpr int kAnimationStill = 43;
} // namespace

CIhmFrameDocumentHost::CIhmFrameDocumentHost(CIhmMainFrame& frame) : m_frame(frame) {}

void CIhmFrameDocumentHost::RegisterProject(CIhmProjetDoc& document, IIhmFrameProject& project)
{
    // The pointers are not owned, so a project must be unregistered before it is destroyed.
    // Registering a document again replaces its entry.
    m_projects[&document] = &project;
}

void CIhmFrameDocumentHost::UnregisterProject(CIhmProjetDoc& document)
{
    const auto it = m_projects.find(&document);
    if (it == m_projects.end())
        return;
    // The frame lets go of the project while the map entry still exists, as the comparison reads
    // it.
    if (m_frame.GetActiveProject() == it->second)
        m_frame.SetActiveProject(nullptr);
    m_projects.erase(it);
    if (m_active == &document)
    {
        // The palette lets go of the project with it.
        m_active = nullptr;
        m_frame.RefillFunctionPalette();
    }
}

void CIhmFrameDocumentHost::SetActiveProject(CIhmProjetDoc* document)
{
    const auto it = m_projects.find(document);
    // Null or an unregistered document counts as no project at all.
    CIhmProjetDoc* const active = it != m_projects.end() ? document : nullptr;
    m_frame.SetActiveProject(it != m_projects.end() ? it->second : nullptr);
    // The frame is told at each call, but activating the same document again does not refill the
    // palette.
    if (active != m_active)
    {
        // The palette offers what the project of the moment can use.
        m_active = active;
        m_frame.RefillFunctionPalette();
    }
}

void CIhmFrameDocumentHost::SetModeButtons(int mode)
{
    m_frame.SetModeButtons(mode);
}

void CIhmFrameDocumentHost::OnModeChanged(int oldMode, int newMode, bool fbd)
{
    m_frame.UpdateMenusForView(newMode);
    if (fbd)
        m_frame.HideFunctionBarOutsideEdition(oldMode, newMode);
}

void CIhmFrameDocumentHost::ShowFunctionPalette(bool show)
{
    // The palette is filled only when shown; hiding it costs no refill.
    m_frame.ShowFunctionBar(show, 0);
    if (show)
        m_frame.RefillFunctionPalette();
}

void CIhmFrameDocumentHost::RefillFunctionPalette()
{
    m_frame.RefillFunctionPalette();
}

void CIhmFrameDocumentHost::UpdateLibraryGauge(u32 maximum, u32 used)
{
    m_frame.SetSlotGauge(maximum, used);
}

void CIhmFrameDocumentHost::SetZoomBarLanguage(int language)
{
    m_frame.SetZoomBarLanguage(language);
}

void CIhmFrameDocumentHost::ResetStatusAfterClose()
{
    m_frame.statusBar()->clearMessage();
    m_frame.SetActivityAnimation(kAnimationStill);
    m_frame.ShowSimulationBar(kModeEdition, 0);
}

void CIhmFrameDocumentHost::SetActivityAnimation(int state)
{
    m_frame.SetActivityAnimation(state);
}

void CIhmFrameDocumentHost::RebuildMenusWithoutDocument()
{
    m_frame.RebuildMenuBar();
}

void CIhmFrameDocumentHost::PostCommand(u32 commandId)
{
    // Queued, the command runs from the event loop after the caller has returned. The frame is the
    // context, so Qt drops the call if the frame is destroyed first, and the function does not use
    // this host.
    QMetaObject::invokeMethod(
        &m_frame, [frame = &m_frame, commandId] { frame->OnCommand(commandId); },
        Qt::QueuedConnection);
}

void CIhmFrameDocumentHost::BeginWaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CIhmFrameDocumentHost::EndWaitCursor()
{
    QApplication::restoreOverrideCursor();
}
