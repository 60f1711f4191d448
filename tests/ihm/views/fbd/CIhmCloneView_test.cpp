// A split FBD frame driven by the mouse and keys in both panes: guards against a lower pane that
// edits a sheet of its own, loses the zoom, scrolls with the other pane, keeps the program view
// working on the lower pane's widget once the call is over, or cannot end a link on a pin that
// only the other pane shows. The screenshot shows a split frame with the panes scrolled apart.
#include "FbdFixture.h"

#include "app/IhmMessages.h"
#include "fct/diagram/CFctGraphe.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxLien.h"
#include "gfx/GfxViewTypes.h"
#include "gfx/IhmQtText.h"
#include "ihm/views/IIhmDragEngine.h"
#include "ihm/views/IhmPayload.h"
#include "ihm/views/fbd/CIhmEditFrame.h"

#include <QApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QToolTip>
#include <QtTest/QTest>

namespace
{

/// Blocks used: a bit input and an AND gate.
constexpr u16 kBitInput = 35;
constexpr u16 kAnd = 2;
/// "Effacer", the step of a deletion.
constexpr unsigned kTextClearLabel = 39006;

/// A drag out of a pane that drops on a chosen pane at a point, noting where it came from.
class CPaneDrag : public IIhmDragEngine
{
public:
    // Stands in for the modal drag loop. It notes the source pane and the window token in the
    // payload header, then takes one of three ends: given up over a pane, dropped on the target
    // through SendDrop, or neither, when no pane is set. The first and last return 0, and no drop
    // event is sent.
    int Run(CIhmCanvasWidget& source, const std::vector<u8>& payload) override
    {
        from = &source;
        SFctPayloadHeader header;
        u32 size = 0;
        // A payload that does not open leaves 0 here rather than the token of an earlier drag, so
        // a token check cannot pass on an old value.
        sourceWindow = IhmOpenPayload(payload, header, size) == EIhmPayloadOpen::kAccepted
                           ? header.sourceWindow
                           : 0;
        // Looked at before the target: while this is set a drag is given up even if a target is
        // set too, so a test has to clear it before a drag that should drop.
        if (cancelOver != nullptr)
        {
            // Carried over that pane, then given up: it sees the drag enter and leave.
            QMimeData data;
            data.setData(kIhmPayloadFormat,
                         QByteArray(reinterpret_cast<const char*>(payload.data()),
                                    static_cast<qsizetype>(payload.size())));
            // The events below point to the mime data on this stack frame. That holds because
            // sendEvent delivers at once and returns after the handler has run.
            const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
            QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, {});
            // Sent to the viewport, the widget a scroll area takes its drag events through. The
            // point must therefore be a client point of that viewport.
            QApplication::sendEvent(cancelOver->viewport(), &enter);
            QDragMoveEvent move(at, offered, &data, Qt::LeftButton, {});
            QApplication::sendEvent(cancelOver->viewport(), &move);
            QDragLeaveEvent leave;
            QApplication::sendEvent(cancelOver->viewport(), &leave);
            return 0;
        }
        return target != nullptr ? SendDrop(*target, payload, at) : 0;
    }
    /// When set, the drag is given up over that pane.
    CIhmCanvasWidget* cancelOver = nullptr;
    // Takes the drop when cancelOver is null. Run does not reset it, so it stays in force for
    // later drags of the same test.
    CIhmCanvasWidget* target = nullptr;
    // A client point of the pane that receives the drag, which need not be the pane the drag
    // started in.
    QPoint at;
    // Null until a drag has run. A test that makes two drags resets it in between, to tell the
    // second from the first.
    CIhmCanvasWidget* from = nullptr;
    u32 sourceWindow = 0;
};

// Opens each test with a split frame on the fixture's document and view, and with drags that end
// where the test says instead of in a real drag loop.
class CIhmCloneViewTest : public FbdTest
{
protected:
    void SetUp() override
    {
        FbdTest::SetUp();
        // A sheet much taller than half the 640 pixels of the frame, so that at 1:1 the panes have
        // room to scroll apart.
        ASSERT_TRUE(View().SetSheetSize(RECT{80, 20, 800, 1000}));
        frame = std::make_unique<CIhmEditFrame>(*harness->document, View());
        frame->resize(820, 640);
        frame->show();
        // Given to the program pane before the split. The tests also expect drags begun in the
        // lower pane to arrive here, so one engine has to serve both.
        frame->GetProgramPane().SetDragEngine(&drag);
        ASSERT_TRUE(frame->Split());
        ASSERT_NE(frame->GetLowerPane(), nullptr);
    }
    void TearDown() override
    {
        // The frame was built on the document and view of the base fixture and its pane was given
        // a pointer to the drag engine. It is destroyed here while all of them still exist; left
        // to member destruction, the engine would go first.
        frame.reset();
        FbdTest::TearDown();
    }

