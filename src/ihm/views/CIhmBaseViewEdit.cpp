// CIhmBaseView: pointer and keyboard editing, selection helpers, deletion.
#include "ihm/views/CIhmBaseView.h"

#include "app/IhmMessages.h"
#include "base/BaseSubscriptions.h"
#include "base/CBaseObjectIdMap.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxPlotES.h"
#include "gfx/CGfxSelection.h"
#include "gfx/CGfxTexte.h"
#include "gfx/GfxClassCodes.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxViewTypes.h"
#include "gfx/SGfxTextEditRequest.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/views/IhmInputFlags.h"
#include "ihm/views/IhmPlacement.h"

#include <map>

namespace
{

// The first two texts label undoable actions through BeginAction; the other three are shown by
// IhmMessageBoxId.
constexpr u32 kTextMoveLabel = 39007;
constexpr u32 kTextChangeTextLabel = 39022;
constexpr u32 kTextNoParameterDialog = 37094;
constexpr u32 kTextLastMacrosCut = 37683;
constexpr u32 kTextLastMacrosDeleted = 37684;
/// Block kind of macro instances.
constexpr u32 kMacroBlockKind = 4128;
/// The period of the sheet resize's passes while the pointer rests.
constexpr int kSheetResizeMilliseconds = 20;
/// The client strip over the top-left corner of the sheet redrawn by a corner drag.
constexpr POINT kSheetCornerStrip{80, 20};
/// How much further in than the edge a sheet shrink at the right of an FBD sheet must find
/// free: the widths of an input and of an output terminal column.
constexpr s32 kTerminalColumns = 2 * CGfxPlotES::kSize.x;

// Decides whether a press on the empty sheet starts a rubber band; in the other view types such a
// press at most drops the selection.
bool HasRubberBand(u32 viewType)
{
    return viewType == GfxViewType::kFbd || viewType == GfxViewType::kSupervision ||
           viewType == GfxViewType::kMacro;
}

} // namespace

// Terminals (kPlotES) are left out on purpose: SelectInRect and HandleLButtonDown test for them
// separately, because they are not framed together with the kinds listed here.
bool CIhmBaseView::IsSelectableKind(TYPE_OBJET type)
{
    switch (type)
    {
    case GfxClass::kBitmap:
    case GfxClass::kForme:
    case GfxClass::kFonction:
    case GfxClass::kLigne:
    case GfxClass::kEllipse:
    case GfxClass::kCarre:
    case GfxClass::kTexte:
    case GfxClass::kFctSupervision:
    case GfxClass::kLdTexte:
    case GfxClass::kLdCellule:
        return true;
    default:
        return false;
    }
}

// The handle returned must go back to EndAction once the change is made. Without a document it is
// 0, and EndAction then does nothing, so callers need no test of their own.
int CIhmBaseView::BeginAction(u32 labelText) const
{
    return m_document != nullptr ? m_document->BeginUndoableAction(IhmLoadString(labelText)) : 0;
}

void CIhmBaseView::EndAction(int handle, bool cancel) const
{
    if (m_document != nullptr)
    {
        m_document->EndUndoableAction(handle, cancel);
    }
}

// Only one text is edited at a time: an edit already open is ended first, which commits what was
// typed. The id is noted only once the editor has opened, so a failure leaves no edit pending.
bool CIhmBaseView::BeginTextEdit(const SGfxTextEditRequest& request)
{
    EndTextEdit();
    if (m_window == nullptr || !m_window->OpenEditor(request))
    {
        return false;
    }
    m_editedText = request.textObjectId;
    return true;
}

// Closes the editor and commits its text. The result tells whether an edit was under way, not
// whether the text changed: closing an untouched editor still gives true.
bool CIhmBaseView::EndTextEdit()
{
    std::string text;
    const bool modified = m_window != nullptr && m_window->CloseEditor(text);
    const u32 edited = m_editedText;
    // Forgotten before the commit, so that a call coming back here during the redraw finds no edit
    // pending and commits nothing twice.
    m_editedText = 0;
    if (edited == 0)
    {
        return false;
    }
    // The text may have gone while it was edited (an undo, a reload): nothing to commit then.
    auto* object = dynamic_cast<CGfxTexte*>(g_ObjectsById.Find(edited));
    // An edit that leaves the text as it was opens no action, which keeps empty steps out of the
    // undo list.
    if (modified && object != nullptr && text != object->GetText())
    {
        const int action = BeginAction(kTextChangeTextLabel);
        GfxCommitTextEdit(edited, text);
        Redraw(true);
        EndAction(action, false);
    }
    return true;
}

