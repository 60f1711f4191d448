// The FBD sheet's context menus as a technician uses them in the main window: a right click on
// a block offers its commands and copies it, one on the empty sheet pastes the copy and selects
// everything, one on a link clears that link, one on the pasted block clears the block. Each
// menu is kept in a screenshot over the window.
#include "E2eFbdRoad.h"

#include "gfx/CGfxFonction.h"
#include "gfx/CGfxLien.h"
#include "ihm/views/CIhmCanvasWidget.h"
#include "ihm/views/fbd/CIhmEditView.h"

#include <QMdiSubWindow>
#include <QMenu>

#include <algorithm>

namespace
{

class ContextMenuRoad : public E2eFbdRoad
{
protected:
    /// A point of the sheet clear of every object, below the blocks.
    QPoint EmptySheet() const
    {
        const RECT page = View().GetGrille().GetRect();
        return OnCanvas(POINT{(page.left + page.right) / 2, page.bottom - 40});
    }
};

TEST_F(ContextMenuRoad, TheContextMenusCopyPasteSelectAndClear)
{
    NewFbdProject();
    ASSERT_FALSE(HasFatalFailure());
    ActiveSubWindow()->showMaximized();
    PlaceInputToOutput();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Blocks().size(), 2u);
    CGfxFonction* input = BlockNamed("Digital input");
    CGfxFonction* output = BlockNamed("Digital output");
    ASSERT_EQ(Links().size(), 1u);

    // The block's menu: its parameters, the macro commands, the clipboard, the order.
    RightClick(Canvas(), CentreOf(*input));
    ASSERT_NE(ContextMenu(), nullptr);
    const QStringList blockMenu = ContextMenuEntries();
    EXPECT_TRUE(blockMenu.contains("Parameter window")) << blockMenu.join(" | ").toStdString();
    EXPECT_TRUE(blockMenu.contains("Copy")) << blockMenu.join(" | ").toStdString();
    EXPECT_TRUE(blockMenu.contains("Clear")) << blockMenu.join(" | ").toStdString();
    Screenshot("canvas_01_block_menu", ContextMenu());
    ASSERT_TRUE(ChooseContextEntry("Copy"));
    EXPECT_EQ(View().GetSelection().GetCount(), 1u) << "the block the menu was for";

    // The sheet's menu: the copy pasted, then everything selected.
    RightClick(Canvas(), EmptySheet());
    ASSERT_NE(ContextMenu(), nullptr);
    EXPECT_TRUE(View().GetSelection().IsEmpty());
    Screenshot("canvas_02_sheet_menu", ContextMenu());
    ASSERT_TRUE(ChooseContextEntry("Paste"));
    ASSERT_EQ(Blocks().size(), 3u);
    CGfxFonction* pasted = nullptr;
    for (CGfxFonction* block : Blocks())
        if (block != input && block != output)
            pasted = block;
    ASSERT_NE(pasted, nullptr);
    // The copy took the block alone: its link led out of what was copied, so the pasted block
    // comes unlinked and the output keeps its one source.
    EXPECT_EQ(Links().size(), 1u);
    Screenshot("canvas_03_pasted");
    RightClick(Canvas(), EmptySheet());
    ASSERT_TRUE(ChooseContextEntry("Select all"));
    // What lies inside the sheet: the pasted block, not the blocks on the terminals at its edges.
    EXPECT_NE(View().FindFrameOf(*pasted), nullptr);
    EXPECT_EQ(View().FindFrameOf(*input), nullptr);
    Screenshot("canvas_04_all_selected");

    // The link's menu clears the link alone.
    const std::vector<POINT>& route = Links().front()->GetDevicePoints();
    ASSERT_GE(route.size(), 2u);
    const QPoint onLink = OnCanvas(POINT{(route[0].x + route[1].x) / 2, route[0].y});
    RightClick(Canvas(), onLink);
    ASSERT_NE(ContextMenu(), nullptr);
    EXPECT_TRUE(ContextMenuEntries().contains("Clear"))
        << ContextMenuEntries().join(" | ").toStdString();
    Screenshot("canvas_05_link_menu", ContextMenu());
    ASSERT_EQ(View().GetSelectedLinks().size(), 1u);
    CGfxLien* chosen = View().GetSelectedLinks().front();
    const std::size_t links = Links().size();
    ASSERT_TRUE(ChooseContextEntry("Clear"));
    EXPECT_TRUE(View().GetSelectedLinks().empty());
    const std::vector<CGfxLien*> left = Links();
    EXPECT_EQ(left.size(), links - 1);
    EXPECT_EQ(std::find(left.begin(), left.end(), chosen), left.end());
    EXPECT_EQ(Blocks().size(), 3u);

    // The pasted block's menu clears that block.
    RightClick(Canvas(), CentreOf(*pasted));
    ASSERT_TRUE(ChooseContextEntry("Clear"));
    EXPECT_EQ(Blocks().size(), 2u);
    EXPECT_EQ(View().GetGraphics().Find(pasted), nullptr);
    Screenshot("canvas_06_cleared");
    EXPECT_EQ(PendingModals(), 0u);
}

} // namespace
