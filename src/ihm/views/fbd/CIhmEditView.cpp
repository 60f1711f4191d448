/*
 * Turns mouse input and commands on the FBD sheet into links, link selections and macro openings.
 * A press chooses a mouse state (drawing, chaining, moving a link end or dragging a segment),
 * moves track it, and the release finishes it and normally returns to idle. m_downPoint,
 * m_lastPoint and m_trackRect are client coordinates, while pins, links and m_segmentDragged are
 * in sheet coordinates. CheckLink and CreateLink take their first pin from m_startPin, which must
 * be set before they are called.
 */
#include "ihm/views/fbd/CIhmEditView.h"

#include "app/IhmMessages.h"
#include "app/SAppSettings.h"
#include "base/BaseSubscriptions.h"
#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/macro/CFctMacro.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxGestLien.h"
#include "gfx/CGfxLien.h"
#include "gfx/CGfxPlotES.h"
#include "gfx/GfxClassCodes.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/dialogs/CIhmDlgTextLien.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/views/IhmInputFlags.h"
#include "ihm/views/fbd/IIhmEditFrameLink.h"

#include <QPainter>

#include <algorithm>

namespace
{

constexpr u32 kTextTypesDiffer = 37004;
constexpr u32 kTextInputToInput = 37005;
constexpr u32 kTextOutputToOutput = 37006;
constexpr u32 kTextInputLinked = 37007;
constexpr u32 kTextNoLinkSelected = 37653;
constexpr u32 kTextOneLinkOnly = 37654;
constexpr u32 kTextLinkNotOnPin = 37655;
constexpr u32 kTextLinkLabel = 39018;
constexpr u32 kTextLinkKindLabel = 39026;
constexpr u32 kTextLinkTextLabel = 39025;
constexpr u32 kTextLabelExists = 37003;
/// Block kind of output blocks that a terminal takes.
constexpr u32 kOutputBlockKind = 0x200000;

// In these states a rubber line follows the pointer and positions go through PinPoint, so a link
// can end in the other pane.
bool IsWiringState(int state)
{
    return state == CIhmBaseView::kDrawingLink || state == CIhmBaseView::kChainingLinks ||
           state == CIhmBaseView::kMovingLinkEnd;
}

// The line may run up or to the left, so it is normalised first. The margin gives a horizontal or
// vertical line an area to repaint.
RECT LineRect(const RECT& line)
{
    return GfxInflateRect(GfxNormalizeRect(line), 2, 2);
}

} // namespace

CIhmEditView::CIhmEditView() : CIhmFormeView(GfxViewType::kFbd), m_terminals(false)
{
    SetPersistFlag(true);
    SetZoomBytes(1, 1);
    // The label dialog sits behind a callable member that EditLinkLabel invokes. On cancel it
    // returns false and leaves the label untouched.
    m_askLabel = [](std::string& label)
    {
        CIhmDlgTextLien dialog;
        dialog.SetText(label);
        if (dialog.exec() != QDialog::Accepted)
        {
            return false;
        }
        label = dialog.GetText();
        return true;
    };
    GetGrille().SetPageRect(kInitialPage);
    // A new program's sheet takes the workbench's edition background; a project's own colour
    // comes with its view record.
    GetGrille().SetColour(g_AppSettings.colours[SAppSettings::kColourEditionBackground]);
}

CIhmEditView::~CIhmEditView()
{
    m_terminals.RemoveAll();
}

// With the scroll at (100, 50), client point (20, 30) is sheet point (120, 80). ToClient is the
// inverse.
POINT CIhmEditView::ToSheet(POINT client) const
{
    const POINT scroll = GetScrollPosition();
    return POINT{client.x + scroll.x, client.y + scroll.y};
}

// When the window maps the point to the twin pane, that result is used as the sheet position and
// inThisPane becomes false. Without a window the point belongs to this pane.
POINT CIhmEditView::PinPoint(POINT client, bool& inThisPane) const
{
    POINT there;
    inThisPane = GetWindow() == nullptr || !GetWindow()->MapToTwinPane(client, there);
    return inThisPane ? ToSheet(client) : there;
}

POINT CIhmEditView::ToClient(POINT sheet) const
{
    const POINT scroll = GetScrollPosition();
    return POINT{sheet.x - scroll.x, sheet.y - scroll.y};
}

// A view may have no window, and then there is no cursor to set.
void CIhmEditView::SetCursor(IIhmViewWindow::ECursor cursor) const
{
    if (GetWindow() != nullptr)
    {
        GetWindow()->SetCursor(cursor);
    }
}

// ---- Canvas ----

SWindowPlacement CIhmEditView::GetCurrentPlacement() const
{
    return m_frame != nullptr ? m_frame->GetPlacement() : CIhmFormeView::GetCurrentPlacement();
}

void CIhmEditView::OnInitialUpdate()
{
    // Once drawing is enabled, a repeated first update does nothing.
    if (IsDrawEnabled())
    {
        return;
    }
    CIhmFormeView::OnInitialUpdate();
}