// Union of the frames' rectangles in sheet units; it stays all zero when nothing is selected.
RECT CIhmBaseView::SelectionRect() const
{
    RECT area{};
    for (POSITION position = m_selection.GetHeadPosition(); position != nullptr;)
    {
        if (auto* frame = dynamic_cast<CGfxObjet*>(m_selection.GetNext(position)))
        {
            area = GfxUnionRect(area, frame->GetRect());
        }
    }
    return area;
}

void CIhmBaseView::InvalidateSelection()
{
    InvalidateArea(SelectionRect(), true, true);
}

// A group goes before the graphic's own frame, and it is returned whether or not it is selected.
// An own frame is looked for in the selection only, so null means neither grouped nor selected.
CGfxSelection* CIhmBaseView::FindFrameOf(const CGfxObjet& graphic) const
{
    if (auto* group = dynamic_cast<CGfxSelection*>(m_groups.FindOwnerOfGraphic(&graphic)))
    {
        return group;
    }
    return dynamic_cast<CGfxSelection*>(m_selection.FindOwnerOfGraphic(&graphic));
}

// Looks at the first subscriber of each frame, that is, at what the frame surrounds; false for an
// empty selection.
bool CIhmBaseView::SelectionHoldsTerminals() const
{
    for (POSITION position = m_selection.GetHeadPosition(); position != nullptr;)
    {
        CBaseObjet* first = BaseGetFirstSubscriber(m_selection.GetNext(position));
        if (first != nullptr && first->GetType() == GfxClass::kPlotES)
        {
            return true;
        }
    }
    return false;
}

CGfxSelection* CIhmBaseView::SelectObject(CGfxObjet& graphic)
{
    return FrameInto(m_selection, graphic, GetZoomNum(), GetZoomDen());
}

// Makes a frame in the style the graphic asks for and hands it to the set. Nothing here checks for
// an earlier frame: callers look with FindOwnerOfGraphic first, or the graphic would be framed
// twice. The frame returned stays in the set, so it must be removed from there before it is
// deleted.
CGfxSelection* CIhmBaseView::FrameInto(CGfxGestSelection& set, CGfxObjet& graphic, u8 numerator,
                                       u8 denominator)
{
    SGfxFrameStyle style;
    graphic.GetFrameStyle(style);
    CGfxSelection* frame = GfxNewSelection(&style, 0);
    frame->SetZoom(numerator, denominator);
    frame->Attach(graphic);
    set.Add(frame);
    return frame;
}

RECT CIhmBaseView::ClearSelection()
{
    // Measured before the frames go, since nothing could give the area afterwards. The caller has
    // to invalidate it, as nothing is redrawn here.
    RECT area = SelectionRect();
    m_selection.DeleteAll();
    return area;
}

// Adds to the selection what a rectangle in sheet units meets, or only what lies wholly inside it
// with insideOnly. The objects are gathered first and framed afterwards, so the walk through the
// graphics is over before the selection changes.
void CIhmBaseView::SelectInRect(RECT rect, bool insideOnly, bool terminalsToo)
{
    rect = GfxNormalizeRect(rect);
    // A press and release on the same spot gives an empty band, which selects nothing.
    if (GfxIsRectEmpty(rect))
    {
        return;
    }
    std::vector<CGfxObjet*> met;
    for (POSITION position = m_graphics.GetHeadPosition(); position != nullptr;)
    {
        CGfxObjet* object = insideOnly ? m_graphics.NextContainedInRect(position, rect)
                                       : m_graphics.NextHitInRect(position, rect);
        if (object == nullptr)
        {
            break;
        }
        met.push_back(object);
    }
    for (CGfxObjet* object : met)
    {
        // One member met is enough to select its whole group. The Find below keeps the group from
        // being added again when several of its members are met.
        if (auto* group = dynamic_cast<CGfxSelection*>(m_groups.FindOwnerOfGraphic(object)))
        {
            if (m_selection.Find(group) == nullptr)
            {
                m_selection.Add(group);
                InvalidateArea(group->GetRect(), true, true);
            }
            continue;
        }
        if (m_selection.FindOwnerOfGraphic(object) != nullptr)
        {
            continue;
        }
        const bool terminal = object->GetType() == GfxClass::kPlotES;
        if ((!terminal && !IsSelectableKind(object->GetType())) || (terminal && !terminalsToo))
        {
            continue;
        }
        // Terminals and other objects do not share a selection built here, and the last kind met
        // wins. With a block framed first and a terminal met next, true differs from false and the
        // count is 1, so the block's frame goes and the terminal is selected alone.
        if (terminal != SelectionHoldsTerminals() && m_selection.GetCount() > 0)
        {
            InvalidateArea(ClearSelection(), true, true);
        }
        InvalidateArea(SelectObject(*object)->GetRect(), true, true);
    }
}

