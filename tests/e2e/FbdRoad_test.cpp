// The FBD road as a technician walks it through the main window: a new project through the
// wizard, blocks dragged from the palette, links drawn from pin to pin, a parameter set in the
// block's dialog, the project saved, closed and opened again as the same diagram with the same
// parameter, unchanged and in its frame as it was left, then saved again and opened again. A
// screenshot of each step.
#include "E2eFbdRoad.h"

#include "fct/core/CFctBase.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxPlotES.h"
#include "ihm/views/fbd/CIhmEditFrame.h"
#include "ihm/views/fbd/CIhmEditView.h"

#include <QMdiSubWindow>

namespace
{

using FbdRoadTest = E2eFbdRoad;

TEST_F(FbdRoadTest, DrawSaveCloseReopen)
{
    DrawOnDelayProgram("fbd");
    ASSERT_FALSE(HasFatalFailure());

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
    ASSERT_TRUE(ChooseMenu({"File", "Close"}));
    Open(again);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Blocks().size(), 3u);
    EXPECT_EQ(Links().size(), 2u);
    ASSERT_NE(BlockNamed("Delay"), nullptr);
    EXPECT_EQ(BlockNamed("Delay")->GetBlock()->GetSetpointProgrammed(kOnDelay), 20);
    Screenshot("fbd_11_saved_again_and_reopened");
}

} // namespace