void CIhmEditView::SetZoom(u8 numerator, u8 denominator)
{
    // The base takes the new ratio first, so the terminals are aligned at that ratio and not at
    // the old one.
    CIhmFormeView::SetZoom(numerator, denominator);
    for (POSITION position = m_terminals.GetHeadPosition(); position != nullptr;)
    {
        if (auto* terminal = dynamic_cast<CGfxPlotES*>(m_terminals.GetNext(position)))
        {
            AlignTerminal(*terminal);
        }
    }
    if (CIhmProjetDoc* document = GetProjectDocument())
    {
        document->UpdateProgramTitle();
    }
}

bool CIhmEditView::SetSheetSize(const RECT& rect)
{
    // Read before the base call, which may change the sheet rectangle and with it the difference.
    // A right edge going from 1000 to 1200 gives 200.
    const s32 widthChange = rect.right - GetGrille().GetRect().right;
    const bool accepted = CIhmFormeView::SetSheetSize(rect);
    if (widthChange == 0)
    {
        return accepted;
    }
    for (POSITION position = m_terminals.GetHeadPosition(); position != nullptr;)
    {
        auto* terminal = dynamic_cast<CGfxPlotES*>(m_terminals.GetNext(position));
        if (terminal == nullptr)
        {
            continue;
        }
        // A refused size moves nothing; each terminal marks its unchanged rectangle as occupied
        // again.
        if (!accepted)
        {
            GetGraphics().OccupyRect(terminal->GetRect(), terminal->GetOccupancyKind());
            continue;
        }
        // Terminals of output blocks follow the right edge of the sheet, while the others keep
        // their place.
        if (terminal->GetBlockKind() != kOutputBlockKind)
        {
            continue;
        }
        // Invalidated before and after the move, so both the old and the new place are repainted.
        InvalidateArea(terminal->GetRect(), true, true);
        terminal->MoveBy(POINT{widthChange, 0}, false);
        AlignTerminal(*terminal);
        InvalidateArea(terminal->GetRect(), true, true);
    }
    return accepted;
}

void CIhmEditView::OnModeChanged(int mode)
{
    if (m_frame != nullptr)
    {
        m_frame->OnModeChanged(mode);
    }
    CIhmFormeView::OnModeChanged(mode);
}

void CIhmEditView::ResetContents()
{
    // These plain pointers are dropped before the base resets the contents, so none is left
    // pointing to an object that goes away with them.
    m_selectedLinks.clear();
    m_currentLink = nullptr;
    m_movedLink = nullptr;
    m_startPin = nullptr;
    m_fixedEndPin = nullptr;
    m_detachedPin = nullptr;
    m_terminals.RemoveAll();
    CIhmFormeView::ResetContents();
}

void CIhmEditView::PaintOverlays(QPainter& painter)
{
    CIhmFormeView::PaintOverlays(painter);
    const int state = GetMouseState();
    if (!IsWiringState(state) && state != kDraggingSegment)
    {
        return;
    }
    painter.save();
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    if (state == kDraggingSegment)
    {
        // The dragged points are sheet coordinates and need the scroll taken off, unlike the
        // rubber line below, which is already in client coordinates. Four points make three
        // segments.
        const POINT scroll = GetScrollPosition();
        for (int k = 0; k < 3; ++k)
        {
            painter.drawLine(m_segmentDragged[k].x - scroll.x, m_segmentDragged[k].y - scroll.y,
                             m_segmentDragged[k + 1].x - scroll.x,
                             m_segmentDragged[k + 1].y - scroll.y);
        }
    }
    else
    {
        painter.drawLine(m_trackRect.left, m_trackRect.top, m_trackRect.right, m_trackRect.bottom);
    }
    painter.restore();
}

// Called on both sides of a change to m_trackRect: once to erase the old line, once to paint the
// new one.
void CIhmEditView::InvalidateRubberLine()
{
    if (GetWindow() != nullptr)
    {
        GetWindow()->InvalidateClient(LineRect(m_trackRect));
    }
}

// ---- Pointer ----

CGfxConnexion* CIhmEditView::FindPinAt(POINT sheet) const
{
    // GetGraphics is not const, hence the cast. Ordinary pins are tried before macro pins.
    auto& graphics = const_cast<CIhmEditView*>(this)->GetGraphics();
    if (auto* pin =
            dynamic_cast<CGfxConnexion*>(graphics.HitTestOfClass(sheet, GfxClass::kConnexion)))
    {
        return pin;
    }
    return dynamic_cast<CGfxConnexion*>(graphics.HitTestOfClass(sheet, GfxClass::kMacroConnexion));
}