// False lets HandleLButtonDown and HandleLButtonDblClk carry on with their usual work; true would
// end them at once.
bool CIhmBaseView::ClickObject(CGfxObjet*, POINT)
{
    return false;
}

// The origin is in sheet units and is set before the payload is made, so MakePayload works on a
// selection that already has it. An empty payload starts no drag.
void CIhmBaseView::StartSelectionDrag(POINT sheetPoint)
{
    m_selection.SetOrigin(sheetPoint);
    if (m_window == nullptr)
    {
        return;
    }
    const std::vector<u8> payload = MakePayload(SFctPayloadHeader::kFlagDrag);
    if (!payload.empty())
    {
        m_window->RunDrag(payload);
    }
}

// Sorts a press by what lies under it. On the empty sheet it starts a sheet resize or a rubber
// band; on an unframed object it selects and drags it; on a framed one it drags the selection, or
// with shift takes the frame out. Outside edition it goes no further than ClickObject and the
// dependency display.
void CIhmBaseView::HandleLButtonDown(u32 flags, POINT client)
{
    if (m_document == nullptr || m_mouseState == kChainingLinks)
    {
        return;
    }
    const POINT scroll = GetScrollPosition();
    // From client to sheet units: client (30, 40) with a scroll of (100, 0) is (130, 40) on the
    // sheet.
    const POINT p{client.x + scroll.x, client.y + scroll.y};
    const bool shift = (flags & IhmInput::kShift) != 0;
    CGfxObjet* x = HitTestClearingMarkers(p);
    if (ClickObject(x, p))
    {
        return;
    }
    // Comes before the mode test because the lit blocks must follow the press outside edition too.
    TrackDependencies(x);
    if (GetDocumentMode() != IGfxDocument::kModeEdition)
    {
        return;
    }
    CGfxSelection* group =
        x != nullptr ? dynamic_cast<CGfxSelection*>(m_groups.FindOwnerOfGraphic(x)) : nullptr;
    // Remembers that this very press selected the group. Without it, a shift press would add the
    // group here and take it out again at the end of the method.
    bool newGroupSelection = false;
    if (group != nullptr && m_selection.Find(group) == nullptr)
    {
        // The old frames must be invalidated while they still exist; after ClearSelection their
        // area is unknown.
        InvalidateSelection();
        if (!shift)
        {
            ClearSelection();
        }
        m_selection.Add(group);
        InvalidateArea(group->GetRect(), true, true);
        newGroupSelection = true;
    }
    CGfxSelection* frame = group != nullptr ? group
                           : x != nullptr
                               ? dynamic_cast<CGfxSelection*>(m_selection.FindOwnerOfGraphic(x))
                               : nullptr;
    if (frame == nullptr && x == nullptr)
    {
        // The handles are tried only when nothing lies under the pointer, so an object at the
        // sheet's edge is pressed rather than the edge.
        const int handle = m_grille.SheetResizeHandleAt(p);
        if (handle != CIhmGrille::kHandleNone)
        {
            InvalidateArea(ClearSelection(), true, true);
            m_sheetResizeKind = handle;
            // The gap at the start of the drag is what SheetResizePass hands to
            // IhmSheetResizeScroll to keep the edges in place on the client.
            m_sheetResizeStart =
                IhmSheetResizeGap(GetVisibleRect(), m_grille.GetRect(), GetZoomNum(), GetZoomDen());
            if (m_window != nullptr)
            {
                m_window->SetCapture(true);
                m_window->SetCursor(
                    handle == CIhmGrille::kHandleRight    ? IIhmViewWindow::ECursor::kSizeWE
                    : handle == CIhmGrille::kHandleBottom ? IIhmViewWindow::ECursor::kSizeNS
                                                          : IIhmViewWindow::ECursor::kSizeNWSE);
            }
            return;
        }
        if (!shift)
        {
            InvalidateArea(ClearSelection(), true, true);
        }
        if (HasRubberBand(GetType()))
        {
            SetMouseState(kRubberBand);
            if (m_window != nullptr)
            {
                m_window->SetCapture(true);
            }
            // The band is kept in client units, unlike p; HandleLButtonUp adds the scroll when it
            // turns the band into a sheet rectangle.
            m_downPoint = client;
            m_lastPoint = client;
            m_trackRect = RECT{client.x, client.y, client.x, client.y};
        }
        return;
    }
    if (frame == nullptr)
    {
        const bool terminal = x->GetType() == GfxClass::kPlotES;
        if (!terminal && !IsSelectableKind(x->GetType()))
        {
            return;
        }
        // Shift extends the selection only within one kind. A shift press on a terminal while a
        // block is selected gives true against false, so the block is dropped and the terminal
        // stands alone.
        if (terminal != SelectionHoldsTerminals() || !shift)
        {
            InvalidateArea(ClearSelection(), true, true);
        }
        CGfxSelection* added = SelectObject(*x);
        InvalidateArea(added->GetRect(), true, true);
        POINT origin = p;
        if (terminal)
        {
            // A terminal is dragged by its centre wherever it was pressed: a rectangle from (100,
            // 50) to (110, 60) gives the origin (105, 55).
            const RECT r = x->GetRect();
            origin = POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        }
        StartSelectionDrag(origin);
        return;
    }
    // A plain press on something already selected keeps the whole selection and drags it, so
    // several objects can be moved together.
    if (!shift || newGroupSelection)
    {
        POINT origin = p;
        if (SelectionHoldsTerminals())
        {
            const RECT r = x->GetRect();
            origin = POINT{r.left, (r.top + r.bottom) / 2};
        }
        StartSelectionDrag(origin);
        return;
    }
    InvalidateArea(frame->GetRect(), true, true);
    m_selection.Remove(frame);
    // A group frame still belongs to m_groups, so it only leaves the selection. A single frame has
    // no other holder here and must be deleted once removed.
    if (!frame->IsGroupFrame())
    {
        delete frame;
    }
}

