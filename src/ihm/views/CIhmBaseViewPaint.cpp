// CIhmBaseView: painting, invalidation and the refresh timer.
#include "ihm/views/CIhmBaseView.h"

#include "gfx/CGfxDC.h"
#include "gfx/CGfxPlotES.h"
#include "gfx/GfxGeometry.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/views/IIhmMainFrameLink.h"
#include "ihm/views/IhmDrawingFailureLog.h"
#include "ihm/views/search/IIhmSearchMarkerHost.h"

#include <QPainter>

#include <exception>

namespace
{

// The red part sits in the lowest byte: 0x0000FF gives QColor(255, 0, 0), not blue.
QColor FromColorRef(u32 colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// RECT holds its right and bottom edges, while QRect is built from a width and a height.
QRect ToQRect(const RECT& rect)
{
    return QRect(rect.left, rect.top, GfxWidth(rect), GfxHeight(rect));
}

} // namespace

// Paints from back to front: margins, sheet, grid, graphics, selection, search marker, mask cells,
// and finally the gesture overlays. The part up to the first restore works in sheet coordinates,
// the overlays in client coordinates.
void CIhmBaseView::Paint(QPainter& painter, const QRect& exposed)
{
    if (!m_drawEnabled)
    {
        return;
    }
    const POINT scroll = GetScrollPosition();
    // QRect::right() is the last pixel inside, hence the 1 added for an edge that is outside. An
    // exposed strip from 0 with width 100 has right() 99; with a scroll of 40 it becomes 40 to 140
    // on the sheet.
    const RECT visible = GfxOffsetRect(
        RECT{exposed.left(), exposed.top(), exposed.right() + 1, exposed.bottom() + 1}, scroll.x,
        scroll.y);
    const RECT page = m_grille.GetRect();
    try
    {
        painter.save();
        painter.translate(-scroll.x, -scroll.y);
        // Margins: the four bands of the visible area outside the sheet.
        const QColor margin = FromColorRef(m_marginColour);
        const RECT inside = GfxIntersectRect(visible, page);
        if (GfxIsRectEmpty(inside))
        {
            painter.fillRect(ToQRect(visible), margin);
        }
        else
        {
            // The top and bottom bands take the full width and the side bands only the height
            // between them, so no band overlaps another. With 300 by 200 visible and a page of 200
            // by 150, both at the origin, the bottom band is 300 by 50, the right one 100 by 150,
            // and the others are empty.
            painter.fillRect(ToQRect(RECT{visible.left, visible.top, visible.right, inside.top}),
                             margin);
            painter.fillRect(
                ToQRect(RECT{visible.left, inside.bottom, visible.right, visible.bottom}), margin);
            painter.fillRect(ToQRect(RECT{visible.left, inside.top, inside.left, inside.bottom}),
                             margin);
            painter.fillRect(ToQRect(RECT{inside.right, inside.top, visible.right, inside.bottom}),
                             margin);
        }
        // The sheet over the whole exposed part: a paint event keeps no earlier pixels, so the
        // pending region only says what to ask for, never what to clip to.
        painter.fillRect(ToQRect(inside), FromColorRef(m_grille.GetColour()));
        m_grille.Draw(painter, visible);
        m_updateRegion = QRegion();

        CGfxDC dc(painter);
        // A view without a main frame counts as active, so its selection is still drawn.
        const bool frameActive = m_mainFrame == nullptr || m_mainFrame->IsFrameActive();
        DrawUnderObjects(dc);
        if (m_graphics.GetCount() > 0)
        {
            m_graphics.DrawAll(dc);
        }
        DrawOverObjects(dc);
        if (frameActive)
        {
            m_selection.DrawAll(dc);
        }
        if (CGfxObjFound* marker = ShownSearchMarker())
        {
            marker->Draw(dc);
        }
        if (m_maskDisplay)
        {
            m_graphics.GetMask().ForEachCell(
                [&](u32 column, u32 row, u32 kinds)
                {
                    // A cell may carry several kinds at once. The tests run in order, so red wins
                    // over green, and blue is left for a cell that matches neither mask.
                    const s32 step = m_maskZone.GetStep();
                    const QColor colour = (kinds & 0x810000) != 0  ? Qt::red
                                          : (kinds & 0xC0000) != 0 ? Qt::green
                                                                   : Qt::blue;
                    painter.setPen(QPen(colour, 2));
                    painter.setBrush(Qt::NoBrush);
                    painter.drawRect(static_cast<int>(column) * step, static_cast<int>(row) * step,
                                     step, step);
                });
        }
        // Takes the scroll translation off again; the overlays below would otherwise be shifted by
        // the scroll position.
        painter.restore();
        // Overlays last, in client coordinates: drag outlines and the rubber band. A gesture
        // that the other pane of a split frame holds is in that pane's coordinates: its
        // overlays are drawn there only.
        const IIhmViewWindow* other = m_window != nullptr ? m_window->GetTwinWindow() : nullptr;
        if (other == nullptr || !other->HasCapture())
        {
            CIhmDragRect::PaintOutlines(painter, m_outlines);
            if (m_mouseState == kRubberBand)
            {
                // A band pulled up or to the left has its edges swapped; normalising gives
                // drawRect a positive width and height.
                const RECT band = GfxNormalizeRect(m_trackRect);
                painter.save();
                painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(band.left, band.top, GfxWidth(band), GfxHeight(band));
                painter.restore();
            }
            PaintOverlays(painter);
        }
    }
    catch (const std::exception& failure)
    {
        // The failure is reported and goes no further, since Qt does not support exceptions that
        // leave an event handler.
        painter.restore();
        IhmReportDrawingFailure(failure.what());
    }
}

// Returns the marker only when it is visible and belongs to this type of view. A marker that is
// not null implies a host, so the host can be used in the last test.
CGfxObjFound* CIhmBaseView::ShownSearchMarker() const
{
    const IIhmSearchMarkerHost* host =
        m_mainFrame != nullptr ? m_mainFrame->GetSearchMarkerHost() : nullptr;
    CGfxObjFound* marker = host != nullptr ? host->GetSearchMarker() : nullptr;
    if (marker == nullptr || !marker->IsVisible() || host->GetMarkerViewType() != GetViewType())
    {
        return nullptr;
    }
    return marker;
}

bool CIhmBaseView::GetSheetBackground(u32& colour) const
{
    colour = m_grille.GetColour();
    return true;
}

// The object mask is not rebuilt, as only the colour has changed.
void CIhmBaseView::SetSheetBackground(u32 colour)
{
    m_grille.SetColour(colour);
    Redraw(false);
}

// Works in client coordinates, which is what InvalidateArea hands over after taking off the
// scroll.
void CIhmBaseView::AddToUpdateRegion(const RECT& rect)
{
    if (!GfxIsRectEmpty(rect))
    {
        m_updateRegion += ToQRect(rect);
    }
}

// Takes a rectangle in sheet coordinates when scrolled is true, else in client coordinates, and
// asks for a repaint of the part that can be seen. With a scroll of 100 and a client width of 400,
// a sheet range of 450 to 550 is cut to 450 to 500 and becomes 350 to 400 in the window.
void CIhmBaseView::InvalidateArea(const RECT& rect, bool scrolled, bool erase)
{
    if (m_window == nullptr || !m_drawEnabled)
    {
        return;
    }
    const POINT scroll = m_window->GetScrollPosition();
    const RECT client = m_window->GetClientRect();
    const RECT clip = scrolled ? GfxOffsetRect(client, scroll.x, scroll.y) : client;
    RECT part = GfxIntersectRect(GfxNormalizeRect(rect), clip);
    if (!GfxIsRectEmpty(part))
    {
        if (scrolled)
        {
            part = GfxOffsetRect(part, -scroll.x, -scroll.y);
        }
        // The erase flag only decides whether the part is recorded in the pending region; the
        // window is asked to repaint in both cases.
        if (erase)
        {
            AddToUpdateRegion(part);
        }
        m_window->InvalidateClient(part);
    }
    // Both panes of a split frame show the one sheet: the other pane repaints its own part.
    if (IIhmViewWindow* other = m_window->GetTwinWindow(); other != nullptr && other != m_window)
    {
        // The panes scroll separately, so the clip is worked out again from the twin's own
        // position. This also runs when the rectangle is out of sight in the first pane.
        const POINT otherScroll = other->GetScrollPosition();
        const RECT otherClient = other->GetClientRect();
        const RECT otherClip =
            scrolled ? GfxOffsetRect(otherClient, otherScroll.x, otherScroll.y) : otherClient;
        RECT otherPart = GfxIntersectRect(GfxNormalizeRect(rect), otherClip);
        if (!GfxIsRectEmpty(otherPart))
        {
            if (scrolled)
            {
                otherPart = GfxOffsetRect(otherPart, -otherScroll.x, -otherScroll.y);
            }
            other->InvalidateClient(otherPart);
        }
    }
}

// Asks for a full repaint. The mask is rebuilt before the test for a window, so a view without one
// still gets a current mask.
void CIhmBaseView::Redraw(bool rebuildMask)
{
    if (!m_drawEnabled)
    {
        return;
    }
    if (rebuildMask)
    {
        m_graphics.RebuildMask();
    }
    m_updateRegion = QRegion();
    // A view without a window has nothing to invalidate: the area of every object on the sheet
    // is not worth gathering for it.
    if (!HasWindow())
    {
        return;
    }
    RECT all = SelectionRect();
    m_graphics.UnionInvalidRects(all, 0xFFFF);
    InvalidateArea(all, true, true);
    if (m_window != nullptr)
    {
        // The client areas of both panes are asked for whole, which covers places where an object
        // has gone and no rectangle remains to report it.
        m_window->InvalidateClient(m_window->GetClientRect());
        if (IIhmViewWindow* other = m_window->GetTwinWindow())
        {
            other->InvalidateClient(other->GetClientRect());
        }
    }
}

// Leaving edition drops the selection and repaints just the area that ClearSelection returns;
// coming back to edition repaints everything.
void CIhmBaseView::OnModeChanged(int mode)
{
    if (mode != IGfxDocument::kModeEdition)
    {
        InvalidateArea(ClearSelection(), true, true);
        return;
    }
    Redraw(false);
}

// Serves the timers by their id. The refresh timer needs a document, while the auto-scroll and
// sheet-resize timers are handled before that test.
void CIhmBaseView::OnTimer(int timerId)
{
    if (timerId == kTimerAutoScroll)
    {
        AutoScrollPass();
        return;
    }
    if (timerId == kTimerSheetResize)
    {
        // The timer stops when no resize is under way or when the pass returns false; the pass is
        // not run at all when the kind is 0.
        if ((m_sheetResizeKind == 0 || !SheetResizePass(m_sheetResizePoint)) && m_window != nullptr)
        {
            m_window->StopTimer(kTimerSheetResize);
        }
        return;
    }
    if (timerId != kTimerRefresh || m_document == nullptr)
    {
        return;
    }
    // This comes before the mode test, so a front panel document is refreshed in edition mode as
    // well.
    if (m_document->IsFrontPanelDocument())
    {
        m_document->RefreshRemotePanel();
        return;
    }
    if (m_document->GetMode() == IGfxDocument::kModeEdition)
    {
        m_document->StopRefreshTimer();
        return;
    }
    // Each step runs only if the one before returned true, so the live values are refreshed last
    // and not after a failed poll.
    if (m_document->CheckPollResults(true) && m_document->TrackRunState(true) &&
        m_document->RefreshFrontPanel(true))
    {
        m_document->RefreshLiveValues();
    }
}
