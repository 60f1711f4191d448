// Guards the containers and the occupancy mask: the cells a member marks at each zoom, kinds
// that OR and clear apart, the view kinds without a mask or whose cells stay on a move, the
// hit order, a second Add, the placement of a paste (even at a zoom where its step rounds to 0,
// which once looped for ever), and members that outlive their container.
#include "GfxFakes.h"
#include "GfxRecords.h"

#include "base/CBaseLoadException.h"
#include "gfx/CGfxGestSelection.h"
#include "gfx/CGfxGestVue.h"
#include "gfx/CGfxLien.h"
#include "gfx/CGfxObjet.h"
#include "gfx/CGfxSelection.h"
#include "gfx/CIhmMasque.h"
#include "gfx/CIhmZone.h"
#include "gfx/GfxGeometry.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

/// A graphic of a block frame's class code that puts its own kind into the mask.
class CKindGraphic : public CGfxObjet
{
public:
    // The kind is fixed per object and never looked at again by the class code, so a test can put
    // any bits into the mask while the graphic keeps a class code the library knows.
    explicit CKindGraphic(u32 kind) : m_kind(kind) {}
    u32 GetOccupancyKind() override { return m_kind; }

private:
    u32 m_kind;
};

// The type does two jobs. It is the kind returned for the mask, and it becomes the class code if
// it has kGraphicBit; otherwise the code stays kFonction. The default argument is therefore also
// the kind 0x40000020 that the tests look for.
std::unique_ptr<CGfxObjet> Graphic(RECT logical, TYPE_OBJET type = GfxClass::kFonction)
{
    auto graphic = std::make_unique<CKindGraphic>(type);
    graphic->SetType((type & GfxClass::kGraphicBit) != 0 ? type : GfxClass::kFonction);
    graphic->MoveTo(POINT{logical.left, logical.top});
    // The corner is already set by MoveTo, so the size is given as a width and a height: {24, 24,
    // 60, 60} gives 36 by 36.
    graphic->SetSize(POINT{GfxWidth(logical), GfxHeight(logical)});
    return graphic;
}

/// A view container with its view, sheet and mask zone.
struct SSheet
{
    // The view kind is chosen here because the container's mask behaviour depends on it: the
    // ladder, front panel and palette tests differ from the others in this argument.
    explicit SSheet(u32 viewType = GfxViewType::kFbd) : view(viewType)
    {
        view.m_grid = &grid;
        container.SetView(&view);
        container.SetMaskZone(&zone);
    }
    CFakeGfxView view;
    CFakeGfxGrid grid;
    CIhmZone zone;
    // Declared last and so destroyed first: the view, grid and zone whose addresses it was given
    // are still alive while its destructor runs. Keep this order when adding members.
    CGfxGestVue container;
};

// Lists the cells that share at least one bit with the kind, sorted by column and then row, so
// that the result compares equal to Block whatever order ForEachCell visits them in.
std::vector<std::pair<u32, u32>> MarkedCells(const CIhmMasque& mask, u32 kind)
{
    std::vector<std::pair<u32, u32>> cells;
    mask.ForEachCell(
        [&](u32 column, u32 row, u32 kinds)
        {
            // One common bit is enough: a cell holding 0x300000 is listed for 0x100000 as well as
            // for 0x200000.
            if ((kinds & kind) != 0)
            {
                cells.emplace_back(column, row);
            }
        });
    std::sort(cells.begin(), cells.end());
    return cells;
}

// Both ends are included, and the column is the outer loop, so the list is already in the order
// MarkedCells sorts into. Block(2, 5, 2, 5) gives 4 × 4 = 16 cells.
std::vector<std::pair<u32, u32>> Block(u32 c1, u32 c2, u32 r1, u32 r2)
{
    std::vector<std::pair<u32, u32>> cells;
    for (u32 c = c1; c <= c2; ++c)
    {
        for (u32 r = r1; r <= r2; ++r)
        {
            cells.emplace_back(c, r);
        }
    }
    return cells;
}

