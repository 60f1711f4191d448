// The FBD frame offscreen: made for a project's FBD view, its title, the split command's text
// and the lower pane that a drag of the split bar removes (never the program pane), the macro
// commands' enable state, the placement the view record keeps and a new frame takes, and
// closing the frame closing the project. The screenshots show the
// frame with blocks and links at 1:1 and 1:2.
#include "FbdFixture.h"

#include "app/IhmMessages.h"
#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "ihm/views/fbd/CIhmEditFrame.h"

#include <QMdiArea>
#include <QMouseEvent>
#include <QSplitter>
#include <QtTest/QTest>

namespace
{

using CIhmEditFrameTest = FbdTest;

/// Drags the splitter's bar vertically to a y of the splitter.
void DragSplitBar(QSplitter& splitter, int toY)
{
    // Qt counts a handle for each widget and keeps the first one hidden, so the bar between the
    // two panes has index 1. The pointer is null when the frame is not split.
    QSplitterHandle* handle = splitter.handle(1);
    // Leaves this helper only; the calling test goes on after the failure is noted.
    ASSERT_NE(handle, nullptr);
    const QPoint inside(handle->width() / 2, handle->height() / 2);
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, inside);
    // Mouse points count from the handle, while the height is given in the splitter, so it is
    // mapped by way of the screen. The horizontal position does not matter for a bar that moves up
    // and down.
    const QPoint target = handle->mapFromGlobal(splitter.mapToGlobal(QPoint(inside.x(), toY)));
    QMouseEvent move(QEvent::MouseMove, target, handle->mapToGlobal(target), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &move);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, target);
}

/// Drags the split box to a y of the splitter, pressed at its middle.
void DragSplitBox(QWidget& box, QSplitter& splitter, int toY)
{
    const QPoint inside(box.width() / 2, box.height() / 2);
    // Press, move and release go to the box itself, which keeps the mouse from the press on, so
    // the points may lie far outside it.
    QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, inside);
    const QPoint target = box.mapFromGlobal(splitter.mapToGlobal(QPoint(inside.x(), toY)));
    QMouseEvent move(QEvent::MouseMove, target, box.mapToGlobal(target), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &move);
    QTest::mouseRelease(&box, Qt::LeftButton, Qt::NoModifier, target);
}

} // namespace

TEST_F(CIhmEditFrameTest, IsMadeForTheProjectsFbdViewAndTitledFromTheDocument)
{
    // Create hands over a frame without a parent, and the pointer here deletes it at the end of
    // the test.
    std::unique_ptr<CIhmEditFrame> frame(CIhmEditFrame::Create(*harness->document));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(&frame->GetView(), &View());
    EXPECT_EQ(frame->GetViewType(), 0x10000001u);
    const std::string title = harness->document->GetDocumentTitle();
    EXPECT_EQ(frame->BuildTitle(), title + " - " + IhmLoadString(38003));
    // Both marks at once, to fix their places: the import text follows the title before the dash,
    // and the star comes last.
    harness->document->SetImportDocument(true);
    harness->document->SetModifiedFlag(true);
    EXPECT_EQ(frame->BuildTitle(),
              title + " " + IhmLoadString(38125) + " - " + IhmLoadString(38003) + "*");
    // Puts both flags back, so that the frame and the fixture are taken down with an unmodified
    // document.
    harness->document->SetImportDocument(false);
    harness->document->SetModifiedFlag(false);
}