// Any text being edited is committed first. A block then opens its dialog in every mode, while a
// text can be edited only in edition.
void CIhmBaseView::HandleLButtonDblClk(u32, POINT client)
{
    EndTextEdit();
    const POINT scroll = GetScrollPosition();
    const POINT p{client.x + scroll.x, client.y + scroll.y};
    CGfxObjet* x = m_graphics.HitTest(p);
    if (x == nullptr || ClickObject(x, p))
    {
        return;
    }
    const int mode = GetDocumentMode();
    const bool edition = mode == IGfxDocument::kModeEdition;
    if (auto* frame = dynamic_cast<CGfxFonction*>(x))
    {
        // An input block in simulation takes the click itself (its press forced it).
        if (frame->IsClickable(mode))
        {
            return;
        }
        // In every mode: the block's own dialog knows what it shows outside edition.
        if (frame->EditBlock() == 0)
        {
            IhmMessageBoxId(kTextNoParameterDialog, MB_ICONERROR);
        }
        if (m_document != nullptr)
        {
            m_document->RedrawViews(false, false);
        }
        return;
    }
    if (auto* text = dynamic_cast<CGfxTexte*>(x); text != nullptr && edition)
    {
        const SGfxFont font = GetFontNormal();
        text->BeginInPlaceEdit(&font, this, std::string());
    }
}

