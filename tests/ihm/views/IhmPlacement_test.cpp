// Guards where a dragged object may be placed: neutral kinds are refused only off the page, an
// input block over free input terminals snaps onto the one it overlaps most and is refused over
// bound ones, ladder cells of one kind may replace each other, and the outlines of a drag keep
// terminals on their side, snap to the grid unless Alt is held, and rescale back and forth.
#include "ihm/views/CIhmBaseView.h"
#include "ihm/views/IhmPlacement.h"

#include "base/BaseSubscriptions.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxPlotES.h"
#include "gfx/CIhmRect.h"
#include "gfx/GfxViewTypes.h"
#include "shared/SConnectionEntry.h"

#include <gtest/gtest.h>

namespace
{

using namespace IhmOccupancy;

// Terminals stand beside the page: inputs end at its left edge 80, outputs begin at its right edge
// 1000.
constexpr RECT kPage{80, 20, 1000, 700};
constexpr u32 kBlockKind = 0x40000020;

// Asks the placement rules directly, on a view with a sheet but no window or project. Occupied
// areas are either marked by hand with OccupyRect or come from real terminals added to the
// graphics.
class PlacementTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(view.SetSheetSize(kPage)); }
    // The frames are declared after the view and so are destroyed before it, while the terminals
    // they subscribe to are still in its graphics. Cutting the links first keeps a terminal from
    // pointing to a frame that is gone.
    void TearDown() override
    {
        for (CGfxFonction& frame : bound)
        {
            BaseUnsubscribeAllOf(&frame);
        }
    }
    // The terminal is on the sheet but free; it counts as bound once Bind has subscribed a frame
    // to it.
    CGfxPlotES* Terminal(POINT at, bool input)
    {
        CGfxPlotES* terminal = GfxNewPlotES(at, CGfxPlotES::kSize);
        terminal->SetConnection(1, 0, 0, SConnectionEntry{}, input);
        view.GetGraphics().Add(terminal);
        return terminal;
    }
    void Bind(CGfxPlotES& terminal, CGfxFonction& frame) { BaseSubscribe(&terminal, &frame); }
    bool Refused(u32 kind, RECT rect, POINT* snap = nullptr, bool extra = false)
    {
        // The offset starts at zero, so a query that snaps to nothing reports no shift.
        POINT offset{0, 0};
        const bool refused = IhmIsPlacementRefused(SIhmPlacementQuery{kind, rect, extra},
                                                   &view.GetGraphics(), &view.GetGrille(), offset);
        if (snap != nullptr)
        {
            *snap = offset;
        }
        return refused;
    }

    CIhmBaseView view{GfxViewType::kFbd};
    CGfxFonction bound[2];
};

// Occupancy is marked without any objects, so the outcome depends on the kinds and rectangles
// alone.
TEST_F(PlacementTest, TableOfKindsOccupancyAndPage)
{
    view.GetGraphics().OccupyRect(RECT{300, 300, 360, 360}, kBlockKind);
    view.GetGraphics().OccupyRect(RECT{600, 300, 660, 360}, kCell);
    view.GetGraphics().OccupyRect(RECT{600, 500, 660, 560}, kCoilCell);
    struct Case
    {
        const char* name;
        u32 kind;
        RECT rect;
        bool refused;
    };
    // The overlapping rectangles lie 10 inside the marked squares. The ones off the page cross a
    // single edge, such as a right side of 1040 against 1000. A terminal comment at 20 to 70 lies
    // wholly left of the page and is still allowed, because comments belong beside the terminals
    // there. Cells and coils may replace their own kind but not each other.
    const Case cases[] = {
        {"shape over a block", 0x40000004, {310, 310, 350, 350}, false},
        {"shape off the page", 0x40000004, {60, 310, 100, 350}, true},
        {"kind 0 over a block", 0, {310, 310, 350, 350}, false},
        {"block over a block", kBlockKind, {310, 310, 350, 350}, true},
        {"block on free sheet", kBlockKind, {400, 400, 460, 460}, false},
        {"block off the page", kBlockKind, {980, 400, 1040, 460}, true},
        {"terminal comment off the page", kTerminalComment, {20, 400, 70, 420}, false},
        {"terminal comment over a block", kTerminalComment, {310, 310, 350, 350}, true},
        {"cell over a cell", kCell, {610, 310, 650, 350}, false},
        {"cell over a coil cell", kCell, {610, 510, 650, 550}, true},
        {"coil over a coil", kCoilCell, {610, 510, 650, 550}, false},
        {"cell off the page", kCell, {990, 310, 1030, 350}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Refused(c.kind, c.rect), c.refused);
    }
}

