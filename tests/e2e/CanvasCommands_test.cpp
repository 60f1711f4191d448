// The FBD sheet's context menus as a technician uses them in the main window: a right click on
// a block offers its commands and copies it, one on the empty sheet pastes the copy and selects
// everything, one on a link clears that link, one on the pasted block clears the block. Each
// menu is kept in a screenshot over the window.
#include "E2eWorkbench.h"

#include "../ihm/dialogs/WizardDriver.h"

#include "base/BaseSubscriptions.h"
#include "fct/core/CFctBase.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxLien.h"
#include "gfx/CGfxPlotES.h"
#include "gfx/GfxClassCodes.h"
#include "ihm/views/CIhmCanvasWidget.h"
#include "ihm/views/fbd/CIhmEditFrame.h"
#include "ihm/views/fbd/CIhmEditView.h"

#include <QDialog>
#include <QMdiSubWindow>
#include <QMenu>

#include <algorithm>

namespace
{

class ContextMenuRoad : public E2eWorkbench
{
protected:
    CIhmEditFrame* Program() const { return dynamic_cast<CIhmEditFrame*>(ActiveSubWindow()); }
    CIhmEditView& View() const { return Program()->GetView(); }
    CIhmCanvasWidget& Canvas() const { return Program()->GetProgramPane(); }

    QPoint OnCanvas(POINT sheet) const
    {
        const POINT scroll = View().GetScrollPosition();
        return QPoint(sheet.x - scroll.x, sheet.y - scroll.y);
    }
    QPoint CentreOf(CGfxObjet& graphic) const
    {
        const RECT r = graphic.GetRect();
        return OnCanvas(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
    CGfxPlotES* Terminal(const std::string& name, bool input) const
    {
        for (POSITION at = View().GetTerminals().GetHeadPosition(); at != nullptr;)
        {
            auto* terminal = dynamic_cast<CGfxPlotES*>(View().GetTerminals().GetNext(at));
            if (terminal != nullptr && terminal->IsInput() == input &&
                terminal->GetFullLabel().substr(0, terminal->GetFullLabel().find('-')) == name)
                return terminal;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> OnSheet() const
    {
        std::vector<T*> found;
        for (POSITION at = View().GetGraphics().GetHeadPosition(); at != nullptr;)
            if (auto* object = dynamic_cast<T*>(View().GetGraphics().GetNext(at)))
                found.push_back(object);
        return found;
    }
    static CGfxConnexion* Pin(CGfxFonction& frame, u32 kind)
    {
        CBaseGestObjet pins(false);
        BaseCollectSubscribers(&frame, &pins, 1, GfxClass::kConnexion);
        for (POSITION at = pins.GetHeadPosition(); at != nullptr;)
        {
            auto* pin = dynamic_cast<CGfxConnexion*>(pins.GetNext(at));
            if (pin->GetKind() == kind)
                return pin;
        }
        return nullptr;
    }
    /// A point of the sheet clear of every object, below the blocks.
    QPoint EmptySheet() const
    {
        const RECT page = View().GetGrille().GetRect();
        return OnCanvas(POINT{(page.left + page.right) / 2, page.bottom - 40});
    }
};

TEST_F(ContextMenuRoad, TheContextMenusCopyPasteSelectAndClear)
{
    ExpectModal(
        [&](QDialog& dialog)
        {
            auto* wizard = dynamic_cast<CIhmChoixModule*>(&dialog);
            ASSERT_NE(wizard, nullptr) << dialog.windowTitle().toStdString();
            WizardChooseController(*wizard, 0, "FJ920D24", {"FJ9XD10R"});
            WizardClick(wizard->FbdButton());
            WizardClick(wizard->FinishButton());
        });
    ASSERT_TRUE(ChooseMenu({"File", "New"}));
    ASSERT_NE(Program(), nullptr);
    ActiveSubWindow()->showMaximized();
    CGfxPlotES* i1 = Terminal("I1", true);
    CGfxPlotES* o1 = Terminal("O1", false);
    ASSERT_TRUE(i1 && o1);
    ASSERT_TRUE(ChoosePaletteTab("IN"));
    ASSERT_TRUE(DragPaletteEntry("Digital input", Canvas(), CentreOf(*i1)));
    ASSERT_TRUE(ChoosePaletteTab("OUT"));
    ASSERT_TRUE(DragPaletteEntry("Digital output", Canvas(), CentreOf(*o1)));
    ASSERT_EQ(OnSheet<CGfxFonction>().size(), 2u);
    CGfxFonction* input = OnSheet<CGfxFonction>()[0];
    CGfxFonction* output = OnSheet<CGfxFonction>()[1];
    Drag(Canvas(), CentreOf(*Pin(*input, CGfxConnexion::kOutput)),
         CentreOf(*Pin(*output, CGfxConnexion::kInput)));
    ASSERT_EQ(OnSheet<CGfxLien>().size(), 1u);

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
    ASSERT_EQ(OnSheet<CGfxFonction>().size(), 3u);
    CGfxFonction* pasted = nullptr;
    for (CGfxFonction* block : OnSheet<CGfxFonction>())
        if (block != input && block != output)
            pasted = block;
    ASSERT_NE(pasted, nullptr);
    // The copy took the block alone: its link led out of what was copied, so the pasted block
    // comes unlinked and the output keeps its one source.
    EXPECT_EQ(OnSheet<CGfxLien>().size(), 1u);
    Screenshot("canvas_03_pasted");
    RightClick(Canvas(), EmptySheet());
    ASSERT_TRUE(ChooseContextEntry("Select all"));
    // What lies inside the sheet: the pasted block, not the blocks on the terminals at its edges.
    EXPECT_NE(View().FindFrameOf(*pasted), nullptr);
    EXPECT_EQ(View().FindFrameOf(*input), nullptr);
    Screenshot("canvas_04_all_selected");

    // The link's menu clears the link alone.
    const std::vector<POINT>& route = OnSheet<CGfxLien>().front()->GetDevicePoints();
    ASSERT_GE(route.size(), 2u);
    const QPoint onLink = OnCanvas(POINT{(route[0].x + route[1].x) / 2, route[0].y});
    RightClick(Canvas(), onLink);
    ASSERT_NE(ContextMenu(), nullptr);
    EXPECT_TRUE(ContextMenuEntries().contains("Clear"))
        << ContextMenuEntries().join(" | ").toStdString();
    Screenshot("canvas_05_link_menu", ContextMenu());
    ASSERT_EQ(View().GetSelectedLinks().size(), 1u);
    CGfxLien* chosen = View().GetSelectedLinks().front();
    const std::size_t links = OnSheet<CGfxLien>().size();
    ASSERT_TRUE(ChooseContextEntry("Clear"));
    EXPECT_TRUE(View().GetSelectedLinks().empty());
    const std::vector<CGfxLien*> left = OnSheet<CGfxLien>();
    EXPECT_EQ(left.size(), links - 1);
    EXPECT_EQ(std::find(left.begin(), left.end(), chosen), left.end());
    EXPECT_EQ(OnSheet<CGfxFonction>().size(), 3u);

    // The pasted block's menu clears that block.
    RightClick(Canvas(), CentreOf(*pasted));
    ASSERT_TRUE(ChooseContextEntry("Clear"));
    EXPECT_EQ(OnSheet<CGfxFonction>().size(), 2u);
    EXPECT_EQ(View().GetGraphics().Find(pasted), nullptr);
    Screenshot("canvas_06_cleared");
    EXPECT_EQ(PendingModals(), 0u);
}

} // namespace