    CIhmCanvasWidget& Upper() const { return frame->GetProgramPane(); }
    // Usable only while the frame is split, as the pointer is not checked. It is fetched on each
    // call, so after a new split it gives the new pane and not the removed one.
    CIhmCanvasWidget& Lower() const { return *frame->GetLowerPane(); }
    /// A sheet point as a client point of the pane, with the pane's scroll position.
    static QPoint InPane(const CIhmCanvasWidget& pane, QPoint sheet)
    {
        // Only the scroll is taken off, so the result is right at 1:1 and not at another zoom.
        // With a scroll of (0, 48) the sheet point (354, 126) becomes the client point (354, 78).
        const POINT scroll = pane.GetScrollPosition();
        return sheet - QPoint(scroll.x, scroll.y);
    }
    /// A client point of one pane as a client point of the other (outside its viewport).
    static QPoint Across(const CIhmCanvasWidget& from, QPoint client, const CIhmCanvasWidget& to)
    {
        // Goes through screen coordinates because each viewport counts from its own corner. The
        // result may be negative or beyond the size of the viewport, as it is for a captured
        // mouse.
        return to.viewport()->mapFromGlobal(from.viewport()->mapToGlobal(client));
    }

    std::unique_ptr<CIhmEditFrame> frame;
    CPaneDrag drag;
};

} // namespace

TEST_F(CIhmCloneViewTest, TheLowerPaneIsAClonePaneOfTheProgramViewsSheet)
{
    EXPECT_EQ(Lower().View().GetType(), GfxViewType::kClone);
    // Compares addresses: the clone has to refer to the very view of the fixture, not to an equal
    // one of its own.
    EXPECT_EQ(&Lower().View().GetMaster(), &View());
    EXPECT_EQ(frame->GetSplitter().count(), 2);
    EXPECT_EQ(frame->GetSplitCommandText(), IhmLoadString(35206));
    // The command is a toggle. With two panes it removes the lower one, and its text changes to
    // the one for splitting.
    frame->OnSplitCommand();
    EXPECT_FALSE(frame->IsSplit());
    EXPECT_EQ(frame->GetSplitCommandText(), IhmLoadString(35124));
    frame->OnSplitCommand();
    EXPECT_TRUE(frame->IsSplit()) << "with one pane the command splits again";
}

TEST_F(CIhmCloneViewTest, SelectingMovingAndDeletingInTheLowerPaneChangeTheOneSheet)
{
    CGfxFonction* gate = PlaceBlock(*harness->document, View(), kAnd, POINT{336, 96});
    ASSERT_NE(gate, nullptr);
    // Makes sheet and client points differ. The gate's centre (354, 126) is now clicked at (354,
    // 78); a pane that ignored its scroll would look at y 78, above the gate's top of 96, and
    // select nothing.
    Lower().SetScrollPosition(POINT{0, 48});
    QTest::mouseClick(Lower().viewport(), Qt::LeftButton, Qt::NoModifier,
                      InPane(Lower(), Centre(*gate)));
    EXPECT_EQ(View().GetSelection().GetCount(), 1u);
    EXPECT_NE(View().FindFrameOf(*gate), nullptr) << "the program view's selection";
    EXPECT_EQ(View().GetWindow(), &Upper()) << "the program view is back on its own pane";

    // Dragged within the lower pane: a move of the sheet's block, snapped to the grid.
    const RECT before = gate->GetRect();
    // Target and point are set before the press, because Run reads them whenever the view starts
    // the drag. The drop lands at this point, whatever point the release event carries.
    drag.target = &Lower();
    drag.at = InPane(Lower(), Centre(*gate) + QPoint(120, 60));
    QTest::mousePress(Lower().viewport(), Qt::LeftButton, Qt::NoModifier,
                      InPane(Lower(), Centre(*gate)));
    QTest::mouseRelease(Lower().viewport(), Qt::LeftButton, Qt::NoModifier, drag.at);
    ASSERT_EQ(drag.from, &Lower()) << "the drag runs from the pane it starts in";
    EXPECT_EQ(drag.sourceWindow, Lower().GetWindowToken());
    EXPECT_EQ(harness->document->GetUndoLabel(), IhmLoadString(39007));
    EXPECT_EQ(harness->document->GetGraphe()->GetBlockCount(), 1u) << "a move, not a copy";
    // Pressed at the gate's centre (354, 126), half-way between lines of the grid of 12,
    // which round down: the drop point (474, 186) snaps to (468, 180), the top-left moves to
    // (336 + 468 - 354, 96 + 180 - 126) = (450, 150) and snaps to (444, 144), one step short
    // of the pointer's way on each axis.
    EXPECT_EQ(gate->GetRect().left - before.left, 108);
    EXPECT_EQ(gate->GetRect().top - before.top, 48);

    // Read after the move, so that the deletion alone has to account for the one step more.
    const int depth = UndoDepth();
    QTest::keyClick(Lower().viewport(), Qt::Key_Delete);
    EXPECT_EQ(harness->document->GetGraphe()->GetBlockCount(), 0u);
    // The gate has left the sheet, so its pointer serves only as a value to look up and is not
    // dereferenced by the test from here on.
    EXPECT_EQ(View().GetGraphics().Find(gate), nullptr);
    EXPECT_EQ(UndoDepth(), depth + 1);
    EXPECT_EQ(harness->document->GetUndoLabel(), IhmLoadString(kTextClearLabel));
}