TEST(CGfxGestVueTest, FrameMarksItsCellsWithItsKind)
{
    SSheet sheet;
    auto frame = Graphic(RECT{24, 24, 60, 60});
    sheet.container.Add(frame.get());
    // With cells of 12 units, 24 / 12 = 2 and 60 / 12 = 5. The cell under the right and bottom
    // edge counts too, so 36 units mark four columns, not three.
    EXPECT_EQ(MarkedCells(sheet.container.GetMask(), 0x40000020), Block(2, 5, 2, 5));
    EXPECT_EQ(sheet.container.GetMask().GetCell(2, 2), 0x40000020u);
    // The area reaches cell 30 / 12 = 2 and so touches the frame's first cell; the next one starts
    // at cell 100 / 12 = 8, past the frame's last cell 5.
    EXPECT_EQ(sheet.container.GetAreaKinds(RECT{0, 0, 30, 30}), 0x40000020u);
    EXPECT_EQ(sheet.container.GetAreaKinds(RECT{100, 100, 110, 110}), 0u);
}

TEST(CGfxGestVueTest, CellsAreEighteenUnitsAtThreeHalves)
{
    SSheet sheet;
    auto frame = Graphic(RECT{24, 24, 60, 60});
    sheet.container.Add(frame.get());
    sheet.container.RescaleAll(3, 2);
    EXPECT_EQ(sheet.zone.GetStep(), 18);
    // The cells compared below have to come from the new step and the new rectangle: 36 / 18 = 2
    // and 90 / 18 = 5, the same block as before the zoom.
    sheet.container.RebuildMask();
    EXPECT_EQ(frame->GetRect(), (RECT{36, 36, 90, 90}));
    EXPECT_EQ(MarkedCells(sheet.container.GetMask(), 0x40000020), Block(2, 5, 2, 5));
}

TEST(CGfxGestVueTest, KindsOrAndClearApart)
{
    SSheet sheet;
    auto input = Graphic(RECT{0, 0, 24, 24}, 0x100000);
    // The input covers cells 0 to 2 and the label cells 1 to 2, so cell (1, 1) holds both kinds,
    // 0x100000 | 0x200000 = 0x300000, while cell (0, 0) belongs to the input alone.
    auto label = Graphic(RECT{12, 12, 30, 30}, 0x200000);
    sheet.container.Add(input.get());
    sheet.container.Add(label.get());
    EXPECT_EQ(sheet.container.GetMask().GetCell(1, 1), 0x300000u);
    sheet.container.Remove(input.get());
    EXPECT_EQ(sheet.container.GetMask().GetCell(1, 1), 0x200000u);
    EXPECT_EQ(sheet.container.GetMask().GetCell(0, 0), 0u);
    sheet.container.Remove(label.get());
    EXPECT_EQ(sheet.container.GetMask().GetCellCount(), 0u) << "a cleared cell is forgotten";
}

TEST(CGfxGestVueTest, MoveReleasesTheOldCellsAndMarksTheNew)
{
    SSheet sheet;
    auto frame = Graphic(RECT{0, 0, 12, 12});
    sheet.container.Add(frame.get());
    // The frame marked columns 0 to 1. After the move it spans 48 to 60, which is columns 4 to 5,
    // and the exact comparison also proves that the old cells were released.
    frame->MoveBy(POINT{48, 0}, true);
    EXPECT_EQ(MarkedCells(sheet.container.GetMask(), 0x40000020), Block(4, 5, 0, 1));
}

TEST(CGfxGestVueTest, LadderViewKeepsTheCellsOnAMove)
{
    SSheet sheet(GfxViewType::kLadder);
    auto cell = Graphic(RECT{0, 0, 12, 12});
    sheet.container.Add(cell.get());
    // In a ladder view neither the move nor the later removal changes the marks: columns 0 to 1
    // stay marked although the graphic now stands at 48 and then leaves.
    cell->MoveBy(POINT{48, 0}, true);
    EXPECT_EQ(MarkedCells(sheet.container.GetMask(), 0x40000020), Block(0, 1, 0, 1));
    sheet.container.Remove(cell.get());
    EXPECT_EQ(MarkedCells(sheet.container.GetMask(), 0x40000020), Block(0, 1, 0, 1));
}

TEST(CGfxGestVueTest, RebuildingTheMaskShowsTheWaitCursorWhileTheMembersAreMarked)
{
    SSheet sheet;
    auto frame = Graphic(RECT{24, 24, 60, 60});
    sheet.container.Add(frame.get());
    std::vector<std::pair<bool, u32>> seen; // shown or gone, and the cells marked then
    // The cell count is taken at the moment of each call, which pins the order: the old marks are
    // gone before the cursor appears, and all 16 cells are marked before it goes.
    sheet.view.m_onWaitCursor = [&](bool shown)
    { seen.emplace_back(shown, static_cast<u32>(sheet.container.GetMask().GetCellCount())); };
    sheet.container.RebuildMask();
    EXPECT_EQ(seen, (std::vector<std::pair<bool, u32>>{{true, 0u}, {false, 16u}}));

    // A view kind without a mask has nothing to rebuild and no wait.
    SSheet panel(GfxViewType::kFrontPanel);
    // Writes into the same list as the first sheet, so a single call from the panel would raise
    // the size above 2.
    panel.view.m_onWaitCursor = [&](bool shown) { seen.emplace_back(shown, 0u); };
    panel.container.RebuildMask();
    EXPECT_EQ(seen.size(), 2u);
    sheet.container.Remove(frame.get());
}

