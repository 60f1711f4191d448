// The FBD road as a technician walks it through the main window: a new project through the
// wizard, blocks dragged from the palette, links drawn from pin to pin, a parameter set in the
// block's dialog, the project saved, closed and opened again as the same diagram with the same
// parameter, unchanged and in its frame as it was left, then saved again with the bytes of the
// first save and opened again. A screenshot of each step.
#include "DocFixture.h"
#include "E2eFbdRoad.h"

#include "base/CBaseObjet.h"
#include "fct/core/CFctBase.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxPlotES.h"
#include "gfx/GfxViewTypes.h"
#include "gfx/IhmQtText.h"
#include "ihm/frame/bars/CIhmFonctUtilListCtrl.h"
#include "ihm/views/CIhmCanvasWidget.h"
#include "ihm/views/fbd/CIhmEditFrame.h"
#include "ihm/views/fbd/CIhmEditView.h"
#include "ihm/views/ladder/CIhmLdParamView.h"

#include <QMdiSubWindow>
#include <QSplitter>

#include <algorithm>

namespace
{

using FbdRoadTest = E2eFbdRoad;

/// Where the identifiers of the project start, as the document tests have them.
constexpr u32 kFirstComparedId = 0x7A000000;

TEST_F(FbdRoadTest, DrawSaveCloseReopen)
{
    // Identifiers from far above any other value of a file, so that the comparison of the
    // saves below renumbers them alone; identifiers are never reused, so the jump is harmless.
    g_NextObjectId = std::max<u32>(g_NextObjectId, kFirstComparedId);
    DrawOnDelayProgram("fbd");
    ASSERT_FALSE(HasFatalFailure());

    // A click on the empty sheet under the timer leaves nothing selected: opening a project
    // builds its terminals, which clears the selection the file holds, so a save with a
    // selection would not come back byte for byte.
    CGfxFonction* delay = BlockNamed("Delay");
    ASSERT_NE(delay, nullptr);
    const RECT below = delay->GetRect();
    const POINT empty{(below.left + below.right) / 2, below.bottom + 100};
    ASSERT_EQ(View().GetGraphics().HitTest(empty), nullptr);
    Click(Canvas(), OnCanvas(empty));
    EXPECT_TRUE(View().GetSelection().IsEmpty());

    // Saved as a file of the test's folder.
    const std::string path = TestFolder() + "Pump.pj9";
    SaveAs(path);
    ASSERT_FALSE(HasFatalFailure());
    Screenshot("fbd_08_saved");

    ASSERT_TRUE(ChooseMenu({"File", "Close"}));
    EXPECT_EQ(ActiveSubWindow(), nullptr);
    Screenshot("fbd_09_closed");

    Open(path);
    ASSERT_FALSE(HasFatalFailure());
    Screenshot("fbd_10_reopened");
    // As the file stands: not changed, the frame maximised as a new project's frame is.
    EXPECT_FALSE(Program()->windowTitle().endsWith('*')) << Program()->windowTitle().toStdString();
    EXPECT_TRUE(Program()->isMaximized());
    // Every terminal on the sheet, the extension's too, and the sheet scrolls down to them.
    const RECT sheet = View().GetGrille().GetRect();
    for (POSITION at = View().GetTerminals().GetHeadPosition(); at != nullptr;)
    {
        const RECT r = dynamic_cast<CGfxObjet&>(*View().GetTerminals().GetNext(at)).GetRect();
        EXPECT_LE(r.bottom, sheet.bottom) << r.top << " below the sheet's end " << sheet.bottom;
        EXPECT_LE(r.bottom, View().GetScrollSize().y) << r.top << " out of the scroll range";
    }
    CGfxFonction* input = BlockNamed("Digital input");
    CGfxFonction* timer = BlockNamed("Delay");
    CGfxFonction* output = BlockNamed("Digital output");
    ASSERT_TRUE(input && timer && output);
    EXPECT_EQ(Blocks().size(), 3u);
    EXPECT_EQ(Links().size(), 2u);
    EXPECT_EQ(timer->GetBlock()->GetSetpointProgrammed(kOnDelay), 20);
    EXPECT_EQ(input->GetTerminal(), Terminal("I1", true));
    EXPECT_EQ(output->GetTerminal(), Terminal("O1", false));

    // Saved again, it opens again as the same diagram.
    const std::string again = TestFolder() + "Pump again.pj9";
    SaveAs(again);
    ASSERT_FALSE(HasFatalFailure());
    // Nothing lost between the first save and the reopening: the same bytes but for the
    // identifiers, which the load gives out anew.
    EXPECT_EQ(FirstDifference(WithStableIds(FileBytes(again), kFirstComparedId, g_NextObjectId),
                              WithStableIds(FileBytes(path), kFirstComparedId, g_NextObjectId)),
              "");
    ASSERT_TRUE(ChooseMenu({"File", "Close"}));
    Open(again);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Blocks().size(), 3u);
    EXPECT_EQ(Links().size(), 2u);
    ASSERT_NE(BlockNamed("Delay"), nullptr);
    EXPECT_EQ(BlockNamed("Delay")->GetBlock()->GetSetpointProgrammed(kOnDelay), 20);
    Screenshot("fbd_11_saved_again_and_reopened");
}

// View > Parameters view shows the program's blocks with parameters in the sheet's place, the
// timer alone (the input and the output have none), under the FBD heads; the menus are those of
// that view. View > Program view brings the sheet back, still split in its two panes.
TEST_F(FbdRoadTest, TheParametersViewListsTheTimerAndTheProgramViewComesBackSplit)
{
    DrawOnDelayProgram("fbd_views");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(ChooseMenu({"Window", "Split the view"}));
    ASSERT_TRUE(Program()->IsSplit());
    CGfxFonction* timer = BlockNamed("Delay");
    ASSERT_NE(timer, nullptr);

    ASSERT_TRUE(ChooseMenu({"View", "Parameters view"}));
    EXPECT_EQ(Program()->GetViewType(), GfxViewType::kLadderParams);
    CIhmLdParamView& view = Program()->GetParamView();
    EXPECT_TRUE(view.isVisible());
    EXPECT_FALSE(Program()->GetSplitter().isVisible());
    CIhmFonctUtilListCtrl& list = view.GetList();
    ASSERT_EQ(list.topLevelItemCount(), 1);
    EXPECT_EQ(list.FunctionAt(0), timer->GetBlock());
    EXPECT_EQ(list.headerItem()->text(0), IhmLoadQString(CIhmLdParamView::kTextFbdBlock));
    EXPECT_EQ(list.headerItem()->text(2), IhmLoadQString(CIhmLdParamView::kTextFbdNumber));
    // The sheet's menu is gone with the sheet.
    EXPECT_FALSE(IsMenuEnabled({"Window", "Split the view"}) ||
                 IsMenuEnabled({"Window", "Cancel the split"}));
    Screenshot("fbd_views_parameters");

    ASSERT_TRUE(ChooseMenu({"View", "Program view"}));
    EXPECT_EQ(Program()->GetViewType(), GfxViewType::kFbd);
    EXPECT_FALSE(view.isVisible());
    EXPECT_TRUE(Program()->GetSplitter().isVisible());
    EXPECT_TRUE(Program()->IsSplit());
    EXPECT_TRUE(IsMenuEnabled({"Window", "Cancel the split"}));
    Screenshot("fbd_views_program_again");
}

} // namespace