TEST_F(CIhmEditFrameTest, SplitTextFollowsThePanesAndADragToAnEdgeRemovesTheLowerOnly)
{
    CIhmEditFrame frame(*harness->document, View());
    frame.resize(800, 600);
    frame.show();
    EXPECT_EQ(frame.GetSplitCommandText(), IhmLoadString(35124));
    // The top edge and a point far below the 600 pixels of the frame. At the top it is the program
    // pane that is squeezed to nothing, and still the lower one has to go.
    for (int toY : {0, 10000})
    {
        SCOPED_TRACE(toY == 0 ? "to the top" : "to the bottom");
        // Needed on each turn, since the drag of the turn before has removed the lower pane.
        ASSERT_TRUE(frame.Split());
        EXPECT_TRUE(frame.IsSplit());
        EXPECT_EQ(frame.GetSplitCommandText(), IhmLoadString(35206));
        DragSplitBar(frame.GetSplitter(), toY);
        EXPECT_FALSE(frame.IsSplit());
        // The frame counts as unsplit at once, but the widget is deleted later. Without this the
        // splitter could still hold two widgets.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(frame.GetSplitter().count(), 1);
        // The count alone would also be right if the wrong pane had gone.
        EXPECT_EQ(frame.GetSplitter().widget(0), &frame.GetProgramPane());
    }
    ASSERT_TRUE(frame.Split());
    frame.OnSplitCommand();
    EXPECT_FALSE(frame.IsSplit()) << "the command with two panes removes the lower";
}

// The box at the top of the vertical scroll bar: dropped in the frame it splits there, the
// program pane above as high as the drop point; dropped where a pane would be smaller than
// 20 pixels it does nothing; it is hidden while split and back once the lower pane goes.
TEST_F(CIhmEditFrameTest, TheSplitBoxDraggedIntoTheFrameSplitsItWhereItIsDropped)
{
    CIhmEditFrame frame(*harness->document, View());
    frame.resize(800, 600);
    frame.show();
    QSplitter& splitter = frame.GetSplitter();
    // Found by its object name, as a child somewhere within the frame.
    auto* box = frame.findChild<QWidget*>(QStringLiteral("SplitBox"));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible());
    EXPECT_LE(box->mapTo(&frame.GetProgramPane(), QPoint(0, 0)).y(), 1) << "not on the top";

    // Ten pixels from either edge, which would leave one of the panes below the limit of 20.
    for (int toY : {10, splitter.height() - 10})
    {
        DragSplitBox(*box, splitter, toY);
        EXPECT_FALSE(frame.IsSplit()) << toY;
        EXPECT_TRUE(box->isVisible());
    }
    DragSplitBox(*box, splitter, 200);
    ASSERT_TRUE(frame.IsSplit());
    // Lets the new layout take effect before the sizes are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(splitter.sizes().front(), 200) << splitter.sizes().back();
    EXPECT_EQ(frame.GetProgramPane().height(), 200);
    EXPECT_FALSE(box->isVisible());
    frame.OnSplitCommand();
    ASSERT_FALSE(frame.IsSplit());
    EXPECT_TRUE(box->isVisible());
}

TEST_F(CIhmEditFrameTest, EndingASplitBarDragFromTheLowerPaneGivesTheFocusToTheProgramPane)
{
    CIhmEditFrame frame(*harness->document, View());
    frame.resize(800, 600);
    frame.show();
    frame.activateWindow();
    // A widget has the keyboard focus only in the active window, so the focus checks below mean
    // nothing until the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    ASSERT_TRUE(frame.Split());
    frame.GetLowerPane()->setFocus();
    ASSERT_TRUE(frame.GetLowerPane()->hasFocus());
    // A third of the height leaves both panes far above the size at which one is removed, so only
    // the focus changes.
    DragSplitBar(frame.GetSplitter(), frame.GetSplitter().height() / 3);
    EXPECT_TRUE(frame.IsSplit()) << "a drag that leaves both panes their size keeps them";
    EXPECT_TRUE(frame.GetProgramPane().hasFocus());
}