TEST(CGfxGestVueTest, FrontPanelAndPaletteHaveNoMask)
{
    for (u32 type : {GfxViewType::kFrontPanel, GfxViewType::kPalette})
    {
        SCOPED_TRACE(type);
        SSheet sheet(type);
        auto frame = Graphic(RECT{0, 0, 36, 36});
        sheet.container.Add(frame.get());
        // Marking directly, without a member, must be ignored as well: the view kind decides, not
        // the graphic.
        sheet.container.OccupyRect(RECT{0, 0, 100, 100}, 0x100000);
        EXPECT_EQ(sheet.container.GetAreaKinds(RECT{0, 0, 100, 100}), 0u);
        EXPECT_EQ(sheet.container.GetMask().GetCellCount(), 0u);
    }
}

TEST(CGfxGestVueTest, NotesNeverMarkCells)
{
    SSheet sheet;
    // The test graphic still offers the note's code as its kind, so the empty mask does not come
    // from its GetOccupancyKind.
    auto note = Graphic(RECT{0, 0, 36, 36}, GfxClass::kNote);
    sheet.container.Add(note.get());
    EXPECT_EQ(sheet.container.GetMask().GetCellCount(), 0u);
}

TEST(CGfxGestVueTest, TheLaterMemberWinsAHit)
{
    SSheet sheet;
    auto behind = Graphic(RECT{0, 0, 50, 50});
    auto front = Graphic(RECT{20, 20, 70, 70});
    sheet.container.Add(behind.get());
    sheet.container.Add(front.get());
    // The two rectangles share the area from 20 to 50. Point (30, 30) lies in both and so tests
    // the order, while (10, 10) lies in the first alone.
    EXPECT_EQ(sheet.container.HitTest(POINT{30, 30}), front.get());
    EXPECT_EQ(sheet.container.HitTest(POINT{10, 10}), behind.get());
    // With false the member goes to the front of the list, where it loses to later members on
    // shared ground; at (60, 60) it has no rival and is still found.
    sheet.container.MoveToEnd(front.get(), false);
    EXPECT_EQ(sheet.container.HitTest(POINT{30, 30}), behind.get()) << "moved behind";
    EXPECT_EQ(sheet.container.HitTest(POINT{60, 60}), front.get());
}

TEST(CGfxGestVueTest, SecondAddReturnsNullAndRepaintsNothing)
{
    SSheet sheet;
    auto frame = Graphic(RECT{0, 0, 10, 10});
    EXPECT_NE(sheet.container.Add(frame.get()), nullptr);
    // Counted after the first Add, so that repaints caused by that one do not hide a repaint
    // caused by the second.
    const std::size_t repaints = sheet.view.m_invalidated.size();
    EXPECT_EQ(sheet.container.Add(frame.get()), nullptr);
    EXPECT_EQ(sheet.view.m_invalidated.size(), repaints);
    EXPECT_EQ(sheet.container.GetCount(), 1u);
    EXPECT_EQ(frame->GetViewContainer(), &sheet.container);
}

TEST(CGfxGestVueTest, RemoveOfANonGraphicReturnsFalse)
{
    SSheet sheet;
    CGfxGestObjet other;
    EXPECT_FALSE(sheet.container.Remove(&other));
}

TEST(CGfxGestVueTest, MemberOutlivingItsContainerForgetsIt)
{
    // Declared outside the block so that it outlives the container; a pointer left behind would be
    // followed by the MoveBy at the end.
    auto frame = Graphic(RECT{0, 0, 10, 10});
    {
        SSheet sheet;
        sheet.container.Add(frame.get());
    }
    EXPECT_EQ(frame->GetOwner(), nullptr);
    frame->MoveBy(POINT{5, 5}, true);
}