// Ends whichever gesture the press began: a sheet resize first, then a rubber band. With neither,
// the release acts on the object under the pointer, and only outside edition.
void CIhmBaseView::HandleLButtonUp(u32 flags, POINT client)
{
    if (m_sheetResizeKind != 0)
    {
        m_sheetResizeKind = 0;
        if (m_window != nullptr)
        {
            // The timer may still be running if the pointer was resting; it must stop here or
            // resize passes could go on after the release.
            m_window->StopTimer(kTimerSheetResize);
            m_window->SetCapture(false);
            m_window->SetCursor(IIhmViewWindow::ECursor::kArrow);
        }
        m_graphics.RebuildMask();
        Redraw(false);
        return;
    }
    if (m_mouseState == kRubberBand)
    {
        SetMouseState(kIdle);
        if (m_window != nullptr)
        {
            m_window->SetCapture(false);
        }
        // With shift held, what the band meets is added to the selection already there.
        if ((flags & IhmInput::kShift) == 0)
        {
            InvalidateArea(ClearSelection(), true, true);
        }
        const POINT scroll = GetScrollPosition();
        // A press at (200, 150) released at (50, 100) normalizes to (50, 100)-(200, 150); a scroll
        // of (0, 300) then makes it (50, 400)-(200, 450) on the sheet.
        const RECT band = GfxOffsetRect(GfxNormalizeRect(m_trackRect), scroll.x, scroll.y);
        if (m_window != nullptr)
        {
            m_window->InvalidateClient(GfxInflateRect(GfxNormalizeRect(m_trackRect), 1, 1));
        }
        // Only objects wholly inside the band are taken.
        SelectInRect(band, true);
        InvalidateSelection();
        return;
    }
    if (m_document == nullptr || GetDocumentMode() == IGfxDocument::kModeEdition)
    {
        return;
    }
    const POINT scroll = GetScrollPosition();
    const POINT p{client.x + scroll.x, client.y + scroll.y};
    CGfxObjet* x = m_graphics.HitTest(p);
    if (x != nullptr && (x->GetType() == GfxClass::kConnexion || x->GetType() == GfxClass::kLien ||
                         x->GetType() == GfxClass::kFctSupervision))
    {
        // Set before the call so that the command finds the object just clicked as its context.
        SetContextObject(x, p);
        OnForce(32890);
        return;
    }
    m_contextObject = nullptr;
    if (x != nullptr)
    {
        x->UpdateState(0, GetDocumentMode());
    }
}

void CIhmBaseView::HandleMouseMove(u32 flags, POINT client)
{
    if (m_sheetResizeKind != 0 && (flags & IhmInput::kLeftButton) != 0)
    {
        // The edge follows half the distance to the pointer each pass, and goes on following
        // on the timer while the pointer rests.
        m_sheetResizePoint = client;
        // True means that the sheet changed and another pass may be due, so the timer runs on;
        // false stops it until the pointer moves again.
        const bool more = SheetResizePass(client);
        if (m_window != nullptr)
        {
            if (more)
            {
                m_window->StartTimer(kTimerSheetResize, kSheetResizeMilliseconds);
            }
            else
            {
                m_window->StopTimer(kTimerSheetResize);
            }
        }
        return;
    }
    if (m_mouseState == kRubberBand)
    {
        if (m_window != nullptr)
        {
            // The band is invalidated both before and after it changes: the first call wipes the
            // old outline, the second draws the new one. The extra unit on each side covers the
            // line itself.
            m_window->InvalidateClient(GfxInflateRect(GfxNormalizeRect(m_trackRect), 1, 1));
        }
        m_trackRect = RECT{m_downPoint.x, m_downPoint.y, client.x, client.y};
        m_lastPoint = client;
        if (m_window != nullptr)
        {
            m_window->InvalidateClient(GfxInflateRect(GfxNormalizeRect(m_trackRect), 1, 1));
        }
    }
    TrackAutoScroll(flags, client);
}

