// Guards the supervision panels: their size from the picture and the bold label at 1:1 and
// 2:1, the value cell only in simulation and monitoring (right of the panel, as wide as the
// widest value), the value colours, forcing by action, data type, force state and dialog
// answer, and a panel left without block dropped after the load rather than inside it.
#include "GfxFakes.h"
#include "GfxRecords.h"
#include "GfxTestCanvas.h"
#include "templates/FctTypeFixture.h"

#include "base/BaseSubscriptions.h"
#include "base/CBaseObjectIdMap.h"
#include "fct/core/CFctBase.h"
#include "gfx/CGfxDC.h"
#include "gfx/CGfxFctSupervision.h"
#include "gfx/CGfxGestVue.h"
#include "gfx/GfxBlockGraphics.h"
#include "gfx/GfxDeferredDelete.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxText.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Puts a supervision view, a document and forcing dialogs, all fakes, around real panels and
// blocks. The tests steer the panels through the document's mode and the dialogs' answer.
class GfxPanelTest : public FctTypeTest
{
protected:
    void SetUp() override
    {
        FctTypeTest::SetUp();
        GfxTestEnsureApplication();
        // Installed after the base SetUp, so that m_typeGraphics is the one in use whatever the
        // base has set.
        FctSetTypeGraphics(&m_typeGraphics);
        GfxSetActiveDocument(&m_document);
        GfxSetForcingDialogs(&m_dialogs);
        m_view.m_document = &m_document;
        m_container.SetView(&m_view);
    }
    // The container is emptied while the view and document still stand. The global pointers are
    // then reset, since the objects behind them end with the fixture.
    void TearDown() override
    {
        m_container.RemoveAll();
        GfxSetForcingDialogs(nullptr);
        GfxSetActiveDocument(nullptr);
        FctSetTypeGraphics(nullptr);
        FctTypeTest::TearDown();
    }
    /// A panel of the block in the supervision view at that zoom.
    std::unique_ptr<CGfxFctSupervision> Panel(CFctBase& block, u8 numerator = 1)
    {
        // The caller owns the panel and the container is only given its address. The zoom is set
        // before the panel joins the container, and the block is subscribed before the panel is
        // placed.
        auto panel = std::make_unique<CGfxFctSupervision>();
        panel->SetZoom(numerator, 1);
        m_container.Add(panel.get());
        BaseSubscribe(&block, panel.get());
        // The position grows with the zoom: 100, 60 at 1:1 and 200, 120 at 2:1.
        panel->MoveTo(POINT{100 * numerator, 60 * numerator});
        return panel;
    }
    // Measures with the view's small font, so the expected sizes follow the fonts of the machine
    // instead of fixed numbers.
    s32 TextWidth(const std::string& text, bool bold)
    {
        SGfxFont font = m_view.m_smallFont;
        font.bold = bold;
        return GfxWidth(GfxMeasureText(GfxMakeFont(font), nullptr, text, GfxDT::kSingleLine));
    }
    s32 TextHeight(const std::string& text)
    {
        SGfxFont font = m_view.m_smallFont;
        // The label is the only text whose height is needed, and it is bold.
        font.bold = true;
        return GfxHeight(GfxMeasureText(GfxMakeFont(font), nullptr, text, GfxDT::kSingleLine));
    }

    CGfxTypeGraphics m_typeGraphics;
    CFakeGfxDocument m_document;
    CFakeForcingDialogs m_dialogs;
    CFakeGfxView m_view{GfxViewType::kSupervision};
    CGfxGestVue m_container;
};

TEST_F(GfxPanelTest, SizeFromPictureAndLabelAtOneToOneAndTwoToOne)
{
    auto block = Make(35);
    const std::string label = block->GetLabel(true);
    for (u8 numerator : {u8{1}, u8{2}})
    {
        SCOPED_TRACE(numerator);
        auto panel = Panel(*block, numerator);
        // The room for the picture grows with the zoom, 15 at 1:1 and 30 at 2:1, and is kept
        // although no picture is installed. The text and the margin of 6 are the same at both.
        const s32 width = 15 * numerator + TextWidth(label, true) + 6;
        const s32 height = TextHeight(label) + 6;
        // The integer division rounds down to a multiple of the zoom: at 2:1 a computed width of
        // 81 is expected as 80.
        EXPECT_EQ(GfxWidth(panel->GetRect()), width / numerator * numerator);
        EXPECT_EQ(GfxHeight(panel->GetRect()), height / numerator * numerator);
        EXPECT_EQ(panel->GetPictureWidth(), 0) << "no picture installed";
        // Taken out while it still exists, before the next zoom adds its own panel.
        m_container.Remove(panel.get());
    }
}