// The block spans 110 to 150. It shares 26 with the upper terminal, 100 to 136, and only 2 with
// the lower one, which starts at 148, so the upper one wins. The snap is the shift to add to the
// block, here -10 and -12.
TEST_F(PlacementTest, InputBlockSnapsToTheFreeTerminalItOverlapsMost)
{
    Terminal(POINT{40, 100}, true);
    Terminal(POINT{40, 148}, true);
    const RECT block{30, 110, 90, 150};
    POINT snap{};
    EXPECT_FALSE(Refused(kFreeInputBlock, block, &snap));
    // Against the upper terminal: right edges together, middles level.
    EXPECT_EQ(snap, (POINT{80 - 90, 118 - 130}));
}

// The same block and terminals as in the snapping test; only the subscriptions differ, and they
// turn acceptance into refusal for both kinds of input block.
TEST_F(PlacementTest, InputBlockOverBoundTerminalsIsRefused)
{
    Bind(*Terminal(POINT{40, 100}, true), bound[0]);
    Bind(*Terminal(POINT{40, 148}, true), bound[1]);
    EXPECT_TRUE(Refused(kFreeInputBlock, RECT{30, 110, 90, 150}));
    EXPECT_TRUE(Refused(kBoundInputBlock, RECT{30, 110, 90, 150}));
}

// Whatever the sideways drag, the outline is pinned to the page's right edge of 1000; only the
// vertical part follows the pointer, 100 + 30 = 130, which snaps to 132.
TEST_F(PlacementTest, OutputTerminalOutlineKeepsToTheRightEdge)
{
    CIhmDragRect outlines;
    CIhmRect* item = outlines.AddItem();
    item->SetRect(RECT{200, 100, 240, 136}, kOutputTerminal, true);
    std::vector<SIhmOutline> drawn;
    for (s32 dx : {-150, 0, 300})
    {
        SCOPED_TRACE(dx);
        POINT displacement{dx, 30};
        EXPECT_TRUE(outlines.Place(&view.GetGraphics(), displacement, POINT{0, 0},
                                   &view.GetGrille(), false, drawn));
        // An empty list would make front() undefined, so the test stops here first.
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(drawn.front().rect.left, kPage.right);
        EXPECT_EQ(drawn.front().rect.top, 132) << "the top snapped to the grid";
    }
}

// The snap goes to the nearest grid line, not always the same way: 207 goes down to 204 and 105
// goes up to 108.
TEST_F(PlacementTest, AltStopsTheGridSnapping)
{
    CIhmDragRect outlines;
    outlines.AddItem()->SetRect(RECT{200, 100, 260, 160}, kBlockKind, true);
    std::vector<SIhmOutline> drawn;
    POINT displacement{7, 5};
    outlines.Place(&view.GetGraphics(), displacement, POINT{0, 0}, &view.GetGrille(), false, drawn);
    EXPECT_EQ(drawn.front().rect.left, 204) << "207 snapped";
    EXPECT_EQ(drawn.front().rect.top, 108) << "105 snapped";
    // Set again so that the second call starts from the same drag, whatever the first left in the
    // variable.
    displacement = POINT{7, 5};
    outlines.Place(&view.GetGraphics(), displacement, POINT{0, 0}, &view.GetGrille(), true, drawn);
    EXPECT_EQ(drawn.front().rect.left, 207);
    EXPECT_EQ(drawn.front().rect.top, 105);
}

TEST_F(PlacementTest, OutlineOverABlockIsRefusedAndShownRed)
{
    view.GetGraphics().OccupyRect(RECT{300, 300, 360, 360}, kBlockKind);
    CIhmDragRect outlines;
    outlines.AddItem()->SetRect(RECT{100, 100, 160, 160}, kBlockKind, true);
    std::vector<SIhmOutline> drawn;
    // Moves the outline to 304 before snapping, well inside the block at 300 to 360, so the grid
    // cannot carry it clear.
    POINT displacement{204, 204};
    EXPECT_FALSE(outlines.Place(&view.GetGraphics(), displacement, POINT{0, 0}, &view.GetGrille(),
                                false, drawn));
    EXPECT_TRUE(drawn.front().refused);
}

// Rescaling works on the current rectangle, so rounding stays in it: 101 halves to 51, which
// doubles to 102. The initial rectangle is left alone and remains the exact reference.
TEST(DragRectTest, RescaleToAHalfAndBackGivesTheRectanglesBack)
{
    CIhmDragRect outlines;
    CIhmRect* item = outlines.AddItem();
    item->SetRect(RECT{101, 203, 157, 299}, kBlockKind, true);
    // Sets the scale the rectangle is in now, 1 to 1; Rescale converts from there to the new one.
    outlines.SetZoomBytes(1, 1);
    outlines.Rescale(1, 2);
    EXPECT_EQ(item->GetRect(), (RECT{51, 102, 79, 150})) << "halves rounded away from zero";
    outlines.Rescale(1, 1);
    EXPECT_EQ(item->GetRect(), (RECT{102, 204, 158, 300})) << "back up to the rounding";
    EXPECT_EQ(item->GetInitialRect(), (RECT{101, 203, 157, 299}));
}

} // namespace