// One step of the sheet resize, in which each edge covers half of its distance to the pointer.
// With the right edge at 400 and the pointer at 500, dx is 50 and the edge goes to 450. Integer
// division makes a distance of 1 give 0, which ends the passes.
bool CIhmBaseView::SheetResizePass(POINT client)
{
    const POINT scroll = GetScrollPosition();
    const POINT p{client.x + scroll.x, client.y + scroll.y};
    const u8 num = GetZoomNum();
    const u8 den = GetZoomDen();
    const RECT sheet = m_grille.GetRect();
    s32 dx = m_sheetResizeKind == CIhmGrille::kHandleBottom ? 0 : (p.x - sheet.right) / 2;
    s32 dy = m_sheetResizeKind == CIhmGrille::kHandleRight ? 0 : (p.y - sheet.bottom) / 2;
    if (m_sheetResizeKind == CIhmGrille::kHandleCorner)
    {
        // Each direction is tested alone and dropped alone, so a corner drag that has reached the
        // size limit in width can still change the height.
        if (!IhmIsSheetSizeAllowed(GfxWidth(sheet) + dx, GfxHeight(sheet), num, den))
        {
            dx = 0;
        }
        if (!IhmIsSheetSizeAllowed(GfxWidth(sheet), GfxHeight(sheet) + dy, num, den))
        {
            dy = 0;
        }
        // The strip over the sheet's top-left corner, client units.
        InvalidateArea(RECT{0, 0, kSheetCornerStrip.x, kSheetCornerStrip.y}, false, true);
    }
    if (dx == 0 && dy == 0)
    {
        return false;
    }
    const RECT resized{sheet.left, sheet.top, sheet.right + dx, sheet.bottom + dy};
    // Only a shrink can cut into occupied ground. An occupied band refuses the whole pass,
    // including any growth in the other direction.
    if ((dx < 0 || dy < 0) && IsRemovedBandOccupied(sheet, resized))
    {
        return false;
    }
    if (!SetSheetSize(resized))
    {
        return false;
    }
    // The union of both sizes covers the old edges as well as the new ones, whether the sheet grew
    // or shrank.
    InvalidateArea(GfxUnionRect(sheet, resized), true, true);
    if (m_window != nullptr)
    {
        // The scroll follows the edges, so that they stay where the drag began on the client.
        const POINT followed =
            IhmSheetResizeScroll(m_sheetResizeKind, m_sheetResizeStart, resized,
                                 m_window->GetClientRect(), scroll, GetScrollSize());
        if (followed != scroll)
        {
            // After a scroll the whole client is invalidated, so the areas collected so far are no
            // longer needed.
            DropUpdateRegion();
            m_window->SetScrollPosition(followed);
            m_window->InvalidateClient(m_window->GetClientRect());
        }
        if (IIhmViewWindow* other = m_window->GetTwinWindow();
            other != nullptr && other != m_window)
        {
            other->InvalidateClient(other->GetClientRect());
        }
    }
    return true;
}

// Tells whether a shrink would take away ground that still holds objects. Each side is tested only
// if it really moves inwards.
bool CIhmBaseView::IsRemovedBandOccupied(const RECT& sheet, const RECT& shrunk)
{
    if (shrunk.right < sheet.right)
    {
        // Only the objects that do not follow the right edge count there.
        constexpr u32 kKeptAtTheRightEdge = 0xFF72FFFF;
        // Multiplied before it is divided, because a zoom of 1/2 would be 0 in integers.
        const s32 reach =
            GetType() == GfxViewType::kFbd ? kTerminalColumns * GetZoomNum() / GetZoomDen() : 0;
        // With the sheet's right edge going from 1000 to 950 and a reach of 40, everything from
        // 910 to 1000 must be free of the kinds that count.
        const RECT band{shrunk.right - reach, sheet.top, sheet.right, sheet.bottom};
        if ((m_graphics.GetAreaKinds(band) & kKeptAtTheRightEdge) != 0)
        {
            return true;
        }
    }
    // At the bottom every kind of object counts, and no extra reach is added.
    return shrunk.bottom < sheet.bottom &&
           m_graphics.GetAreaKinds(RECT{sheet.left, shrunk.bottom, sheet.right, sheet.bottom}) != 0;
}