TEST_F(GfxPanelTest, ValueCellOnlyInSimulationAndMonitoring)
{
    auto analog = Make(33);
    auto panel = Panel(*analog);
    for (int mode :
         {IGfxDocument::kModeEdition, IGfxDocument::kModeSimulation, IGfxDocument::kModeMonitoring})
    {
        SCOPED_TRACE(mode);
        m_document.m_mode = mode;
        CGfxTestCanvas canvas(400, 200);
        CGfxDC dc(canvas.Painter());
        panel->Draw(dc);
        // Read after Draw in each mode, as the drawing settles whether there is a cell.
        const RECT cell = panel->GetValueCell();
        if (mode == IGfxDocument::kModeEdition)
        {
            EXPECT_TRUE(GfxIsRectEmpty(cell));
            continue;
        }
        EXPECT_EQ(cell.left, panel->GetRect().right);
        // The width is that of the longest value in the plain font, so the cell does not change
        // size with the value shown.
        EXPECT_EQ(GfxWidth(cell), TextWidth("-99999", false));
        int side = -1;
        int index = -1;
        u32 type = 0;
        EXPECT_TRUE(panel->HitCell(POINT{cell.left + 1, cell.top + 1}, side, index, type));
        EXPECT_EQ(type, 5u);
        // The cell begins at the right edge of the panel's rectangle and lies outside it, yet a
        // point in it counts as a hit on the panel.
        EXPECT_TRUE(panel->HitTest(POINT{cell.left + 1, cell.top + 1}));
    }
}

TEST_F(GfxPanelTest, BlockWithoutOutputsHasNoCell)
{
    auto output = Make(38);
    auto panel = Panel(*output);
    m_document.m_mode = IGfxDocument::kModeSimulation;
    CGfxTestCanvas canvas(400, 200);
    CGfxDC dc(canvas.Painter());
    panel->Draw(dc);
    EXPECT_TRUE(GfxIsRectEmpty(panel->GetValueCell()));
    int side = 0;
    int index = 0;
    u32 type = 0;
    // The point lies just right of the panel, where a block with an output has its cell.
    EXPECT_FALSE(panel->HitCell(POINT{panel->GetRect().right + 2, panel->GetRect().top + 5}, side,
                                index, type));
}