TEST(CGfxGestVueTest, EmptiedContainerIsForgottenByItsMembers)
{
    auto frame = Graphic(RECT{0, 0, 10, 10});
    {
        SSheet sheet;
        sheet.container.Add(frame.get());
        sheet.container.RemoveAll();
        EXPECT_EQ(frame->GetOwner(), nullptr);
        EXPECT_EQ(frame->GetViewContainer(), nullptr);
        // Emptied through the base container, as the loader's clean-up does.
        sheet.container.Add(frame.get());
        // The call through the base reference has to detach the members just as the direct call
        // does, or the frame would keep a pointer to a container that ends with this block.
        static_cast<CBaseGestObjet&>(sheet.container).RemoveAll();
        EXPECT_EQ(frame->GetOwner(), nullptr);
    }
    // Its destructor must not reach the container that is gone (ASan).
    frame.reset();
}

TEST(CGfxGestVueTest, DestroyedMemberReleasesTheKindItMarked)
{
    SSheet sheet;
    auto frame = Graphic(RECT{0, 0, 10, 10});
    sheet.container.Add(frame.get());
    // CKindGraphic is already gone when the base destructor runs, so a virtual call there no
    // longer reaches its GetOccupancyKind. The cells must be released by what was marked, not by
    // asking the object again.
    frame.reset();
    EXPECT_EQ(sheet.container.GetCount(), 0u);
    EXPECT_EQ(sheet.container.GetMask().GetCellCount(), 0u);
}

TEST(CGfxGestVueTest, OverlapSetMarksTheOthersAgainWhenOneLeaves)
{
    SSheet sheet;
    auto first = Graphic(RECT{0, 0, 24, 24}, 0x100000);
    auto second = Graphic(RECT{0, 0, 24, 24}, 0x100000);
    sheet.container.Add(first.get());
    sheet.container.Add(second.get());
    // A cell keeps one bit per kind and no count of members, so clearing the first graphic's bit
    // would also wipe the second's mark. The overlap set is what lets the remaining member be
    // marked again.
    sheet.container.FillOverlapSet(RECT{0, 0, 50, 50});
    EXPECT_TRUE(sheet.container.IsInOverlapSet(*first));
    // 120 / 12 = 10, so the graphic now starts at column 10, clear of the shared cells 0 to 2, and
    // drops out of the set.
    first->MoveBy(POINT{120, 0}, true);
    EXPECT_FALSE(sheet.container.IsInOverlapSet(*first));
    EXPECT_EQ(sheet.container.GetMask().GetCell(0, 0), 0x100000u) << "the shared cell stays";
    EXPECT_EQ(sheet.container.GetMask().GetCell(10, 0), 0x100000u);
}

TEST(CGfxGestVueTest, SegmentSearchExaminesTheStartCellButNotTheLastTwo)
{
    CIhmZone zone;
    zone.SetSteps(12);
    CIhmMasque mask;
    mask.SetZone(&zone);
    // A rectangle one unit wide marks a single cell, here (0, 0), so each search below has exactly
    // one known place to find.
    mask.OccupyRect(RECT{0, 0, 1, 1}, 0x40000020);
    POINT hit{};
    // The segment runs over rows 0 to 2. Without the last two, row 0 remains, which is the start
    // cell and is occupied.
    EXPECT_EQ(mask.FindOccupantOnSegment(POINT{0, 0}, POINT{0, 24}, hit), 0x40000020u);
    EXPECT_EQ(hit, (POINT{0, 0}));
    EXPECT_EQ(mask.FindOccupantOnSegment(POINT{0, 0}, POINT{0, 12}, hit), 0u);
    EXPECT_EQ(hit, (POINT{0, 12})) << "one row apart: nothing examined, the end cell's origin";
    mask.OccupyRect(RECT{48, 0, 49, 1}, 0x100000);
    // The segment covers columns 1 to 6, of which 1 to 4 are examined. The mark is in column 48 /
    // 12 = 4, and the hit is returned as that cell's origin in units, 4 × 12 = 48.
    EXPECT_EQ(mask.FindOccupantOnSegment(POINT{12, 0}, POINT{72, 0}, hit), 0x100000u);
    EXPECT_EQ(hit, (POINT{48, 0}));
    // Ending at column 5 instead leaves columns 1 to 3 to examine, so the mark in column 4 is
    // missed.
    EXPECT_EQ(mask.FindOccupantOnSegment(POINT{12, 0}, POINT{60, 0}, hit), 0u)
        << "the cell next to the end is not examined";
}