void CIhmEditView::HandleLButtonDown(u32 flags, POINT client)
{
    // During chaining the wiring goes on from one release to the next, so a press must not start
    // it afresh and goes to the base class.
    if (GetProjectDocument() == nullptr || GetDocumentMode() != IGfxDocument::kModeEdition ||
        GetMouseState() == kChainingLinks)
    {
        CIhmFormeView::HandleLButtonDown(flags, client);
        return;
    }
    const POINT p = ToSheet(client);
    if (ClickObject(HitTestClearingMarkers(p), p) || HandleShapePress(flags, p))
    {
        return;
    }
    // Pins are tested before links, so a press where a link meets its pin starts wiring instead of
    // selecting the link.
    if (CGfxConnexion* pin = FindPinAt(p))
    {
        StartWiring(*pin, flags);
        return;
    }
    if (auto* link = dynamic_cast<CGfxLien*>(GetGraphics().HitTestOfClass(p, GfxClass::kLien)))
    {
        TrackDependencies(link);
        PressOnLink(*link, flags, client);
        return;
    }
    // Nothing was hit that belongs to wiring: the link selection goes, unless Shift is extending
    // it.
    if ((flags & IhmInput::kShift) == 0)
    {
        DeselectLinks();
    }
    CIhmFormeView::HandleLButtonDown(flags, client);
}

// The pointer is moved to the pin's anchor, and the rubber line starts there with no length. Shift
// alone moves an end of the selected link, Ctrl alone chains links, and no key or both keys draw a
// single link.
void CIhmEditView::StartWiring(CGfxConnexion& pin, u32 flags)
{
    const POINT anchor = ToClient(pin.GetAnchor());
    IIhmViewWindow* window = GetWindow();
    if (window != nullptr)
    {
        window->MovePointer(anchor);
        window->SetCursor(IIhmViewWindow::ECursor::kCross);
        window->SetCapture(true);
    }
    m_downPoint = anchor;
    m_lastPoint = anchor;
    m_trackRect = RECT{anchor.x, anchor.y, anchor.x, anchor.y};
    const bool shift = (flags & IhmInput::kShift) != 0;
    const bool control = (flags & IhmInput::kControl) != 0;
    if (shift && !control)
    {
        // The capture was already taken above, so a refused move has to give it back.
        if (!StartLinkEndMove(pin) && window != nullptr)
        {
            window->SetCapture(false);
        }
        return;
    }
    InvalidateArea(ClearSelection(), true, true);
    DeselectLinks();
    m_startPin = &pin;
    SetMouseState(control && !shift ? kChainingLinks : kDrawingLink);
}

// Needs a pin with a link and exactly one selected link, which must end on that pin. Otherwise it
// returns false and the mouse state is unchanged.
bool CIhmEditView::StartLinkEndMove(CGfxConnexion& pin)
{
    if (pin.GetFirstLink() == nullptr)
    {
        return false;
    }
    InvalidateArea(ClearSelection(), true, true);
    if (m_selectedLinks.size() != 1)
    {
        IhmMessageBoxId(m_selectedLinks.empty() ? kTextNoLinkSelected : kTextOneLinkOnly, MB_OK);
        return false;
    }
    CGfxLien* link = m_selectedLinks.front();
    if (link->GetSource() != &pin && link->GetDestination() != &pin)
    {
        IhmMessageBoxId(kTextLinkNotOnPin, MB_OK);
        return false;
    }
    // The end that stays becomes the start pin, so the checks and the creation on release work as
    // for a new link drawn from it.
    m_fixedEndPin = link->GetSource() == &pin ? link->GetDestination() : link->GetSource();
    m_detachedPin = &pin;
    m_movedLink = link;
    m_startPin = m_fixedEndPin;
    const RECT fixed = m_fixedEndPin->GetRect();
    m_downPoint = ToClient(POINT{(fixed.left + fixed.right) / 2, (fixed.top + fixed.bottom) / 2});
    m_trackRect = RECT{m_downPoint.x, m_downPoint.y, m_lastPoint.x, m_lastPoint.y};
    // No rubber line has been painted yet, so the first move has no old one to invalidate.
    m_linkEndFlag = true;
    SetMouseState(kMovingLinkEnd);
    return true;
}