// Delete and backspace clear the selection. Arrows move it by a step worked out from the repeat
// count, which starts again at 1 whenever no arrow is marked as held.
void CIhmBaseView::HandleKeyDown(int key, u32)
{
    if (!m_arrowHeld)
    {
        m_arrowRepeat = 1;
    }
    const s32 step = IhmArrowStep(m_arrowRepeat, GetZoomNum(), GetZoomDen());
    const bool edition = GetDocumentMode() == IGfxDocument::kModeEdition;
    if ((key == IhmInput::kKeyBack || key == IhmInput::kKeyDelete) && edition)
    {
        OnEditClear();
        return;
    }
    u32 bit = 0;
    switch (key)
    {
    case IhmInput::kKeyLeft:
        bit = 1;
        break;
    case IhmInput::kKeyUp:
        bit = 2;
        break;
    case IhmInput::kKeyRight:
        bit = 4;
        break;
    case IhmInput::kKeyDown:
        bit = 8;
        break;
    default:
        return;
    }
    // Noted even when nothing can move, so that the bits stay in step with the releases
    // HandleKeyUp sees.
    m_heldArrows |= bit;
    if (!edition || m_selection.GetCount() == 0)
    {
        return;
    }
    m_arrowHeld = true;
    ++m_arrowRepeat;
    // Held arrows combine: right (4) with up (2) makes 6, which gives dx = step and dy = -step, a
    // diagonal move. Of two opposite arrows, right wins over left and down over up.
    const s32 dx = (m_heldArrows & 4) != 0 ? step : (m_heldArrows & 1) != 0 ? -step : 0;
    const s32 dy = (m_heldArrows & 8) != 0 ? step : (m_heldArrows & 2) != 0 ? -step : 0;
    // Every key-down message that gets this far is an action of its own, automatic repeats
    // included.
    const int action = BeginAction(kTextMoveLabel);
    MoveSelectionBy(dx, dy);
    EndAction(action, false);
}

// The same keys as HandleKeyDown acts on; a key added there must be added here too.
bool CIhmBaseView::ReadsKey(int key) const
{
    switch (key)
    {
    case IhmInput::kKeyBack:
    case IhmInput::kKeyDelete:
    case IhmInput::kKeyLeft:
    case IhmInput::kKeyUp:
    case IhmInput::kKeyRight:
    case IhmInput::kKeyDown:
        return true;
    default:
        return false;
    }
}

void CIhmBaseView::HandleKeyUp(int key)
{
    const u32 bit = key == IhmInput::kKeyLeft    ? 1
                    : key == IhmInput::kKeyUp    ? 2
                    : key == IhmInput::kKeyRight ? 4
                    : key == IhmInput::kKeyDown  ? 8
                                                 : 0;
    if (bit != 0)
    {
        m_heldArrows &= ~bit;
        // Releasing one arrow restarts the repeat count even if another is still down, so the next
        // move begins with the first step again.
        m_arrowHeld = false;
    }
}

// Tries each selected frame on its own: one that would leave the page or run into something stays
// where it is while the others move. No undoable action is opened here; HandleKeyDown puts one
// around the call.
void CIhmBaseView::MoveSelectionBy(s32 dx, s32 dy)
{
    const bool terminals = SelectionHoldsTerminals();
    if (terminals)
    {
        // Terminals move only up and down, and a single one in the selection holds the whole
        // selection to that.
        dx = 0;
    }
    if (dx == 0 && dy == 0)
    {
        return;
    }
    const RECT page = m_grille.GetRect();
    for (POSITION position = m_selection.GetHeadPosition(); position != nullptr;)
    {
        CBaseObjet* frame = m_selection.GetNext(position);
        if ((GfxGetSubscriberKinds(frame) & IhmOccupancy::kBoundBlocks) != 0)
        {
            continue;
        }
        RECT r{};
        GfxUnionSubscriberRects(frame, r, 2);
        // Only the strip newly covered is tested, or the object would be blocked by itself. A
        // rectangle from (100, 50) to (140, 70) moved by dx = 10 leaves the strip from (140, 50)
        // to (150, 70).
        RECT vertical = GfxSubtractRect(GfxOffsetRect(r, 0, dy), r);
        RECT horizontal = GfxSubtractRect(GfxOffsetRect(r, dx, 0), r);
        if (terminals)
        {
            // Stretched to the page's full width, so that for terminals only leaving the page at
            // the top or bottom counts.
            const RECT wide{page.left, vertical.top, page.right, vertical.bottom};
            if (dy != 0 && m_grille.ExceedsPage(wide))
            {
                continue;
            }
        }
        else if ((dy != 0 && m_grille.ExceedsPage(vertical)) ||
                 (dx != 0 && m_grille.ExceedsPage(horizontal)))
        {
            continue;
        }
        if (m_maskZone.GetStep() != 0)
        {
            // The bands in whole cells beyond the object's own cells, in the move's direction.
            vertical = m_maskZone.OffsetRectByCells(vertical, 0, dy > 0 ? 1 : -1, false, true);
            horizontal = m_maskZone.OffsetRectByCells(horizontal, dx > 0 ? 1 : -1, 0, true, false);
        }
        // The band of a direction without movement is ignored, so it does not matter that the cell
        // offset above treats a zero as negative.
        const u32 occupied = (dy != 0 ? m_graphics.GetAreaKinds(vertical) : 0) |
                             (dx != 0 ? m_graphics.GetAreaKinds(horizontal) : 0);
        if (occupied != 0)
        {
            continue;
        }
        auto* graphic = dynamic_cast<CGfxObjet*>(frame);
        if (graphic == nullptr)
        {
            continue;
        }
        RECT before{};
        GfxUnionSubscriberRects(frame, before, 0xFFFF);
        // The old place is invalidated before the move and the new one after it, since each can be
        // measured only at its own time.
        InvalidateArea(GfxUnionRect(before, graphic->GetRect()), true, true);
        graphic->MoveBy(POINT{dx, dy}, false);
        RECT after{};
        GfxUnionSubscriberRects(frame, after, 0xFFFF);
        InvalidateArea(GfxUnionRect(after, graphic->GetRect()), true, true);
    }
}