TEST(CGfxGestVueTest, ZoneSnapsHalfWayDown)
{
    CIhmZone zone;
    zone.SetSteps(12);
    EXPECT_EQ(zone.SnapCoordinate(17), 12);
    // 18 is exactly between 12 and 24 and goes down; 19 is the first value that goes up.
    EXPECT_EQ(zone.SnapCoordinate(18), 12);
    EXPECT_EQ(zone.SnapCoordinate(19), 24);
    EXPECT_EQ(zone.SnapPoint(POINT{-7, -19}), (POINT{0, -12}));
    // The single coordinate and the point form differ below zero: -7 gives 0 as part of a point,
    // but here a large positive multiple of the step, 5460 × 12.
    EXPECT_EQ(zone.SnapCoordinate(-7), 65520);
    // Here -1 counts as 65535, so the column is 5461 rather than a negative number, while the row
    // is plainly 25 / 12 = 2.
    EXPECT_EQ(zone.PointToCell(POINT{-1, 25}), (SGfxCell{65535 / 12, 2}));
    // A step of 0 must not lead to a division by zero: both calls answer 0 instead.
    zone.SetSteps(0);
    EXPECT_EQ(zone.SnapCoordinate(19), 0);
    EXPECT_EQ(zone.PointToCell(POINT{19, 19}), (SGfxCell{0, 0}));
}

/// A selection set of one frame around one graphic.
struct SPaste
{
    explicit SPaste(RECT logical) : graphic(Graphic(logical, GfxClass::kCarre))
    {
        frame = GfxNewSelection(nullptr, 0);
        frame->SetFrameStyle(SGfxFrameStyle{4, 0, 0});
        frame->Attach(*graphic);
        set.Add(frame);
    }
    ~SPaste()
    {
        // The frame leaves the set before it is deleted, because the set is destroyed after this
        // body and would otherwise still hold the dead pointer. The graphic goes later still, so
        // the frame never outlives what it surrounds.
        set.Remove(frame);
        delete frame;
    }
    std::unique_ptr<CGfxObjet> graphic;
    CGfxSelection* frame = nullptr;
    CGfxGestSelection set;
};

TEST(CGfxGestSelectionTest, PasteNearTheBottomRightEndsAtBoundsTopLeftPlusEleven)
{
    CFakeGfxGrid grid(RECT{0, 0, 600, 400}, 1);
    SPaste paste(RECT{500, 300, 560, 340});
    POINT position{590, 390};
    // The graphic is 60 × 40, so at (590, 390) it would end at 650 and 430, outside the 600 × 400
    // sheet. The position falls back to the visible bounds: 100 + 11 = 111 and 50 + 11 = 61.
    paste.set.PlaceOnSheet(position, &grid, RECT{100, 50, 600, 400});
    EXPECT_EQ(position, (POINT{111, 61}));
    EXPECT_EQ(paste.graphic->GetRect(), (RECT{111, 61, 171, 101}));
}

TEST(CGfxGestSelectionTest, PasteSteppingFitsTheSheet)
{
    CFakeGfxGrid grid(RECT{0, 0, 600, 400}, 1);
    SPaste paste(RECT{10, 10, 70, 50});
    POINT position{10, 10};
    // One step of 11 from (10, 10) gives (21, 21), and the graphic then ends at 81 and 61, well
    // inside the sheet, so the stepping is kept.
    paste.set.PlaceOnSheet(position, &grid, RECT{0, 0, 600, 400});
    EXPECT_EQ(position, (POINT{21, 21}));
    EXPECT_EQ(paste.graphic->GetRect(), (RECT{21, 21, 81, 61}));
}

TEST(CGfxGestSelectionTest, PasteAtATwelfthStillEnds)
{
    CFakeGfxGrid grid(RECT{0, 0, 600, 400}, 1);
    SPaste paste(RECT{10, 10, 700, 50});
    // At 1/12 a step of 11 units becomes 11 / 12 = 0 in whole numbers, and the graphic, 690 units
    // wide, cannot fit the 600 of the sheet. Without a smallest step of 1 the position would stand
    // still.
    paste.set.SetZoomBytes(1, 12);
    POINT position{10, 10};
    paste.set.PlaceOnSheet(position, &grid, RECT{0, 0, 600, 400});
    EXPECT_EQ(position, (POINT{1, 1})) << "a step of at least one unit, then the sheet's corner";
}

