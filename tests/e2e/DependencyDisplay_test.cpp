// The dependency display as a technician turns it on from the Edit menu, in each frame whose
// sheet draws it: the program frame, the lower pane of the split program frame and the macro
// frame. A block pressed with the display on is lit with every block that feeds it, each drawn
// with a blue border round its face; the menu entry is checked while the display is on.
#include "E2eFbdRoad.h"

#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxPlotES.h"
#include "ihm/dialogs/CIhmDlgConfigMacro.h"
#include "ihm/frame/CIhmMainFrame.h"
#include "fct/core/CFctBase.h"
#include "ihm/views/CIhmCanvasWidget.h"
#include "ihm/views/fbd/CIhmEditFrame.h"
#include "ihm/views/fbd/CIhmEditView.h"
#include "ihm/views/fbd/CIhmMacroFrame.h"
#include "ihm/views/fbd/CIhmMacroView.h"

#include <QCoreApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <set>

namespace
{

const QStringList kDependencyEntry{"Edit", "Show dependencies mode"};

class DependencyDisplay : public E2eFbdRoad
{
protected:
    /// The blocks the view lights.
    static std::set<const CGfxObjet*> Lit(CIhmBaseView& view)
    {
        const std::vector<CGfxObjet*> lit = view.GetHighlighted();
        return std::set<const CGfxObjet*>(lit.begin(), lit.end());
    }
    /// Whether the pane draws the blue border round the frame: the point 6 sheet units left of
    /// its outline, half way down, is blue.
    static bool DrawsLit(CIhmCanvasWidget& pane, CGfxObjet& frame)
    {
        QCoreApplication::processEvents();
        const QImage shown = pane.viewport()->grab().toImage();
        const RECT r = frame.GetRect();
        const QPoint at = OnPane(pane, POINT{r.left - 6, (r.top + r.bottom) / 2});
        if (!shown.rect().contains(at))
        {
            ADD_FAILURE() << "the frame is out of the pane's sight";
            return false;
        }
        const QColor colour = shown.pixelColor(at);
        return colour.blue() > 200 && colour.red() < 60 && colour.green() < 60;
    }
    /// Whether the menu entry is checked.
    bool EntryChecked()
    {
        QMenu* edit = nullptr;
        for (QAction* action : Frame().menuBar()->actions())
            if (PlainText(action->text()) == "Edit")
                edit = action->menu();
        if (edit == nullptr)
            return false;
        // The states are those the menu shows as it opens.
        QMetaObject::invokeMethod(edit, "aboutToShow");
        for (QAction* action : edit->actions())
            if (PlainText(action->text()) == kDependencyEntry.back())
                return action->isCheckable() && action->isChecked();
        return false;
    }
};

TEST_F(DependencyDisplay, InTheProgramFrameAndItsLowerPaneAPressLightsWhatFeedsTheBlock)
{
    DrawOnDelayProgram("dependency");
    ASSERT_FALSE(HasFatalFailure());
    CGfxFonction* input = BlockNamed("Digital input");
    CGfxFonction* timer = BlockNamed("Delay");
    CGfxFonction* output = BlockNamed("Digital output");
    ASSERT_TRUE(input && timer && output);
    CIhmCanvasWidget& upper = Program()->GetProgramPane();

    // Turned on with the output selected in the program frame: the chain into it is lit.
    Click(upper, OnPane(upper, Centre(*output)));
    ASSERT_TRUE(ChooseMenu(kDependencyEntry));
    EXPECT_TRUE(EntryChecked());
    EXPECT_EQ(Lit(View()), (std::set<const CGfxObjet*>{input, timer, output}));
    EXPECT_TRUE(DrawsLit(upper, *timer));
    Screenshot("dependency_10_program_frame");

    // In the lower pane of the split frame a press on the timer lights its own chain, drawn in
    // both panes; the entry stays checked there.
    ASSERT_TRUE(ChooseMenu({"Window", "Split the view"}));
    CIhmCanvasWidget* lower = Program()->GetLowerPane();
    ASSERT_NE(lower, nullptr);
    lower->setFocus();
    Click(*lower, OnPane(*lower, Centre(*timer)));
    EXPECT_EQ(Lit(View()), (std::set<const CGfxObjet*>{input, timer}));
    EXPECT_TRUE(DrawsLit(*lower, *input));
    EXPECT_TRUE(DrawsLit(upper, *input));
    EXPECT_FALSE(DrawsLit(*lower, *output));
    EXPECT_TRUE(EntryChecked());
    Screenshot("dependency_11_lower_pane");

    // Turned off from the lower pane: nothing is lit in either pane.
    ASSERT_TRUE(ChooseMenu(kDependencyEntry));
    EXPECT_FALSE(EntryChecked());
    EXPECT_TRUE(Lit(View()).empty());
    EXPECT_FALSE(DrawsLit(*lower, *input));
    EXPECT_FALSE(DrawsLit(upper, *input));
    EXPECT_EQ(PendingModals(), 0u);
    // Left on, the project closes with the workbench: the closing frames ask the entry's state
    // of a document already gone.
    ASSERT_TRUE(ChooseMenu(kDependencyEntry));
    EXPECT_TRUE(EntryChecked());
}

TEST_F(DependencyDisplay, InTheMacroFrameAPressLightsWhatFeedsTheBlockInsideTheMacro)
{
    NewFbdProject();
    ASSERT_FALSE(HasFatalFailure());
    ActiveSubWindow()->showMaximized();
    // An SR latch feeding an impulse relay, right of the inputs, made into a macro.
    CGfxPlotES* i1 = Terminal("I1", true);
    ASSERT_NE(i1, nullptr);
    const RECT near = i1->GetRect();
    ASSERT_TRUE(ChoosePaletteTab("FBD"));
    ASSERT_TRUE(
        DragPaletteEntry("SR latch", Canvas(), OnCanvas(POINT{near.right + 200, near.top})));
    ASSERT_TRUE(DragPaletteEntry("Impulse relay", Canvas(),
                                 OnCanvas(POINT{near.right + 400, near.top + 20})));
    CGfxFonction* latch = BlockNamed("SR latch");
    CGfxFonction* relay = BlockNamed("Impulse relay");
    ASSERT_TRUE(latch && relay);
    Drag(Canvas(), CentreOf(*Pin(*latch, CGfxConnexion::kOutput)),
         CentreOf(*Pin(*relay, CGfxConnexion::kInput, 0)));
    ASSERT_EQ(Links().size(), 1u);
    const u16 latchType = latch->GetBlock()->GetType();
    const RECT in = latch->GetRect();
    const RECT out = relay->GetRect();
    Drag(Canvas(), OnCanvas(POINT{in.left - 30, std::min(in.top, out.top) - 30}),
         OnCanvas(POINT{out.right + 30, std::max(in.bottom, out.bottom) + 30}));
    ASSERT_EQ(View().GetSelection().GetCount(), 2u);
    ExpectModal(
        [this](QDialog& dialog)
        {
            auto* configuration = dynamic_cast<CIhmDlgConfigMacro*>(&dialog);
            ASSERT_NE(configuration, nullptr) << dialog.windowTitle().toStdString();
            configuration->IdentifierEdit()->selectAll();
            Type("LATCH", configuration->IdentifierEdit());
            QTest::mouseClick(configuration->OkButton(), Qt::LeftButton);
        });
    CIhmEditFrame* program = Program();
    ASSERT_TRUE(ChooseMenu({"Tools", "Create a MACRO"}));
    std::vector<CGfxFonction*> blocks;
    for (POSITION at = program->GetView().GetGraphics().GetHeadPosition(); at != nullptr;)
        if (auto* block = dynamic_cast<CGfxFonction*>(program->GetView().GetGraphics().GetNext(at)))
            blocks.push_back(block);
    ASSERT_EQ(blocks.size(), 1u) << "the two blocks became one macro block";

    // The new macro shows in the macro frame, now the active one.
    auto* frame = dynamic_cast<CIhmMacroFrame*>(Frame().GetMdiArea()->activeSubWindow());
    ASSERT_NE(frame, nullptr) << "the macro frame is not the active one";
    CIhmMacroView* view = frame->GetShownView();
    ASSERT_NE(view, nullptr);
    auto* pane = dynamic_cast<CIhmCanvasWidget*>(view->GetWindow());
    ASSERT_NE(pane, nullptr);
    CGfxFonction* innerLatch = nullptr;
    CGfxFonction* innerRelay = nullptr;
    for (POSITION at = view->GetGraphics().GetHeadPosition(); at != nullptr;)
    {
        auto* block = dynamic_cast<CGfxFonction*>(view->GetGraphics().GetNext(at));
        if (block == nullptr || block->GetBlock() == nullptr)
            continue;
        const u16 type = block->GetBlock()->GetType();
        (type == latchType ? innerLatch : innerRelay) = block;
    }
    ASSERT_TRUE(innerLatch && innerRelay);

    // Turned on from the Edit menu with nothing selected, then a press on the relay.
    view->ClearSelection();
    ASSERT_TRUE(ChooseMenu(kDependencyEntry));
    EXPECT_TRUE(EntryChecked());
    EXPECT_TRUE(Lit(*view).empty());
    Click(*pane, OnPane(*pane, Centre(*innerRelay)));
    EXPECT_EQ(Lit(*view), (std::set<const CGfxObjet*>{innerLatch, innerRelay}));
    EXPECT_TRUE(DrawsLit(*pane, *innerLatch));
    EXPECT_TRUE(DrawsLit(*pane, *innerRelay));
    Screenshot("dependency_12_macro_frame");

    ASSERT_TRUE(ChooseMenu(kDependencyEntry));
    EXPECT_FALSE(EntryChecked());
    EXPECT_TRUE(Lit(*view).empty());
    EXPECT_FALSE(DrawsLit(*pane, *innerLatch));
    EXPECT_EQ(PendingModals(), 0u);
}

} // namespace
