#pragma once

// The background of a ladder program: the grid of rungs, each of five contact columns, a coil
// column and a comment column, right of a 30-unit margin with the line numbers. It owns one
// cell graphic per place, maps points to cells and cells to points for the view and the
// connection trace, keeps the line comments, draws the grid lines and the column header band,
// saves its zoom and comments, and runs the power-flow pass that colours the rungs during a
// run. The rungs themselves are the ladder grid block's words, which the cells read and write.

#include "gfx/CGfxForme.h"
#include "gfx/CIhmZone.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CFctGestFonction;
class CFctGestFonctionLd;
class CFctLdDispatcher;
class CGfxLdCellule;
class CGfxLdTexte;

/// A place of the sheet: column and row, or one of the outside values.
struct SGfxLdPlace
{
    /// Before the first column (in the margin) or above the first row.
    static constexpr int kBefore = -1;
    /// Past the comment column or below the last row.
    static constexpr int kBeyond = -2;

    int column = kBefore;
    int row = kBefore;

    friend bool operator==(const SGfxLdPlace&, const SGfxLdPlace&) = default;
};

class CGfxLdFond : public CGfxForme, public CIhmZone
{
public:
    static constexpr int kColumns = 7;
    static constexpr int kCellColumns = 6;
    static constexpr int kCoilColumn = 5;
    static constexpr int kCommentColumn = 6;
    static constexpr s32 kMargin = 30;
    static constexpr u8 kRowHeight = 70;
    static constexpr s32 kHeaderHeight = 20;
    static constexpr u32 kCornerTitle = 34277;
    static constexpr u32 kFirstColumnTitle = 38185;
    /// GetNeighbourCell moves.
    static constexpr int kMoveNone = 0;
    static constexpr int kMoveUp = 1;
    static constexpr int kMoveDown = 2;
    static constexpr int kMoveLeft = 3;
    static constexpr int kMoveRight = 4;
    static constexpr int kMoveFirstRow = 5;
    static constexpr int kMoveLastRow = 6;
    static constexpr int kMovePageUp = 7;
    static constexpr int kMovePageDown = 8;
    /// ShiftRows directions.
    static constexpr int kShiftUp = 1;
    static constexpr int kShiftDown = 2;

    CGfxLdFond();
    ~CGfxLdFond() override;

    // ---- Attachment ----

    /// Mirrors the ladder grid block of the container: its rung count, new cells. False, and
    /// no rows, without container or grid block.
    bool Attach(CFctGestFonction* container);
    /// The cells go (every ladder cell and text of the owner container, or the sheet's own
    /// without one).
    void DeleteCells();
    bool IsAttached() const { return m_attached; }
    CFctLdDispatcher* GetDispatcher() const;
    /// The view container the cells are added to (the sheet is not one of its members).
    void SetOwnerContainer(CGfxGestObjet* container) { SetOwner(container, nullptr); }

    // ---- Geometry ----

    s32 GetColumnWidth(int column) const;
    s32 GetRowHeight(int row) const;
    s32 GetHeaderHeight(bool shown) const { return shown ? kHeaderHeight : 0; }
    int GetRowCount() const { return m_rowCount; }
    s32 GetTotalHeight() const;
    POINT GetCellSize() const;
    POINT GetCommentCellSize() const;
    void SetZoomRatio(u8 numerator, u8 denominator);
    void GetZoomRatio(u8& numerator, u8& denominator) const
    {
        numerator = m_numerator;
        denominator = m_denominator;
    }
    /// The root's, then the cells laid out again when there are rows.
    void SetSize(POINT size) override;
    void LayoutCells();

    // ---- Lookups ----