TEST_F(CIhmCloneViewTest, BothPanesShowTheProgramViewsZoomAndFollowItsChanges)
{
    PlaceBlock(*harness->document, View(), kAnd, POINT{336, 96});
    // Takes away the pane that SetUp opened, so that the zoom changes with one pane present and
    // the next split has to open a clone of a view that is already zoomed.
    frame->OnSplitCommand();
    View().SetZoom(3, 4);
    frame->OnSplitCommand();
    ASSERT_TRUE(frame->IsSplit());
    QApplication::processEvents();
    // Compares the top left part that both viewports have, since the splitter need not give them
    // the same height. It is meaningful only while both panes are scrolled to the origin and
    // nothing in one differs from the other, such as a rubber band.
    const auto sameTop = [&]
    {
        const int width = std::min(Upper().viewport()->width(), Lower().viewport()->width());
        const int height = std::min(Upper().viewport()->height(), Lower().viewport()->height());
        const QImage upper = Upper().viewport()->grab(QRect(0, 0, width, height)).toImage();
        const QImage lower = Lower().viewport()->grab(QRect(0, 0, width, height)).toImage();
        return upper == lower;
    };
    EXPECT_TRUE(sameTop()) << "a clone opened at 3/4 draws the sheet at 3/4";
    const POINT threeQuarters = View().GetScrollSize();
    // The maximum of a scroll bar is the content height less the visible height, so adding the
    // viewport gives the whole scroll size back. This works only while the sheet is taller than
    // the pane; otherwise the maximum stops at 0.
    EXPECT_EQ(Lower().verticalScrollBar()->maximum() + Lower().viewport()->height(),
              threeQuarters.y);
    // The other way round from above: the zoom changes while both panes are open, so the existing
    // clone has to follow.
    View().SetZoom(1, 2);
    QApplication::processEvents();
    EXPECT_TRUE(sameTop());
    // The sheet of 1000 units at 1/2 with its margin of 50 at 1/2 fits the pane: no scrolling.
    EXPECT_LT(View().GetScrollSize().y, threeQuarters.y);
    // The clamp covers a pane taller than the scaled sheet, where the difference would be
    // negative.
    EXPECT_EQ(Lower().verticalScrollBar()->maximum(),
              std::max(0, View().GetScrollSize().y - Lower().viewport()->height()));
}

TEST_F(CIhmCloneViewTest, EachPaneKeepsItsScrollPosition)
{
    CGfxFonction* gate = PlaceBlock(*harness->document, View(), kAnd, POINT{336, 480});
    ASSERT_NE(gate, nullptr);
    // The gate's centre lies at y 510, which this scroll brings to 210 in the lower pane. The
    // click below works only if the pane adds its own 300 and not the upper pane's 0.
    Lower().SetScrollPosition(POINT{0, 300});
    QTest::mouseClick(Lower().viewport(), Qt::LeftButton, Qt::NoModifier,
                      InPane(Lower(), Centre(*gate)));
    ASSERT_EQ(View().GetSelection().GetCount(), 1u);
    EXPECT_EQ(Upper().GetScrollPosition().y, 0);
    EXPECT_EQ(Lower().GetScrollPosition().y, 300);
    // With the upper pane unscrolled this is sheet point (700, 40), well to the right of and above
    // the gate. The click clears the selection shared by both panes and must leave the lower
    // pane's scroll alone.
    QTest::mouseClick(Upper().viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(700, 40));
    EXPECT_EQ(View().GetSelection().GetCount(), 0u) << "a click on free sheet in the upper pane";
    EXPECT_EQ(Lower().GetScrollPosition().y, 300);
}