TEST_F(CIhmEditFrameTest, ThePlacementGoesToTheViewRecordAndANewFrameTakesItBack)
{
    // The right and bottom of a placement lie just outside the rectangle, whereas the corners of a
    // QRect belong to it. A left of 30 and a right of 430 give the columns 30 to 429, a width of
    // 400.
    const auto normalRect = [](const SWindowPlacement& p) {
        return QRect(QPoint(p.normalLeft, p.normalTop),
                     QPoint(p.normalRight - 1, p.normalBottom - 1));
    };
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    // Allocated without an owner and handed to the MDI area, which deletes what it still holds
    // when it goes. This frame is deleted by hand further down, and the second one is left to the
    // area.
    auto* frame = new CIhmEditFrame(*harness->document, View());
    area.addSubWindow(frame);
    frame->setGeometry(30, 40, 400, 300);
    frame->show();
    SWindowPlacement placement = View().GetCurrentPlacement();
    EXPECT_EQ(placement.length, 44u);
    EXPECT_EQ(placement.showCommand, SWindowPlacement::kShowNormal);
    EXPECT_EQ(normalRect(placement), QRect(30, 40, 400, 300));
    // Maximizing changes the show command but must not overwrite the normal rectangle, or
    // restoring would lose the old size.
    frame->showMaximized();
    placement = View().GetCurrentPlacement();
    EXPECT_EQ(placement.showCommand, SWindowPlacement::kShowMaximized);
    EXPECT_EQ(normalRect(placement), QRect(30, 40, 400, 300)) << "the rectangle when restored";
    // The placement read before is a copy, so it can still be applied to the next frame after this
    // one is gone.
    delete frame;
    EXPECT_EQ(View().GetCurrentPlacement().showCommand, 0u) << "no frame, a zero placement";

    auto* again = new CIhmEditFrame(*harness->document, View());
    area.addSubWindow(again);
    // One call has to bring back two things: the maximized state, and the rectangle that shows
    // only after showNormal.
    again->ApplyPlacement(placement);
    EXPECT_TRUE(again->isMaximized());
    again->showNormal();
    EXPECT_EQ(again->geometry(), QRect(30, 40, 400, 300));
    // The zero placement of a file saved without frame leaves the frame as it is.
    SWindowPlacement zero = placement;
    zero.showCommand = 0;
    zero.normalLeft = zero.normalTop = zero.normalRight = zero.normalBottom = 0;
    again->ApplyPlacement(zero);
    EXPECT_FALSE(again->isMaximized());
    EXPECT_EQ(again->geometry(), QRect(30, 40, 400, 300));
}

TEST_F(CIhmEditFrameTest, MacroCommandsFollowTheSelection)
{
    CIhmEditFrame frame(*harness->document, View());
    EXPECT_FALSE(frame.IsCreateMacroEnabled()) << "nothing selected";
    CGfxFonction* gate = PlaceBlock(*harness->document, View(), 2, POINT{336, 96});
    ASSERT_NE(gate, nullptr);
    // No event is processed before the next check, so the enable state has to come from the
    // selection as it stands at the call.
    View().SelectObject(*gate);
    EXPECT_TRUE(frame.IsCreateMacroEnabled());
    EXPECT_FALSE(frame.IsShowMacroEnabled()) << "a gate is no macro";
    View().ClearSelection();
    EXPECT_FALSE(frame.IsCreateMacroEnabled());
}

TEST_F(CIhmEditFrameTest, ShowMacroIsOffWhileTheLowerPaneIsTheActiveOne)
{
    CIhmEditFrame frame(*harness->document, View());
    frame.resize(800, 600);
    frame.show();
    frame.activateWindow();
    // Which pane is active depends on the focus, and that needs an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    CGfxFonction* gate = PlaceBlock(*harness->document, View(), 2, POINT{336, 96});
    ASSERT_NE(gate, nullptr);
    View().SelectObject(*gate);
    ASSERT_TRUE(View().OnCommand(CIhmEditView::kCmdCreateMacro));
    CGfxFonction* macro = nullptr;
    // The command does not return the block it makes, so the sheet is searched for it. GetNext
    // also advances the position and is therefore called exactly once per turn; objects that are
    // not blocks give null from the cast and are passed over.
    for (POSITION at = View().GetGraphics().GetHeadPosition(); at != nullptr;)
    {
        auto* block = dynamic_cast<CGfxFonction*>(View().GetGraphics().GetNext(at));
        if (block != nullptr && block->GetBlock() != nullptr &&
            block->GetBlock()->GetKind() == kKindMacro)
        {
            macro = block;
        }
    }
    ASSERT_NE(macro, nullptr);
    // Cleared first, so that the macro block is the only object selected, whatever the command
    // left selected.
    View().ClearSelection();
    View().SelectObject(*macro);
    frame.GetProgramPane().setFocus();
    EXPECT_TRUE(frame.IsShowMacroEnabled());
    ASSERT_TRUE(frame.Split());
    // The selection stays the same from here on. Only the focus moves, so the change in the enable
    // state is due to the active pane alone.
    frame.GetLowerPane()->setFocus();
    EXPECT_FALSE(frame.IsShowMacroEnabled()) << "the macro block selected in the lower pane";
    frame.GetProgramPane().setFocus();
    EXPECT_TRUE(frame.IsShowMacroEnabled());
}

