// Zoom commands on the FBD sheet: the main frame's zoom box picks the entry, the view takes its
// ratio; the sheet, the blocks and the scroll sizes follow, and coming back to 1:1 gives the
// same places, whatever ratios were visited.
#include "ViewFixture.h"

#include "gfx/CGfxFonction.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/doc/IhmViewTypes.h"
#include "ihm/views/IIhmMainFrameLink.h"

namespace
{

using ZoomTest = ViewTest;

/// A zoom box listing the FBD sheet's zoom commands in order.
class CFakeMainFrame : public IIhmMainFrameLink
{
public:
    void ShowPopupMenu(int, POINT, u32) override {}
    // Looks the command up in the sheet's table. A hit reports a change only when its index
    // differs from the current one. A miss returns -1 and leaves the selected entry as it was.
    int SelectZoomCommand(u32 commandId, bool& changed) override
    {
        const auto& table = IhmZoomTable(GfxViewType::kFbd);
        for (std::size_t i = 0; i < table.size(); ++i)
        {
            if (table[i].commandId == commandId)
            {
                changed = static_cast<int>(i) != selected;
                selected = static_cast<int>(i);
                return selected;
            }
        }
        changed = false;
        return -1;
    }
    bool IsFrameActive() const override { return true; }
    void SendCommand(u32) override {}
    IIhmSearchMarkerHost* GetSearchMarkerHost() const override { return nullptr; }
    // An index into the same table, so it must match the ratio a new view starts at.
    int selected = 2; // 1:1
};

constexpr u32 kZoom150 = 32947;
constexpr u32 kZoom100 = 32949;
constexpr u32 kZoom75 = 32950;
constexpr u32 kZoom66 = 32951;
constexpr u32 kZoom50 = 32952;
constexpr u32 kZoom400 = 32945;

TEST_F(ZoomTest, TheSheetAndBlocksFollowTheRatioAndComeBackExactlyAt1To1)
{
    SViewHarness harness;
    ASSERT_TRUE(harness.NewProject());
    CIhmBaseView& fbd = harness.Fbd();
    // Even edges keep the expected places whole: 80 gives 40 at 1:2 and 120 at 3:2.
    ASSERT_TRUE(fbd.SetSheetSize(RECT{80, 20, 800, 500}));
    CFakeMainFrame frame;
    fbd.SetMainFrame(&frame);
    CGfxFonction* block = PlaceBlock(*harness.document, fbd, 35, POINT{120, 96});
    ASSERT_NE(block, nullptr);
    // The places expected later are worked out from these 1:1 values, not from the last ratio
    // visited.
    const RECT atOne = block->GetRect();
    const POINT scrollAtOne = fbd.GetScrollSize();

    ASSERT_TRUE(fbd.OnZoom(kZoom50));
    u8 numerator = 0;
    u8 denominator = 0;
    fbd.GetZoom(numerator, denominator);
    EXPECT_EQ(numerator, 1);
    EXPECT_EQ(denominator, 2);
    EXPECT_EQ(fbd.GetGrille().GetRect(), (RECT{40, 10, 400, 250}));
    EXPECT_EQ(block->GetRect(),
              (RECT{atOne.left / 2, atOne.top / 2, atOne.right / 2, atOne.bottom / 2}));
    EXPECT_EQ(fbd.GetScrollSize(), (POINT{scrollAtOne.x / 2, scrollAtOne.y / 2}));
    EXPECT_FALSE(fbd.OnZoom(kZoom50)) << "the entry already selected changes nothing";

    ASSERT_TRUE(fbd.OnZoom(kZoom150));
    EXPECT_EQ(fbd.GetGrille().GetRect(), (RECT{120, 30, 1200, 750}));
    // Multiplied before dividing, since 3 / 2 alone would be 1 in integers.
    EXPECT_EQ(block->GetRect(), (RECT{atOne.left * 3 / 2, atOne.top * 3 / 2, atOne.right * 3 / 2,
                                      atOne.bottom * 3 / 2}));
    // Two more ratios are passed through without a check. If rounding at one of them were carried
    // into the next, the comparison with the first places at 1:1 would fail.
    ASSERT_TRUE(fbd.OnZoom(kZoom66));
    ASSERT_TRUE(fbd.OnZoom(kZoom75));
    ASSERT_TRUE(fbd.OnZoom(kZoom100));
    EXPECT_EQ(fbd.GetGrille().GetRect(), (RECT{80, 20, 800, 500}));
    EXPECT_EQ(block->GetRect(), atOne);
    EXPECT_EQ(fbd.GetScrollSize(), scrollAtOne);

    EXPECT_FALSE(fbd.OnZoom(kZoom400)) << "4:1 is not in the sheet's zoom box";
    // The frame is declared after the harness and so is destroyed before it; clearing the link
    // keeps the view from holding a dangling pointer.
    fbd.SetMainFrame(nullptr);
    EXPECT_FALSE(fbd.OnZoom(kZoom50)) << "no zoom box, no zoom";
}

} // namespace