TEST_F(CIhmCloneViewTest, ALinkIsDrawnFromAPinOfOnePaneToAPinShownOnlyInTheOther)
{
    struct Case
    {
        const char* name;
        bool startInUpper;
    };
    const Case cases[] = {{"upper to lower", true}, {"lower to upper", false}};
    CGfxFonction* input = PlaceBlock(*harness->document, View(), kBitInput, POINT{120, 96});
    CGfxFonction* gate = PlaceBlock(*harness->document, View(), kAnd, POINT{336, 720});
    ASSERT_TRUE(input && gate);
    // Brings the gate's centre, at y 750, to 190 in the lower pane, while the input at the top of
    // the sheet stays visible in the upper pane only.
    Lower().SetScrollPosition(POINT{0, 560});
    ASSERT_GT(Centre(*gate).y(), Upper().viewport()->height())
        << "the gate is below the upper pane";
    ASSERT_LT(Centre(*input).y(), 560) << "the input is above the lower pane";
    // Moves on with each case, because the gate's first input already has its link when the second
    // case runs.
    u32 pinIndex = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CGfxConnexion* output = Pin(*input, CGfxConnexion::kOutput);
        CGfxConnexion* entry = Pin(*gate, CGfxConnexion::kInput, pinIndex++);
        ASSERT_TRUE(output && entry);
        CIhmCanvasWidget& from = c.startInUpper ? Upper() : Lower();
        CIhmCanvasWidget& to = c.startInUpper ? Lower() : Upper();
        // The case decides only the pin the drag begins on. The link must still run from the
        // output to the input, which the checks on its source and destination hold for both
        // directions.
        CGfxConnexion& first = c.startInUpper ? *output : *entry;
        CGfxConnexion& last = c.startInUpper ? *entry : *output;
        const QPoint start = InPane(from, Centre(first));
        // The pointer stays with the pane the press was in; its points then lie over the other.
        const QPoint end = Across(to, InPane(to, Centre(last)), from);
        const std::size_t links = Links().size();
        const int depth = UndoDepth();
        QTest::mousePress(from.viewport(), Qt::LeftButton, Qt::NoModifier, start);
        // A move during a drag has no button as its cause but reports the left one as held, and
        // this event carries both facts.
        QMouseEvent move(QEvent::MouseMove, end, from.viewport()->mapToGlobal(end), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(from.viewport(), &move);
        // Read before the release, while the link is still being drawn and the pointer rests on
        // the far pin.
        EXPECT_EQ(*View().GetPinSnapFlag(), 1u) << "the pin of the other pane is found";
        QTest::mouseRelease(from.viewport(), Qt::LeftButton, Qt::NoModifier, end);
        EXPECT_TRUE(Messages().empty());
        // Fatal on failure, since the checks below take the last link as the new one.
        ASSERT_EQ(Links().size(), links + 1);
        const CGfxLien* link = Links().back();
        EXPECT_EQ(link->GetSource(), output);
        EXPECT_EQ(link->GetDestination(), entry);
        EXPECT_EQ(UndoDepth(), depth + 1);
        EXPECT_EQ(harness->document->GetUndoLabel(), IhmLoadString(39018));
        EXPECT_EQ(View().GetMouseState(), CIhmBaseView::kIdle);
    }
}

