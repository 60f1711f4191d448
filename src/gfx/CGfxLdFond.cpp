/*
 * Lays out, draws and animates a ladder sheet: a table of rungs, each with six cells from
 * CGfxLdCellule and one comment cell. Attach takes the row count from the ladder grid block and
 * builds the cells; the point lookups and the drawing then work from the same column widths and
 * row heights, so hit tests match the picture. UpdatePowerFlow photographs the old states, walks
 * the power from the left rail through wires and joins, then repaints what changed. The comment
 * texts live in m_comments and the comment cells point at them, so texts are changed in place and
 * must outlive the cells.
 */
#include "gfx/CGfxLdFond.h"

#include "app/IhmMessages.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseGestObjet.h"
#include "base/CBaseLoadException.h"
#include "fct/blocks/ladder/CFctLdDispatcher.h"
#include "fct/diagram/CFctGestFonctionLd.h"
#include "gfx/CGfxDC.h"
#include "gfx/CGfxGestVue.h"
#include "gfx/CGfxLdCellule.h"
#include "gfx/CGfxLdTexte.h"
#include "gfx/GfxColours.h"
#include "gfx/GfxDrawing.h"
#include "gfx/GfxFonts.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxText.h"
#include "gfx/IGfxDocument.h"

#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace
{

constexpr u32 kGridColour = 0xDCDCDC;
constexpr u32 kBoxLight = 0xFFFFFF;
constexpr u32 kBoxShadow = 0x424142;
constexpr u32 kHeaderCoilFill = 0x99CC99;
/// The header's face: a small sans face, 11 pixels high.
constexpr int kHeaderFontPixels = 11;

/// Walk directions of the power-flow pass, one visited flag each.
constexpr u32 kWalkAlong = 1;
constexpr u32 kWalkUp = 2;
constexpr u32 kWalkDown = 4;

// The height is set in pixels, not points, so the resolution of the paint device takes no part in
// it.
QFont HeaderFont()
{
    QFont font(kGfxTextFace);
    font.setPixelSize(kHeaderFontPixels);
    return font;
}

QPen Pen(u32 colour, int width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(GfxColour(colour));
    pen.setWidth(width);
    pen.setStyle(style);
    return pen;
}

void FillBox(QPainter& painter, const RECT& box, u32 colour)
{
    painter.fillRect(box.left, box.top, GfxWidth(box), GfxHeight(box), GfxColour(colour));
}

} // namespace

// The titles are read once from consecutive string ids, kFirstColumnTitle + c for column c, and
// GetColumnTitle answers from this copy.
CGfxLdFond::CGfxLdFond()
{
    SetType(GfxClass::kLdFond);
    for (int c = 0; c < kColumns; ++c)
    {
        m_titles[static_cast<std::size_t>(c)] =
            IhmLoadString(kFirstColumnTitle + static_cast<unsigned>(c));
    }
}

// The cells go before the comments: a comment cell holds a bare pointer to its string in
// m_comments, so the strings must still exist while the cells are taken down.
CGfxLdFond::~CGfxLdFond()
{
    DeleteCells();
    DeleteLineComments();
}

// ---- Attachment ----

CFctLdDispatcher* CGfxLdFond::GetDispatcher() const
{
    if (m_container == nullptr)
    {
        return nullptr;
    }
    return dynamic_cast<CFctLdDispatcher*>(m_container->FindDispatcher());
}

// Both casts are tested before anything changes, so a container that is no ladder, or has no
// ladder grid, leaves the present attachment as it was. Line comments survive a new attachment:
// DeleteCells does not touch them, and CreateCells gives the existing strings to the new comment
// cells.
bool CGfxLdFond::Attach(CFctGestFonction* container)
{
    auto* ladder = dynamic_cast<CFctGestFonctionLd*>(container);
    if (ladder == nullptr)
    {
        return false;
    }
    auto* grid = dynamic_cast<CFctLdDispatcher*>(ladder->FindDispatcher());
    if (grid == nullptr)
    {
        return false;
    }
    DeleteCells();
    m_container = ladder;
    m_rowCount = grid->GetRungCount();
    // A grid without rungs still counts as attached. The tables stay empty and the lookups,
    // bounded by m_rowCount, find nothing.
    if (m_rowCount == 0)
    {
        m_attached = true;
        return true;
    }
    // Heights and columns must have their full size before CreateCells runs: it stores cells by
    // index without growing the tables, and without heights GetRowHeight would answer 0 and stack
    // all rows at the top.
    m_heights.assign(m_rowCount, kRowHeight);
    for (auto& column : m_cells)
    {
        column.assign(m_rowCount, nullptr);
    }
    CreateCells();
    m_attached = true;
    return true;
}

// The deleted pointers stay in m_cells, so the caller has to clear the tables straight afterwards.
void CGfxLdFond::FreeOwnCells()
{
    for (auto& column : m_cells)
    {
        for (CGfxObjet* cell : column)
        {
            delete cell;
        }
    }
}

// Without an owner the sheet frees the cells itself, which must come before the tables that hold
// the pointers are cleared. With an owner, the cells and texts are gathered from it by type, not
// from m_cells, and the tables are emptied first so that the sheet keeps no pointer to them.
// m_rowCount is not reset here, which is why GetCell and GetRowHeight also test the size of their
// tables.
void CGfxLdFond::DeleteCells()
{
    CGfxGestObjet* owner = GetOwner();
    if (owner == nullptr)
    {
        FreeOwnCells();
    }
    m_heights.clear();
    for (auto& column : m_cells)
    {
        column.clear();
    }
    if (owner != nullptr)
    {
        CBaseGestObjet doomed(true);
        owner->CollectOfType(&doomed, GfxClass::kLdCellule);
        owner->CollectOfType(&doomed, GfxClass::kLdTexte);
    }
}