TEST(CGfxGestSelectionTest, RecordRoundTripsAndRefusesAZeroZoom)
{
    SPaste paste(RECT{10, 10, 70, 50});
    paste.set.SetOrigin(POINT{-3, 77});
    paste.set.SetZoomBytes(3, 2);
    paste.set.SetKeepCopies(true);
    // The record starts with fixed fields of 25 bytes in all, ending with the two zoom bytes. The
    // negative origin is written as the same 32 bits unsigned and must come back as -3.
    const std::vector<u8> written = GfxWriteRecord(paste.set, CBaseBuffer::kPurposePayload);
    const std::vector<u8> head = CGfxBytes()
                                     .U32(GfxClass::kGestSelection)
                                     .U32(paste.set.GetId())
                                     .U16(1)
                                     .U32(static_cast<u32>(-3))
                                     .U32(77)
                                     .U32(GfxClass::kCarre)
                                     .U8(1)
                                     .U8(3)
                                     .U8(2)
                                     .Get();
    // Has to stop the test if it fails, because the iterators below reach head.size() bytes into
    // the record.
    ASSERT_GE(written.size(), head.size());
    EXPECT_EQ(std::vector<u8>(written.begin(), written.begin() + head.size()), head);
    CGfxGestSelection copy;
    GfxReadRecord(copy, std::vector<u8>(written.begin(), written.begin() + head.size()),
                  CBaseBuffer::kPurposePayload);
    EXPECT_EQ(copy.GetOrigin(), (POINT{-3, 77}));
    EXPECT_EQ(copy.GetZoomNum(), 3);
    // The copy was read from the head alone and has no member to ask, so this kind can come from
    // nothing but the stored field.
    EXPECT_EQ(copy.GetStoredFirstGraphicKind(), GfxClass::kCarre);

    std::vector<u8> broken(written.begin(), written.begin() + head.size());
    // The last byte of the head is the lower number of the zoom, 2 in 3/2; a zero there would
    // later be a divisor, so the load throws.
    broken[head.size() - 1] = 0;
    CGfxGestSelection refused;
    EXPECT_THROW(GfxReadRecord(refused, broken, CBaseBuffer::kPurposePayload), CBaseLoadException);
}

TEST(CGfxGestSelectionTest, OrphanMembersVanishWhenAppended)
{
    CGfxGestSelection source;
    auto* orphan = GfxNewSelection(nullptr, 0);
    SPaste kept(RECT{0, 0, 10, 10});
    source.Add(orphan);
    source.Add(kept.frame);
    CGfxGestSelection target;
    // Append deletes the orphan, a frame with no graphic attached, so the test must neither use
    // nor delete it afterwards.
    target.Append(source);
    EXPECT_EQ(target.GetCount(), 1u);
    EXPECT_EQ(target.GetHead(), kept.frame);
    EXPECT_EQ(source.GetCount(), 1u) << "the orphan left the source and was deleted";
    // Both sets still point to the frame that kept owns. The source is destroyed after kept, so it
    // has to let go of the frame before kept deletes it; RemoveAll empties a set without deleting
    // its members.
    target.RemoveAll();
    source.RemoveAll();
}

} // namespace

TEST(CGfxGestVueTest, TheLinksFollowEveryMemberThatComesAndGoes)
{
    SSheet sheet;
    const auto frame = Graphic(RECT{24, 24, 60, 60});
    const auto first = std::make_unique<CGfxLien>();
    const auto second = std::make_unique<CGfxLien>();
    using Links = std::vector<const CGfxLien*>;
    EXPECT_EQ(sheet.container.GetLinks(), Links{});

    sheet.container.Add(first.get());
    sheet.container.Add(frame.get());
    sheet.container.Add(second.get());
    // The links come in the order of the members, with the frame between them left out.
    EXPECT_EQ(sheet.container.GetLinks(), (Links{first.get(), second.get()}));
    sheet.container.Remove(first.get());
    EXPECT_EQ(sheet.container.GetLinks(), Links{second.get()});
    // A link that comes back joins at the end, so the order is now reversed; removing the frame
    // afterwards must leave that list as it is.
    sheet.container.Add(first.get());
    EXPECT_EQ(sheet.container.GetLinks(), (Links{second.get(), first.get()}));
    sheet.container.Remove(frame.get());
    EXPECT_EQ(sheet.container.GetLinks(), (Links{second.get(), first.get()}));
    sheet.container.RemoveAll();
    EXPECT_EQ(sheet.container.GetLinks(), Links{});
}
