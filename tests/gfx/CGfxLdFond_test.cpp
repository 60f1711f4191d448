// Guards the ladder sheet: its geometry and lookups at two zooms (and points outside the grid
// that must never become an index), attaching that leaves the program's words as they were,
// rows inserted and deleted, its record, and the power-flow pass against a plain flood fill,
// bounded on a grid joined throughout.

#include "GfxLadderFixture.h"
#include "GfxRecords.h"

#include "base/CBaseException.h"
#include "gfx/GfxGeometry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace
{

using GfxLdFondTest = GfxLadderTest;

// The middle of a cell lies clear of its edges, where a lookup by point could answer with a
// neighbour. Taken from the cell's own rectangle, it holds at either zoom.
POINT Mid(const CGfxObjet& cell)
{
    const RECT& r = cell.GetDeviceRect();
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The zoom acts on the height of the rows only: 70 becomes 140 at 2:1 while the columns stay 100
// and 200 wide. The origin (10, 20) differs in x and y and isn't zero, so a lookup that forgot it
// or swapped the axes would fail.
TEST_F(GfxLdFondTest, GeometryAtOneToOneAndTwoToOne)
{
    struct Case
    {
        const char* name;
        u8 numerator;
        u8 denominator;
        s32 rowHeight;
    };
    const Case cases[] = {{"1:1", 1, 1, 70}, {"2:1", 2, 1, 140}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const s32 L = 10;
        const s32 T = 20;
        Build(12, c.numerator, c.denominator, POINT{L, T});
        CGfxLdFond& sheet = *m_sheet;
        for (int column = 0; column < 6; ++column)
        {
            EXPECT_EQ(sheet.GetColumnWidth(column), 100);
        }
        EXPECT_EQ(sheet.GetColumnWidth(6), 200);
        // An index just past the last column or row gives size 0 instead of reading beyond the
        // tables.
        EXPECT_EQ(sheet.GetColumnWidth(7), 0);
        EXPECT_EQ(sheet.GetRowHeight(0), c.rowHeight);
        EXPECT_EQ(sheet.GetRowHeight(12), 0);
        EXPECT_EQ(sheet.GetCellSize().x, 100);
        EXPECT_EQ(sheet.GetCellSize().y, c.rowHeight);
        EXPECT_EQ(sheet.GetCommentCellSize().x, 200);
        EXPECT_EQ(sheet.GetTotalHeight(), 12 * c.rowHeight);
        // Cell (2, 3) and the comment cell of row 3 sit where the columns and rows put them.
        EXPECT_EQ(Cell(2, 3).GetDeviceRect(),
                  (RECT{L + 230, T + 3 * c.rowHeight, L + 330, T + 4 * c.rowHeight}));
        EXPECT_EQ(sheet.GetCommentCell(3)->GetDeviceRect(),
                  (RECT{L + 630, T + 3 * c.rowHeight, L + 830, T + 4 * c.rowHeight}));

        const s32 y = T + c.rowHeight / 2;
        const POINT margin{L + 5, y};
        // The margin is the 30 pixels left of column 0. A point there is before the columns; its
        // cell origin lies one column width further left, while snapping moves it to the first
        // column edge.
        EXPECT_EQ(sheet.CellAt(margin).column, SGfxLdPlace::kBefore);
        EXPECT_EQ(sheet.CellOriginAt(margin).x, L + 30 - 100);
        EXPECT_EQ(sheet.SnapPoint(margin).x, L + 30);
        const POINT edge{L + 130, y};
        EXPECT_EQ(sheet.CellAt(edge).column, 1);
        EXPECT_EQ(sheet.SnapPoint(edge).x, L + 130);
        // A point exactly on the edge between columns 0 and 1 is in column 1 for CellAt, yet its
        // origin is the left of column 0 and its bottom right the right of column 1, so the two
        // together span both cells that share the edge.
        EXPECT_EQ(sheet.CellOriginAt(edge).x, L + 30);
        EXPECT_EQ(sheet.CellBottomRightAt(edge, false).x, L + 230);
        // Past the comment column and below the last row: outside, never an index.
        const SGfxLdPlace past = sheet.CellAt(POINT{L + 900, T + 13 * c.rowHeight});
        EXPECT_EQ(past.column, SGfxLdPlace::kBeyond);
        EXPECT_EQ(past.row, SGfxLdPlace::kBeyond);
        // Only x is outside here; the row is valid. A move to the left must still give no cell
        // rather than step back into the comment column.
        EXPECT_EQ(sheet.GetNeighbourCell(POINT{L + 900, y}, CGfxLdFond::kMoveLeft, 0), nullptr);
        EXPECT_EQ(sheet.CellAt(POINT{L + 50, T - 1}).row, SGfxLdPlace::kBefore);
        // The origin above the first row is 70 higher at both zooms, not one zoomed row height.
        EXPECT_EQ(sheet.CellOriginAt(POINT{L + 50, T - 1}).y, T - 70);
        EXPECT_EQ(sheet.SnapPoint(POINT{L + 50, T - 1}).y, T);

        const POINT row3 = Mid(Cell(1, 3));
        // Ten rows up from row 3 or down from row 10 would leave the 12 rows, so the move stops at
        // row 0 or row 11.
        EXPECT_EQ(sheet.GetNeighbourCell(row3, CGfxLdFond::kMovePageUp, 10), &Cell(1, 0));
        const POINT secondLast = Mid(Cell(1, 10));
        EXPECT_EQ(sheet.GetNeighbourCell(secondLast, CGfxLdFond::kMovePageDown, 10), &Cell(1, 11));
        EXPECT_EQ(sheet.GetNeighbourCell(row3, CGfxLdFond::kMoveRight, 0), &Cell(2, 3));
        EXPECT_EQ(sheet.GetNeighbourCell(row3, CGfxLdFond::kMoveLastRow, 0), &Cell(1, 11));

        // Held inside the contact columns and the rows.
        const POINT held = sheet.ClampToRungs(POINT{L + 700, T - 40});
        // x is held at the last pixel of the five contact columns, 30 + 5 × 100 - 1 = 529 from the
        // origin, so the coil column is outside; y is held one pixel below the top of row 0.
        EXPECT_EQ(held.x, L + 30 + 500 - 1);
        EXPECT_EQ(held.y, T + 1);
        // A row is given only for a point inside the margin: 3 pixels in gives row 1, 31 pixels in
        // is already column 0 and gives -1.
        EXPECT_EQ(sheet.RowAtMarginPoint(POINT{L + 3, T + c.rowHeight + 1}), 1);
        EXPECT_EQ(sheet.RowAtMarginPoint(POINT{L + 31, T + 1}), -1);
        EXPECT_EQ(sheet.CellBottomRightAt(POINT{L + 700, y}, true).x, L + 630)
            << "without comments the coil column is the last";
        // Unlike the lookups above, this one accepts any distance and takes the closest column and
        // row, here the comment cell of the last row.
        EXPECT_EQ(sheet.GetNearestCell(POINT{L + 900, T + 20 * c.rowHeight}),
                  sheet.GetCommentCell(11));
        EXPECT_EQ(sheet.FindCell(&Cell(4, 7)), (SGfxLdPlace{4, 7}));
        EXPECT_EQ(sheet.HitCell(Mid(Cell(4, 7))), &Cell(4, 7));
        EXPECT_TRUE(GfxIsRectEmpty(sheet.GetUsedRowsRect()));
        Cell(2, 5).SetLinkBits(CGfxLdCellule::kLinkWire, true);
        Cell(2, 8).SetLinkBits(CGfxLdCellule::kLinkDown, true);
        EXPECT_TRUE(sheet.IsRowUsed(9)) << "the join up of row 9";
        // The wire of row 5 and the join from row 8 to row 9 are all there is, so the rectangle
        // runs from the top of row 5 to the bottom of row 9, over the full width with the comments
        // and the empty rows between.
        EXPECT_EQ(sheet.GetUsedRowsRect(),
                  (RECT{L + 30, T + 5 * c.rowHeight, L + 830, T + 10 * c.rowHeight}));
        // Ends this turn's sheet before Build makes the next; the reference taken from it above is
        // dead from here on.
        m_sheet.reset();
    }
}

TEST_F(GfxLdFondTest, ComputedTitlesAndComments)
{
    Build(3);
    EXPECT_EQ(Utf8(m_sheet->GetColumnTitle(0)), "Contact 1");
    EXPECT_EQ(Utf8(m_sheet->GetColumnTitle(5)), "Bobine");
    EXPECT_EQ(Utf8(m_sheet->GetColumnTitle(6)), "Commentaire");
    EXPECT_EQ(m_sheet->GetColumnTitle(7), "");
    // The comment cell and the sheet's line comment are one string.
    m_sheet->SetLineComment(1, "Pompe");
    EXPECT_EQ(m_sheet->GetCommentCell(1)->GetText(), "Pompe");
    m_sheet->GetCommentCell(1)->Clear();
    // Filled beforehand, so the check proves that the lookup wrote the empty text. A cleared
    // comment is still found: the lookup returns true.
    std::string text = "x";
    EXPECT_TRUE(m_sheet->LookupLineComment(1, text));
    EXPECT_EQ(text, "");
}

// The grid holds the program, and the sheet's cells are only a view of it. Changing the zoom,
// attaching again and binding elements to the new cells must therefore write nothing, or opening a
// sheet would alter the program.
TEST_F(GfxLdFondTest, AttachingLeavesEveryWordOfTheProgramAsItWas)
{
    Build(6);
    Contact(0, 0, 0, 0);
    Contact(1, 0, 1, 0, false);
    Cell(2, 0).SetLinkBits(CGfxLdCellule::kLinkWire, true);
    Cell(2, 0).SetLinkBits(CGfxLdCellule::kLinkDown, true);
    Cell(3, 1).SetLinkBits(CGfxLdCellule::kLinkWire, true);
    Place(5, 0, 156, 2);
    // Taken once the row has a direct and a negated contact, a wire, a join and a coil, so a lost
    // bit of any of these would show.
    const std::vector<s32> before = Words();
    m_sheet->SetZoomRatio(2, 1);
    EXPECT_EQ(Words(), before);
    ASSERT_TRUE(m_sheet->Attach(m_graph.get()));
    EXPECT_EQ(Words(), before);
    EXPECT_EQ(m_sheet->GetRowCount(), 6);
    // Binding the elements to the new cells, as a load does, keeps the negated contact.
    for (POSITION position = m_graph->GetHeadPosition(); position != nullptr;)
    {
        auto* block = dynamic_cast<CFctBase*>(m_graph->GetNext(position));
        if (block != nullptr && block->GetType() == 161)
        {
            // The two inputs were placed in row 0 at the column equal to their number, so the
            // number finds the cell again. A binding that wrote the default direct kind would turn
            // I2 around, which the words and IsDirect() below would show.
            BaseSubscribe(block, &Cell(block->GetNumber(), 0));
        }
    }
    EXPECT_EQ(Words(), before);
    EXPECT_FALSE(Cell(1, 0).IsDirect());
    EXPECT_FALSE(m_sheet->Attach(nullptr));
}

// Row 0 holds I1, a wire and a join down to row 1; row 1 holds the negated I2. A shift has to
// carry elements, contact kinds, links and comments together, and leave no half of a join behind
// in the row it empties.
TEST_F(GfxLdFondTest, InsertingARowMovesEveryRungDownAndDeletingMovesThemUp)
{
    Build(5);
    CFctBase* i1 = Contact(0, 0, 0, 0);
    Cell(1, 0).SetLinkBits(CGfxLdCellule::kLinkWire, true);
    Cell(1, 0).SetLinkBits(CGfxLdCellule::kLinkDown, true);
    CFctBase* i2 = Contact(0, 1, 1, 0, false);
    m_sheet->SetLineComment(0, "first");
    m_sheet->SetLineComment(1, "second");

    RECT area{};
    m_sheet->ShiftRows(0, 4, CGfxLdFond::kShiftDown, &area);
    EXPECT_FALSE(m_sheet->IsRowUsed(0));
    EXPECT_EQ(m_grid->GetCell(0, 1), 0) << "the join of the old row 0 went with it";
    EXPECT_EQ(Cell(0, 1).GetElement(), i1);
    EXPECT_EQ(Cell(0, 2).GetElement(), i2);
    EXPECT_FALSE(Cell(0, 2).IsDirect());
    u32 bits = 0;
    // The join moved with both of its halves: down in row 1, up in row 2.
    Cell(1, 1).GetLinkBits(&bits);
    EXPECT_EQ(bits, CGfxLdCellule::kLinkWire | CGfxLdCellule::kLinkDown);
    Cell(1, 2).GetLinkBits(&bits);
    EXPECT_EQ(bits, CGfxLdCellule::kLinkUp);
    EXPECT_EQ(m_sheet->GetCommentCell(0)->GetText(), "");
    EXPECT_EQ(m_sheet->GetCommentCell(1)->GetText(), "first");
    EXPECT_EQ(m_sheet->GetCommentCell(2)->GetText(), "second");
    // Five rows of 70 give the bottom 350; the area starts at column 0 and reaches to the full
    // width.
    EXPECT_EQ(area, (RECT{30, 0, kWidth, 350}));

    // Row 1 with I1 is lost and the rows below close up, so I2 is back in row 1. The area is
    // optional and is left out here.
    m_sheet->ShiftRows(1, 4, CGfxLdFond::kShiftUp, nullptr);
    EXPECT_EQ(Cell(0, 1).GetElement(), i2) << "row 1 was emptied, then row 2 moved up";
    EXPECT_FALSE(Cell(0, 1).IsDirect());
    EXPECT_FALSE(Cell(0, 2).HasElement());
    EXPECT_EQ(m_sheet->GetCommentCell(1)->GetText(), "second");
    EXPECT_FALSE(m_sheet->IsRowUsed(2));
    EXPECT_EQ(BaseCountSubscribers(i1, GfxClass::kLdCellule), 0u) << "row 1 was emptied";
    // Clearing a selection of cells: the cells, the joins towards them and the comments go.
    Cell(3, 3).SetLinkBits(CGfxLdCellule::kLinkDown, true);
    m_sheet->SetLineComment(3, "x");
    CBaseGestObjet selection(false);
    selection.Add(&Cell(3, 4));
    selection.Add(&Cell(0, 1));
    selection.Add(m_sheet->GetCommentCell(3));
    GfxClearLdCells(selection);
    EXPECT_EQ(m_grid->GetCell(3, 3), 0);
    EXPECT_FALSE(Cell(0, 1).HasElement());
    EXPECT_EQ(m_sheet->GetCommentCell(3)->GetText(), "");
    // The join from the deleted row 1 to row 2 went with row 1: no join appears between row 0
    // and the row moved up.
    EXPECT_EQ(m_grid->GetCell(0, 1), 0);
    EXPECT_EQ(m_grid->GetCell(1, 1), 0);
}

TEST_F(GfxLdFondTest, RecordKeepsZoomAndOneCommentPerRung)
{
    Build(3, 2, 1);
    m_sheet->SetLineComment(1, "Pompe");
    const std::vector<u8> written = GfxWriteRecord(*m_sheet, CBaseBuffer::kPurposeFile);
    // The body is the two zoom bytes, the number of rungs, then for each rung its number and its
    // text, also when the text is empty.
    const std::vector<u8> body =
        CGfxBytes().U8(2).U8(1).U16(3).U16(0).Str("").U16(1).Str("Pompe").U16(2).Str("").Get();
    ASSERT_EQ(written.size(), 8 + body.size());
    EXPECT_EQ(GfxHex(std::vector<u8>(written.begin() + 8, written.end())), GfxHex(body));

    // Read into a sheet whose row 2 had a comment: the record's empty text empties it, and a
    // record without row 5 leaves row 5 empty.
    CGfxLdFond copy;
    // Row 5 isn't in the record, so the old text shows whether reading replaces all comments or
    // merges them.
    copy.SetLineComment(5, "old");
    EXPECT_EQ(GfxReadRecord(copy, written, CBaseBuffer::kPurposeFile), written.size());
    std::string text;
    EXPECT_TRUE(copy.LookupLineComment(1, text));
    EXPECT_EQ(text, "Pompe");
    EXPECT_TRUE(copy.LookupLineComment(5, text));
    EXPECT_EQ(text, "");
    u8 numerator = 0;
    u8 denominator = 0;
    copy.GetZoomRatio(numerator, denominator);
    EXPECT_EQ(numerator, 2);
    EXPECT_EQ(denominator, 1);
    // Row 5 stays as an emptied entry and is written as well: two bytes of row number and one for
    // the empty text.
    EXPECT_EQ(GfxWriteRecord(copy, CBaseBuffer::kPurposeFile).size(), written.size() + 3);

    // Cut short, or a zero zoom byte: a load error, the sheet as it was.
    CGfxLdFond other;
    // The record gives row 0 an empty text. Had a failing read applied its entries one by one,
    // "kept" would be gone.
    other.SetLineComment(0, "kept");
    // Three bytes are exactly the last entry, so the count announces three comments and only two
    // are there.
    const std::vector<u8> cut(written.begin(), written.end() - 3);
    EXPECT_THROW(GfxReadRecord(other, cut, CBaseBuffer::kPurposeFile), CBaseException);
    std::vector<u8> zero = written;
    // Byte 8 is the first after the header of class and object id, the zoom's numerator.
    zero[8] = 0;
    EXPECT_THROW(GfxReadRecord(other, zero, CBaseBuffer::kPurposeFile), CBaseException);
    EXPECT_TRUE(other.LookupLineComment(0, text));
    EXPECT_EQ(text, "kept");
    other.GetZoomRatio(numerator, denominator);
    EXPECT_EQ(numerator, 1);
}

// ---- Power flow ----

/// A small grid: per rung six characters (W wire, C closed contact, O open contact, N
/// negated contact of a value 1, K coil, . empty) and the joins down (column, rung).
struct SFlowGrid
{
    const char* name;
    // Six characters are needed in each string: both the flood fill and Fill index columns 0 to 5
    // without a check.
    std::vector<std::string> rungs;
    std::vector<std::pair<int, int>> joinsDown;
};

/// Which right edges carry power: the left rail powers column 0; a cell that conducts passes
/// the power of its left edge to its right edge; a join connects the right edges of the cells
/// it joins.
std::set<std::pair<int, int>> FloodFill(const SFlowGrid& grid)
{
    const int rows = static_cast<int>(grid.rungs.size());
    auto conducts = [&](int c, int r)
    {
        const char k = grid.rungs[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        return k == 'W' || k == 'C' || k == 'K';
    };
    std::set<std::pair<int, int>> powered;
    // Sweeps until one adds nothing. It ends because edges are only ever added. In the grid with a
    // join up to an open contact, the first sweep powers two edges of rung 1 after rung 0 was
    // looked at; the second adds the edge of rung 0, the third nothing.
    for (bool grew = true; grew;)
    {
        grew = false;
        for (int r = 0; r < rows; ++r)
        {
            for (int c = 0; c < 6; ++c)
            {
                if (powered.count({c, r}) != 0)
                {
                    continue;
                }
                bool on = conducts(c, r) && (c == 0 || powered.count({c - 1, r}) != 0);
                for (const auto& [jc, jr] : grid.joinsDown)
                {
                    // A join works both ways: the first line brings power up from the rung below,
                    // the second down from the rung above. Neither asks whether the cell conducts,
                    // so the right edge of an open contact can be powered from a join.
                    on = on || (jc == c && jr == r && powered.count({c, r + 1}) != 0) ||
                         (jc == c && jr + 1 == r && powered.count({c, r - 1}) != 0);
                }
                if (on)
                {
                    powered.insert({c, r});
                    grew = true;
                }
            }
        }
    }
    return powered;
}

class GfxLdFlowTest : public GfxLadderTest
{
protected:
    void Fill(const SFlowGrid& grid)
    {
        u16 number = 0;
        for (int r = 0; r < static_cast<int>(grid.rungs.size()); ++r)
        {
            for (int c = 0; c < 6; ++c)
            {
                switch (grid.rungs[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])
                {
                case 'W':
                    Cell(c, r).SetLinkBits(CGfxLdCellule::kLinkWire, true);
                    break;
                case 'C':
                    // The number goes up for each contact, so up to 16 contacts each get an input
                    // of their own and can hold different values; after that the inputs repeat.
                    Contact(c, r, number++ % 16, 1);
                    break;
                case 'O':
                    Contact(c, r, number++ % 16, 0);
                    break;
                case 'N':
                    Contact(c, r, number++ % 16, 1, false);
                    break;
                case 'K':
                    Place(c, r, 166, static_cast<u16>(r % 8));
                    break;
                default:
                    break;
                }
            }
        }
        for (const auto& [c, r] : grid.joinsDown)
        {
            // Only joins down are listed, because the call also writes the join up in the rung
            // below.
            Cell(c, r).SetLinkBits(CGfxLdCellule::kLinkDown, true);
        }
    }
    // Reads what the last UpdatePowerFlow left in the cells, as (column, rung) pairs like those of
    // FloodFill, so the two sets can be compared directly.
    std::set<std::pair<int, int>> Powered(int rows)
    {
        std::set<std::pair<int, int>> powered;
        for (int r = 0; r < rows; ++r)
        {
            for (int c = 0; c < 6; ++c)
            {
                if (Cell(c, r).Passes())
                {
                    powered.insert({c, r});
                }
            }
        }
        return powered;
    }
};

TEST_F(GfxLdFlowTest, PassesAsAFloodFillOfTheRightEdges)
{
    const SFlowGrid grids[] = {
        {"a contact passing at column 2 of rung 4 feeds rung 5 through its join",
         {"......", "......", "......", "......", "WWC...", "..WWWK"},
         {{2, 4}}},
        {"an open contact stops the rung", {"WOWWWK", "WWWWWK"}, {}},
        {"a negated contact of value 1 is open", {"NWWWWK"}, {}},
        {"a join up feeds the rung above past its open contact", {"WOWWWK", "WWWWWK"}, {{1, 0}}},
        {"joins through three rungs, and a gap stops a rung",
         {"C.....", "W..WWK", "WWWWWK", "O.WW.K"},
         {{0, 0}, {0, 1}, {2, 2}}},
        {"power comes up a join to the edge of an open contact", {"O.....", "WW.WWK"}, {{0, 0}}},
    };
    for (const SFlowGrid& grid : grids)
    {
        SCOPED_TRACE(grid.name);
        Build(static_cast<int>(grid.rungs.size()));
        Fill(grid);
        // Simulation is switched on after the grid is filled and before the pass, and edition is
        // restored at the end of the turn, so the next grid is built in edition again.
        m_document.m_mode = IGfxDocument::kModeSimulation;
        m_sheet->UpdatePowerFlow();
        EXPECT_EQ(Powered(static_cast<int>(grid.rungs.size())), FloodFill(grid));
        m_sheet.reset();
        m_document.m_mode = IGfxDocument::kModeEdition;
    }
}

// Wires in the five contact columns and joins between all rungs give a huge number of paths from
// the rail to a cell. A walk that followed each path would not end in useful time, so the count of
// visits is what is tested.
TEST_F(GfxLdFlowTest, AGridJoinedThroughoutIsWalkedABoundedNumberOfTimes)
{
    const int rows = 255;
    Build(rows);
    for (int r = 0; r < rows; ++r)
    {
        for (int c = 0; c < 5; ++c)
        {
            Cell(c, r).SetLinkBits(CGfxLdCellule::kLinkWire, true);
            // The last rung has no neighbour below to join.
            if (r + 1 < rows)
            {
                Cell(c, r).SetLinkBits(CGfxLdCellule::kLinkDown, true);
            }
        }
    }
    m_sheet->UpdatePowerFlow();
    // Each cell is entered at most once along its rung and once per direction of its joins.
    EXPECT_LE(m_sheet->GetLastPassVisits(), 3u * 5u * rows);
    EXPECT_TRUE(Cell(4, rows - 1).Passes());
    // A second pass starts afresh: the same count, the same result.
    const u32 first = m_sheet->GetLastPassVisits();
    m_sheet->UpdatePowerFlow();
    EXPECT_EQ(m_sheet->GetLastPassVisits(), first);
    EXPECT_TRUE(Cell(4, 0).Passes());
}

// Rung 0 is a closed contact with a wire behind it, rung 1 an open contact followed by a closed
// one that gets no power. That covers the colours for powered, open, and closed but unpowered.
TEST_F(GfxLdFlowTest, ColoursOfARun)
{
    Build(2);
    Contact(0, 0, 0, 1);
    Cell(1, 0).SetLinkBits(CGfxLdCellule::kLinkWire, true);
    Contact(0, 1, 1, 0);
    Contact(1, 1, 2, 1);
    m_document.m_mode = IGfxDocument::kModeSimulation;
    m_sheet->UpdatePowerFlow();
    const SGfxProjectColours colours = m_document.m_colours;
    EXPECT_EQ(Cell(0, 0).GetWireColour(CGfxLdCellule::kPartSymbol), colours.linkOn);
    EXPECT_EQ(Cell(1, 0).GetWireColour(CGfxLdCellule::kPartJoins), colours.linkOn);
    EXPECT_EQ(Cell(0, 1).GetWireColour(CGfxLdCellule::kPartSymbol), colours.linkOff);
    // A closed contact without power has a colour of its own for the symbol, while its right wire
    // is drawn like any other dead link.
    EXPECT_EQ(Cell(1, 1).GetWireColour(CGfxLdCellule::kPartSymbol),
              CGfxLdCellule::kClosedUnpoweredColour);
    EXPECT_EQ(Cell(1, 1).GetWireColour(CGfxLdCellule::kPartRightWire), colours.linkOff);

    // No new pass is run: the cell still counts as powered, but a stopped run shows all four of
    // its parts as off.
    m_document.m_runState = IGfxDocument::kRunStateStopped;
    for (int part = 0; part < 4; ++part)
    {
        EXPECT_EQ(Cell(0, 0).GetWireColour(part), colours.linkOff);
    }
    // The run state is still stopped here, so the edition colour shows that the mode is looked at
    // before the run state.
    m_document.m_mode = IGfxDocument::kModeEdition;
    EXPECT_EQ(Cell(0, 0).GetWireColour(CGfxLdCellule::kPartSymbol), colours.linkEdition);
}

} // namespace