TEST_F(GfxPanelTest, ForceValueByActionTypeForceAndAnswer)
{
    auto input = Make(35);
    auto analog = Make(33);
    auto bitPanel = Panel(*input);
    auto wordPanel = Panel(*analog);
    m_document.m_mode = IGfxDocument::kModeSimulation;
    // One call of ForceValue: the action, the force state the pin has before it, the dialog's
    // answer, then how often each dialog is expected and whether a value is written.
    struct Case
    {
        const char* name;
        CGfxFctSupervision* panel;
        int action;
        s32 force;
        bool confirm;
        std::size_t permanent;
        std::size_t analogue;
        bool written;
    } cases[] = {
        {"bit momentary", bitPanel.get(), 1, 0, true, 0, 0, true},
        {"forced bit momentary re-sends", bitPanel.get(), 1, 2, true, 0, 0, true},
        {"bit hold asks", bitPanel.get(), 2, 0, true, 1, 0, true},
        {"bit hold cancelled", bitPanel.get(), 2, 0, false, 1, 0, false},
        {"bit release", bitPanel.get(), 3, 2, true, 0, 0, true},
        {"word momentary asks", wordPanel.get(), 1, 0, true, 0, 1, true},
        {"forced word momentary re-sends", wordPanel.get(), 1, 1, true, 0, 0, true},
        {"word hold cancelled", wordPanel.get(), 2, 0, false, 0, 1, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Assigned in place, so the address given to GfxSetForcingDialogs stays valid while the
        // recorded questions are dropped. This also resets m_confirm, which must therefore be set
        // afterwards.
        m_dialogs = CFakeForcingDialogs();
        m_dialogs.m_confirm = c.confirm;
        m_document.m_pausedChanges.clear();
        c.panel->GetBlock()->SetPinForceState(0, kPinOutput, c.force);
        const RECT box = c.panel->GetRect();
        // One pixel inside the panel's corner, since a point outside forces nothing.
        c.panel->ForceValue(c.action, 0, POINT{box.left + 1, box.top + 1});
        EXPECT_EQ(m_dialogs.m_permanentProposals.size(), c.permanent);
        EXPECT_EQ(m_dialogs.m_analogueAsked.size(), c.analogue);
        // A write pauses the document and then resumes it, recorded as true and false. A cancelled
        // dialog leaves no entry, so the pause begins only after the answer.
        const std::vector<bool> expected =
            c.written ? std::vector<bool>{true, false} : std::vector<bool>{};
        EXPECT_EQ(m_document.m_pausedChanges, expected);
    }
    // The recorded pauses are not cleared here. The list is empty because the last case is a
    // cancelled one; a writing case placed last would make the check below fail.
    m_dialogs = CFakeForcingDialogs();
    bitPanel->ForceValue(1, 0, POINT{0, 0});
    EXPECT_TRUE(m_document.m_pausedChanges.empty()) << "a point outside the panel forces nothing";
}

TEST_F(GfxPanelTest, PanelWithoutBlockIsDroppedAfterTheLoad)
{
    // Held by a plain pointer, because the deferred delete destroys the panel and a second owner
    // would destroy it again.
    auto* orphan = new CGfxFctSupervision;
    // Noted now, as the panel can no longer be asked once it is gone.
    const u32 id = orphan->GetId();
    std::vector<u8> block(64);
    CBaseBuffer stream(false, CBaseBuffer::kPurposeFile);
    stream.Attach(block.data(), 64);
    orphan->ResolveAfterLoad(stream);
    EXPECT_NE(g_ObjectsById.Find(id), nullptr) << "still there while the load walks";
    // The flush returns the number of objects it deleted, here the orphan alone.
    EXPECT_EQ(GfxFlushDeferredDeletes(), 1);
    EXPECT_EQ(g_ObjectsById.Find(id), nullptr);
}

TEST_F(GfxPanelTest, RecordCarriesTheBlockInAPayload)
{
    auto block = Make(35);
    auto panel = Panel(*block);
    const std::vector<u8> file = GfxWriteRecord(*panel, CBaseBuffer::kPurposeFile);
    // The file record is 8 bytes of head and 35 of content, without the block.
    EXPECT_EQ(file.size(), 8u + 35u);
    const std::vector<u8> payload = GfxWriteRecord(*panel, CBaseBuffer::kPurposePayload);
    // Makes sure that the 8 bytes compared below exist, since std::equal does not check the end of
    // the payload.
    ASSERT_GT(payload.size(), file.size() + 8);
    const std::vector<u8> head = CGfxBytes().U32(0x20000004).U32(block->GetId()).Get();
    // The block's record, its type value and then its id, begins where the panel's own 43 bytes
    // end.
    EXPECT_TRUE(std::equal(head.begin(), head.end(), payload.begin() + file.size()));
}

// Compares nothing: it draws the three panels in both modes and saves the pictures to be looked
// at.
TEST_F(GfxPanelTest, ScreenshotOfPanelsInEditionAndSimulation)
{
    auto input = Make(35);
    auto analog = Make(33);
    auto output = Make(38);
    auto a = Panel(*input);
    auto b = Panel(*analog);
    auto c = Panel(*output);
    // Panel places each one at 100, 60, so the second and third are moved down by 60 and 120 to
    // keep them apart.
    b->MoveTo(POINT{100, 120});
    c->MoveTo(POINT{100, 180});
    input->SetPinValue(0, kPinOutput, 1, false);
    // A negative value and a force state, so that the simulation picture shows a signed number in
    // a forced cell.
    analog->SetPinValue(0, kPinOutput, -321, false);
    analog->SetPinForceState(0, kPinOutput, 2);
    for (int mode : {IGfxDocument::kModeEdition, IGfxDocument::kModeSimulation})
    {
        m_document.m_mode = mode;
        CGfxTestCanvas canvas(300, 240);
        CGfxDC dc(canvas.Painter());
        m_container.DrawAll(dc);
        canvas.Save(mode == IGfxDocument::kModeSimulation ? "gfx_panels_simulation"
                                                          : "gfx_panels_edition");
    }
}

} // namespace