void CGfxLdFond::CreateCells()
{
    CGfxGestObjet* owner = GetOwner();
    const s32 w = GetColumnWidth(0);
    s32 x = m_device.left + kMargin;
    for (int c = 0; c < kCellColumns; ++c)
    {
        s32 y = m_device.top;
        for (int r = 0; r < m_rowCount; ++r)
        {
            // The place packs row and column in one word: row 2, column 5 gives 0x20005, from
            // which GetRow and GetColumn read 2 and 5 back. GetRow keeps eight bits, which covers
            // rows 0 to 255.
            auto* cell = new CGfxLdCellule(static_cast<u32>(r) << 16 | static_cast<u32>(c));
            m_cells[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = cell;
            if (owner != nullptr)
            {
                owner->Add(cell);
            }
            // The cell stays at 1:1 because the sizes given to it already carry the sheet's zoom
            // through GetRowHeight; a zoom of its own would apply it twice.
            cell->SetZoom(1, 1);
            cell->MoveTo(POINT{x, y});
            cell->SetSize(POINT{w, GetRowHeight(r)});
            y += GetRowHeight(r);
        }
        x += w;
    }
    s32 y = m_device.top;
    for (int r = 0; r < m_rowCount; ++r)
    {
        auto* text = new CGfxLdTexte;
        m_cells[kCommentColumn][static_cast<std::size_t>(r)] = text;
        text->SetZoom(1, 1);
        text->MoveTo(POINT{x, y});
        text->SetSize(POINT{GetColumnWidth(kCommentColumn), GetRowHeight(r)});
        text->SetAutoSize(0);
        std::string existing;
        // A row without a comment gets an empty one, so that the entry read just below exists and
        // the cell has a string to point at. An existing text is left alone, which is how comments
        // loaded before the attachment reach their cells.
        if (!LookupLineComment(r, existing))
        {
            SetLineComment(r, std::string());
        }
        text->SetComment(m_comments[static_cast<u16>(r)].get());
        if (owner != nullptr)
        {
            owner->Add(text);
        }
        y += GetRowHeight(r);
    }
}

// Needed after any change of position, size or zoom, since the cells hold device positions of
// their own. A missing cell is passed over but its height still counts, so the rows below it stay
// in place.
void CGfxLdFond::LayoutCells()
{
    if (!HasRows())
    {
        return;
    }
    const s32 w = GetColumnWidth(0);
    for (int c = 0; c < kColumns; ++c)
    {
        s32 y = m_device.top;
        const s32 x = ColumnLeft(c);
        const s32 width = c == kCommentColumn ? GetColumnWidth(kCommentColumn) : w;
        for (int r = 0; r < m_rowCount; ++r)
        {
            if (CGfxObjet* cell = GetCell(c, r))
            {
                cell->MoveTo(POINT{x, y});
                cell->SetSize(POINT{width, GetRowHeight(r)});
            }
            y += GetRowHeight(r);
        }
    }
}

// ---- Geometry ----

s32 CGfxLdFond::GetColumnWidth(int column) const
{
    // The width right of the margin is cut into eighths: one for each ladder cell, and the comment
    // column takes the rest, including what the division drops. With 805 pixels, a cell gets 100
    // and the comment column 805 - 600 = 205, so the columns always add up to the sheet's width.
    const s32 w = (GfxWidth(m_device) - kMargin) / 8;
    if (column >= 0 && column < kCellColumns)
    {
        return w;
    }
    if (column == kCommentColumn)
    {
        return GfxWidth(m_device) - kMargin - kCellColumns * w;
    }
    return 0;
}

s32 CGfxLdFond::GetRowHeight(int row) const
{
    if (row < 0 || row >= m_rowCount || static_cast<std::size_t>(row) >= m_heights.size())
    {
        return 0;
    }
    // The stored heights stay unzoomed and the ratio is applied at each read, so repeated zoom
    // changes do not pile up rounding errors.
    return GfxZoomed(m_heights[static_cast<std::size_t>(row)], m_numerator, m_denominator);
}

s32 CGfxLdFond::GetTotalHeight() const
{
    s32 total = 0;
    for (int r = 0; r < m_rowCount; ++r)
    {
        total += GetRowHeight(r);
    }
    return total;
}

POINT CGfxLdFond::GetCellSize() const
{
    return POINT{GetColumnWidth(0), GfxZoomed(kRowHeight, m_numerator, m_denominator)};
}

POINT CGfxLdFond::GetCommentCellSize() const
{
    return POINT{GetColumnWidth(kCommentColumn), GfxZoomed(kRowHeight, m_numerator, m_denominator)};
}

// A zero on either side becomes 1, which keeps the ratio usable as a divisor.
void CGfxLdFond::SetZoomRatio(u8 numerator, u8 denominator)
{
    m_numerator = numerator != 0 ? numerator : 1;
    m_denominator = denominator != 0 ? denominator : 1;
    LayoutCells();
}

void CGfxLdFond::SetSize(POINT size)
{
    CGfxForme::SetSize(size);
    // A size of 0 by 0 is stored but does not lay the cells out, so they keep their last positions
    // until a real size arrives.
    if (m_rowCount != 0 && (size.x != 0 || size.y != 0))
    {
        LayoutCells();
    }
}

s32 CGfxLdFond::ColumnLeft(int column) const
{
    s32 x = m_device.left + kMargin;
    for (int c = 0; c < column; ++c)
    {
        x += GetColumnWidth(c);
    }
    return x;
}

s32 CGfxLdFond::RowTop(int row) const
{
    s32 y = m_device.top;
    for (int r = 0; r < row; ++r)
    {
        y += GetRowHeight(r);
    }
    return y;
}

// ---- Lookups ----

CGfxObjet* CGfxLdFond::GetCell(int column, int row) const
{
    // The row is tested against m_rowCount and against the table too, because the tables can be
    // empty while m_rowCount still holds the old count, as after DeleteCells.
    if (column < 0 || column >= kColumns || row < 0 || row >= m_rowCount)
    {
        return nullptr;
    }
    const auto& cells = m_cells[static_cast<std::size_t>(column)];
    return static_cast<std::size_t>(row) < cells.size() ? cells[static_cast<std::size_t>(row)]
                                                        : nullptr;
}

CGfxLdCellule* CGfxLdFond::CellOf(int column, int row) const
{
    // The cast needs no check because CreateCells puts nothing but CGfxLdCellule objects in the
    // columns below kCellColumns. A negative column passes the test here but GetCell answers null
    // for it, so callers may ask for column - 1 without a test of their own.
    return column < kCellColumns ? static_cast<CGfxLdCellule*>(GetCell(column, row)) : nullptr;
}

CGfxLdCellule* CGfxLdFond::GetLadderCell(int column, int row) const
{
    return CellOf(column, row);
}

CGfxLdTexte* CGfxLdFond::GetCommentCell(int row) const
{
    return static_cast<CGfxLdTexte*>(GetCell(kCommentColumn, row));
}

SGfxLdPlace CGfxLdFond::FindCell(const CGfxObjet* cell) const
{
    for (int c = 0; c < kColumns; ++c)
    {
        for (int r = 0; r < m_rowCount; ++r)
        {
            if (cell != nullptr && GetCell(c, r) == cell)
            {
                return SGfxLdPlace{c, r};
            }
        }
    }
    return SGfxLdPlace{};
}

// Column and row are found separately, so a point may have a valid row and a column outside the
// sheet. Right and bottom edges belong to the next cell: with columns 100 wide, 99 pixels after
// the margin is column 0 and 100 is column 1. A point in the margin gives kBefore as column, one
// past the last edge keeps the initial kBeyond.
SGfxLdPlace CGfxLdFond::CellAt(POINT point) const
{
    SGfxLdPlace place{SGfxLdPlace::kBeyond, SGfxLdPlace::kBeyond};
    if (point.x < m_device.left + kMargin)
    {
        place.column = SGfxLdPlace::kBefore;
    }
    else
    {
        s32 right = m_device.left + kMargin;
        for (int c = 0; c < kColumns; ++c)
        {
            right += GetColumnWidth(c);
            if (point.x < right)
            {
                place.column = c;
                break;
            }
        }
    }
    if (point.y < m_device.top)
    {
        place.row = SGfxLdPlace::kBefore;
    }
    else
    {
        s32 bottom = m_device.top;
        for (int r = 0; r < m_rowCount; ++r)
        {
            bottom += GetRowHeight(r);
            if (point.y < bottom)
            {
                place.row = r;
                break;
            }
        }
    }
    return place;
}

CGfxObjet* CGfxLdFond::HitCell(POINT point) const
{
    for (int c = 0; c < kColumns; ++c)
    {
        for (int r = 0; r < m_rowCount; ++r)
        {
            CGfxObjet* cell = GetCell(c, r);
            if (cell != nullptr && cell->HitTest(point))
            {
                return cell;
            }
        }
    }
    return nullptr;
}

// Points outside are pulled to the nearest border column or row, so an attached sheet with rows
// answers a cell for any point.
CGfxObjet* CGfxLdFond::GetNearestCell(POINT point) const
{
    if (m_rowCount == 0)
    {
        return nullptr;
    }
    const SGfxLdPlace place = CellAt(point);
    const int column = place.column == SGfxLdPlace::kBefore   ? 0
                       : place.column == SGfxLdPlace::kBeyond ? kColumns - 1
                                                              : place.column;
    const int row = place.row == SGfxLdPlace::kBefore   ? 0
                    : place.row == SGfxLdPlace::kBeyond ? m_rowCount - 1
                                                        : place.row;
    return GetCell(column, row);
}

// Single steps are not clamped: a step off the grid gives an index that GetCell refuses, so the
// answer is null and the caller sees that there is no neighbour. A step from outside the grid
// leaves that coordinate unchanged. The moves to the first and last row set the row whatever the
// point's height was, but still need a valid column.
CGfxObjet* CGfxLdFond::GetNeighbourCell(POINT point, int move, int page) const
{
    const SGfxLdPlace place = CellAt(point);
    int column = place.column;
    int row = place.row;
    const int last = m_rowCount - 1;
    switch (move)
    {
    case kMoveUp:
        row = row >= 0 ? row - 1 : row;
        break;
    case kMoveDown:
        row = row >= 0 ? row + 1 : row;
        break;
    case kMoveLeft:
        column = column >= 0 ? column - 1 : column;
        break;
    case kMoveRight:
        column = column >= 0 ? column + 1 : column;
        break;
    case kMoveFirstRow:
        row = 0;
        break;
    case kMoveLastRow:
        row = last;
        break;
    case kMovePageUp:
        if (row >= 0)
        {
            // A page move covers page - 1 rows, so one row of the old page remains in view, and it
            // stops at the border rows. With page 10, row 4 goes up to max(0, 4 - 9) = 0.
            row = std::max(0, row - (page - 1));
        }
        break;
    case kMovePageDown:
        if (row >= 0)
        {
            row = std::min(last, row + (page - 1));
        }
        break;
    default:
        break;
    }
    return GetCell(column, row);
}

// Answers for the strip of row numbers alone; a point right of the margin gives -1 even when it
// lies level with a row.
int CGfxLdFond::RowAtMarginPoint(POINT point) const
{
    for (int r = 0; r < m_rowCount; ++r)
    {
        const RECT box{m_device.left, RowTop(r), m_device.left + kMargin,
                       RowTop(r) + GetRowHeight(r)};
        if (GfxPtInRect(box, point))
        {
            return r;
        }
    }
    return -1;
}

// A row counts as used with a wire, a join or an element in any ladder cell. A line comment alone
// does not make it used.
bool CGfxLdFond::IsRowUsed(int row) const
{
    if (row < 0 || row >= m_rowCount)
    {
        return false;
    }
    for (int c = 0; c < kCellColumns; ++c)
    {
        const CGfxLdCellule* cell = CellOf(c, row);
        if (cell != nullptr && (cell->GetLinkBits() || cell->HasElement()))
        {
            return true;
        }
    }
    return false;
}

// The rectangle runs from the first cell to the comment cell, so the margin with the row number is
// not in it. A row outside the sheet gives an empty rectangle.
RECT CGfxLdFond::GetRowRect(int row) const
{
    const CGfxObjet* first = GetCell(0, row);
    const CGfxObjet* comment = GetCell(kCommentColumn, row);
    if (first == nullptr || comment == nullptr)
    {
        return RECT{};
    }
    return RECT{first->GetDeviceRect().left, first->GetDeviceRect().top,
                comment->GetDeviceRect().right, comment->GetDeviceRect().bottom};
}

RECT CGfxLdFond::GetRowRectAt(POINT point) const
{
    if (m_rowCount == 0)
    {
        return RECT{};
    }
    const SGfxLdPlace place = CellAt(point);
    const int row = place.row == SGfxLdPlace::kBefore   ? 0
                    : place.row == SGfxLdPlace::kBeyond ? m_rowCount - 1
                                                        : place.row;
    return GetRowRect(row);
}

// Spans from the first used row to the last one, with the empty rows between them: rows 2 and 5
// used gives rows 2 to 5.
RECT CGfxLdFond::GetUsedRowsRect() const
{
    int first = -1;
    int last = -1;
    for (int r = 0; r < m_rowCount; ++r)
    {
        if (IsRowUsed(r))
        {
            first = first < 0 ? r : first;
            last = r;
        }
    }
    if (first < 0)
    {
        return RECT{};
    }
    const RECT top = GetRowRect(first);
    const RECT bottom = GetRowRect(last);
    return RECT{top.left, top.top, bottom.right, bottom.bottom};
}

void CGfxLdFond::CollectCellsBetween(std::vector<CGfxLdCellule*>& cells, POINT point, POINT other,
                                     bool horizontal) const
{
    // The point (-1, -1) stands for no second point, and the cell at the first point is then
    // collected alone.
    const bool alone = other.x == -1 && other.y == -1;
    if (horizontal)
    {
        // The row comes from the first point only, so a slanting drag still collects cells of one
        // row. The range may reach the comment column, where CellOf gives null and nothing is
        // added.
        const SGfxLdPlace from = CellAt(point);
        const SGfxLdPlace to = CellAt(alone ? point : other);
        if (from.row < 0 || from.column < 0 || to.column < 0)
        {
            return;
        }
        for (int c = std::min(from.column, to.column); c <= std::max(from.column, to.column); ++c)
        {
            if (CGfxLdCellule* cell = CellOf(c, from.row))
            {
                cells.push_back(cell);
            }
        }
        return;
    }
    // Joins sit on a cell's right edge, and CellAt counts a point exactly on that edge as the next
    // column. One pixel to the left brings it back to the cell that owns the join. Both ends use
    // the first point's x, so the cells collected are all of one column.
    const SGfxLdPlace from = CellAt(POINT{point.x - 1, point.y});
    const SGfxLdPlace to = CellAt(POINT{point.x - 1, alone ? point.y : other.y});
    if (from.column < 0 || from.row < 0 || to.row < 0)
    {
        return;
    }
    for (int r = std::min(from.row, to.row); r <= std::max(from.row, to.row); ++r)
    {
        if (CGfxLdCellule* cell = CellOf(from.column, r))
        {
            cells.push_back(cell);
        }
    }
}

// Finds the cell whose link an edit at this point would change, with the zone as a link bit: 1 for
// the wire, 2 for the join up, 4 for the join down. On a null answer after a hit the zone is 0
// again, so the two always agree.
CGfxLdCellule* CGfxLdFond::HitLinkPoint(POINT point, u32& zone) const
{
    zone = 0;
    const SGfxLdPlace place = CellAt(point);
    CGfxLdCellule* cell = CellOf(place.column, place.row);
    if (cell == nullptr)
    {
        return nullptr;
    }
    zone = cell->ClassifyPoint(point);
    if (zone == 0)
    {
        return nullptr;
    }
    if ((zone & (8 | 16)) == 0)
    {
        // The wire zone is refused over an element, which takes the wire's place, and the coil
        // column has no link to offer here, on its wire or on its right edge.
        if ((zone != 1 || !cell->HasElement()) && place.column != kCoilColumn)
        {
            return cell;
        }
        zone = 0;
        return nullptr;
    }
    // A join near the left edge belongs to the cell on the left, whose right edge is the same
    // line, so zone 8 becomes its 2 (up) and 16 its 4 (down). Near the left edge of column 3 the
    // answer is thus the cell of column 2; column 0 has no left cell and gives null.
    zone = (zone & 8) != 0 ? 2 : 4;
    CGfxLdCellule* left = CellOf(place.column - 1, place.row);
    if (left == nullptr || left->GetColumn() == kCoilColumn)
    {
        zone = 0;
        return nullptr;
    }
    return left;
}

POINT CGfxLdFond::AnchorAt(POINT point) const
{
    return AnchorAtSide(point, 0);
}

POINT CGfxLdFond::AnchorAtSide(POINT point, int side) const
{
    const SGfxLdPlace place = CellAt(point);
    const CGfxLdCellule* cell = CellOf(place.column, place.row);
    if (cell == nullptr)
    {
        return point;
    }
    return side == 0 ? cell->GetLeftAnchor() : cell->GetRightAnchor();
}

POINT CGfxLdFond::LinkAnchorAt(POINT point) const
{
    u32 zone = 0;
    const CGfxLdCellule* cell = HitLinkPoint(point, zone);
    return cell != nullptr ? cell->GetRightAnchor() : point;
}

// When the step leads off the grid or onto a comment cell, the cast fails and the anchor of the
// point's own cell is returned, so the position stays where it is. A point outside the ladder
// cells comes back unchanged.
POINT CGfxLdFond::NeighbourAnchor(POINT point, int move) const
{
    if (auto* cell = dynamic_cast<CGfxLdCellule*>(GetNeighbourCell(point, move, 0)))
    {
        return cell->GetRightAnchor();
    }
    const SGfxLdPlace place = CellAt(point);
    if (const CGfxLdCellule* cell = CellOf(place.column, place.row))
    {
        return cell->GetRightAnchor();
    }
    return point;
}

// Keeps the point at least one pixel inside the five contact columns, coil and comments excluded.
// With columns 100 wide, any x from left + 500 on becomes left + 499, which CellAt still places in
// column 4.
POINT CGfxLdFond::ClampToRungs(POINT point) const
{
    const s32 left = m_device.left + kMargin;
    const s32 right = left + 5 * GetColumnWidth(0);
    if (point.x <= left)
    {
        point.x = left + 1;
    }
    else if (point.x >= right)
    {
        point.x = right - 1;
    }
    if (point.y <= m_device.top)
    {
        point.y = m_device.top + 1;
    }
    else if (point.y >= m_device.bottom)
    {
        point.y = m_device.bottom - 1;
    }
    return point;
}

// Edges count as part of the cell they close, unlike in CellAt and SnapPoint: with columns 100
// wide, a point 100 pixels after the margin gives the origin of column 0, and 101 that of column
// 1. Points left of the margin get the origin of an imagined column just before the first, and
// points past the last cell get the sheet's right or bottom edge.
POINT CGfxLdFond::CellOriginAt(POINT point) const
{
    POINT corner{m_device.right, m_device.bottom};
    if (point.x < m_device.left + kMargin)
    {
        corner.x = m_device.left + kMargin - GetColumnWidth(0);
    }
    else
    {
        for (int c = 0; c < kColumns; ++c)
        {
            if (point.x <= ColumnLeft(c) + GetColumnWidth(c))
            {
                corner.x = ColumnLeft(c);
                break;
            }
        }
    }
    if (point.y < m_device.top)
    {
        corner.y = m_device.top - kRowHeight;
    }
    else
    {
        for (int r = 0; r < m_rowCount; ++r)
        {
            if (point.y <= RowTop(r) + GetRowHeight(r))
            {
                corner.y = RowTop(r);
                break;
            }
        }
    }
    return corner;
}

// Here an edge opens the next cell, as in CellAt, and points before the grid are brought to its
// first column or row.
POINT CGfxLdFond::SnapPoint(POINT point) const
{
    POINT corner{m_device.right, m_device.bottom};
    if (point.x < m_device.left + kMargin)
    {
        corner.x = m_device.left + kMargin;
    }
    else
    {
        for (int c = 0; c < kColumns; ++c)
        {
            if (point.x < ColumnLeft(c) + GetColumnWidth(c))
            {
                corner.x = ColumnLeft(c);
                break;
            }
        }
    }
    if (point.y < m_device.top)
    {
        corner.y = m_device.top;
    }
    else
    {
        for (int r = 0; r < m_rowCount; ++r)
        {
            if (point.y < RowTop(r) + GetRowHeight(r))
            {
                corner.y = RowTop(r);
                break;
            }
        }
    }
    return corner;
}

// Without the comments, the right limit is the edge of the coil column, which is what remains of
// the sheet once the comment column's width is taken off.
POINT CGfxLdFond::CellBottomRightAt(POINT point, bool withoutComments) const
{
    const int columns = withoutComments ? kCellColumns : kColumns;
    POINT corner{withoutComments ? m_device.right - GetColumnWidth(kCommentColumn) : m_device.right,
                 m_device.bottom};
    if (point.x < m_device.left + kMargin)
    {
        corner.x = m_device.left + kMargin - GetColumnWidth(0);
    }
    else
    {
        for (int c = 0; c < columns; ++c)
        {
            const s32 right = ColumnLeft(c) + GetColumnWidth(c);
            if (point.x < right)
            {
                corner.x = right;
                break;
            }
        }
    }
    if (point.y < m_device.top)
    {
        corner.y = m_device.top - kRowHeight;
    }
    else
    {
        for (int r = 0; r < m_rowCount; ++r)
        {
            const s32 bottom = RowTop(r) + GetRowHeight(r);
            if (point.y < bottom)
            {
                corner.y = bottom;
                break;
            }
        }
    }
    return corner;
}

SGfxCell CGfxLdFond::PointToCell(POINT point) const
{
    // The resulting SGfxCell holds the device coordinates of the cell's corner, not its column and
    // row numbers.
    const POINT corner = CellOriginAt(point);
    return SGfxCell{static_cast<u32>(corner.x), static_cast<u32>(corner.y)};
}

void CGfxLdFond::RectToCells(const RECT& rect, SGfxCell& first, SGfxCell& last) const
{
    // The two corners use different edge rules on purpose: the first opens the cell at its edge,
    // the last closes it. With columns 100 wide, a rectangle from 0 to 100 after the margin covers
    // column 0 alone; with the same rule for both it would take in column 1 as well.
    const POINT topLeft = SnapPoint(POINT{rect.left, rect.top});
    first = SGfxCell{static_cast<u32>(topLeft.x), static_cast<u32>(topLeft.y)};
    last = PointToCell(POINT{rect.right, rect.bottom});
}

// ---- Line comments ----

std::string& CGfxLdFond::SetLineComment(int row, const std::string& text)
{
    // An existing string is assigned to and never replaced, because the comment cell keeps its
    // address; a new string would leave the cell with a dangling pointer. The row is cut to 16
    // bits as key.
    std::unique_ptr<std::string>& entry = m_comments[static_cast<u16>(row)];
    if (entry == nullptr)
    {
        entry = std::make_unique<std::string>(text);
    }
    else
    {
        *entry = text;
    }
    return *entry;
}

bool CGfxLdFond::LookupLineComment(int row, std::string& text) const
{
    const auto found = m_comments.find(static_cast<u16>(row));
    if (found == m_comments.end() || found->second == nullptr)
    {
        return false;
    }
    text = *found->second;
    return true;
}

std::string CGfxLdFond::GetColumnTitle(int column) const
{
    return column >= 0 && column < kColumns ? m_titles[static_cast<std::size_t>(column)]
                                            : std::string();
}

// Clears the texts but keeps the strings and their entries, so the comment cells may go on
// pointing at them.
void CGfxLdFond::EmptyLineComments()
{
    for (auto& [row, text] : m_comments)
    {
        if (text != nullptr)
        {
            text->clear();
        }
    }
}

void CGfxLdFond::DeleteLineComments()
{
    // The comment cells show these strings: they let them go first.
    for (CGfxObjet* cell : m_cells[kCommentColumn])
    {
        if (cell != nullptr)
        {
            static_cast<CGfxLdTexte*>(cell)->SetComment(nullptr);
        }
    }
    m_comments.clear();
}

// ---- Drawing ----

void CGfxLdFond::Draw(CGfxDC& dc)
{
    DrawWithin(dc, m_device);
}

void CGfxLdFond::DrawWithin(CGfxDC& dc, const RECT& area)
{
    if (!HasRows())
    {
        return;
    }
    QPainter& painter = dc.Painter();
    painter.save();
    const bool printing = dc.IsPrinting();
    const int width = printing ? 2 : 1;
    const CGfxLdCellule* top = CellOf(0, 0);
    const CGfxLdCellule* bottom = CellOf(0, m_rowCount - 1);
    // The inner column lines change style at the anchor heights of the first and last rows: dotted
    // between them, where the rungs are, and solid from there to the sheet's borders. In print
    // these lines are left out, and only the line before the comment column remains.
    const s32 y1 = top != nullptr ? top->GetRightAnchor().y : m_device.top;
    const s32 y2 = bottom != nullptr ? bottom->GetRightAnchor().y : m_device.bottom;
    const s32 L = m_device.left;
    const s32 T = m_device.top;
    const s32 R = m_device.right;
    const s32 B = m_device.bottom;
    const s32 w = GetColumnWidth(0);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(QBrush(GfxColour(GfxSystemColours().window)));
    if (!printing)
    {
        painter.setPen(Pen(kGridColour, width, Qt::DotLine));
        for (int i = 1; i <= 5; ++i)
        {
            const s32 x = L + 29 + i * w;
            painter.drawLine(x, y1 + 1, x, y2 - 1);
        }
    }
    painter.setPen(Pen(kGridColour, width));
    painter.drawLine(L + 29 + 6 * w, T, L + 29 + 6 * w, B);
    if (!printing)
    {
        for (int i = 1; i <= 5; ++i)
        {
            const s32 x = L + 29 + i * w;
            painter.drawLine(x, T, x, y1 + 1);
            painter.drawLine(x, y2 - 1, x, B);
        }
    }
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setFont(HeaderFont());
    // The box starts with no height; its bottom grows by a row at the start of each turn and its
    // top follows at the end, so it always frames row i.
    RECT box{L + 1, T + 1, L + kMargin, T + 1};
    for (int i = 0; i < m_rowCount; ++i)
    {
        box.bottom += GetRowHeight(i);
        // A row belongs to the area that holds its middle.
        const s32 middle = (box.top + box.bottom) / 2;
        // The test is half open, so areas that follow each other draw a row cut by their border
        // once and not twice. With rows 60 high from T = 0, row 1 has its middle at 91: area 0 to
        // 80 skips it and area 80 to 160 draws it.
        if (middle < area.top || middle >= area.bottom)
        {
            // A skipped row must still move the top down, or the next box would cover both rows.
            box.top += GetRowHeight(i);
            continue;
        }
        // The first row has no line above it here; DrawTopEdge draws the one at the top of the
        // sheet.
        if (i > 0)
        {
            painter.setPen(Pen(kGridColour, width));
            painter.drawLine(L + kMargin, box.top - 1, R, box.top - 1);
        }
        FillBox(painter, box, GfxBrushColour(EGfxBrush::LadderFace));
        GfxDraw3dRect(painter, box, kBoxLight, kBoxShadow);
        char number[12];
        std::snprintf(number, sizeof number, "%03d", i + 1);
        painter.setPen(GfxColour(GfxSystemColours().windowText));
        GfxDrawText(painter, number, box, GfxDT::kCenter | GfxDT::kVCenter | GfxDT::kSingleLine);
        box.top += GetRowHeight(i);
    }
    painter.restore();
}

void CGfxLdFond::DrawCells(CGfxDC& dc)
{
    for (int r = 0; r < m_rowCount; ++r)
    {
        for (int c = 0; c < kColumns; ++c)
        {
            if (CGfxObjet* cell = GetCell(c, r))
            {
                cell->Draw(dc);
            }
        }
    }
}

void CGfxLdFond::DrawTopEdge(CGfxDC& dc)
{
    QPainter& painter = dc.Painter();
    painter.save();
    const s32 L = m_device.left;
    const s32 T = m_device.top;
    painter.setPen(Pen(kGridColour, 1));
    painter.drawLine(L + kMargin, T, m_device.right, T);
    painter.setPen(Pen(kBoxLight, 1));
    painter.drawLine(L + 1, T, L + 29, T);
    painter.setPen(Pen(GfxSystemColours().buttonFace, 1));
    painter.drawLine(L + 1, T + 1, L + 29, T + 1);
    painter.restore();
}

void CGfxLdFond::DrawColumnHeaders(CGfxDC& dc, const RECT& band)
{
    QPainter& painter = dc.Painter();
    painter.save();
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setFont(HeaderFont());
    const u32 text = GfxSystemColours().windowText;
    const RECT corner{band.left, band.top + 1, band.left + kMargin, band.top + kHeaderHeight};
    FillBox(painter, corner, GfxBrushColour(EGfxBrush::LadderFace));
    GfxDraw3dRect(painter, corner, kBoxLight, kBoxShadow);
    painter.setPen(GfxColour(text));
    GfxDrawText(painter, IhmLoadString(kCornerTitle),
                RECT{corner.left + 5, corner.top, corner.right, corner.bottom},
                GfxDT::kVCenter | GfxDT::kSingleLine);
    s32 left = band.left + kMargin;
    for (int c = 0; c < kColumns; ++c)
    {
        // The last header runs to the band's end instead of its computed width, so that no gap is
        // left at the right. The other widths come from the sheet, which keeps the headers over
        // their columns.
        const s32 right = c < kCellColumns ? left + GetColumnWidth(c) : band.right + 1;
        const RECT box{left, band.top + 1, right, band.top + kHeaderHeight};
        const u32 fill = c < kCoilColumn    ? GfxBrushColour(EGfxBrush::White)
                         : c == kCoilColumn ? kHeaderCoilFill
                                            : GfxBrushColour(EGfxBrush::LadderFace);
        FillBox(painter, box, fill);
        GfxDraw3dRect(painter, box, kBoxLight, kBoxShadow);
        painter.setPen(GfxColour(text));
        GfxDrawText(painter, GetColumnTitle(c), RECT{box.left + 5, box.top, box.right, box.bottom},
                    GfxDT::kVCenter | GfxDT::kSingleLine | GfxDT::kEndEllipsis);
        left += GetColumnWidth(c);
    }
    painter.setPen(Pen(0x000000, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(band.left, band.top, GfxWidth(band) - 1, kHeaderHeight - 1);
    s32 x = band.left + 29;
    for (int c = 0; c < kColumns; ++c)
    {
        painter.drawLine(x, band.top, x, band.top + kHeaderHeight);
        x += GetColumnWidth(c);
    }
    painter.restore();
}

void CGfxLdFond::InvalidateCell(int column, int row)
{
    CGfxObjet* cell = GetCell(column, row);
    CGfxGestVue* container = GetViewContainer();
    if (cell != nullptr && container != nullptr)
    {
        container->InvalidateObject(*cell);
    }
}

// ---- Rows ----

void CGfxLdFond::ShiftRows(int first, int last, int direction, RECT* area)
{
    if (area != nullptr)
    {
        *area = RECT{};
    }
    // The caller's rectangle goes to both cells of every move, so that it can repaint the rows in
    // one go; without a rectangle nothing is gathered.
    auto touch = [area](CGfxObjet* cell)
    {
        if (area != nullptr && cell != nullptr)
        {
            cell->GetInvalidRect(*area, 0);
        }
    };
    // Moves a row's content, not its cell objects: the cells keep their places and positions. A
    // pair with one row outside the sheet is skipped and the source keeps its content.
    auto move = [&](int from, int to, bool withNeighbours)
    {
        for (int c = 0; c < kColumns; ++c)
        {
            CGfxObjet* a = GetCell(c, from);
            CGfxObjet* b = GetCell(c, to);
            if (a == nullptr || b == nullptr)
            {
                continue;
            }
            if (c < kCellColumns)
            {
                auto* source = static_cast<CGfxLdCellule*>(a);
                auto* target = static_cast<CGfxLdCellule*>(b);
                // The target is emptied without its neighbours' joins, since those rows are moved,
                // or have been moved, in the same shift and their joins must survive it.
                target->Clear(false);
                target->CopyCell(*source);
                source->Clear(withNeighbours);
            }
            else
            {
                b->Clear();
                b->CopyFrom(*a);
                a->Clear();
            }
            touch(a);
            touch(b);
        }
    };
    if (direction == kShiftDown)
    {
        // Runs from the bottom up so that a row is copied before it is overwritten, and the
        // content of the last row is lost. For rows 2 to 5 the moves are 4 to 5, 3 to 4 and 2 to
        // 3, which leaves row 2 empty. Only the opened row takes the joins of its neighbours with
        // it; doing so at the other rows would cut joins between rows that move together.
        for (int r = last - 1; r >= first && r >= 0; --r)
        {
            move(r, r + 1, r == first);
        }
    }
    else if (direction == kShiftUp)
    {
        for (int c = 0; c < kColumns; ++c)
        {
            if (CGfxObjet* cell = GetCell(c, first))
            {
                if (c < kCellColumns)
                {
                    // The joins of the deleted row go with it on both sides: a join left in
                    // the row below would join the rows around the deleted one once it moves
                    // up.
                    static_cast<CGfxLdCellule*>(cell)->Clear(true);
                }
                else
                {
                    cell->Clear();
                }
                touch(cell);
            }
        }
        // Runs from the top down, into the row just emptied. For rows 2 to 5 the moves are 3 to 2,
        // 4 to 3 and 5 to 4, and row 5 ends empty.
        for (int r = first + 1; r <= last; ++r)
        {
            move(r, r - 1, false);
        }
    }
}

// ---- Power flow ----

bool CGfxLdFond::IsLive(const CGfxLdCellule& cell) const
{
    return cell.GetLinkBits() || cell.HasElement();
}

// Works in three passes over the sheet, and their order matters: the old states must be set aside
// in all rows before the first walk, because a walk from one row can reach others through joins,
// and the comparison needs every walk finished. Without an active document the sheet counts as
// running.
void CGfxLdFond::UpdatePowerFlow()
{
    IGfxDocument* document = GfxGetActiveDocument();
    const bool running =
        document == nullptr || document->GetRunState() == IGfxDocument::kRunStateRunning;
    m_visits = 0;
    for (int r = 0; r < m_rowCount; ++r)
    {
        for (int c = 0; c < kCellColumns; ++c)
        {
            CGfxLdCellule* cell = CellOf(c, r);
            if (cell != nullptr && IsLive(*cell))
            {
                cell->SnapshotState();
            }
        }
    }
    for (int r = 0; r < m_rowCount; ++r)
    {
        PropagateRight(0, r);
    }
    for (int r = 0; r < m_rowCount; ++r)
    {
        for (int c = 0; c < kCellColumns; ++c)
        {
            CGfxLdCellule* cell = CellOf(c, r);
            if (cell == nullptr || !IsLive(*cell))
            {
                continue;
            }
            // Without an owner the flow has been computed, but no cell is compared or repainted.
            if (GetOwner() == nullptr)
            {
                return;
            }
            if (!cell->StateChanged())
            {
                continue;
            }
            u32 bits = 0;
            cell->GetLinkBits(&bits);
            const bool joins = (bits & (CGfxLdCellule::kLinkUp | CGfxLdCellule::kLinkDown)) != 0;
            // While running, any changed cell is repainted. Otherwise coils, plain wires and joins
            // without an element are passed over, which leaves the contacts: bits 5 (wire and join
            // down) without an element is skipped, an element with the same join down is not.
            if (running || (bits != CGfxLdCellule::kLinkWire && c != kCoilColumn &&
                            (!joins || cell->HasElement())))
            {
                cell->Refresh(1, 0);
            }
        }
    }
}

// Walks along a row from a column whose left side has power. The walk marks the cell that stops it
// as powered on the left too, so an open contact shows power up to it. Each nested walk started
// through a join begins one column further right, so the number of columns limits the depth of the
// recursion.
void CGfxLdFond::PropagateRight(int column, int row)
{
    for (int c = column; c <= kCoilColumn; ++c)
    {
        CGfxLdCellule* cell = CellOf(c, row);
        // EnterWalk lets this direction into a cell once per pass, so rows tied together by
        // several joins are not walked again from each of them.
        if (cell == nullptr || !IsLive(*cell) || !cell->EnterWalk(kWalkAlong))
        {
            return;
        }
        ++m_visits;
        const int k = cell->ConductState();
        cell->MarkPowered(true, k == CGfxLdCellule::kConductPasses,
                          k != CGfxLdCellule::kConductNone ? CGfxLdCellule::kMarkAlong : 0);
        if (k != CGfxLdCellule::kConductPasses)
        {
            return;
        }
        // The joins are tried without looking at this cell's own bits: PropagateUp and
        // PropagateDown check that the neighbour has a join towards it and return at once when it
        // has none.
        if (row > 0)
        {
            PropagateUp(c, row - 1);
        }
        if (row < m_rowCount - 1)
        {
            PropagateDown(c, row + 1);
        }
    }
}

void CGfxLdFond::PropagateUp(int column, int row)
{
    // The walk goes up one cell at a time without recursing, so that a long join costs no
    // stack.
    for (int r = row; r >= 0; --r)
    {
        CGfxLdCellule* cell = CellOf(column, r);
        u32 bits = 0;
        // The cell must have a join down, towards the row the power comes from.
        if (cell == nullptr || !cell->GetLinkBits(&bits) ||
            (bits & CGfxLdCellule::kLinkDown) == 0 || !cell->EnterWalk(kWalkUp))
        {
            return;
        }
        ++m_visits;
        // Power arrives on the cell's right side, so it is marked as passing while its left side
        // keeps what an earlier walk found. The flow then goes on to the right from the next
        // column and never back to the left.
        cell->MarkPowered(cell->GetLeftPowered(), true, CGfxLdCellule::kMarkFromBelow);
        PropagateRight(column + 1, r);
        // The climb goes on through the cell's own join up. With bits 6 in row 2 and bits 4 in row
        // 1, power from row 3 marks both rows and stops at row 1.
        if ((bits & CGfxLdCellule::kLinkUp) == 0)
        {
            return;
        }
    }
}

// Mirrors PropagateUp with the bits exchanged: a cell needs a join up to be entered and a join
// down to lead further. Its separate walk flag lets a cell be reached from above and from below in
// one pass.
void CGfxLdFond::PropagateDown(int column, int row)
{
    for (int r = row; r < m_rowCount; ++r)
    {
        CGfxLdCellule* cell = CellOf(column, r);
        u32 bits = 0;
        if (cell == nullptr || !cell->GetLinkBits(&bits) || (bits & CGfxLdCellule::kLinkUp) == 0 ||
            !cell->EnterWalk(kWalkDown))
        {
            return;
        }
        ++m_visits;
        cell->MarkPowered(cell->GetLeftPowered(), true, CGfxLdCellule::kMarkFromAbove);
        PropagateRight(column + 1, r);
        if ((bits & CGfxLdCellule::kLinkDown) == 0)
        {
            return;
        }
    }
}

// Takes all ladder cells, also those without link or element, which UpdatePowerFlow passes over.
// Nothing is repainted here; RefreshCells does that.
void CGfxLdFond::ResetPowerFlow()
{
    for (int r = 0; r < m_rowCount; ++r)
    {
        for (int c = 0; c < kCellColumns; ++c)
        {
            if (CGfxLdCellule* cell = CellOf(c, r))
            {
                cell->ResetState();
            }
        }
    }
}

void CGfxLdFond::RefreshCells()
{
    for (int r = 0; r < m_rowCount; ++r)
    {
        for (int c = 0; c < kCellColumns; ++c)
        {
            if (CGfxLdCellule* cell = CellOf(c, r))
            {
                cell->Refresh(1, 0);
            }
        }
    }
}

// ---- Object ----

bool CGfxLdFond::Serialize(CBaseBuffer& stream)
{
    // The record holds the root's part, the zoom and the line comments. The cells are not in it:
    // Attach builds them again from the grid.
    CBaseObjet::Serialize(stream);
    if (stream.IsStoring())
    {
        stream.WriteU8(m_numerator);
        stream.WriteU8(m_denominator);
        stream.WriteU16(static_cast<u16>(m_comments.size()));
        for (const auto& [row, text] : m_comments)
        {
            stream.WriteU16(row);
            stream.WriteString(text != nullptr ? *text : std::string());
        }
        return true;
    }
    // Everything is read before the sheet changes, so that a record cut short leaves it as it
    // was.
    u8 zoom[2] = {};
    for (u8& value : zoom)
    {
        const u32 offset = stream.GetPosition();
        stream.ReadU8(value);
        // A zero is refused here and not corrected as in SetZoomRatio; the error carries the
        // offset of the byte that was wrong.
        if (value == 0)
        {
            throw CBaseLoadException::UnreadableObject(GetType(), offset);
        }
    }
    u16 count = 0;
    stream.ReadU16(count);
    std::vector<std::pair<u16, std::string>> entries;
    for (u16 i = 0; i < count; ++i)
    {
        u16 row = 0;
        std::string text;
        stream.ReadU16(row);
        stream.ReadString(text);
        entries.emplace_back(row, std::move(text));
    }
    m_numerator = zoom[0];
    m_denominator = zoom[1];
    // The strings are emptied, not deleted, because comment cells may already show them. Rows that
    // the record does not name end up with an empty comment, and a row named twice keeps its last
    // text. The new zoom reaches existing cells at the next layout, which is not started here.
    EmptyLineComments();
    for (const auto& [row, text] : entries)
    {
        SetLineComment(row, text);
    }
    return true;
}