// Works in a fixed order: gather what the frames hold, count the macro instances, drop the frames,
// delete the links, then the graphics. Terminals are not deleted; their frames are set aside and
// selected again.
void CIhmBaseView::DeleteSelection(bool cut)
{
    std::vector<CBaseObjet*> terminals;
    std::vector<CBaseObjet*> removed;
    for (POSITION position = m_selection.GetHeadPosition(); position != nullptr;)
    {
        CBaseObjet* frame = m_selection.GetNext(position);
        CBaseObjet* first = BaseGetFirstSubscriber(frame);
        if (first != nullptr && first->GetType() == GfxClass::kPlotES)
        {
            terminals.push_back(frame);
            continue;
        }
        CBaseGestObjet framed(false);
        BaseCollectSubscribers(frame, &framed, 1, 0);
        for (POSITION inner = framed.GetHeadPosition(); inner != nullptr;)
        {
            // The pointers outlive this local set, which only lists the graphics and must not own
            // them.
            removed.push_back(framed.GetNext(inner));
        }
    }
    bool lastMacro = false;
    std::map<const IFctMacroDef*, std::size_t> removedInstances;
    for (CBaseObjet* graphic : removed)
    {
        auto* blockFrame = dynamic_cast<CGfxFonction*>(graphic);
        CFctBase* block = blockFrame != nullptr ? blockFrame->GetBlock() : nullptr;
        if (block != nullptr && block->GetKind() == kMacroBlockKind && m_document != nullptr)
        {
            if (const IFctMacroDef* definition =
                    m_document->GetGraphe()->FindMacroDef(block->GetType()))
            {
                ++removedInstances[definition];
            }
        }
    }
    // Has to run while the graphics still exist, or the blocks being removed would no longer be
    // counted. The document needs no test here: the map is filled only when there is one.
    for (const auto& [definition, count] : removedInstances)
    {
        CBaseGestObjet instances(false);
        m_document->GetGraphe()->CollectMacroInstances(&instances, definition);
        // With 3 instances in the diagram and 2 removed, 3 <= 2 is false and one remains; with 2
        // and 2 the last ones go. One such macro is enough for the warning.
        lastMacro = lastMacro || instances.GetCount() <= count;
    }
    for (CBaseObjet* frame : terminals)
    {
        // Taken out first because ClearSelection deletes what the selection holds, and these
        // frames are put back just after.
        m_selection.Remove(frame);
    }
    ClearSelection();
    for (CBaseObjet* frame : terminals)
    {
        m_selection.Add(frame);
    }
    RECT linksArea{};
    DeleteSelectedLinks(linksArea);
    InvalidateArea(linksArea, true, true);
    // A graphic deleted on the sheet takes what hangs on it, and a block frame its block.
    for (CBaseObjet* graphic : removed)
    {
        delete graphic;
    }
    if (lastMacro)
    {
        // Shown once everything is gone: it informs and offers no way to cancel.
        IhmMessageBoxId(cut ? kTextLastMacrosCut : kTextLastMacrosDeleted, MB_ICONWARNING);
    }
}
