/*
 * Turns mouse, key, zoom, resize and print events into selection, wiring and layout work on one
 * ladder sheet, whose cells also stand in the view's graphics list. Pointer positions arrive in
 * client units and become sheet units before a cell is looked up. A press sets a mouse state,
 * moves update a track rectangle and its feedback frame, and the release turns the covered area
 * into a selection or applies the traced wire. The feedback frame sits in the same selection list
 * as the real frames, so code that walks that list has to tell it apart. Shift with the cursor
 * keys drives the same feedback from the keyboard.
 */
#include "ihm/views/ladder/CIhmLdEditView.h"

#include "base/BaseSubscriptions.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseLoadException.h"
#include "fct/diagram/CFctGraphe.h"
#include "gfx/CGfxDC.h"
#include "gfx/CGfxLdCellule.h"
#include "gfx/CGfxLdTexte.h"
#include "gfx/CGfxSelection.h"
#include "gfx/GfxClassCodes.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxViewTypes.h"
#include "gfx/IGfxDocument.h"
#include "ihm/doc/CIhmLdDoc.h"
#include "ihm/views/IIhmMainFrameLink.h"
#include "ihm/views/IhmInputFlags.h"
#include "ihm/views/ladder/CIhmLdEditFrame.h"
#include "ihm/views/ladder/IIhmRungGauge.h"

#include <algorithm>
#include <cctype>

