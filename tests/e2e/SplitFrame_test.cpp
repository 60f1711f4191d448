// The FBD frame split into two panes as a technician does it from the Window menu: the lower
// pane shows the same sheet; a block dropped from the palette and a link wired in the lower
// pane show in the upper one; the menu's entry, renamed while split, takes the lower pane away.
// Screenshots keep the split frame before and after the edits.
#include "E2eFbdRoad.h"

#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxLien.h"
#include "gfx/CGfxPlotES.h"
#include "ihm/views/CIhmCanvasWidget.h"
#include "ihm/views/fbd/CIhmEditFrame.h"
#include "ihm/views/fbd/CIhmEditView.h"

#include <QCoreApplication>
#include <QImage>
#include <QSplitter>

namespace
{

class SplitFrameRoad : public E2eFbdRoad
{
protected:
    /// What a pane shows of a sheet rectangle, as a picture.
    static QImage Shown(CIhmCanvasWidget& pane, const RECT& sheet)
    {
        QCoreApplication::processEvents();
        const QPoint topLeft = OnPane(pane, POINT{sheet.left, sheet.top});
        return pane.viewport()
            ->grab(QRect(topLeft, QSize(sheet.right - sheet.left, sheet.bottom - sheet.top)))
            .toImage();
    }
};

TEST_F(SplitFrameRoad, AnEditInTheLowerPaneShowsInTheUpperOne)
{
    DrawOnDelayProgram("split");
    ASSERT_FALSE(HasFatalFailure());
    CIhmCanvasWidget& upper = Program()->GetProgramPane();
    CGfxFonction* timer = BlockNamed("Delay");
    ASSERT_NE(timer, nullptr);

    ASSERT_TRUE(ChooseMenu({"Window", "Split the view"}));
    CIhmCanvasWidget* lower = Program()->GetLowerPane();
    ASSERT_NE(lower, nullptr);
    EXPECT_TRUE(lower->isVisible());
    EXPECT_GT(lower->height(), 100) << "the frame's height is shared between the panes";
    EXPECT_EQ(lower->GetScrollPosition().y, upper.GetScrollPosition().y)
        << "the lower pane opens where the upper one shows the sheet";
    Screenshot("split_08_two_panes");

    // A digital output dropped on O2 in the lower pane, then wired from the timer there.
    CGfxPlotES* o2 = Terminal("O2", false);
    ASSERT_NE(o2, nullptr);
    const RECT o2Area = o2->GetRect();
    const QImage upperBefore = Shown(upper, o2Area);
    ASSERT_TRUE(ChoosePaletteTab("OUT"));
    ASSERT_TRUE(DragPaletteEntry("Digital output", *lower, OnPane(*lower, Centre(*o2))));
    ASSERT_EQ(Blocks().size(), 4u);
    CGfxFonction* output = Blocks().back();
    EXPECT_NE(Shown(upper, o2Area), upperBefore) << "the upper pane draws the dropped block";
    EXPECT_EQ(Shown(upper, o2Area), Shown(*lower, o2Area)) << "both panes draw the same sheet";

    const std::size_t links = Links().size();
    Drag(*lower, OnPane(*lower, Centre(*Pin(*timer, CGfxConnexion::kOutput))),
         OnPane(*lower, Centre(*Pin(*output, CGfxConnexion::kInput))));
    ASSERT_EQ(Links().size(), links + 1);
    CGfxLien* link = Links().back();
    EXPECT_EQ(link->GetDestination(), Pin(*output, CGfxConnexion::kInput));
    RECT route{};
    link->GetInvalidRect(route, 0);
    EXPECT_EQ(Shown(upper, route), Shown(*lower, route)) << "the new link shows in both panes";
    Screenshot("split_09_edited_in_the_lower_pane");

    ASSERT_TRUE(ChooseMenu({"Window", "Cancel the split"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Program()->GetLowerPane(), nullptr);
    EXPECT_EQ(Program()->GetSplitter().count(), 1);
    EXPECT_EQ(View().GetWindow(), &upper);
    EXPECT_TRUE(IsMenuEnabled({"Window", "Split the view"}));
    EXPECT_EQ(PendingModals(), 0u);
}

TEST_F(SplitFrameRoad, AZoomFromTheMenuShowsInBothPanes)
{
    DrawOnDelayProgram("split_zoom");
    ASSERT_FALSE(HasFatalFailure());
    CIhmCanvasWidget& upper = Program()->GetProgramPane();
    CGfxFonction* timer = BlockNamed("Delay");
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(ChooseMenu({"Window", "Split the view"}));
    CIhmCanvasWidget* lower = Program()->GetLowerPane();
    ASSERT_NE(lower, nullptr);
    const QImage lowerBefore = Shown(*lower, timer->GetRect());

    ASSERT_TRUE(ChooseMenu({"View", "Zoom", "150%"}));
    const RECT zoomed = timer->GetRect();
    for (CIhmCanvasWidget* pane : {&upper, lower})
    {
        const QRect shown(OnPane(*pane, POINT{zoomed.left, zoomed.top}),
                          OnPane(*pane, POINT{zoomed.right - 1, zoomed.bottom - 1}));
        EXPECT_TRUE(pane->viewport()->rect().contains(shown))
            << (pane == lower ? "lower" : "upper") << " pane lost sight of the timer";
    }
    EXPECT_NE(Shown(*lower, zoomed), lowerBefore) << "the lower pane still shows the old zoom";
    EXPECT_EQ(Shown(upper, zoomed), Shown(*lower, zoomed)) << "both panes draw the zoomed sheet";
    Screenshot("split_10_zoomed_150");
}

// The split as a technician makes it with the mouse: the box at the top of the program pane's
// vertical scroll bar dragged down to a third of the frame splits it there; the lower pane then
// shows the same sheet, and the box is back once the lower pane goes.
TEST_F(SplitFrameRoad, TheSplitBoxDraggedDownSplitsTheFrameWhereItIsDropped)
{
    DrawOnDelayProgram("split_box");
    ASSERT_FALSE(HasFatalFailure());
    QSplitter& splitter = Program()->GetSplitter();
    auto* box = Program()->findChild<QWidget*>(QStringLiteral("SplitBox"));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible()) << "no split box on the scroll bar";
    Screenshot("split_11_split_box");

    const int third = splitter.height() / 3;
    const QPoint from(box->width() / 2, box->height() / 2);
    const QPoint to = box->mapFromGlobal(splitter.mapToGlobal(QPoint(0, third)));
    Press(*box, from);
    MoveHeld(*box, QPoint(from.x(), (from.y() + to.y()) / 2));
    MoveHeld(*box, QPoint(from.x(), to.y()));
    Release(*box, QPoint(from.x(), to.y()));
    CIhmCanvasWidget* lower = Program()->GetLowerPane();
    ASSERT_NE(lower, nullptr) << "the drop did not split the frame";
    EXPECT_EQ(Program()->GetProgramPane().height(), third);
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(IsMenuEnabled({"Window", "Cancel the split"}));
    Screenshot("split_12_split_by_the_box");

    ASSERT_TRUE(ChooseMenu({"Window", "Cancel the split"}));
    EXPECT_EQ(Program()->GetLowerPane(), nullptr);
    EXPECT_TRUE(box->isVisible());
}

} // namespace