TEST_F(CIhmEditFrameTest, ClosingTheFrameClosesTheProjectUnlessTheSaveQuestionRefuses)
{
    CIhmEditFrame frame(*harness->document, View());
    frame.show();
    harness->document->SetModifiedFlag(true);
    // No callback is set yet, and the frame must then refuse to close rather than drop the
    // changes.
    EXPECT_FALSE(frame.close()) << "a modified project without the question stays open";
    int asked = 0;
    frame.SetSaveModified(
        [&]
        {
            // The count proves that each attempt to close asks exactly once: 1 after the refusal,
            // 2 after the consent.
            ++asked;
            return false;
        });
    EXPECT_FALSE(frame.close());
    EXPECT_EQ(asked, 1);
    frame.SetSaveModified(
        [&]
        {
            ++asked;
            return true;
        });
    EXPECT_TRUE(frame.close());
    EXPECT_EQ(asked, 2);
}

TEST_F(CIhmEditFrameTest, ScreenshotsOfTheFrameWithBlocksAndLinks)
{
    canvas.reset();
    QMdiArea area;
    area.resize(940, 660);
    auto* shown = new CIhmEditFrame(*harness->document, View());
    area.addSubWindow(shown);
    CIhmEditFrame& frame = *shown;
    frame.resize(900, 620);
    area.show();
    frame.show();
    CGfxFonction* a = PlaceBlock(*harness->document, View(), 35, POINT{120, 96});
    CGfxFonction* b = PlaceBlock(*harness->document, View(), 35, POINT{120, 240});
    CGfxFonction* gate = PlaceBlock(*harness->document, View(), 2, POINT{336, 96});
    CGfxFonction* out = PlaceBlock(*harness->document, View(), 38, POINT{552, 108});
    ASSERT_TRUE(a && b && gate && out);
    CIhmCanvasWidget& pane = frame.GetProgramPane();
    // Uses sheet points as client points without conversion, which is right only at 1:1 with the
    // pane unscrolled. The links are therefore drawn before the zoom is changed.
    auto wire = [&](CGfxConnexion* from, CGfxConnexion* to)
    {
        QTest::mousePress(pane.viewport(), Qt::LeftButton, Qt::NoModifier, Centre(*from));
        QTest::mouseRelease(pane.viewport(), Qt::LeftButton, Qt::NoModifier, Centre(*to));
    };
    wire(Pin(*a, CGfxConnexion::kOutput), Pin(*gate, CGfxConnexion::kInput, 0));
    wire(Pin(*b, CGfxConnexion::kOutput), Pin(*gate, CGfxConnexion::kInput, 1));
    wire(Pin(*gate, CGfxConnexion::kOutput), Pin(*out, CGfxConnexion::kInput));
    ASSERT_EQ(Links().size(), 3u);
    // Checks the links from the gate's side: each input must lead back to its own block, which a
    // count of three would not show.
    EXPECT_EQ(Pin(*gate, CGfxConnexion::kInput, 0)->GetPeerPin(), Pin(*a, CGfxConnexion::kOutput));
    EXPECT_EQ(Pin(*gate, CGfxConnexion::kInput, 1)->GetPeerPin(), Pin(*b, CGfxConnexion::kOutput));
    Screenshot(area, "fbd_frame_1_1");
    // Changed last, so that the second picture shows the same blocks and links at half size.
    View().SetZoom(1, 2);
    pane.viewport()->update();
    Screenshot(area, "fbd_frame_1_2");
}