namespace
{

// Numbers handed to BeginAction: the first when Delete or Back clears cells, the second when the
// space key acts on a cell, the third when a connection trace is applied.
constexpr u32 kTextClearLabel = 39006;
constexpr u32 kTextParametersLabel = 39021;
constexpr u32 kTextConnectionLabel = 39032;
/// Units between the window's sides and the sheet.
constexpr s32 kSideMargin = 10;

// Works byte by byte. The lambda takes an unsigned char because std::toupper is undefined for
// negative values, which a plain char can hold for bytes above 127.
std::string Folded(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Keeps the order of the two points, so left may exceed right or top exceed bottom.
// UpdateDragFeedback normalizes the track before using it.
RECT CentreRect(POINT a, POINT b)
{
    return RECT{a.x, a.y, b.x, b.y};
}

POINT Centre(const RECT& rect)
{
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

} // namespace

// The sheet gets the view's graphics list as its container before anything is attached, and the
// path tracer gets the sheet it reads and changes. Both point at members of this view, so they
// share its lifetime.
CIhmLdEditView::CIhmLdEditView() : CIhmFormeView(GfxViewType::kLadder)
{
    m_sheet.SetOwnerContainer(&GetGraphics());
    m_path.SetSheet(&m_sheet);
    GetGrille().SetPageRect(RECT{10, 10, 10, 10});
    GetGraphics().SetMaskZone(&m_sheet);
}

// The feedback goes first because it is also a member of the selection list: DeleteAll alone would
// leave m_dragFeedback pointing at a deleted frame. The selection frames then go before the cells
// they stand round.
CIhmLdEditView::~CIhmLdEditView()
{
    DropDragFeedback();
    GetSelection().DeleteAll();
    m_sheet.DeleteCells();
}

// ---- Sheet ----

bool CIhmLdEditView::RebuildSheet(CFctGestFonction* container)
{
    // The new cells stand where the old ones stood: the selected places stay selected, the
    // places a project file or an undo step brought back included.
    const std::vector<SGfxLdPlace> selected = SelectedPlaces();
    // Read before Attach, because the binding at the end needs the order in which the blocks
    // listed their cells until now.
    const std::vector<SGfxLdPlace> bound =
        CIhmLdDoc::BoundCellPlaces(dynamic_cast<CFctGraphe*>(container));
    ClearLadderSelection();
    // A null container or a failed attach returns false with the selection already cleared, and
    // the gauge keeps its old row count.
    if (container == nullptr || !m_sheet.Attach(container))
    {
        return false;
    }
    u8 numerator = GetZoomNum();
    u8 denominator = GetZoomDen();
    // A zoom with a zero part would be refused by SetZoom, and the new cells would then get no
    // layout. It falls back to 1:1 so that the call below lays them out.
    if (numerator == 0 || denominator == 0)
    {
        numerator = 1;
        denominator = 1;
    }
    SetZoom(numerator, denominator);
    for (const SGfxLdPlace& place : selected)
    {
        // A selected place that the new sheet no longer has, such as row 9 after a reload with 5
        // rows, yields no cell and drops out of the selection.
        if (CGfxObjet* cell = m_sheet.GetCell(place.column, place.row))
        {
            SelectObject(*cell);
        }
    }
    // The new cells show the blocks their grid words name, each block listing them in the
    // order it listed the old ones (those read from a file too).
    CIhmLdDoc::BindCellsToFunctions(&m_sheet, dynamic_cast<CFctGraphe*>(container), bound);
    if (m_gauge != nullptr)
    {
        m_gauge->InitRows(m_sheet.GetRowCount());
    }
    return true;
}

void CIhmLdEditView::RefreshSheet()
{
    m_sheet.RefreshCells();
    Redraw(false);
}

void CIhmLdEditView::OnWindowResized()
{
    // While the frame is being moved the cells are laid out without rebuilding the mask.
    FitSheetToWindow(!m_frameMoving);
    // The cells took the new width: the marker round the found one is placed again.
    if (GetMainFrame() != nullptr && GetMainFrame()->IsFrameActive())
    {
        ShowFoundObject();
    }
}

// Computes the sheet's page rectangle from the window: the width follows the client area less a
// margin on both sides, the height follows the rows. Without a window a width of 830 is assumed,
// which gives a sheet from 10 to 820.
void CIhmLdEditView::FitSheetToWindow(bool rebuildMask)
{
    IIhmViewWindow* window = GetWindow();
    RECT rect = window != nullptr ? window->GetClientRect() : RECT{0, 0, 830, 0};
    // An all-zero client area leaves the last layout in place instead of squeezing the sheet to
    // nothing.
    if (rect.left == 0 && rect.top == 0 && rect.right == 0 && rect.bottom == 0)
    {
        return;
    }
    rect.left += kSideMargin;
    rect.right -= kSideMargin;
    // A window narrower than both margins would turn the rectangle inside out. With a width of 15
    // the sides become 10 and 5, and both are then set to 10, a width of zero.
    if (rect.right < rect.left || rect.bottom < rect.top)
    {
        rect.left = kSideMargin;
        rect.right = kSideMargin;
    }
    rect.bottom = rect.top + m_sheet.GetTotalHeight() + 1;
    ApplySheetLayout(rect, rebuildMask);
}

// Layout plus the refit of the selection frames, which do not follow their cells by themselves.
// The drag feedback is skipped because its rectangle comes from the track and not from one cell.
void CIhmLdEditView::ApplySheetLayout(const RECT& rect, bool rebuildMask)
{
    LayoutSheet(rect, rebuildMask);
    for (POSITION position = GetSelection().GetHeadPosition(); position != nullptr;)
    {
        auto* frame = dynamic_cast<CGfxSelection*>(GetSelection().GetNext(position));
        if (frame != nullptr && frame != m_dragFeedback)
        {
            frame->Refit();
        }
    }
}

bool CIhmLdEditView::LayoutSheet(const RECT& rect, bool rebuildMask)
{
    GetGrille().SetPageRect(rect);
    // The page rectangle has exclusive right and bottom edges while the sheet's own are inclusive,
    // hence the 1 taken off. BeginPrintLayout adds it back when it saves the sheet's rectangle.
    m_sheet.SetRect(RECT{rect.left, rect.top, rect.right - 1, rect.bottom - 1});
    m_sheet.LayoutCells();
    if (rebuildMask)
    {
        GetGraphics().RebuildMask();
    }
    // In an 830 wide window the page ends at 820 and the scroll width is 829, so the sheet fits
    // without horizontal scrolling. BeginPrintLayout takes the same 9 off again to find the right
    // edge.
    SetScrollSize(POINT{rect.right + 9, rect.bottom + 9});
    return true;
}

// Saves scroll position, sheet rectangle and sheet zoom, then lays the sheet out at 1:1 on the
// print width. Pair it with EndPrintLayout. A second call returns at once, since it would
// overwrite the saved screen layout with the print one.
void CIhmLdEditView::BeginPrintLayout()
{
    if (m_printLayout)
    {
        return;
    }
    m_printLayout = true;
    IIhmViewWindow* window = GetWindow();
    m_printScroll = window != nullptr ? window->GetScrollPosition() : POINT{};
    const RECT& sheet = m_sheet.GetDeviceRect();
    m_printSheet = RECT{sheet.left, sheet.top, sheet.right + 1, sheet.bottom + 1};
    // Taken before the ratio and layout change, because it is converted below with the screen zoom
    // saved on the next line.
    const RECT visible = GetVisibleRect();
    m_sheet.GetZoomRatio(m_printZoomNum, m_printZoomDen);
    m_sheet.SetZoomRatio(1, 1);
    SetZoomFonts(1, 1);
    // Calls LayoutSheet and not ApplySheetLayout, so the selection frames keep their screen
    // rectangles until EndPrintLayout refits them.
    LayoutSheet(RECT{kSideMargin, 0, kPrintWidth - kSideMargin, m_sheet.GetTotalHeight() + 1},
                false);
    // The window's rows at 1:1: from the first one it shows whole or in part, to the last row
    // it shows at most.
    m_printVisible = RECT{};
    // Without a window there is no visible part to report, and a zero numerator would divide by
    // zero below. The area then stays empty although the print layout is active.
    if (window == nullptr || m_printZoomNum == 0)
    {
        return;
    }
    // Screen units go back to 1:1 by the inverse ratio: at zoom 3/2 a visible top of 300 becomes
    // 300 * 2 / 3 = 200.
    const s32 top = visible.top * m_printZoomDen / m_printZoomNum;
    const s32 bottom = visible.bottom * m_printZoomDen / m_printZoomNum;
    for (int row = 0; row < m_sheet.GetRowCount(); ++row)
    {
        const RECT rung = m_sheet.GetRowRect(row);
        if (rung.bottom <= top || rung.top >= bottom)
        {
            continue;
        }
        // The first row met sets the top to its own top, so a row cut at the upper edge is taken
        // whole, while the lower edge is cut where the window ends. With rows of 60 and a visible
        // band of 90 to 200, the area runs from 60 to 200.
        if (GfxIsRectEmpty(m_printVisible))
        {
            m_printVisible = RECT{kSideMargin, rung.top, GetScrollSize().x - 9, rung.bottom};
        }
        m_printVisible.bottom = std::min(bottom, rung.bottom);
    }
}

void CIhmLdEditView::EndPrintLayout()
{
    if (!m_printLayout)
    {
        return;
    }
    m_printLayout = false;
    // The ratio comes back before the layout that depends on it. BeginPrintLayout did not touch
    // the view's own zoom, so the fonts can be restored from it. The scroll position comes last,
    // after the layout has set the scroll size again.
    m_sheet.SetZoomRatio(m_printZoomNum, m_printZoomDen);
    SetZoomFonts(GetZoomNum(), GetZoomDen());
    ApplySheetLayout(m_printSheet, false);
    if (IIhmViewWindow* window = GetWindow())
    {
        window->SetScrollPosition(m_printScroll);
    }
}

// Empty outside the BeginPrintLayout and EndPrintLayout pair, and also inside it when the view has
// no window or no row is visible.
RECT CIhmLdEditView::GetVisiblePrintArea() const
{
    return m_printLayout ? m_printVisible : RECT{};
}

void CIhmLdEditView::SelectCell(int row, int column)
{
    // Only the low byte of each index counts, so 256 addresses 0 and -1 addresses 255. A place
    // without a cell leaves the current selection as it was.
    CGfxObjet* cell = m_sheet.GetCell(column & 0xFF, row & 0xFF);
    if (cell == nullptr)
    {
        return;
    }
    // ClearLadderSelection returns the area the old frames covered, so old and new places are both
    // repainted. Scrolling comes after the new cell is selected because it follows the selection.
    Invalidate(ClearLadderSelection());
    Invalidate(SelectObject(*cell)->GetRect());
    ScrollToSelection();
}

// Appends matching comment cells in row order to found without emptying it first. With wholeWord
// the entire comment must equal the query: "pump" matches "pump" and not "pump on". Otherwise an
// empty query matches each row that has a comment text.
void CIhmLdEditView::FindTexts(const std::string& text, bool matchCase, bool wholeWord,
                               std::vector<CGfxObjet*>& found) const
{
    if (GetProjectDocument() == nullptr)
    {
        return;
    }
    // Both sides are folded when case is ignored, so that a lower-case query matches.
    const std::string wanted = matchCase ? text : Folded(text);
    for (int row = 0; row < m_sheet.GetRowCount(); ++row)
    {
        CGfxLdTexte* comment = m_sheet.GetCommentCell(row);
        if (comment == nullptr || comment->GetComment() == nullptr)
        {
            continue;
        }
        const std::string shown =
            matchCase ? *comment->GetComment() : Folded(*comment->GetComment());
        if (wholeWord ? shown == wanted : shown.find(wanted) != std::string::npos)
        {
            found.push_back(comment);
        }
    }
}

// Scans row by row from the top, so an element shown by several cells gives the leftmost cell of
// its topmost row. The comment column is outside the scan, and null means that no cell shows the
// element.
CGfxLdCellule* CIhmLdEditView::FindElementCell(const CFctBase& element) const
{
    for (int row = 0; row < m_sheet.GetRowCount(); ++row)
    {
        for (int column = 0; column < CGfxLdFond::kCellColumns; ++column)
        {
            CGfxLdCellule* cell = m_sheet.GetLadderCell(column, row);
            if (cell != nullptr && cell->GetElement() == &element)
            {
                return cell;
            }
        }
    }
    return nullptr;
}

std::string CIhmLdEditView::GetTooltipAt(POINT client)
{
    const POINT p = ToSheet(client);
    CGfxObjet* object = GetGraphics().HitTest(p);
    if (object == nullptr)
    {
        return std::string();
    }
    // The comment area of a ladder cell is asked first. When the point is outside it, or the
    // element has no comment, the test falls through to the tooltip of the cell itself.
    if (auto* cell = dynamic_cast<CGfxLdCellule*>(object))
    {
        std::string text;
        if (cell->HitCommentArea(p, false) && cell->GetElementComment(text))
        {
            return text;
        }
    }
    if (object->GetType() == GfxClass::kLdCellule || object->GetType() == GfxClass::kLdTexte)
    {
        const std::string* tip = object->GetTooltip();
        return tip != nullptr ? *tip : std::string();
    }
    return std::string();
}

// ---- Canvas ----

void CIhmLdEditView::SetZoom(u8 numerator, u8 denominator)
{
    // A zoom that is zero or that the view does not offer changes nothing, not even the layout.
    if (numerator == 0 || denominator == 0 || !OffersZoom(numerator, denominator))
    {
        return;
    }
    // The selection stays (so that the zoom shows it); an outline of a drag would not fit
    // the new rows.
    DropDragFeedback();
    CIhmBaseView::SetZoom(numerator, denominator);
    // The cells are laid out by the sheet in device units: their own ratio stays 1:1.
    for (int column = 0; column < CGfxLdFond::kColumns; ++column)
    {
        for (int row = 0; row < m_sheet.GetRowCount(); ++row)
        {
            if (CGfxObjet* cell = m_sheet.GetCell(column, row))
            {
                cell->SetZoom(1, 1);
            }
        }
    }
    // So are the frames round them, which the layout fits to them again.
    for (POSITION position = GetSelection().GetHeadPosition(); position != nullptr;)
    {
        if (auto* frame = dynamic_cast<CGfxObjet*>(GetSelection().GetNext(position)))
        {
            frame->SetZoom(1, 1);
        }
    }
    // The sheet needs its ratio before the fit below, which reads the total height of the rows to
    // size the page.
    m_sheet.SetZoomRatio(numerator, denominator);
    FitSheetToWindow(true);
    Redraw(false);
}

// Storing hands the stream straight to the sheet. Loading first consumes the two header words,
// type and id, so that the sheet reads on from behind them. The start position is kept for the
// exception thrown when the type is another one, and the id is read only to step over it.
bool CIhmLdEditView::SerializeViewData(CBaseBuffer& stream)
{
    if (stream.IsStoring())
    {
        return m_sheet.Serialize(stream);
    }
    // The sheet is stored inside the view's record with its own object header.
    const u32 start = stream.GetPosition();
    u32 type = 0;
    u32 id = 0;
    stream.ReadU32(type);
    stream.ReadU32(id);
    if (type != GfxClass::kLdFond)
    {
        throw CBaseLoadException::UnreadableObject(GetType(), start);
    }
    return m_sheet.Serialize(stream);
}

// Empties the view down to the sheet's own cells and brings wiring and edit state back to rest.
// Feedback and selection frames go first, while the graphics they refer to still exist.
void CIhmLdEditView::ResetContents()
{
    DropDragFeedback();
    GetSelection().DeleteAll();
    GetGroups().DeleteAll();
    // The sheet's cells survive a reset; every other graphic goes.
    std::vector<CBaseObjet*> others;
    // Collected first and removed afterwards, so the list is not changed while it is being walked.
    // Each object leaves the list before it is deleted.
    for (POSITION position = GetGraphics().GetHeadPosition(); position != nullptr;)
    {
        CBaseObjet* object = GetGraphics().GetNext(position);
        if (object->GetType() != GfxClass::kLdCellule && object->GetType() != GfxClass::kLdTexte)
        {
            others.push_back(object);
        }
    }
    for (CBaseObjet* object : others)
    {
        GetGraphics().Remove(object);
        delete object;
    }
    m_path.Reset();
    m_pathErase = false;
    m_anchorKind = 0;
    ResetEditState();
}

// The frame, when there is one, adapts its panes first. The selection is then cleared, and the
// power flow shown on the sheet is reset so that nothing of the last run stays visible.
void CIhmLdEditView::OnModeChanged(int mode)
{
    if (m_frame != nullptr)
    {
        m_frame->OnModeChanged(mode);
    }
    Invalidate(ClearLadderSelection());
    CIhmBaseView::OnModeChanged(mode);
    m_sheet.ResetPowerFlow();
    Redraw(false);
}

// Returns the area the old frames covered, which callers pass to Invalidate. It also ends a block
// or row selection, disarms the Shift extension and forgets the pressed frame, so a caller that
// needs one of these must set it afterwards. A connection trace state is kept, which lets
// HandleLButtonDown clear the selection in the middle of starting one.
RECT CIhmLdEditView::ClearLadderSelection()
{
    DropDragFeedback();
    if (GetMouseState() == kBlockSelection || GetMouseState() == kRowSelection)
    {
        SetMouseState(kIdle);
    }
    m_shiftExtend = kShiftIdle;
    m_pressedObject = nullptr;
    m_newlySelected = false;
    return ClearSelection();
}

// Adds the keys listed here to those the base view reads. Delete, Back and the arrows are handled
// in HandleKeyDown too, but whether they arrive is left to the base answer.
bool CIhmLdEditView::ReadsKey(int key) const
{
    switch (key)
    {
    case IhmInput::kKeyShift:
    case IhmInput::kKeySpace:
    case IhmInput::kKeyInsert:
    case IhmInput::kKeyPageUp:
    case IhmInput::kKeyPageDown:
    case IhmInput::kKeyEnd:
    case IhmInput::kKeyHome:
        return true;
    default:
        return CIhmBaseView::ReadsKey(key);
    }
}

// ---- Drawing ----

void CIhmLdEditView::DrawUnderObjects(CGfxDC& dc)
{
    m_sheet.Draw(dc);
}

void CIhmLdEditView::DrawUnderObjectsWithin(CGfxDC& dc, const RECT& area)
{
    m_sheet.DrawWithin(dc, area);
}

// The path being traced is drawn after the cells and so stays visible over them. The gauge is
// brought up to date on each draw: which rows are used, and as current row the one nearest to the
// top left corner of the scrolled view.
void CIhmLdEditView::DrawOverObjects(CGfxDC& dc)
{
    m_sheet.DrawTopEdge(dc);
    m_path.Draw(dc);
    if (m_gauge == nullptr)
    {
        return;
    }
    for (int row = 0; row < m_sheet.GetRowCount(); ++row)
    {
        m_gauge->SetRowUsed(row, m_sheet.IsRowUsed(row));
    }
    const SGfxLdPlace nearest = m_sheet.FindCell(m_sheet.GetNearestCell(GetScrollPosition()));
    if (nearest.row >= 0)
    {
        m_gauge->SetCurrentRow(nearest.row);
    }
    m_gauge->Repaint();
}

// ---- Helpers ----

POINT CIhmLdEditView::ToSheet(POINT client) const
{
    // A point at (40, 25) in a window scrolled down by 300 is (40, 325) on the sheet.
    const POINT scroll = GetScrollPosition();
    return POINT{client.x + scroll.x, client.y + scroll.y};
}

bool CIhmLdEditView::IsEdition() const
{
    return GetDocumentMode() == IGfxDocument::kModeEdition;
}

// The selection list holds frames, not cells: the graphic of a frame is its first subscriber. The
// drag feedback stands round no graphic of its own and is left out. The const_cast is needed
// because GetSelection is not const, and the list is only read here.
std::vector<CGfxObjet*> CIhmLdEditView::SelectedGraphics() const
{
    std::vector<CGfxObjet*> graphics;
    auto& selection = const_cast<CIhmLdEditView*>(this)->GetSelection();
    for (POSITION position = selection.GetHeadPosition(); position != nullptr;)
    {
        CBaseObjet* frame = selection.GetNext(position);
        if (frame == m_dragFeedback)
        {
            continue;
        }
        if (auto* graphic = dynamic_cast<CGfxObjet*>(BaseGetFirstSubscriber(frame)))
        {
            graphics.push_back(graphic);
        }
    }
    return graphics;
}

std::vector<SGfxLdPlace> CIhmLdEditView::SelectedPlaces() const
{
    std::vector<SGfxLdPlace> places;
    for (CGfxObjet* graphic : SelectedGraphics())
    {
        // A cell knows its place, also one read from a file that no sheet holds yet.
        if (auto* cell = dynamic_cast<CGfxLdCellule*>(graphic))
        {
            // A comment cell is not a CGfxLdCellule, so its place has to be looked up in the sheet
            // below. A negative column means the sheet does not hold it, and it is dropped.
            places.push_back(SGfxLdPlace{cell->GetColumn(), cell->GetRow()});
        }
        else if (const SGfxLdPlace place = m_sheet.FindCell(graphic); place.column >= 0)
        {
            places.push_back(place);
        }
    }
    return places;
}

// Comment cells are left out, so a selection made of comments alone gives an empty list.
std::vector<CGfxLdCellule*> CIhmLdEditView::SelectedCells() const
{
    std::vector<CGfxLdCellule*> cells;
    for (CGfxObjet* graphic : SelectedGraphics())
    {
        if (auto* cell = dynamic_cast<CGfxLdCellule*>(graphic))
        {
            cells.push_back(cell);
        }
    }
    return cells;
}

// Walks back from the tail past the drag feedback, so the keyboard cursor and a Shift click start
// from a real frame. Null when the list holds nothing else.
CGfxSelection* CIhmLdEditView::LastSelectedFrame() const
{
    auto& selection = const_cast<CIhmLdEditView*>(this)->GetSelection();
    for (POSITION position = selection.GetTailPosition(); position != nullptr;)
    {
        auto* frame = dynamic_cast<CGfxSelection*>(selection.GetPrev(position));
        if (frame != nullptr && frame != m_dragFeedback)
        {
            return frame;
        }
    }
    return nullptr;
}

void CIhmLdEditView::Invalidate(const RECT& sheetRect)
{
    InvalidateArea(GfxInflateRect(sheetRect, 2, 2), true, true);
}

// Marks the whole client area for repainting, unlike Invalidate, which takes one rectangle of the
// sheet.
void CIhmLdEditView::UpdateWindow()
{
    if (GetWindow() != nullptr)
    {
        GetWindow()->InvalidateClient(GetWindow()->GetClientRect());
    }
}

// ---- Drag feedback ----

void CIhmLdEditView::StartDragFeedback()
{
    // Any earlier feedback is removed and deleted first, as only one pointer to it is kept.
    DropDragFeedback();
    SGfxFrameStyle style;
    if (CGfxObjet* cell = m_sheet.GetCell(0, 0))
    {
        cell->GetFrameStyle(style);
    }
    m_dragFeedback = GfxNewSelection(&style, 0);
    GetSelection().Add(m_dragFeedback);
    // Cleared so that the first update does not repaint an area left over from an earlier drag or
    // wire trace.
    m_lastFeedback = RECT{};
}

void CIhmLdEditView::DropDragFeedback()
{
    if (m_dragFeedback == nullptr)
    {
        return;
    }
    // The rectangle is read while the frame still exists, and the frame leaves the selection list
    // before it is deleted.
    Invalidate(m_dragFeedback->GetRect());
    GetSelection().Remove(m_dragFeedback);
    delete m_dragFeedback;
    m_dragFeedback = nullptr;
}

// Turns the free track between two points into a frame over whole cells. The track is normalized
// first, since dragging up or left gives it swapped corners.
void CIhmLdEditView::UpdateDragFeedback()
{
    if (m_dragFeedback == nullptr)
    {
        return;
    }
    const RECT track = GfxNormalizeRect(TrackRect());
    const POINT first = m_sheet.SnapPoint(POINT{track.left, track.top});
    const POINT second = m_sheet.CellBottomRightAt(POINT{track.right, track.bottom}, false);
    // The far corner never falls before the near one: with a first x of 200 and a second x of 150
    // the right edge becomes 200, a width of zero.
    const RECT covered{first.x, first.y, std::max(first.x, second.x), std::max(first.y, second.y)};
    m_dragFeedback->SetFrameRect(covered);
    // Repaints the old and the new position together, so a shrinking frame leaves no trace of its
    // former edge.
    Invalidate(GfxUnionRect(m_lastFeedback, m_dragFeedback->GetRect()));
    m_lastFeedback = m_dragFeedback->GetRect();
}

// Selects the cells of the row that are not selected yet, then spans the feedback from the first
// cell of farRow to the comment cell of row. The two rows are equal for a plain click and differ
// when a Shift click extends a selection.
void CIhmLdEditView::SelectRow(int row, int farRow)
{
    for (int column = 0; column < CGfxLdFond::kColumns; ++column)
    {
        if (CGfxObjet* cell = m_sheet.GetCell(column, row))
        {
            if (GetSelection().FindOwnerOfGraphic(cell) == nullptr)
            {
                Invalidate(SelectObject(*cell)->GetRect());
            }
        }
    }
    CGfxObjet* comment = m_sheet.GetCell(CGfxLdFond::kCommentColumn, row);
    CGfxObjet* farFirst = m_sheet.GetCell(0, farRow);
    if (comment == nullptr || farFirst == nullptr)
    {
        return;
    }
    LastPoint() = Centre(comment->GetRect());
    StartDragFeedback();
    TrackRect() = CentreRect(Centre(farFirst->GetRect()), LastPoint());
    UpdateDragFeedback();
}

// ---- Mouse ----

void CIhmLdEditView::HandleLButtonDown(u32 flags, POINT client)
{
    // The press is tried in a fixed order: clickable object, link point, row margin, cell. The
    // first that matches takes it, and outside edition nothing after the clickable object is
    // tried.
    if (GetProjectDocument() == nullptr)
    {
        return;
    }
    const POINT p = ToSheet(client);
    if (ClickObject(HitTestClearingMarkers(p), p) || !IsEdition())
    {
        return;
    }
    const bool shift = (flags & IhmInput::kShift) != 0;
    const bool control = (flags & IhmInput::kControl) != 0;
    IIhmViewWindow* window = GetWindow();

    u32 zone = 0;
    if (CGfxLdCellule* anchorCell = m_sheet.HitLinkPoint(p, zone))
    {
        m_anchorKind = zone;
        u32 bits = 0;
        anchorCell->GetLinkBits(&bits);
        // The link under the press decides the whole gesture: already set, the trace removes it,
        // otherwise it draws. With zone 4 and link bits 6, 6 & 4 is not zero and the trace erases;
        // with bits 2 it draws.
        m_pathErase = (bits & zone) != 0;
        DownPoint() = m_path.StartAt(p);
        SetMouseState(kConnectionTrace);
        Invalidate(ClearLadderSelection());
        // A trace keeps LastPoint in client units, as HandleMouseMove compares it with the raw
        // pointer. The other gestures keep it in sheet units.
        LastPoint() = client;
        TrackRect() = RECT{DownPoint().x, DownPoint().y, p.x, p.y};
        // Erasing takes its segment at the press and ignores later moves, so only drawing captures
        // the mouse.
        if (window != nullptr && !m_pathErase)
        {
            window->SetCapture(true);
        }
        // The segment under the press is taken at once, so that a press on a wire and its
        // release remove that wire.
        UpdateConnectionTrace(client, true);
        return;
    }

    const int marginRow = m_sheet.RowAtMarginPoint(p);
    if (marginRow >= 0)
    {
        int farRow = marginRow;
        const std::vector<CGfxObjet*> selected = SelectedGraphics();
        if (shift && !selected.empty())
        {
            int first = m_sheet.GetRowCount();
            int last = -1;
            for (CGfxObjet* graphic : selected)
            {
                const int row = m_sheet.FindCell(graphic).row;
                if (row >= 0)
                {
                    first = std::min(first, row);
                    last = std::max(last, row);
                }
            }
            // The far end is the edge of the selection opposite the click. With rows 2 to 4
            // selected, a click at 7 spans 2 to 7, a click at 1 spans 1 to 4, and a click at 3
            // takes row 3 alone as the span.
            farRow = marginRow < first ? last : marginRow > last ? first : marginRow;
        }
        if (!shift && !control)
        {
            Invalidate(ClearLadderSelection());
        }
        // Set after the selection is cleared, because ClearLadderSelection would put this state
        // back to idle.
        SetMouseState(kRowSelection);
        if (window != nullptr)
        {
            window->SetCapture(true);
        }
        SelectRow(marginRow, farRow);
        return;
    }

    CGfxObjet* hit = m_sheet.HitCell(p);
    CGfxSelection* pressed = nullptr;
    if (hit != nullptr)
    {
        pressed = dynamic_cast<CGfxSelection*>(GetSelection().FindOwnerOfGraphic(hit));
    }
    // A press on a cell already selected changes nothing yet: a move then starts dragging the
    // selection, and a release without a move is treated as a click.
    if (pressed != nullptr)
    {
        m_pressedObject = pressed;
        m_newlySelected = false;
        if (window != nullptr)
        {
            window->SetCapture(true);
        }
        return;
    }
    if (hit == nullptr)
    {
        if (!control)
        {
            Invalidate(ClearLadderSelection());
        }
        return;
    }
    CGfxSelection* anchor = nullptr;
    if (shift)
    {
        anchor = LastSelectedFrame();
    }
    // Without Control the other frames go, and the anchor's frame with them. Its graphic is
    // therefore remembered first and given a new frame afterwards. With Control and Shift together
    // the selection and its anchor frame stay.
    if (!control)
    {
        // The block anchor stays selected alone.
        CGfxObjet* anchored =
            anchor != nullptr ? dynamic_cast<CGfxObjet*>(BaseGetFirstSubscriber(anchor)) : nullptr;
        Invalidate(ClearLadderSelection());
        anchor = anchored != nullptr ? SelectObject(*anchored) : nullptr;
    }
    // Without an anchor the block starts at the pressed point and its cell is selected at once.
    // With one it starts at the middle of the anchor cell.
    if (anchor == nullptr)
    {
        Invalidate(SelectObject(*hit)->GetRect());
        DownPoint() = p;
    }
    else
    {
        DownPoint() = Centre(anchor->GetRect());
    }
    SetMouseState(kBlockSelection);
    StartDragFeedback();
    if (window != nullptr)
    {
        window->SetCapture(true);
    }
    LastPoint() = p;
    TrackRect() = RECT{DownPoint().x, DownPoint().y, p.x, p.y};
    UpdateDragFeedback();
}

// Takes the segment that the tracer finds between the start point and the pointer. In erase mode
// the call made at the press is the one that counts. When Track finds no segment, the last one
// stays shown.
void CIhmLdEditView::UpdateConnectionTrace(POINT client, bool atPress)
{
    const POINT p = ToSheet(client);
    TrackRect() = RECT{DownPoint().x, DownPoint().y, p.x, p.y};
    if (m_pathErase && !atPress)
    {
        return;
    }
    RECT segment{};
    if (!m_path.Track(POINT{TrackRect().left, TrackRect().top},
                      POINT{TrackRect().right, TrackRect().bottom}, segment))
    {
        return;
    }
    TrackRect() = segment;
    RECT area{};
    m_path.SetEnds(segment, &area);
    Invalidate(GfxUnionRect(area, m_lastFeedback));
    m_lastFeedback = area;
}

void CIhmLdEditView::HandleMouseMove(u32 flags, POINT client)
{
    // Kept in client units for HandleChar, which needs to know the cell under the pointer when a
    // key is typed.
    m_pointer = client;
    const POINT p = ToSheet(client);
    switch (GetMouseState())
    {
    case kConnectionTrace:
        if (client != LastPoint())
        {
            LastPoint() = client;
            UpdateConnectionTrace(client, false);
        }
        return;
    case kRowSelection:
    {
        int row = m_sheet.RowAtMarginPoint(p);
        // Once the pointer leaves the margin, the row of the nearest cell is used, so the row
        // selection follows the pointer across the whole sheet.
        if (row < 0)
        {
            row = m_sheet.FindCell(m_sheet.GetNearestCell(p)).row;
        }
        if (CGfxObjet* comment = m_sheet.GetCell(CGfxLdFond::kCommentColumn, row))
        {
            LastPoint() = Centre(comment->GetRect());
        }
        TrackRect() = RECT{TrackRect().left, TrackRect().top, LastPoint().x, LastPoint().y};
        UpdateDragFeedback();
        return;
    }
    case kBlockSelection:
        LastPoint() = p;
        TrackRect() = RECT{DownPoint().x, DownPoint().y, p.x, p.y};
        UpdateDragFeedback();
        return;
    default:
        break;
    }
    if (m_pressedObject != nullptr && (flags & IhmInput::kLeftButton) != 0)
    {
        // A press on a selected cell that moves drags the selection.
        m_pressedObject = nullptr;
        m_newlySelected = false;
        StartSelectionDrag(m_sheet.SnapPoint(p));
        return;
    }
    if (IsEdition() && GetWindow() != nullptr)
    {
        GetWindow()->SetCursor(IIhmViewWindow::ECursor::kArrow);
    }
}

// Applies the traced path as one action, drawing or erasing according to the link found at the
// press. The path is reset only after Apply has used it, and the state is idle before the sheet
// changes.
void CIhmLdEditView::EndConnectionTrace()
{
    SetMouseState(kIdle);
    if (GetWindow() != nullptr)
    {
        GetWindow()->SetCapture(false);
    }
    const int action = BeginAction(kTextConnectionLabel);
    RECT area{};
    m_path.Apply(!m_pathErase, &area);
    Invalidate(GfxUnionRect(area, m_lastFeedback));
    m_path.Reset();
    m_pathErase = false;
    m_anchorKind = 0;
    m_lastFeedback = RECT{};
    EndAction(action, false);
    UpdateWindow();
}

void CIhmLdEditView::HandleLButtonUp(u32 flags, POINT client)
{
    switch (GetMouseState())
    {
    case kConnectionTrace:
        EndConnectionTrace();
        return;
    case kBlockSelection:
    case kRowSelection:
    {
        SetMouseState(kIdle);
        if (GetWindow() != nullptr)
        {
            GetWindow()->SetCapture(false);
        }
        // Read before the feedback is dropped, which deletes the frame. The selecting rectangle is
        // 4 units smaller on each side: a frame from 100 to 200 selects with 104 to 196, so cells
        // that merely share its border stay out.
        const RECT covered = m_dragFeedback != nullptr ? m_dragFeedback->GetRect() : RECT{};
        DropDragFeedback();
        // The feedback frame covers whole cells: every cell whose middle it holds is selected.
        SelectInRect(GfxInflateRect(covered, -4, -4), false);
        UpdateWindow();
        return;
    }
    default:
        break;
    }
    if (m_pressedObject != nullptr)
    {
        CGfxSelection* pressed = m_pressedObject;
        m_pressedObject = nullptr;
        Invalidate(pressed->GetRect());
        // Control takes the cell out of the selection. The frame leaves the list here, and it is
        // deleted unless it is a group frame.
        if ((flags & IhmInput::kControl) != 0 && !m_newlySelected)
        {
            GetSelection().Remove(pressed);
            if (!pressed->IsGroupFrame())
            {
                delete pressed;
            }
        }
        else
        {
            // A plain click on a selected cell leaves it the only selection.
            Invalidate(ClearLadderSelection());
            // The click is played again without modifiers. The selection is empty by now, so the
            // press takes the path for an unselected cell and the release selects it, which is why
            // this does not recurse again.
            HandleLButtonDown(flags & ~(IhmInput::kShift | IhmInput::kControl), client);
            HandleLButtonUp(flags & ~(IhmInput::kShift | IhmInput::kControl), client);
        }
        m_newlySelected = false;
        UpdateWindow();
        return;
    }
    CIhmBaseView::HandleLButtonUp(flags, client);
}

// Outside edition a right click offers the menu of the cell under the pointer, filled or empty. In
// edition it serves the row margin alone, where it first selects the row the menu will act on.
void CIhmLdEditView::HandleRButtonDown(u32, POINT client)
{
    const POINT p = ToSheet(client);
    IIhmMainFrameLink* frame = GetMainFrame();
    const POINT screen = GetWindow() != nullptr ? GetWindow()->ClientToScreen(client) : client;
    if (!IsEdition())
    {
        auto* cell = dynamic_cast<CGfxLdCellule*>(m_sheet.HitCell(p));
        // Also called with a null cell, so that the context object of an earlier click does not
        // remain.
        SetContextObject(cell, p);
        if (cell != nullptr && frame != nullptr)
        {
            frame->ShowPopupMenu(kMenuCell, screen,
                                 cell->HasElement() ? kCellMenuFilled : kCellMenuEmpty);
        }
        return;
    }
    const int row = m_sheet.RowAtMarginPoint(p);
    if (row < 0)
    {
        return;
    }
    Invalidate(ClearLadderSelection());
    SelectRow(row, row);
    if (frame != nullptr)
    {
        frame->ShowPopupMenu(kMenuRow, screen, kRowMenu);
    }
}

void CIhmLdEditView::HandleLButtonDblClk(u32, POINT client)
{
    if (!IsEdition() || GetProjectDocument() == nullptr)
    {
        return;
    }
    const POINT p = ToSheet(client);
    CGfxObjet* hit = m_sheet.HitCell(p);
    // A cell with an element opens the element's editor and is then refreshed, as the edit may
    // change what it shows. An empty ladder cell does nothing, and a comment cell is edited in
    // place.
    if (auto* cell = dynamic_cast<CGfxLdCellule*>(hit); cell != nullptr && cell->HasElement())
    {
        cell->EditElement();
        cell->RefreshElementDisplay();
        Redraw(false);
        return;
    }
    if (auto* comment = dynamic_cast<CGfxLdTexte*>(hit))
    {
        Invalidate(ClearLadderSelection());
        const SGfxFont font = GetFontNormal();
        comment->BeginInPlaceEdit(&font, this, std::string());
    }
}

// Typing over a comment cell starts editing it with the typed character. Control characters and a
// pointer left of the client area are refused, and the false answer tells the caller that the
// character was not used. Outside edition it counts as used but changes nothing.
bool CIhmLdEditView::HandleChar(char typed, u32)
{
    if (m_pointer.x < 0 || typed < 32)
    {
        return false;
    }
    auto* comment = dynamic_cast<CGfxLdTexte*>(m_sheet.HitCell(ToSheet(m_pointer)));
    if (comment == nullptr)
    {
        return false;
    }
    if (GetProjectDocument() != nullptr && !IsEdition())
    {
        return true;
    }
    Invalidate(ClearLadderSelection());
    const SGfxFont font = GetFontNormal();
    comment->BeginInPlaceEdit(&font, this, std::string(1, typed));
    return true;
}

// ---- Keys ----

void CIhmLdEditView::HandleKeyDown(int key, u32 flags)
{
    const bool edition = IsEdition();
    switch (key)
    {
    case IhmInput::kKeyDelete:
    case IhmInput::kKeyBack:
    {
        const std::vector<CGfxLdCellule*> cells = SelectedCells();
        // An action is opened only when a selected cell holds an element or a link, so pressing
        // Delete on empty cells records none.
        const bool filled = std::any_of(cells.begin(), cells.end(),
                                        [](CGfxLdCellule* cell)
                                        { return cell->HasElement() || cell->GetLinkBits(); });
        if (edition && filled)
        {
            const int action = BeginAction(kTextClearLabel);
            DeleteLadderSelection(false);
            EndAction(action, false);
        }
        break;
    }
    case IhmInput::kKeyShift:
        // Shift alone only arms the extension, and the first cursor key starts it. The test for
        // idle keeps a repeated Shift key event from putting a running extension back to armed.
        if (GetMouseState() == kIdle && !SelectedGraphics().empty() && m_shiftExtend == kShiftIdle)
        {
            m_shiftExtend = kShiftArmed;
        }
        break;
    case IhmInput::kKeySpace:
    {
        const std::vector<CGfxObjet*> selected = SelectedGraphics();
        // Acts on a single selected ladder cell. With two cells or a comment cell selected the key
        // does nothing.
        auto* cell = selected.size() == 1 ? dynamic_cast<CGfxLdCellule*>(selected[0]) : nullptr;
        if (edition && cell != nullptr)
        {
            const int action = BeginAction(kTextParametersLabel);
            cell->OnKey(' ');
            Invalidate(cell->GetRect());
            EndAction(action, false);
        }
        break;
    }
    case IhmInput::kKeyInsert:
        OnInsertLine();
        break;
    case IhmInput::kKeyPageUp:
    case IhmInput::kKeyPageDown:
    case IhmInput::kKeyEnd:
    case IhmInput::kKeyHome:
    case IhmInput::kKeyLeft:
    case IhmInput::kKeyUp:
    case IhmInput::kKeyRight:
    case IhmInput::kKeyDown:
        if (edition && !SelectedGraphics().empty())
        {
            MoveCellCursor(key, flags);
        }
        break;
    default:
        break;
    }
    UpdateWindow();
}

// Releasing Shift ends a keyboard extension the way a mouse release ends a block: the cells under
// the feedback become the selection. When Shift was merely armed, only the state returns to idle.
void CIhmLdEditView::HandleKeyUp(int key)
{
    if (key != IhmInput::kKeyShift)
    {
        return;
    }
    if (m_shiftExtend == kShiftExtending && m_dragFeedback != nullptr)
    {
        const RECT covered = m_dragFeedback->GetRect();
        DropDragFeedback();
        SelectInRect(GfxInflateRect(covered, -4, -4), false);
        Invalidate(covered);
        UpdateWindow();
    }
    m_shiftExtend = kShiftIdle;
}

// Moves the selection one step, or with Shift armed moves the far corner of the feedback, then
// scrolls when the target row is not fully visible. Without a selected frame or a neighbour in
// that direction nothing scrolls.
void CIhmLdEditView::MoveCellCursor(int key, u32 flags)
{
    const s32 rowHeight = std::max<s32>(1, m_sheet.GetRowHeight(0));
    const RECT visible = GetVisibleRect();
    // Rows per page, at least one: 500 visible units at a row height of 60 give 8. The row height
    // is held at 1 or more above, which keeps this division valid.
    const int pageRows = std::max<int>(1, GfxHeight(visible) / rowHeight);
    int move = CGfxLdFond::kMoveNone;
    switch (key)
    {
    case IhmInput::kKeyUp:
        move = CGfxLdFond::kMoveUp;
        break;
    case IhmInput::kKeyDown:
        move = CGfxLdFond::kMoveDown;
        break;
    case IhmInput::kKeyLeft:
        move = CGfxLdFond::kMoveLeft;
        break;
    case IhmInput::kKeyRight:
        move = CGfxLdFond::kMoveRight;
        break;
    case IhmInput::kKeyHome:
        move = CGfxLdFond::kMoveFirstRow;
        break;
    case IhmInput::kKeyEnd:
        move = CGfxLdFond::kMoveLastRow;
        break;
    case IhmInput::kKeyPageUp:
        move = CGfxLdFond::kMovePageUp;
        break;
    case IhmInput::kKeyPageDown:
        move = CGfxLdFond::kMovePageDown;
        break;
    default:
        return;
    }
    CGfxSelection* last = LastSelectedFrame();
    if (last == nullptr)
    {
        return;
    }
    POINT reference;
    if (m_shiftExtend == kShiftExtending)
    {
        reference = LastPoint();
    }
    else if (m_shiftExtend == kShiftArmed)
    {
        m_shiftExtend = kShiftExtending;
        CGfxObjet* anchored = dynamic_cast<CGfxObjet*>(BaseGetFirstSubscriber(last));
        if ((flags & IhmInput::kControl) == 0 && anchored != nullptr)
        {
            Invalidate(ClearLadderSelection());
            // Set again because ClearLadderSelection has just put it back to idle. The old frame
            // is gone as well, so last takes the new one.
            m_shiftExtend = kShiftExtending;
            last = SelectObject(*anchored);
        }
        reference = POINT{last->GetRect().left, last->GetRect().top};
        const POINT cellOrigin = anchored != nullptr
                                     ? POINT{anchored->GetRect().left, anchored->GetRect().top}
                                     : reference;
        // The cell's own corner is used and not the frame's, whose rectangle may differ from it
        // and could point at a neighbouring cell.
        reference = cellOrigin;
        StartDragFeedback();
        DownPoint() = reference;
        LastPoint() = reference;
        TrackRect() = RECT{reference.x, reference.y, reference.x, reference.y};
        UpdateDragFeedback();
    }
    else
    {
        CGfxObjet* anchored = dynamic_cast<CGfxObjet*>(BaseGetFirstSubscriber(last));
        const RECT r = anchored != nullptr ? anchored->GetRect() : last->GetRect();
        reference = POINT{r.left, r.top};
    }
    CGfxObjet* from = m_sheet.HitCell(reference);
    CGfxObjet* target = m_sheet.GetNeighbourCell(reference, move, pageRows);
    if (target == nullptr)
    {
        return;
    }
    const RECT targetRect = target->GetRect();
    // While extending, only the feedback moves, and the cells under it are selected when Shift is
    // released.
    if (m_shiftExtend == kShiftExtending)
    {
        LastPoint() = POINT{targetRect.left, targetRect.top};
        TrackRect() = RECT{DownPoint().x, DownPoint().y, LastPoint().x, LastPoint().y};
        UpdateDragFeedback();
    }
    else
    {
        Invalidate(ClearLadderSelection());
        Invalidate(SelectObject(*target)->GetRect());
    }

    IIhmViewWindow* window = GetWindow();
    if (window == nullptr)
    {
        return;
    }
    const RECT shown = GfxIntersectRect(targetRect, visible);
    const s32 h = GfxHeight(targetRect);
    const s32 w = GfxWidth(targetRect);
    // Only the height is tested: a target row visible in full height stops the scrolling even when
    // the cell is cut at a side.
    if (!GfxIsRectEmpty(shown) && GfxHeight(shown) >= h)
    {
        return;
    }
    POINT position = window->GetScrollPosition();
    s32 hidden = 0;
    // The part of the starting row that is out of sight is added to the scroll. With rows of 60 of
    // which 45 show, hidden is 15 and the Down key scrolls by 75. A starting row wholly out of
    // view sets the scroll to its top first.
    if (from != nullptr)
    {
        const RECT fromRect = from->GetRect();
        const RECT fromShown = GfxIntersectRect(fromRect, visible);
        if (GfxIsRectEmpty(fromShown))
        {
            position.y = fromRect.top;
        }
        else
        {
            hidden = GfxHeight(fromRect) - GfxHeight(fromShown);
        }
    }
    const s32 rows = m_sheet.GetRowCount();
    switch (key)
    {
    case IhmInput::kKeyPageUp:
        // One row less than a page, so a row of the old view stays in sight: 8 rows of 60 scroll
        // by 420. Near the top the result is held at 0, as from 300, which would give -120.
        position.y = std::max<s32>(0, position.y - (pageRows - 1) * h - hidden);
        break;
    case IhmInput::kKeyPageDown:
        position.y = std::min<s32>(rows * h, position.y + (pageRows - 1) * h + hidden);
        break;
    case IhmInput::kKeyEnd:
        position.y = rows * h;
        break;
    case IhmInput::kKeyHome:
        position.y = 0;
        break;
    case IhmInput::kKeyLeft:
        position.x -= w;
        break;
    case IhmInput::kKeyRight:
        position.x += w;
        break;
    case IhmInput::kKeyUp:
        position.y -= h + hidden;
        break;
    case IhmInput::kKeyDown:
        position.y += h + hidden;
        break;
    default:
        break;
    }
    DropUpdateRegion();
    window->SetScrollPosition(position);
}
