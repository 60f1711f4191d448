/*
 * Lists the searchable objects of a project in a floating bar and keeps the single marker that
 * shows where the chosen one lies. Showing the bar collects the ladder cells and supervision
 * panels afresh and hands them to the list. The list and the main window both reach the marker
 * through this object, registered with them as marker host. The marker is kept with the type of
 * the view it lies on, so that a clearing can find that view and redraw the spot.
 */
#include "ihm/frame/CIhmElementSearchBar.h"

#include "gfx/CGfxLdCellule.h"
#include "gfx/CGfxPlotES.h"
#include "gfx/GfxClassCodes.h"
#include "gfx/GfxGeometry.h"
#include "gfx/IhmQtText.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/frame/CIhmMainFrame.h"
#include "ihm/frame/bars/CIhmDialogBar.h"
#include "ihm/views/CIhmBaseView.h"
#include "ihm/views/search/CIhmRechercheElem.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace
{

/// "Recherche d'Elément"
constexpr unsigned kTextTitle = 36355;
/// The supervision sheet's block panels.
constexpr u32 kTypeSupervisionPanel = 0x40100000;
/// The marker's view type when no view holds it.
constexpr u32 kNoMarkerView = 0x10000000;
/// How far round the marker a clearing redraws, sheet units: its pen and what it overlapped.
constexpr s32 kClearedMargin = 20;

/// The sub-window of the main window that holds the view's widget; null when none does.
QMdiSubWindow* FrameOfView(const CIhmMainFrame& frame, const CIhmBaseView& view)
{
    // The view gives its window as another type, so the cast reaches the widget side; a view
    // without a widget matches no sub-window.
    auto* widget = dynamic_cast<QWidget*>(view.GetWindow());
    for (QMdiSubWindow* window : frame.GetMdiArea()->subWindowList())
    {
        if (widget != nullptr && window->isAncestorOf(widget))
            return window;
    }
    return nullptr;
}

} // namespace

CIhmElementSearchBar::CIhmElementSearchBar(CIhmMainFrame& frame, CIhmProjetDoc& document)
    : m_frame(frame), m_document(document)
{
    m_list = new CIhmRechercheElem();
    m_list->SetDocument(&document);
    m_list->SetMarkerHost(this);
    frame.SetSearchMarkerHost(this);
    m_bar = CIhmDialogBar::NewFloating(frame, IhmLoadQString(kTextTitle), kBarId, m_list);
    // Hidden, the bar takes the marker with it as every docking bar does.
    m_bar->SetHost(frame.GetBarHost());
}

CIhmElementSearchBar::~CIhmElementSearchBar()
{
    // The registration is withdrawn only if it is still this object's, so a host set later is left
    // in place.
    if (m_frame.GetSearchMarkerHost() == this)
        m_frame.SetSearchMarkerHost(nullptr);
    // The pointer turns null if Qt has already destroyed the bar with its parent, and the delete
    // then does nothing.
    delete m_bar.data();
}

void CIhmElementSearchBar::Toggle()
{
    if (IsShown())
    {
        m_bar->hide();
        return;
    }
    // The rows are rebuilt before the bar appears, as edits made while it was hidden do not update
    // them.
    Refresh();
    m_bar->show();
}

bool CIhmElementSearchBar::IsShown() const
{
    return m_bar != nullptr && m_bar->isVisible();
}

void CIhmElementSearchBar::Refresh()
{
    std::vector<CBaseObjet*> objects;
    // Either view may be absent; its objects are then left out and the other sheet is still
    // listed.
    if (auto* ladder = dynamic_cast<CIhmBaseView*>(m_document.FindLdEditView()))
    {
        for (POSITION at = ladder->GetGraphics().GetHeadPosition(); at != nullptr;)
        {
            auto* cell = dynamic_cast<CGfxLdCellule*>(ladder->GetGraphics().GetNext(at));
            if (cell != nullptr && cell->HasElement())
                objects.push_back(cell);
        }
    }
    if (auto* supervision = dynamic_cast<CIhmBaseView*>(m_document.FindSupervisionView()))
    {
        for (POSITION at = supervision->GetGraphics().GetHeadPosition(); at != nullptr;)
        {
            CBaseObjet* object = supervision->GetGraphics().GetNext(at);
            if (object != nullptr && object->GetType() == kTypeSupervisionPanel)
                objects.push_back(object);
        }
    }
    m_list->SetElements(objects);
}

void CIhmElementSearchBar::RemoveSearchMarker()
{
    m_marker.reset();
}

void CIhmElementSearchBar::SetSearchMarker(CGfxObjFound* marker)
{
    // Takes ownership of the marker and destroys the one held before; the view type is set
    // separately.
    m_marker.reset(marker);
}

void CIhmElementSearchBar::ClearFindMarker()
{
    // The redraw comes before the reset because the area is computed from the marker's own
    // rectangle.
    if (m_marker != nullptr)
    {
        if (auto* view = dynamic_cast<CIhmBaseView*>(m_document.FindViewOfType(m_markerViewType)))
            view->InvalidateArea(GfxInflateRect(m_marker->GetRect(), kClearedMargin, kClearedMargin),
                                 true, true);
    }
    m_marker.reset();
    m_markerViewType = kNoMarkerView;
}

bool CIhmElementSearchBar::IsFrameActive(const CIhmBaseView& view) const
{
    QMdiSubWindow* window = FrameOfView(m_frame, view);
    return window != nullptr && m_frame.GetMdiArea()->activeSubWindow() == window;
}

void CIhmElementSearchBar::ActivateFrame(CIhmBaseView& view)
{
    if (QMdiSubWindow* window = FrameOfView(m_frame, view))
    {
        // A minimized window is restored first, or activating it would leave the view out of
        // sight.
        if (window->isMinimized())
            window->showNormal();
        m_frame.GetMdiArea()->setActiveSubWindow(window);
    }
}