// Shift on a selected link takes it out of the selection. A press on a selected link starts
// dragging the segment that was hit. A link not yet selected is added with Shift, or replaces the
// selection without it.
void CIhmEditView::PressOnLink(CGfxLien& link, u32 flags, POINT client)
{
    const auto selected = std::find(m_selectedLinks.begin(), m_selectedLinks.end(), &link);
    RECT area{};
    if ((flags & IhmInput::kShift) != 0 && selected != m_selectedLinks.end())
    {
        link.SetSelected(false);
        link.GetInvalidRect(area, 0);
        m_selectedLinks.erase(selected);
        // The current link must stay within the selection, so the first remaining one takes over.
        if (m_currentLink == &link)
        {
            m_currentLink = m_selectedLinks.empty() ? nullptr : m_selectedLinks.front();
        }
        InvalidateArea(area, true, true);
        return;
    }
    if (selected != m_selectedLinks.end())
    {
        m_currentLink = &link;
        POINT context[4];
        const int axis = link.GetHitSegment(context);
        // Axis 2 means a segment that cannot be dragged: the link becomes the current one, but no
        // drag or capture begins.
        if (axis == 2)
        {
            SetCursor(IIhmViewWindow::ECursor::kArrow);
            return;
        }
        SetCursor(axis == 0 ? IIhmViewWindow::ECursor::kSizeWE : IIhmViewWindow::ECursor::kSizeNS);
        if (GetWindow() != nullptr)
        {
            GetWindow()->SetCapture(true);
        }
        std::copy(std::begin(context), std::end(context), std::begin(m_segmentContext));
        std::copy(std::begin(context), std::end(context), std::begin(m_segmentDragged));
        // Axis 0 is a vertical segment, which moves left and right; this is why it gets the
        // west-east cursor.
        m_segmentVertical = axis == 0;
        m_lastPoint = client;
        SetMouseState(kDraggingSegment);
        return;
    }
    InvalidateArea(ClearSelection(), true, true);
    if ((flags & IhmInput::kShift) == 0)
    {
        DeselectLinks();
    }
    m_currentLink = &link;
    link.SetSelected(true);
    m_selectedLinks.push_back(&link);
    link.GetInvalidRect(area, 0);
    InvalidateArea(area, true, true);
}

void CIhmEditView::DeselectLinks()
{
    RECT area{};
    for (CGfxLien* link : m_selectedLinks)
    {
        link->SetSelected(false);
        link->GetInvalidRect(area, 0);
    }
    m_selectedLinks.clear();
    m_currentLink = nullptr;
    // With nothing selected the area stays empty and no repaint is requested.
    if (!GfxIsRectEmpty(area))
    {
        InvalidateArea(area, true, true);
    }
}

// Makes the link the whole selection, so that a command from the menu acts on it alone. False
// means the object is no link and the selection is left as it was.
bool CIhmEditView::SelectLinkForMenu(CGfxObjet& object)
{
    auto* link = dynamic_cast<CGfxLien*>(&object);
    if (link == nullptr)
    {
        return false;
    }
    const bool selected =
        std::find(m_selectedLinks.begin(), m_selectedLinks.end(), link) != m_selectedLinks.end();
    RECT area{};
    for (CGfxLien* other : m_selectedLinks)
    {
        if (other != link)
        {
            other->SetSelected(false);
            other->GetInvalidRect(area, 0);
        }
    }
    m_selectedLinks.clear();
    m_currentLink = link;
    link->SetSelected(true);
    m_selectedLinks.push_back(link);
    // A link that was selected already looks the same, so its area is not asked for.
    if (!selected)
    {
        link->GetInvalidRect(area, 0);
    }
    InvalidateArea(area, true, true);
    return true;
}

// Adds the covered area to the caller's rectangle and leaves the repaint to the caller. The area
// is read before the link is deleted.
void CIhmEditView::DeleteSelectedLinks(RECT& area)
{
    for (CGfxLien* link : m_selectedLinks)
    {
        RECT covered{};
        link->GetInvalidRect(covered, 0);
        area = GfxUnionRect(area, covered);
        // The link leaves the graphics list before deletion, so the list never holds a dead
        // pointer.
        GetGraphics().Remove(link);
        delete link;
    }
    m_selectedLinks.clear();
    m_currentLink = nullptr;
}

void CIhmEditView::OnAutoScrolled(POINT change)
{
    CIhmFormeView::OnAutoScrolled(change);
    // Client points shift against the scroll to stay on the same sheet spot: a scroll of 20 to the
    // right takes x from 100 to 80. The dragged segment is in sheet coordinates and needs no
    // shift.
    m_downPoint = POINT{m_downPoint.x - change.x, m_downPoint.y - change.y};
    m_lastPoint = POINT{m_lastPoint.x - change.x, m_lastPoint.y - change.y};
    m_trackRect = GfxOffsetRect(m_trackRect, -change.x, -change.y);
}

// Every path ends in the base handler. A shape being moved takes precedence; outside edition mode
// only the simulation pointer is updated.
void CIhmEditView::HandleMouseMove(u32 flags, POINT client)
{
    if (TrackShapeMove(flags, ToSheet(client)))
    {
        CIhmFormeView::HandleMouseMove(flags, client);
        return;
    }
    if (GetProjectDocument() != nullptr)
    {
        const POINT p = ToSheet(client);
        const int state = GetMouseState();
        if (GetDocumentMode() != IGfxDocument::kModeEdition)
        {
            SetSimulationPointer(p);
        }
        else if (state == kDraggingSegment)
        {
            TrackSegment(flags, client);
        }
        else
        {
            bool inThisPane = true;
            const POINT q = IsWiringState(state) ? PinPoint(client, inThisPane) : p;
            if (IsWiringState(state))
            {
                TrackRubberLine(client, q);
            }
            auto* link = dynamic_cast<CGfxLien*>(GetGraphics().HitTestOfClass(q, GfxClass::kLien));
            // A link gets a resize cursor only when it is selected, since only then can a press
            // drag it, and only where no pin lies under the pointer.
            if (link != nullptr && FindPinAt(q) == nullptr &&
                std::find(m_selectedLinks.begin(), m_selectedLinks.end(), link) !=
                    m_selectedLinks.end())
            {
                const int axis = link->GetDragAxis();
                SetCursor(axis == 0   ? IIhmViewWindow::ECursor::kSizeWE
                          : axis == 1 ? IIhmViewWindow::ECursor::kSizeNS
                                      : IIhmViewWindow::ECursor::kArrow);
            }
            else
            {
                HoverPin(q, inThisPane);
            }
        }
    }
    CIhmFormeView::HandleMouseMove(flags, client);
}