    /// The cell graphic of a place (a CGfxLdCellule or, in column 6, a CGfxLdTexte); null
    /// outside the grid.
    CGfxObjet* GetCell(int column, int row) const;
    CGfxLdCellule* GetLadderCell(int column, int row) const;
    CGfxLdTexte* GetCommentCell(int row) const;
    SGfxLdPlace FindCell(const CGfxObjet* cell) const;
    SGfxLdPlace CellAt(POINT point) const;
    CGfxObjet* HitCell(POINT point) const;
    CGfxObjet* GetNearestCell(POINT point) const;
    CGfxObjet* GetNeighbourCell(POINT point, int move, int page) const;
    int RowAtMarginPoint(POINT point) const;
    bool IsRowUsed(int row) const;
    RECT GetRowRect(int row) const;
    RECT GetRowRectAt(POINT point) const;
    RECT GetUsedRowsRect() const;
    /// Appends the cells between the points: along the point's row, or down the column just
    /// left of the point's x; the point alone when the other is {-1, -1}.
    void CollectCellsBetween(std::vector<CGfxLdCellule*>& cells, POINT point, POINT other,
                             bool horizontal) const;
    /// The cell whose link anchor is at the point and the anchor's zone (1 wire, 2/4 right
    /// edge above/below); null for none, for a comment cell and for the coil column.
    CGfxLdCellule* HitLinkPoint(POINT point, u32& zone) const;
    POINT AnchorAt(POINT point) const;
    /// Side 0 left, 1 right.
    POINT AnchorAtSide(POINT point, int side) const;
    POINT LinkAnchorAt(POINT point) const;
    POINT NeighbourAnchor(POINT point, int move) const;
    /// Held inside the contact columns and the sheet's rows.
    POINT ClampToRungs(POINT point) const;
    POINT CellOriginAt(POINT point) const;
    POINT CellBottomRightAt(POINT point, bool withoutComments) const;

    // ---- The zone ----

    /// The corner of CellOriginAt, as the cell key.
    SGfxCell PointToCell(POINT point) const override;
    void RectToCells(const RECT& rect, SGfxCell& first, SGfxCell& last) const override;
    s32 SnapCoordinate(s32 value) const override { return CIhmZone::SnapCoordinate(value); }
    POINT SnapPoint(POINT point) const override;
    POINT SnapPointBase(POINT point) const override { return SnapPoint(point); }

    // ---- Line comments ----

    std::string& SetLineComment(int row, const std::string& text);
    bool LookupLineComment(int row, std::string& text) const;
    std::string GetColumnTitle(int column) const;
    void EmptyLineComments();
    void DeleteLineComments();

    // ---- Drawing ----

    void Draw(CGfxDC& dc) override;
    /// The sheet with only the rows (their numbers and lines) that meet the area.
    void DrawWithin(CGfxDC& dc, const RECT& area);
    void DrawCells(CGfxDC& dc);
    void DrawTopEdge(CGfxDC& dc);
    void DrawColumnHeaders(CGfxDC& dc, const RECT& band);
    void InvalidateCell(int column, int row);

    // ---- Rows ----

    /// Direction 2 moves rows first .. last - 1 down one, leaving row first empty; direction
    /// 1 empties row first and moves rows first + 1 .. last up one. The area touched goes to
    /// the rectangle when asked.
    void ShiftRows(int first, int last, int direction, RECT* area);

    // ---- Power flow ----

    void UpdatePowerFlow();
    void ResetPowerFlow();
    void RefreshCells();
    /// The cells the last pass entered, counted once per walk that entered one.
    u32 GetLastPassVisits() const { return m_visits; }

    // ---- Object ----

    /// The object record's header, the zoom bytes and the line comments (u16 row, text).
    bool Serialize(CBaseBuffer& stream) override;
    u32 GetOccupancyKind() override { return 0; }

private:
    void CreateCells();
    /// The ladder cell of the place; null outside columns 0-5 or the rows.
    CGfxLdCellule* CellOf(int column, int row) const;
    bool HasRows() const { return m_rowCount != 0 && !m_heights.empty(); }
    s32 ColumnLeft(int column) const;
    s32 RowTop(int row) const;
    void PropagateRight(int column, int row);
    void PropagateUp(int column, int row);
    void PropagateDown(int column, int row);
    bool IsLive(const CGfxLdCellule& cell) const;
    /// The cells and the comment strings they show are kept by the sheet when it has no owner
    /// container.
    void FreeOwnCells();

    std::array<std::string, kColumns> m_titles;
    std::map<u16, std::unique_ptr<std::string>> m_comments;
    bool m_attached = false;
    u16 m_rowCount = 0;
    std::vector<u8> m_heights;
    std::array<std::vector<CGfxObjet*>, kColumns> m_cells;
    u8 m_numerator = 1;
    u8 m_denominator = 1;
    CFctGestFonctionLd* m_container = nullptr;
    u32 m_visits = 0;
};