TEST_F(CIhmCloneViewTest, ARubberBandDrawnInTheLowerPaneShowsThereOnly)
{
    PlaceBlock(*harness->document, View(), kAnd, POINT{336, 96});
    // Sets the two panes at different scroll positions, so that a band painted in both would show
    // up as a change in the upper one.
    Lower().SetScrollPosition(POINT{0, 120});
    // Lets pending layout and paint work finish, so that the reference images show the settled
    // panes.
    QApplication::processEvents();
    const QImage upperBefore = Upper().viewport()->grab().toImage();
    const QImage lowerBefore = Lower().viewport()->grab().toImage();
    // Sheet point (500, 160) with the scroll of 120, to the right of the gate. The press has to
    // hit free sheet, as on a block it would not begin a band.
    QTest::mousePress(Lower().viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(500, 40));
    QMouseEvent move(QEvent::MouseMove, QPoint(650, 150),
                     Lower().viewport()->mapToGlobal(QPoint(650, 150)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Lower().viewport(), &move);
    ASSERT_EQ(View().GetMouseState(), CIhmBaseView::kRubberBand);
    Upper().viewport()->repaint();
    Lower().viewport()->repaint();
    EXPECT_EQ(Upper().viewport()->grab().toImage(), upperBefore)
        << "the band is in the lower pane's coordinates";
    EXPECT_NE(Lower().viewport()->grab().toImage(), lowerBefore);
    // Ends the band, so that the view is idle again when the frame is taken down.
    QTest::mouseRelease(Lower().viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(650, 150));
    EXPECT_EQ(View().GetMouseState(), CIhmBaseView::kIdle);
}

TEST_F(CIhmCloneViewTest, AfterTheSplitGoesADragFromTheProgramPaneIsTheProgramPanesAgain)
{
    CGfxFonction* gate = PlaceBlock(*harness->document, View(), kAnd, POINT{336, 96});
    ASSERT_NE(gate, nullptr);
    const QPoint at = InPane(Lower(), Centre(*gate));
    // Selects the gate through the lower pane first; the press below then starts a drag of a
    // selected block.
    QTest::mouseClick(Lower().viewport(), Qt::LeftButton, Qt::NoModifier, at);
    drag.target = &Lower();
    drag.at = at + QPoint(48, 0);
    QTest::mousePress(Lower().viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(Lower().viewport(), Qt::LeftButton, Qt::NoModifier, drag.at);
    ASSERT_EQ(drag.from, &Lower());
    EXPECT_EQ(drag.sourceWindow, Lower().GetWindowToken());

    frame->RemoveLowerPane();
    // Deferred deletions wait for the event loop, which does not run here. Forcing them makes the
    // checks below meet a pane that is really gone, so a view still tied to it would show.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(frame->GetSplitter().count(), 1);
    EXPECT_EQ(View().GetWindow(), &Upper());
    EXPECT_EQ(Upper().GetTwinWindow(), nullptr);
    // Cleared so that the check on the source further down can pass only if a second drag has run.
    drag.from = nullptr;
    // Worked out again from the gate, which the first drop may have moved, and with the upper
    // pane's scroll.
    const QPoint there = InPane(Upper(), Centre(*gate));
    drag.target = &Upper();
    drag.at = there + QPoint(48, 0);
    QTest::mousePress(Upper().viewport(), Qt::LeftButton, Qt::NoModifier, there);
    QTest::mouseRelease(Upper().viewport(), Qt::LeftButton, Qt::NoModifier, drag.at);
    ASSERT_EQ(drag.from, &Upper());
    EXPECT_EQ(drag.sourceWindow, Upper().GetWindowToken());
}

TEST_F(CIhmCloneViewTest, EachPaneShowsTheTooltipOfWhatLiesUnderThePointerInIt)
{
    CGfxFonction* block = PlaceBlock(*harness->document, View(), kBitInput, POINT{336, 96});
    ASSERT_NE(block, nullptr);
    CGfxConnexion* pin = Pin(*block, CGfxConnexion::kOutput);
    ASSERT_NE(pin, nullptr);
    const QString expected = IhmToQString(*pin->GetTooltip());
    // An empty text would make the comparisons below agree with a pane that shows nothing.
    ASSERT_FALSE(expected.isEmpty());
    // One client point now means two sheet points: over the pin in the lower pane, 48 units above
    // it in the upper.
    Lower().SetScrollPosition(POINT{0, 48});
    // A marker shown first: a pane with nothing to say leaves it (its hiding is deferred).
    const auto tooltipAt = [](CIhmCanvasWidget& pane, QPoint at)
    {
        const QString marker = QStringLiteral("-");
        QToolTip::showText(pane.viewport()->mapToGlobal(at), marker, pane.viewport());
        // The help event is sent directly, so the test need not wait for the hover delay.
        QHelpEvent help(QEvent::ToolTip, at, pane.viewport()->mapToGlobal(at));
        QApplication::sendEvent(pane.viewport(), &help);
        // A marker still in place means the pane set no text of its own, which is reported as an
        // empty string.
        return QToolTip::text() == marker ? QString() : QToolTip::text();
    };
    const QPoint inLower = InPane(Lower(), Centre(*pin));
    EXPECT_EQ(tooltipAt(Lower(), inLower), expected);
    EXPECT_EQ(tooltipAt(Upper(), inLower), QString()) << "above the pin in the upper pane";
    EXPECT_EQ(View().GetWindow(), &Upper());

    frame->RemoveLowerPane();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tooltipAt(Upper(), InPane(Upper(), Centre(*pin))), expected)
        << "the program pane's tooltips after the split";
    // The tooltip belongs to the whole application, so it is hidden here rather than left for the
    // next test.
    QToolTip::hideText();
}

TEST_F(CIhmCloneViewTest, ScreenshotOfASplitFrame)
{
    CGfxFonction* input = PlaceBlock(*harness->document, View(), kBitInput, POINT{120, 96});
    CGfxFonction* gate = PlaceBlock(*harness->document, View(), kAnd, POINT{336, 480});
    ASSERT_TRUE(input && gate);
    Lower().SetScrollPosition(POINT{0, 360});
    const QPoint start = InPane(Upper(), Centre(*Pin(*input, CGfxConnexion::kOutput)));
    // The pin shows in the lower pane only, so its point is carried over into the upper pane's
    // coordinates, where the press has the mouse.
    const QPoint end =
        Across(Lower(), InPane(Lower(), Centre(*Pin(*gate, CGfxConnexion::kInput))), Upper());
    QTest::mousePress(Upper().viewport(), Qt::LeftButton, Qt::NoModifier, start);
    QMouseEvent move(QEvent::MouseMove, end, Upper().viewport()->mapToGlobal(end), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Upper().viewport(), &move);
    QTest::mouseRelease(Upper().viewport(), Qt::LeftButton, Qt::NoModifier, end);
    // Selects the gate, so that the picture has a selection as well as a link that crosses the
    // panes.
    QTest::mouseClick(Lower().viewport(), Qt::LeftButton, Qt::NoModifier,
                      InPane(Lower(), Centre(*gate)));
    Screenshot(*frame, "fbd_split_frame");
}

TEST_F(CIhmCloneViewTest, ADragGivenUpOverTheLowerPaneLeavesTheSheetAsItWas)
{
    CGfxFonction* gate = PlaceBlock(*harness->document, View(), kAnd, POINT{336, 96});
    ASSERT_NE(gate, nullptr);
    const RECT before = gate->GetRect();
    const int depth = UndoDepth();
    // With this set Run sends enter, move and leave but no drop, so any change to the gate or the
    // undo stack would come from the hovering alone.
    drag.cancelOver = &Lower();
    drag.at = InPane(Lower(), Centre(*gate) + QPoint(40, 40));
    QTest::mousePress(Lower().viewport(), Qt::LeftButton, Qt::NoModifier,
                      InPane(Lower(), Centre(*gate)));
    QTest::mouseRelease(Lower().viewport(), Qt::LeftButton, Qt::NoModifier, drag.at);
    ASSERT_EQ(drag.from, &Lower());
    EXPECT_EQ(gate->GetRect(), before);
    EXPECT_EQ(UndoDepth(), depth) << "nothing was recorded";

    // The next drag, from the program pane, moves it as any drag does. Pressed 2 units left
    // of and above the centre, at (352, 124): the drop point (400, 148) snaps to (396, 144),
    // the top-left (336 + 396 - 352, 96 + 144 - 124) = (380, 116) to (384, 120).
    drag.cancelOver = nullptr;
    drag.target = &Upper();
    // Keeps the snapping clear of ties. Pressed at the centre (354, 126), the drop (402, 150)
    // would snap down to (396, 144) and the top-left (378, 114) down to (372, 108): a move of 36
    // by 12 instead of 48 by 24.
    const QPoint press = Centre(*gate) - QPoint(2, 2);
    drag.at = InPane(Upper(), press + QPoint(48, 24));
    QTest::mousePress(Upper().viewport(), Qt::LeftButton, Qt::NoModifier, InPane(Upper(), press));
    QTest::mouseRelease(Upper().viewport(), Qt::LeftButton, Qt::NoModifier, drag.at);
    EXPECT_EQ(harness->document->GetUndoLabel(), IhmLoadString(39007));
    EXPECT_EQ(harness->document->GetGraphe()->GetBlockCount(), 1u);
    EXPECT_EQ(gate->GetRect().left - before.left, 48);
    EXPECT_EQ(gate->GetRect().top - before.top, 24);
}