void CIhmEditView::TrackRubberLine(POINT client, POINT sheet)
{
    if (client != m_lastPoint)
    {
        // The flag marks that no earlier line needs erasing; it holds for one move and is then
        // cleared.
        if (!m_linkEndFlag)
        {
            InvalidateRubberLine();
        }
        m_linkEndFlag = false;
        m_trackRect = RECT{m_downPoint.x, m_downPoint.y, client.x, client.y};
        InvalidateRubberLine();
        m_lastPoint = client;
    }
    if (FindPinAt(sheet) != nullptr)
    {
        SetCursor(IIhmViewWindow::ECursor::kPin);
        return;
    }
    // Over the sheet the cross shows that wiring can go on; outside it the forbidden cursor
    // appears.
    SetCursor(GetGrille().ContainsPoint(sheet) ? IIhmViewWindow::ECursor::kCross
                                               : IIhmViewWindow::ECursor::kNo);
}

// m_pinSnap is 1 while the pointer is on a pin it has already been drawn to. The pointer is pulled
// to the centre once on entry; pulling it on every move would hold it there.
void CIhmEditView::HoverPin(POINT sheet, bool inThisPane)
{
    CGfxConnexion* pin = FindPinAt(sheet);
    const int state = GetMouseState();
    if (pin == nullptr)
    {
        if (m_pinSnap != 0)
        {
            SetCursor(IIhmViewWindow::ECursor::kArrow);
            m_pinSnap = 0;
        }
        return;
    }
    // Asked without a message, since this runs on each move; a message box here would interrupt
    // the drag.
    if (IsWiringState(state) && CheckLink(*pin, false) == 0)
    {
        SetCursor(IIhmViewWindow::ECursor::kNo);
        return;
    }
    if (m_pinSnap == 0 && !inThisPane)
    {
        // A pin of the other pane: the pointer is left where it is.
        m_pinSnap = 1;
    }
    else if (m_pinSnap == 0)
    {
        const RECT r = pin->GetRect();
        const POINT centre = ToClient(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        if (GetWindow() != nullptr)
        {
            GetWindow()->MovePointer(centre);
        }
        m_pinSnap = 1;
        // The line end goes along with the pointer. Setting m_lastPoint to the centre makes a
        // following move event at that place count as no change.
        if (state == kDrawingLink && centre != m_lastPoint)
        {
            InvalidateRubberLine();
            m_trackRect = RECT{m_downPoint.x, m_downPoint.y, centre.x, centre.y};
            InvalidateRubberLine();
            m_lastPoint = centre;
        }
    }
    SetCursor(IIhmViewWindow::ECursor::kPin);
}

void CIhmEditView::TrackSegment(u32 flags, POINT client)
{
    if (client == m_lastPoint)
    {
        return;
    }
    POINT p = ToSheet(client);
    // Alt gives free placement; otherwise the point goes to the sheet's grid.
    if ((flags & IhmInput::kAlt) == 0)
    {
        p = GetGrille().SnapPoint(p);
    }
    // Outside the sheet the segment keeps its last position.
    if (!GetGrille().ContainsPoint(p))
    {
        return;
    }
    RECT before{};
    for (const POINT& q : m_segmentDragged)
    {
        // A bare point would be an empty rectangle, so it is widened by 1.
        before = GfxUnionRect(before, RECT{q.x, q.y, q.x + 1, q.y + 1});
    }
    // Points 1 and 2 bound the dragged segment, while 0 and 3 stay. Moving the vertical segment of
    // (10,10), (50,10), (50,80), (90,80) to x = 62 gives (62,10) and (62,80) for the middle
    // points.
    for (int k = 1; k <= 2; ++k)
    {
        (m_segmentVertical ? m_segmentDragged[k].x : m_segmentDragged[k].y) =
            m_segmentVertical ? p.x : p.y;
    }
    RECT after{};
    for (const POINT& q : m_segmentDragged)
    {
        after = GfxUnionRect(after, RECT{q.x, q.y, q.x + 1, q.y + 1});
    }
    InvalidateArea(GfxInflateRect(GfxUnionRect(before, after), 2, 2), true, false);
    m_lastPoint = client;
}

// Until this point only the dotted outline has moved. The link takes the points here, and the area
// is read before and, if the link accepts them, after.
void CIhmEditView::EndSegmentDrag()
{
    if (m_currentLink != nullptr)
    {
        RECT area{};
        m_currentLink->GetInvalidRect(area, 0);
        if (m_currentLink->DragSegment(m_segmentDragged))
        {
            m_currentLink->GetInvalidRect(area, 0);
        }
        InvalidateArea(area, true, true);
    }
    SetCursor(IIhmViewWindow::ECursor::kArrow);
    SetMouseState(kIdle);
    if (GetWindow() != nullptr)
    {
        GetWindow()->SetCapture(false);
    }
}

void CIhmEditView::HandleLButtonUp(u32 flags, POINT client)
{
    if (HandleShapeRelease(flags))
    {
        Redraw(false);
        return;
    }
    const int state = GetMouseState();
    bool inThisPane = true;
    const POINT p = IsWiringState(state) ? PinPoint(client, inThisPane) : ToSheet(client);
    const bool control = (flags & IhmInput::kControl) != 0;
    // Letting go of Ctrl before the button ends a chain: the release then makes one last link and
    // stops.
    if (state == kDrawingLink || (state == kChainingLinks && !control))
    {
        ReleaseLink(p);
    }
    else if (state == kChainingLinks)
    {
        ReleaseChained(p);
    }
    else if (state == kMovingLinkEnd)
    {
        ReleaseLinkEnd(p);
    }
    else if (state == kDraggingSegment)
    {
        EndSegmentDrag();
    }
    else
    {
        CIhmFormeView::HandleLButtonUp(flags, client);
        return;
    }
    Redraw(false);
}

void CIhmEditView::EndWiring()
{
    // The state goes back to idle before the line is invalidated, so the repaint no longer draws
    // it.
    SetMouseState(kIdle);
    if (GetWindow() != nullptr)
    {
        GetWindow()->SetCapture(false);
    }
    SetCursor(IIhmViewWindow::ECursor::kArrow);
    InvalidateRubberLine();
}

void CIhmEditView::ReleaseLink(POINT sheet)
{
    EndWiring();
    // The start pin is taken out first, so that each early return leaves no wiring behind.
    CGfxConnexion* start = m_startPin;
    m_startPin = nullptr;
    CGfxConnexion* pin = FindPinAt(sheet);
    if (pin == nullptr || start == nullptr)
    {
        return;
    }
    GetSelection().SetOrigin(sheet);
    if (pin == start)
    {
        return;
    }
    // Put back for CreateLink, which reads the member. The action encloses the creation so that it
    // is recorded as one step.
    m_startPin = start;
    const int action = BeginAction(kTextLinkLabel);
    CreateLink(*pin);
    EndAction(action, false);
    m_startPin = nullptr;
}

void CIhmEditView::ReleaseChained(POINT sheet)
{
    // The next move then skips erasing the old line; HandleLButtonUp redraws after this release
    // anyway.
    m_linkEndFlag = true;
    CGfxConnexion* pin = FindPinAt(sheet);
    if (pin == nullptr)
    {
        EndWiring();
        m_startPin = nullptr;
        return;
    }
    // A release on the starting pin, as after the first click, keeps the chain open.
    if (pin == m_startPin || m_startPin == nullptr)
    {
        return;
    }
    const int action = BeginAction(kTextLinkLabel);
    CGfxConnexion* start = m_startPin;
    if (CreateLink(*pin) != 0)
    {
        // The start pin is kept and the state stays chaining, so further links leave from the same
        // pin.
        m_startPin = start;
        EndAction(action, false);
        return;
    }
    // A refused link ends the chain, and its action is closed with the other flag value.
    EndWiring();
    m_startPin = nullptr;
    EndAction(action, true);
}

void CIhmEditView::ReleaseLinkEnd(POINT sheet)
{
    CGfxConnexion* pin = FindPinAt(sheet);
    // The new end is checked while the link still stands: a refusal leaves it as it was and
    // records no step.
    const bool allowed = pin != nullptr && m_startPin != nullptr && pin != m_startPin &&
                         pin != m_detachedPin && CheckLink(*pin, true) != 0;
    // Must follow the check above: CheckLink accepts an input that already has its link only while
    // the state is kMovingLinkEnd.
    EndWiring();
    if (pin != nullptr && m_startPin != nullptr)
    {
        GetSelection().SetOrigin(sheet);
    }
    CGfxConnexion* start = m_startPin;
    m_movedLink = nullptr;
    m_detachedPin = nullptr;
    m_fixedEndPin = nullptr;
    if (!allowed)
    {
        m_startPin = nullptr;
        return;
    }
    // The display and label belong to the output; a link that stays on its output keeps them
    // even when it was the output's only link.
    CGfxConnexion* oldSource =
        m_selectedLinks.empty() ? nullptr : m_selectedLinks.front()->GetSource();
    const bool wired = m_selectedLinks.empty() || m_selectedLinks.front()->IsWired();
    const std::string label =
        m_selectedLinks.empty() ? std::string() : m_selectedLinks.front()->GetLabel();
    const int action = BeginAction(kTextLinkLabel);
    // The old link goes before the new one is made. The state is idle by now, so CreateLink would
    // refuse a fixed input that still had its link.
    for (CGfxLien* link : m_selectedLinks)
    {
        RECT area{};
        link->GetInvalidRect(area, 0);
        GetGraphics().Remove(link);
        delete link;
        InvalidateArea(area, true, true);
    }
    m_selectedLinks.clear();
    m_currentLink = nullptr;
    m_startPin = start;
    CreateLink(*pin);
    m_startPin = nullptr;
    CGfxLien* moved = oldSource != nullptr ? oldSource->GetFirstLink() : nullptr;
    // The output may have lost its last link when the link moved to another output; then there is
    // nothing to restore.
    if (moved != nullptr && moved->GetSource() == oldSource)
    {
        moved->SetWired(wired);
        if (moved->GetLabel() != label)
        {
            moved->SetLabel(label);
        }
    }
    EndAction(action, false);
}

// ---- Wiring ----

int CIhmEditView::CheckLink(CGfxConnexion& pin, bool showMessage)
{
    CGfxConnexion* start = m_startPin;
    if (start == nullptr)
    {
        return 0;
    }
    u32 refusal = 0;
    if (start->IsInput() == pin.IsInput())
    {
        refusal = start->IsInput() ? kTextInputToInput : kTextOutputToOutput;
    }
    else if (start->GetSignalKind() != pin.GetSignalKind())
    {
        refusal = kTextTypesDiffer;
    }
    else if (start->IsInput() && start->GetFirstLink() != nullptr &&
             GetMouseState() != kMovingLinkEnd)
    {
        refusal = kTextInputLinked;
    }
    else if (!start->IsInput() && pin.GetFirstLink() != nullptr)
    {
        refusal = kTextInputLinked;
    }
    if (refusal == 0)
    {
        return 1;
    }
    if (showMessage)
    {
        IhmMessageBoxId(refusal, MB_OK);
    }
    return 0;
}

// The result tells whether the check passed; ReleaseChained uses it to go on or stop.
int CIhmEditView::CreateLink(CGfxConnexion& pin)
{
    if (CheckLink(pin, true) == 0)
    {
        return 0;
    }
    CGfxConnexion* start = m_startPin;
    // Wiring may start from either end, but a link is made from output to input.
    CGfxConnexion* output = start->IsInput() ? &pin : start;
    CGfxConnexion* input = start->IsInput() ? start : &pin;
    CGfxLien* firstLink = output->GetFirstLink();
    const CGfxGestLien* ownSet = output->GetLinkSet();
    // The output's links all show alike: an existing link, else the output's own set, keeps
    // its display; only a fresh output takes the view's default.
    const bool wired = firstLink != nullptr ? firstLink->IsWired()
                       : ownSet != nullptr  ? ownSet->IsWired()
                                            : IsDefaultWired();
    // Comes after the display was read, because from here on the output has a set and would no
    // longer count as fresh.
    output->EnsureLinkSet();
    CGfxLien* link = GfxNewLink(output, input, true);
    if (link == nullptr)
    {
        return 1;
    }
    link->SetZoom(GetZoomNum(), GetZoomDen());
    link->MoveBy(POINT{0, 0}, false);
    link->SetWired(wired);
    GetGraphics().Add(link);
    RECT area{};
    link->GetInvalidRect(area, 0);
    InvalidateArea(area, true, true);
    return 1;
}

// ---- Commands ----

bool CIhmEditView::OnCommand(u32 commandId)
{
    switch (commandId)
    {
    case kCmdDefaultTextual:
    case kCmdDefaultWired:
        // The persist flag holds the default display: true for wired, false for textual.
        SetPersistFlag(commandId == kCmdDefaultWired);
        return true;
    case kCmdLinksTextual:
    case kCmdLinksWired:
        SetLinksWired(commandId == kCmdLinksWired);
        return true;
    case kCmdLinkLabel:
        EditLinkLabel();
        return true;
    case kCmdShowMacro:
        ShowMacro();
        return true;
    case kCmdCreateMacro:
        OnCreateMacro();
        return true;
    default:
        return OnShapeCommand(commandId);
    }
}

bool CIhmEditView::IsCommandEnabled(u32 commandId, bool& checked) const
{
    checked = false;
    switch (commandId)
    {
    case kCmdDefaultTextual:
    case kCmdDefaultWired:
        checked = IsDefaultWired() == (commandId == kCmdDefaultWired);
        return true;
    case kCmdLinksTextual:
    case kCmdLinksWired:
        // Checked only when the whole selection agrees: with two wired links and one textual,
        // neither command is checked.
        checked = !m_selectedLinks.empty() &&
                  std::all_of(m_selectedLinks.begin(), m_selectedLinks.end(),
                              [&](const CGfxLien* link)
                              { return link->IsWired() == (commandId == kCmdLinksWired); });
        return !m_selectedLinks.empty();
    case kCmdLinkLabel:
        // A label belongs to the textual display, so a wired current link disables the command.
        return m_currentLink != nullptr && !m_currentLink->IsWired();
    default:
        return false;
    }
}

void CIhmEditView::SetLinksWired(bool wired)
{
    if (m_selectedLinks.empty())
    {
        return;
    }
    // One action covers the whole selection. The current link follows the loop and ends on the
    // last one.
    const int action = BeginAction(kTextLinkKindLabel);
    for (CGfxLien* link : m_selectedLinks)
    {
        m_currentLink = link;
        RECT area{};
        link->GetInvalidRect(area, 0);
        link->SetWired(wired);
        link->GetInvalidRect(area, 0);
        InvalidateArea(area, true, true);
    }
    EndAction(action, false);
}

void CIhmEditView::EditLinkLabel()
{
    if (m_currentLink == nullptr || m_currentLink->IsWired())
    {
        return;
    }
    std::string label = m_currentLink->GetLabel();
    // The dialog works on a copy, and an unchanged label ends here without recording a step.
    if (m_askLabel && m_askLabel(label) && label != m_currentLink->GetLabel())
    {
        ChangeLinkLabel(label);
    }
}

// Looks through the FBD and macro views of the whole document, not just this sheet. Without a
// document no label counts as used.
bool CIhmEditView::IsLabelUsed(const std::string& label) const
{
    CIhmProjetDoc* document = GetProjectDocument();
    if (document == nullptr)
    {
        return false;
    }
    for (CIhmViewObject* object : document->GetViews())
    {
        auto* view = dynamic_cast<CIhmBaseView*>(object);
        if (view == nullptr ||
            (view->GetType() != GfxViewType::kFbd && view->GetType() != GfxViewType::kMacro))
        {
            continue;
        }
        for (POSITION position = view->GetGraphics().GetHeadPosition(); position != nullptr;)
        {
            auto* link = dynamic_cast<CGfxLien*>(view->GetGraphics().GetNext(position));
            if (link != nullptr && link->MatchLabel(label, false, 2, true) != nullptr)
            {
                return true;
            }
        }
    }
    return false;
}

bool CIhmEditView::ChangeLinkLabel(const std::string& label)
{
    if (m_currentLink == nullptr || m_currentLink->IsWired())
    {
        return false;
    }
    // Checked before the action begins, so a label already in use changes nothing and records no
    // step.
    if (IsLabelUsed(label))
    {
        IhmMessageBoxId(kTextLabelExists, MB_OK);
        return false;
    }
    RECT area{};
    m_currentLink->GetInvalidRect(area, 0);
    const int action = BeginAction(kTextLinkTextLabel);
    m_currentLink->SetLabel(label);
    EndAction(action, false);
    m_currentLink->GetInvalidRect(area, 0);
    InvalidateArea(area, true, true);
    return true;
}

void CIhmEditView::ShowMacro()
{
    CIhmProjetDoc* document = GetProjectDocument();
    // The conditions are tested again here, since the command can arrive without its enabled state
    // having been asked.
    if (document == nullptr || GetSelection().GetCount() != 1 || document->AreMacrosLocked())
    {
        return;
    }
    CBaseGestObjet frames(false);
    GetSelection().CollectSubscribers(frames, 1, GfxClass::kFonction);
    POSITION first = frames.GetHeadPosition();
    auto* frame = first != nullptr ? dynamic_cast<CGfxFonction*>(frames.GetNext(first)) : nullptr;
    CFctBase* block = frame != nullptr ? frame->GetBlock() : nullptr;
    if (block == nullptr || block->GetKind() != kKindMacro)
    {
        return;
    }
    if (auto* macro = dynamic_cast<CFctMacro*>(block))
    {
        OpenMacro(*macro);
    }
}

// Needs a document; both callers have checked for one. The macro's frame is shown maximised if
// this one is.
void CIhmEditView::OpenMacro(CFctMacro& macro)
{
    GetProjectDocument()->ShowMacro(&macro);
    if (m_frame != nullptr)
    {
        m_frame->ActivateMacroFrame(m_frame->IsMaximised());
    }
}

void CIhmEditView::HandleMButtonDown(u32 flags, POINT client)
{
    if (GetType() != GfxViewType::kFbd || GetProjectDocument() == nullptr)
    {
        CIhmFormeView::HandleMButtonDown(flags, client);
        return;
    }
    // The frame under the pointer is used, whatever the selection, so a middle click opens a macro
    // without selecting it.
    auto* frame = dynamic_cast<CGfxFonction*>(
        GetGraphics().HitTestOfClass(ToSheet(client), GfxClass::kFonction));
    auto* macro = frame != nullptr ? dynamic_cast<CFctMacro*>(frame->GetBlock()) : nullptr;
    if (macro != nullptr && macro->GetKind() == kKindMacro)
    {
        OpenMacro(*macro);
    }
}
