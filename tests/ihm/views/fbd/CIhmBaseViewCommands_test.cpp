// The canvas's edit commands, context menus, tooltips, auto-scroll and paste checks on the FBD
// sheet: each right click asks the main frame for the menu of what lies under the pointer (and
// leaves the selection the menu acts on); Clear takes selected links with the blocks in one
// step; Select all; Parameters on the one selected block or, in a run, the object clicked;
// tooltips only for the kinds that have one; a rubber band held at the client edge scrolls on
// each pass of the timer and keeps its start on the sheet; a pasted pair of blocks keeps the
// shape of the link between them.
#include "FbdFixture.h"

#include "app/IhmMessages.h"
#include "base/BaseSubscriptions.h"
#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/templates/FctPageRequest.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxLien.h"
#include "gfx/CGfxSelection.h"
#include "gfx/GfxClassCodes.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/views/IIhmMainFrameLink.h"
#include "ihm/views/IhmInputFlags.h"
#include "shared/SBlocDiagramme.h"

#include <QtTest/QTest>

#include <algorithm>

namespace
{

constexpr u16 kBitInput = 35;
constexpr u16 kAnd = 2;

/// A main frame that records the context menus asked of it.
class CRecordingFrame : public IIhmMainFrameLink
{
public:
    struct SMenu
    {
        int kind;
        POINT screen;
        u32 extra;
    };
    void ShowPopupMenu(int kind, POINT screen, u32 extra) override
    {
        menus.push_back(SMenu{kind, screen, extra});
    }
    // Answers as a main frame without a zoom box does: no entry selected and nothing changed.
    int SelectZoomCommand(u32, bool& changed) override
    {
        changed = false;
        return -1;
    }
    bool IsFrameActive() const override { return true; }
    void SendCommand(u32) override {}
    IIhmSearchMarkerHost* GetSearchMarkerHost() const override { return nullptr; }
    std::vector<SMenu> menus;
};

// Stands in for the parameter windows and keeps the block of each request, in one list for
// parameters and another for values, so a test can tell that a window was asked for without
// opening one.
class CRecordingParamDialogs : public IFctParamDialogs
{
public:
    void EditParameters(const SFctPageRequest& request) override
    {
        parameters.push_back(request.block);
    }
    void EditValues(const SFctPageRequest& request) override { values.push_back(request.block); }
    std::vector<CFctBase*> parameters;
    std::vector<CFctBase*> values;
};

// Starts each test with an input block wired to the first input of a gate, the gate's second input
// left free. The raw pointers to the blocks and the link hold as long as the sheet is neither
// cleared of them nor read again.
class CanvasCommandsTest : public FbdTest
{
protected:
    void SetUp() override
    {
        FbdTest::SetUp();
        View().SetMainFrame(&frame);
        // The dialogs are installed through a global setter, so the earlier ones are kept and put
        // back in TearDown; otherwise later tests would reach a destroyed member of this fixture.
        m_previous = FctGetParamDialogs();
        FctSetParamDialogs(&dialogs);
        input = PlaceBlock(*harness->document, View(), kBitInput, POINT{120, 96});
        gate = PlaceBlock(*harness->document, View(), kAnd, POINT{336, 96});
        ASSERT_TRUE(input != nullptr && gate != nullptr);
        // This wiring is an edit of its own: the undo test takes it as the step to undo, and the
        // Clear test measures the undo depth after it.
        Wire(*Pin(*input, CGfxConnexion::kOutput), *Pin(*gate, CGfxConnexion::kInput, 0));
        ASSERT_EQ(Links().size(), 1u);
        link = Links().front();
    }
    // Detaches the recording frame and dialogs before the base class tears the view down, since
    // both are members of this object and the view holds a plain pointer to the frame.
    void TearDown() override
    {
        FctSetParamDialogs(m_previous);
        View().SetMainFrame(nullptr);
        FbdTest::TearDown();
    }
    void RightClick(QPoint at)
    {
        QTest::mouseClick(Pane().viewport(), Qt::RightButton, Qt::NoModifier, at);
    }
    // The middle of the link's first segment, away from the pins at its ends. The points are used
    // directly as client points, which holds while the view is not scrolled.
    QPoint OnLink() const
    {
        const std::vector<POINT>& points = link->GetDevicePoints();
        return QPoint((points[0].x + points[1].x) / 2, (points[0].y + points[1].y) / 2);
    }
    // The selection does not list the graphics themselves: the first subscriber of each entry is
    // the graphic selected. The result keeps the order of the list, so comparing it with an
    // expected vector checks the order too.
    std::vector<CGfxObjet*> Selected()
    {
        std::vector<CGfxObjet*> framed;
        CGfxGestSelection& selection = View().GetSelection();
        for (POSITION position = selection.GetHeadPosition(); position != nullptr;)
        {
            framed.push_back(
                dynamic_cast<CGfxObjet*>(BaseGetFirstSubscriber(selection.GetNext(position))));
        }
        return framed;
    }

    CRecordingFrame frame;
    CRecordingParamDialogs dialogs;
    CGfxFonction* input = nullptr;
    CGfxFonction* gate = nullptr;
    CGfxLien* link = nullptr;

private:
    IFctParamDialogs* m_previous = nullptr;
};

// Walks a table of right clicks in mode 3 (editing) and mode 2 (simulation), each from a known
// selection, and compares the menu kind, its screen point and the selection left behind. Clicking
// a member of a selection of two keeps both; clicking a block outside it selects that block in its
// place.
TEST_F(CanvasCommandsTest, ARightClickAsksTheMenuOfWhatLiesUnderThePointer)
{
    const QPoint empty(600, 400);
    // Input 1 is the unwired one, so the pointer lies on a pin and on no link.
    const QPoint onPin = Centre(*Pin(*gate, CGfxConnexion::kInput, 1));
    struct SCase
    {
        const char* what;
        int mode;
        std::vector<CGfxObjet*> selectedBefore;
        QPoint at;
        int menu; ///< 0: none
        std::vector<CGfxObjet*> selectedAfter;
    };
    const std::vector<CGfxObjet*> none;
    const std::vector<CGfxObjet*> both{input, gate};
    const SCase cases[] = {
        {"a block alone", 3, none, Centre(*gate), 7, {gate}},
        {"a block of a selection of two", 3, both, Centre(*gate), 10, both},
        {"a block outside the selection", 3, {input}, Centre(*gate), 7, {gate}},
        {"the empty sheet", 3, both, empty, 8, none},
        {"a link", 3, both, OnLink(), 3, none},
        {"a pin", 3, both, onPin, 0, none},
        {"a block in simulation", 2, none, Centre(*gate), 16, none},
        {"a pin in simulation", 2, none, onPin, 17, none},
        {"a link in simulation", 2, none, OnLink(), 17, none},
        {"the sheet in simulation", 2, none, empty, 18, none},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The selection is prepared in mode 3 whatever mode the previous case left, and the mode
        // under test is set just before the click.
        harness->document->SetMode(3);
        View().DeselectLinks();
        View().ClearSelection();
        for (CGfxObjet* object : c.selectedBefore)
        {
            View().SelectObject(*object);
        }
        harness->document->SetMode(c.mode);
        frame.menus.clear();
        RightClick(c.at);
        if (c.menu == 0)
        {
            // A pin in editing asks for no menu at all, yet the selection is still expected to be
            // dropped.
            EXPECT_TRUE(frame.menus.empty());
        }
        else
        {
            ASSERT_EQ(frame.menus.size(), 1u);
            EXPECT_EQ(frame.menus[0].kind, c.menu);
            EXPECT_EQ(frame.menus[0].extra, 0u);
            // The menu takes screen coordinates, so the client point of the click is mapped
            // through the viewport before comparing.
            const QPoint screen = Pane().viewport()->mapToGlobal(c.at);
            EXPECT_EQ(frame.menus[0].screen.x, screen.x());
            EXPECT_EQ(frame.menus[0].screen.y, screen.y());
        }
        // What is selected is compared for the editing cases; the simulation cases check the menu.
        if (c.mode == 3)
        {
            EXPECT_EQ(Selected(), c.selectedAfter);
        }
    }
    harness->document->SetMode(3);
    // The link's menu acts on that link alone.
    EXPECT_EQ(View().GetSelectedLinks(), (std::vector<CGfxLien*>{}));
    RightClick(OnLink());
    EXPECT_EQ(View().GetSelectedLinks(), (std::vector<CGfxLien*>{link}));
    EXPECT_EQ(View().GetCurrentLink(), link);
}

// Deletes first a link picked by a right click, then a block with the Delete key. The first part
// proves that the blocks survive the removal of their link, the second that a link does not
// survive the removal of one of its blocks.
TEST_F(CanvasCommandsTest, ClearDeletesTheSelectedBlocksAndLinksInOneStep)
{
    // The link alone, from its context menu's Clear.
    RightClick(OnLink());
    // Read after the right click, so the single step counted below belongs to Clear.
    const int depth = UndoDepth();
    View().OnEditClear();
    EXPECT_TRUE(Links().empty());
    EXPECT_TRUE(View().GetSelectedLinks().empty());
    EXPECT_EQ(UndoDepth(), depth + 1);
    EXPECT_EQ(harness->document->GetUndoLabel(), IhmLoadString(39006));
    EXPECT_NE(View().GetGraphics().Find(gate), nullptr);

    // A block by the Delete key takes its links with it.
    Wire(*Pin(*input, CGfxConnexion::kOutput), *Pin(*gate, CGfxConnexion::kInput, 0));
    // Without a new link here, the empty list expected after the deletion would prove nothing.
    ASSERT_EQ(Links().size(), 1u);
    View().SelectObject(*gate);
    QTest::keyClick(Pane().viewport(), Qt::Key_Delete);
    EXPECT_TRUE(Links().empty());
    // Find compares addresses; the gate's pointer must not be followed from here on.
    EXPECT_EQ(View().GetGraphics().Find(gate), nullptr);
    EXPECT_NE(View().GetGraphics().Find(input), nullptr);
}

TEST_F(CanvasCommandsTest, AnUndoForgetsWhatTheLastRightClickWasOn)
{
    // A right click on the gate's wired input makes it the object the menus act on; an undo
    // reads the sheet again, and the forcing entries asked afterwards find no object (the old
    // one was deleted with the sheet).
    RightClick(Centre(*Pin(*gate, CGfxConnexion::kInput, 0)));
    // Makes sure the click did set an object, so that the null after the undo means it was
    // forgotten.
    ASSERT_NE(View().GetContextObject(), nullptr);
    // The undo takes the old graphics away, so the fixture's input, gate and link are not used
    // after this line.
    ASSERT_TRUE(harness->document->Undo());
    EXPECT_EQ(View().GetContextObject(), nullptr);
    for (u32 command : {32890u, 32891u, 32892u})
    {
        EXPECT_FALSE(View().IsForceEnabled(command)) << command;
    }
}

// Selects a link first, then everything, and expects the link to be dropped and both blocks to be
// in the result, with neither links nor pins among the selected objects.
TEST_F(CanvasCommandsTest, SelectAllFramesWhatLiesInsideTheSheet)
{
    RightClick(OnLink());
    View().OnEditSelectAll();
    EXPECT_TRUE(View().GetSelectedLinks().empty()) << "links are not part of it";
    std::vector<CGfxObjet*> selected = Selected();
    // Searched for and not compared as a whole list, because the order and any further objects
    // selected with the blocks are left open here.
    EXPECT_NE(std::find(selected.begin(), selected.end(), input), selected.end());
    EXPECT_NE(std::find(selected.begin(), selected.end(), gate), selected.end());
    for (CGfxObjet* object : selected)
    {
        EXPECT_NE(object->GetType(), GfxClass::kLien);
        EXPECT_NE(object->GetType(), GfxClass::kConnexion);
    }
}

// In editing, the command needs exactly one selected block: none or two disable it. In simulation
// it follows the object of the last right click, so a click on the empty sheet disables it again.
TEST_F(CanvasCommandsTest, ParametersOpenForTheOneSelectedBlockOrTheBlockClickedInARun)
{
    EXPECT_FALSE(View().IsEditParametersEnabled()) << "nothing selected";
    View().SelectObject(*gate);
    ASSERT_TRUE(View().IsEditParametersEnabled());
    EXPECT_TRUE(View().OnEditParameters());
    EXPECT_EQ(dialogs.parameters, (std::vector<CFctBase*>{gate->GetBlock()}));
    // SelectObject adds to the selection, which makes this the second block selected.
    View().SelectObject(*input);
    EXPECT_FALSE(View().IsEditParametersEnabled()) << "two selected";

    harness->document->SetMode(2);
    RightClick(Centre(*gate));
    ASSERT_TRUE(View().IsEditParametersEnabled());
    EXPECT_TRUE(View().OnEditParameters());
    // One request came from editing and one from the run. The sum leaves open whether the run asks
    // for the parameters or for the values.
    EXPECT_EQ(dialogs.parameters.size() + dialogs.values.size(), 2u);
    RightClick(QPoint(600, 400));
    EXPECT_FALSE(View().IsEditParametersEnabled()) << "the sheet";
    harness->document->SetMode(3);
}

// Compares the view's answer over a block with the text that block gives itself, then checks that
// a link and the empty sheet give an empty string.
TEST_F(CanvasCommandsTest, TooltipsComeFromTheKindsThatHaveOne)
{
    const std::string* text = gate->GetTooltip();
    ASSERT_NE(text, nullptr);
    // Copied, because the pointer refers to a string held elsewhere that the view's own call might
    // change.
    const std::string own = *text;
    const QPoint centre = Centre(*gate);
    EXPECT_EQ(View().GetTooltipAt(POINT{centre.x(), centre.y()}), own);
    const QPoint onLink = OnLink();
    EXPECT_EQ(View().GetTooltipAt(POINT{onLink.x(), onLink.y()}), "") << "a link has none";
    EXPECT_EQ(View().GetTooltipAt(POINT{600, 400}), "");
}

// Drags one segment of the link, copies both blocks and pastes them, then compares the two links
// point by point relative to the pins they start from.
TEST_F(CanvasCommandsTest, APastedPairOfBlocksKeepsTheShapeOfTheirLink)
{
    // The link's middle segment is moved away from where the routing puts it.
    QPoint middle = OnLink();
    Press(middle);
    Release(middle);
    std::vector<POINT> points = link->GetDevicePoints();
    // Four points mean three segments, so the one between points 1 and 2 touches neither pin and
    // can be dragged.
    ASSERT_GE(points.size(), 4u);
    middle = QPoint(points[1].x, (points[1].y + points[2].y) / 2);
    // The point to grab is the middle of that segment: halfway down if it is vertical, halfway
    // across if it is horizontal.
    if (points[1].x != points[2].x)
    {
        middle = QPoint((points[1].x + points[2].x) / 2, points[1].y);
    }
    Press(middle);
    Move(middle + QPoint(-24, 0));
    Move(middle + QPoint(-36, 0));
    Release(middle + QPoint(-36, 0));
    const std::vector<POINT> shaped = link->GetDevicePoints();
    // If the drag had no effect, a paste that merely routed the link again would pass the
    // comparison below.
    ASSERT_NE(shaped, points) << "the segment moved";
    const POINT anchor = Pin(*input, CGfxConnexion::kOutput)->GetAnchor();

    // The click on the link may have left it selected, so both selections are emptied and the copy
    // starts from the two blocks alone.
    View().DeselectLinks();
    View().ClearSelection();
    View().SelectObject(*input);
    View().SelectObject(*gate);
    View().OnEditCopy();
    View().SetPastePosition(POINT{100, 300});
    View().OnEditPaste();
    ASSERT_EQ(Links().size(), 2u);
    // Nothing here relies on which end of the list a new link joins: the one that is not the
    // original is the pasted one.
    CGfxLien* pasted = Links().front() == link ? Links().back() : Links().front();
    const POINT pastedAnchor = pasted->GetSource()->GetAnchor();
    const std::vector<POINT>& copy = pasted->GetDevicePoints();
    ASSERT_EQ(copy.size(), shaped.size());
    // Subtracting each link's own source anchor removes the distance between original and copy, so
    // what is left to compare is the shape.
    for (std::size_t i = 0; i < copy.size(); ++i)
    {
        EXPECT_EQ(copy[i].x - pastedAnchor.x, shaped[i].x - anchor.x) << i;
        EXPECT_EQ(copy[i].y - pastedAnchor.y, shaped[i].y - anchor.y) << i;
    }
}

// Copies the input without the gate it feeds and checks both the sheet and the block records: the
// copy has no link, and the original connection is untouched.
TEST_F(CanvasCommandsTest, ABlockCopiedWithoutTheBlockItFeedsIsPastedUnlinked)
{
    // The input alone: its link to the gate leads out of what is copied.
    View().ClearSelection();
    View().SelectObject(*input);
    View().OnEditCopy();
    View().SetPastePosition(POINT{100, 300});
    View().OnEditPaste();
    CGfxFonction* pasted = nullptr;
    for (POSITION at = View().GetGraphics().GetHeadPosition(); at != nullptr;)
    {
        auto* frame = dynamic_cast<CGfxFonction*>(View().GetGraphics().GetNext(at));
        // The pasted block is the frame that is neither of the two the fixture placed.
        if (frame != nullptr && frame != input && frame != gate)
        {
            pasted = frame;
        }
    }
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(Links().size(), 1u);
    EXPECT_EQ(Pin(*pasted, CGfxConnexion::kOutput)->GetFirstLink(), nullptr);
    // In the program too: the gate's input keeps its one source, the copy feeds nothing.
    const SBlocDiagramme* copy = pasted->GetBlock()->GetBlocDiagramme();
    ASSERT_NE(copy, nullptr);
    // The copy's output still has its list of links; it is the count that must be zero.
    ASSERT_NE(copy->outputs[0].links, nullptr);
    EXPECT_EQ(copy->outputs[0].links->count, 0u);
    const SBlocDiagramme* fed = gate->GetBlock()->GetBlocDiagramme();
    ASSERT_NE(fed->inputs[0].source, nullptr);
    // Compares addresses: the gate's source has to be the very output record of the original
    // input, not that of the copy.
    EXPECT_EQ(fed->inputs[0].source->output,
              input->GetBlock()->GetBlocDiagramme()->outputs[0].links);
}

// Turns the gate into a macro, pastes it until the graph counts 64 instances, and expects the next
// paste to be refused with one message and no trace in the graph or on the sheet.
TEST_F(CanvasCommandsTest, AMacroPastedPastTheProgramsSixtyFourLeavesTheSetWith37669)
{
    // Enlarged beforehand, since dozens of pasted frames have to find room on the sheet.
    ASSERT_TRUE(View().SetSheetSize(RECT{80, 20, 4000, 4000}));
    View().SelectObject(*gate);
    ASSERT_TRUE(View().OnCommand(CIhmEditView::kCmdCreateMacro));
    CGfxFonction* macro = nullptr;
    for (POSITION at = View().GetGraphics().GetHeadPosition(); at != nullptr;)
    {
        auto* frame = dynamic_cast<CGfxFonction*>(View().GetGraphics().GetNext(at));
        // A frame may have no block, so that is checked before its kind is read.
        if (frame != nullptr && frame->GetBlock() != nullptr &&
            frame->GetBlock()->GetKind() == kKindMacro)
        {
            macro = frame;
        }
    }
    ASSERT_NE(macro, nullptr);
    View().ClearSelection();
    View().SelectObject(*macro);
    View().OnEditCopy();
    CFctGraphe& graph = *harness->document->GetGraphe();
    // Starts from the present count, so the macro just made is included: from 1 instance it takes
    // 63 pastes to reach 64. The assertion stops the test at the first paste that adds nothing.
    for (u32 instances = graph.CountMacroInstances(); instances < 64; ++instances)
    {
        View().OnEditPaste();
        ASSERT_EQ(graph.CountMacroInstances(), instances + 1) << "paste " << instances;
    }
    EXPECT_TRUE(Messages().empty());
    // Block and graphic counts are taken at the limit; a refused paste that left part of its work
    // behind would change one of them.
    const u16 blocks = graph.CountAllBlocks();
    const std::size_t graphics = View().GetGraphics().GetCount();
    View().OnEditPaste();
    EXPECT_EQ(graph.CountMacroInstances(), 64u);
    EXPECT_EQ(graph.CountAllBlocks(), blocks);
    EXPECT_EQ(View().GetGraphics().GetCount(), graphics);
    EXPECT_EQ(Messages(), (std::vector<std::string>{Text(37669)}));
}

/// The auto-scroll over a window whose timers the test steps.
class AutoScrollTest : public ViewTest
{
};

// Steps the scroll timer by hand while a rubber band is held 8 units from the right edge of a
// client 400 wide. It checks how the speed rises, that leaving the edge resets it, and that the
// band stays anchored to the sheet while the view moves beneath it.
TEST_F(AutoScrollTest, ARubberBandAtTheEdgeScrollsFasterEveryFivePassesAndKeepsItsStart)
{
    SViewHarness harness;
    ASSERT_TRUE(harness.NewProject());
    CIhmBaseView& view = harness.Fbd();
    ASSERT_TRUE(view.SetSheetSize(RECT{80, 20, 2000, 1500}));
    CFakeViewWindow window(view);
    window.client = RECT{0, 0, 400, 300};
    CGfxFonction* block = PlaceBlock(*harness.document, view, kBitInput, POINT{300, 120});
    ASSERT_NE(block, nullptr);
    const RECT r = block->GetRect();
    ASSERT_LT(r.right + 10, 385) << "the block lies inside the client area";

    // The band starts 3 units left of the block, then the pointer waits at the right edge.
    const POINT start{r.left - 3, r.top - 8};
    // The press lands just outside the block's corner, on the empty sheet; on the block it would
    // not start a band.
    view.HandleLButtonDown(IhmInput::kLeftButton, start);
    ASSERT_EQ(view.GetMouseState(), CIhmBaseView::kRubberBand);
    view.HandleMouseMove(IhmInput::kLeftButton, POINT{200, 150});
    EXPECT_EQ(window.timers.count(CIhmBaseView::kTimerAutoScroll), 0u) << "inside: no scroll";
    view.HandleMouseMove(IhmInput::kLeftButton, POINT{392, 150});
    ASSERT_EQ(window.timers.count(CIhmBaseView::kTimerAutoScroll), 1u);
    EXPECT_EQ(window.timers[CIhmBaseView::kTimerAutoScroll], 3);
    // Passes 1-4 move 0, 5-9 move 1, the 10th moves 2.
    const s32 expected[] = {0, 0, 0, 0, 1, 2, 3, 4, 5, 7};
    // The listed positions fit a step of pass / 5 in whole numbers: pass 4 gives 0, passes 5 to 9
    // give 1 each and reach 5, pass 10 gives 2 and reaches 7.
    for (const s32 x : expected)
    {
        view.OnTimer(CIhmBaseView::kTimerAutoScroll);
        EXPECT_EQ(window.scroll.x, x);
        EXPECT_EQ(window.scroll.y, 0);
    }
    // Back inside, the scroll stops and its speed starts again.
    const POINT end{r.right + 2 - window.scroll.x, r.bottom + 3};
    // With the scroll at 7, this client point lies 2 units right of the block on the sheet. Had
    // the start been kept in client units, it would have slid from 3 units left of the block to 4
    // units inside it, and the band would no longer enclose the block.
    view.HandleMouseMove(IhmInput::kLeftButton, end);
    EXPECT_EQ(window.timers.count(CIhmBaseView::kTimerAutoScroll), 0u);
    view.HandleLButtonUp(0, end);
    // The band ran from its start on the sheet, which scrolled 7 units, past the block.
    ASSERT_EQ(view.GetSelection().GetCount(), 1u);
    EXPECT_NE(view.FindFrameOf(*block), nullptr);
    view.HandleLButtonDown(IhmInput::kLeftButton, POINT{200, 260});
    view.HandleMouseMove(IhmInput::kLeftButton, POINT{392, 150});
    view.OnTimer(CIhmBaseView::kTimerAutoScroll);
    // Without the reset this would be the eleventh pass, which moves 2 and gives 9.
    EXPECT_EQ(window.scroll.x, 7) << "the speed started again at the first pass";
    view.HandleLButtonUp(0, POINT{392, 150});
    // A pass that arrives after the release must not set the timer going again.
    view.OnTimer(CIhmBaseView::kTimerAutoScroll);
    EXPECT_EQ(window.timers.count(CIhmBaseView::kTimerAutoScroll), 0u) << "the band ended";
}

// Places two panes one above the other on the screen and moves a rubber band from the upper to the
// lower. Near the edge but still inside the upper pane it scrolls; over the lower pane it does
// not.
TEST_F(AutoScrollTest, ThePointerOverTheOtherPaneOfASplitFrameScrollsNothing)
{
    SViewHarness harness;
    ASSERT_TRUE(harness.NewProject());
    CIhmBaseView& view = harness.Fbd();
    ASSERT_TRUE(view.SetSheetSize(RECT{80, 20, 2000, 1500}));
    // The lower pane lies right under the upper one on the screen.
    CFakeViewWindow lower(view);
    // The constructor makes its window the view's current one, so the order matters: upper is
    // built last and is the pane the view works with.
    CFakeViewWindow upper(view);
    upper.client = lower.client = RECT{0, 0, 400, 300};
    // The upper client is 300 high, so the lower pane starts exactly where it ends. Client y 310
    // of the upper pane is then y 10 of the lower one.
    lower.screenOrigin = POINT{upper.screenOrigin.x, upper.screenOrigin.y + 300};
    upper.twin = &lower;
    lower.twin = &upper;
    view.HandleLButtonDown(IhmInput::kLeftButton, POINT{200, 150});
    ASSERT_EQ(view.GetMouseState(), CIhmBaseView::kRubberBand);

    view.HandleMouseMove(IhmInput::kLeftButton, POINT{200, 310});
    EXPECT_EQ(upper.timers.count(CIhmBaseView::kTimerAutoScroll), 0u) << "over the lower pane";
    view.HandleMouseMove(IhmInput::kLeftButton, POINT{200, 292});
    ASSERT_EQ(upper.timers.count(CIhmBaseView::kTimerAutoScroll), 1u) << "in the edge band";
    // Passes 1-4 move 0, 5 and 6 move 1 each.
    for (int pass = 0; pass < 6; ++pass)
        view.OnTimer(CIhmBaseView::kTimerAutoScroll);
    EXPECT_EQ(upper.scroll.y, 2);
    // Moved on into the lower pane, the scroll stops.
    view.HandleMouseMove(IhmInput::kLeftButton, POINT{200, 320});
    // This would be the seventh pass and would move 1 more, were the pointer still counted as
    // being at the edge.
    view.OnTimer(CIhmBaseView::kTimerAutoScroll);
    EXPECT_EQ(upper.scroll.y, 2);
    EXPECT_EQ(upper.timers.count(CIhmBaseView::kTimerAutoScroll), 0u);
    view.HandleLButtonUp(0, POINT{200, 320});
}

/// The sheet's edge dragged on a window whose timers the test steps.
using SheetResizeTest = AutoScrollTest;

// Holds the pointer still below the sheet and steps the resize timer, checking each height the
// bottom edge passes through, then drags back up and releases to see that the timer and the
// capture end.
TEST_F(SheetResizeTest, TheBottomEdgeFollowsHalfTheDistanceEachPassUntilItReachesThePointer)
{
    SViewHarness harness;
    ASSERT_TRUE(harness.NewProject());
    CIhmBaseView& view = harness.Fbd();
    CFakeViewWindow window(view);
    const RECT sheet = view.GetGrille().GetRect();
    const POINT handle{sheet.left + 20, sheet.bottom};
    // A graphic under the handle would take the press, so the spot is checked to be free before
    // the drag relies on it.
    ASSERT_EQ(view.GetGraphics().HitTest(handle), nullptr);
    ASSERT_EQ(view.GetGrille().SheetResizeHandleAt(handle), CIhmGrille::kHandleBottom);
    view.HandleLButtonDown(IhmInput::kLeftButton, handle);
    EXPECT_TRUE(window.captured);

    // The pointer rests 100 units below the edge: each pass takes half of what is left.
    view.HandleMouseMove(IhmInput::kLeftButton, POINT{handle.x, sheet.bottom + 100});
    // The move itself is the first pass: half of 100 is applied before the timer has run.
    EXPECT_EQ(view.GetGrille().GetRect().bottom, sheet.bottom + 50);
    ASSERT_EQ(window.timers.count(CIhmBaseView::kTimerSheetResize), 1u);
    EXPECT_EQ(window.timers[CIhmBaseView::kTimerSheetResize], 20);
    // Half of the remaining distance is cut to whole units: from 50, 50 left adds 25, then 25 adds
    // 12, 13 adds 6, 7 adds 3, 4 adds 2 and 2 adds 1.
    for (const s32 grown : {75, 87, 93, 96, 98, 99})
    {
        view.OnTimer(CIhmBaseView::kTimerSheetResize);
        EXPECT_EQ(view.GetGrille().GetRect().bottom, sheet.bottom + grown);
        EXPECT_EQ(view.GetGrille().GetRect().right, sheet.right) << "a bottom edge drag";
    }
    // One unit is left and its half is 0, so the edge stays 1 short of the pointer and the timer
    // is stopped.
    view.OnTimer(CIhmBaseView::kTimerSheetResize);
    EXPECT_EQ(view.GetGrille().GetRect().bottom, sheet.bottom + 99) << "nothing left to follow";
    EXPECT_EQ(window.timers.count(CIhmBaseView::kTimerSheetResize), 0u);

    // Moved up again, the edge follows back; the release ends the passes.
    view.HandleMouseMove(IhmInput::kLeftButton, POINT{handle.x, sheet.bottom + 59});
    // From 99 towards 59 there are 40 units to go back, half of which brings the edge to 79.
    EXPECT_EQ(view.GetGrille().GetRect().bottom, sheet.bottom + 79);
    ASSERT_EQ(window.timers.count(CIhmBaseView::kTimerSheetResize), 1u);
    view.HandleLButtonUp(0, POINT{handle.x, sheet.bottom + 59});
    EXPECT_EQ(window.timers.count(CIhmBaseView::kTimerSheetResize), 0u);
    EXPECT_FALSE(window.captured);
    // A late pass after the release leaves the edge where it was.
    view.OnTimer(CIhmBaseView::kTimerSheetResize);
    EXPECT_EQ(view.GetGrille().GetRect().bottom, sheet.bottom + 79);
}

// Drags an edge of a scrolled sheet while the pointer rests. As the scroll follows the edge, the
// pointer's place on the sheet moves on as well, so the distance does not close and the sheet
// grows by a steady amount each pass.
TEST_F(SheetResizeTest, TheScrollFollowsTheEdgeWhichKeepsGrowingWhileThePointerRests)
{
    struct Case
    {
        const char* drag;
        RECT client;
        POINT scroll;
        POINT handle; ///< sheet point
        int kind;
        POINT pointer; ///< client point where the pointer rests
        /// The edge and the scroll along the drag after the move, then after each pass.
        std::vector<std::pair<s32, s32>> passes;
    };
    // The gap kept between edge and client border is the one found at the press, up to a margin of
    // 50 below. In the second case it is 450 - 370 = 80, held at 50, which is why the scroll first
    // drops from 150 to 140.
    const Case cases[] = {
        // The client shows x 200-600: the right edge (570) stays 30 inside it as the scroll
        // follows, and the pointer, 20 beyond the edge, stays 20 beyond it: 10 a pass.
        {"right edge",
         RECT{0, 0, 400, 300},
         POINT{200, 0},
         POINT{570, 25},
         CIhmGrille::kHandleRight,
         POINT{390, 25},
         {{580, 210}, {590, 220}, {600, 230}, {610, 240}}},
        // The client shows y 150-450: the bottom edge (370), 40 above the pointer, takes 20,
        // then the scroll keeps it 50 above the client's bottom (390 - 300 + 50) and the
        // pointer 10 below it: 5 a pass.
        {"bottom edge",
         RECT{0, 0, 600, 300},
         POINT{0, 150},
         POINT{100, 370},
         CIhmGrille::kHandleBottom,
         POINT{100, 260},
         {{390, 140}, {395, 145}, {400, 150}, {405, 155}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.drag);
        // A new project for each case, since the previous drag has enlarged its sheet.
        SViewHarness harness;
        ASSERT_TRUE(harness.NewProject());
        CIhmBaseView& view = harness.Fbd();
        CFakeViewWindow window(view);
        window.client = c.client;
        window.scroll = c.scroll;
        // The handles, pointers and expected passes in the table are worked out from this first
        // sheet size; another size would invalidate them.
        ASSERT_EQ(view.GetGrille().GetRect(), (RECT{80, 20, 570, 370}));
        ASSERT_EQ(view.GetGraphics().HitTest(c.handle), nullptr);
        ASSERT_EQ(view.GetGrille().SheetResizeHandleAt(c.handle), c.kind);
        // Handles are given on the sheet but the view takes client points, so the scroll is
        // subtracted: 570 - 200 gives 370 for the right edge.
        view.HandleLButtonDown(IhmInput::kLeftButton,
                               POINT{c.handle.x - c.scroll.x, c.handle.y - c.scroll.y});
        const bool across = c.kind == CIhmGrille::kHandleRight;
        for (std::size_t pass = 0; pass < c.passes.size(); ++pass)
        {
            if (pass == 0)
                view.HandleMouseMove(IhmInput::kLeftButton, c.pointer);
            else
                view.OnTimer(CIhmBaseView::kTimerSheetResize);
            const RECT sheet = view.GetGrille().GetRect();
            EXPECT_EQ(across ? sheet.right : sheet.bottom, c.passes[pass].first) << pass;
            // In the first case the edge moves to 580 and the scroll to 580 + 30 - 400 = 210; the
            // pointer is then at 390 + 210 = 600 on the sheet, again 20 beyond the edge.
            EXPECT_EQ(across ? window.scroll.x : window.scroll.y, c.passes[pass].second) << pass;
            EXPECT_EQ(across ? window.scroll.y : window.scroll.x, across ? c.scroll.y : c.scroll.x)
                << "the other axis stays";
            // The timer keeps running because the edge has not caught up with the pointer.
            EXPECT_EQ(window.timers.count(CIhmBaseView::kTimerSheetResize), 1u);
        }
        view.HandleLButtonUp(0, c.pointer);
        EXPECT_EQ(window.timers.count(CIhmBaseView::kTimerSheetResize), 0u);
    }
}

// Counts how often the rectangle between the client's origin and the sheet's top left corner at
// (80, 20) is invalidated: once for each pass of a corner drag, and not at all for a right edge
// drag.
TEST_F(SheetResizeTest, ACornerDragRedrawsTheStripOverTheSheetsCornerEachPass)
{
    SViewHarness harness;
    ASSERT_TRUE(harness.NewProject());
    CIhmBaseView& view = harness.Fbd();
    CFakeViewWindow window(view);
    const RECT sheet = view.GetGrille().GetRect();
    const POINT handle{sheet.right, sheet.bottom - 5};
    ASSERT_EQ(view.GetGraphics().HitTest(handle), nullptr);
    // On the right edge, 5 units above the bottom counts as the corner; the same edge 5 units
    // below the top, used further down, counts as the right handle.
    ASSERT_EQ(view.GetGrille().SheetResizeHandleAt(handle), CIhmGrille::kHandleCorner);
    view.HandleLButtonDown(IhmInput::kLeftButton, handle);
    const auto strips = [&window] {
        return std::count(window.invalidated.begin(), window.invalidated.end(), RECT{0, 0, 80, 20});
    };
    // Cleared after the press, so that what the press itself redraws is not counted.
    window.invalidated.clear();
    view.HandleMouseMove(IhmInput::kLeftButton, POINT{sheet.right + 40, sheet.bottom + 40});
    // Both edges move in a corner drag, each by half of its 40 units.
    EXPECT_EQ(view.GetGrille().GetRect(),
              (RECT{sheet.left, sheet.top, sheet.right + 20, sheet.bottom + 20}));
    EXPECT_EQ(strips(), 1);
    view.OnTimer(CIhmBaseView::kTimerSheetResize);
    // The list is not cleared between the passes, so the count is a running total.
    EXPECT_EQ(strips(), 2);
    view.HandleLButtonUp(0, POINT{sheet.right + 40, sheet.bottom + 40});

    // A right edge drag leaves the strip alone.
    const RECT grown = view.GetGrille().GetRect();
    const POINT right{grown.right, grown.top + 5};
    ASSERT_EQ(view.GetGrille().SheetResizeHandleAt(right), CIhmGrille::kHandleRight);
    view.HandleLButtonDown(IhmInput::kLeftButton, right);
    window.invalidated.clear();
    view.HandleMouseMove(IhmInput::kLeftButton, POINT{right.x + 40, right.y});
    EXPECT_EQ(view.GetGrille().GetRect().right, grown.right + 20);
    EXPECT_EQ(strips(), 0);
    view.HandleLButtonUp(0, POINT{right.x + 40, right.y});
}

// Drags the right edge inwards to two distances from a block. The edge may stop where the 80 units
// to its left are free of blocks; otherwise the pass is refused and the sheet keeps its size.
TEST_F(SheetResizeTest, AnFbdSheetShrinksOnlyWhereTheTerminalColumnsLeftOfItsNewEdgeAreFree)
{
    SViewHarness harness;
    ASSERT_TRUE(harness.NewProject());
    CIhmBaseView& view = harness.Fbd();
    ASSERT_TRUE(view.SetSheetSize(RECT{80, 20, 1200, 600}));
    CFakeViewWindow window(view);
    // Wider and higher than the sheet, so nothing scrolls and client points equal sheet points.
    window.client = RECT{0, 0, 1400, 800};
    CGfxFonction* block = PlaceBlock(*harness.document, view, kAnd, POINT{600, 204});
    ASSERT_NE(block, nullptr);
    const RECT r = block->GetRect();
    const RECT sheet = view.GetGrille().GetRect();
    const POINT handle{sheet.right, sheet.top + 5};
    ASSERT_EQ(view.GetGraphics().HitTest(handle), nullptr);
    ASSERT_EQ(view.GetGrille().SheetResizeHandleAt(handle), CIhmGrille::kHandleRight);

    // A first pass to 40 right of the block: the 80 units left of that edge hold the block.
    const s32 tooClose = r.right + 40;
    view.HandleLButtonDown(IhmInput::kLeftButton, handle);
    // A pass covers half the distance, so the pointer goes twice as far as the edge should: from
    // an edge at 1200, a pointer at 600 puts it at 900. The 80 units checked here run from 40
    // inside the block's right side to 40 beyond it.
    view.HandleMouseMove(IhmInput::kLeftButton, POINT{2 * tooClose - sheet.right, handle.y});
    EXPECT_EQ(view.GetGrille().GetRect().right, sheet.right) << "the block is in the band";
    // A refused pass also stops following: no timer is left to try again while the pointer rests.
    EXPECT_EQ(window.timers.count(CIhmBaseView::kTimerSheetResize), 0u);
    view.HandleLButtonUp(0, handle);

    // To 120 right of it, the band is free.
    const s32 farEnough = r.right + 120;
    view.HandleLButtonDown(IhmInput::kLeftButton, handle);
    view.HandleMouseMove(IhmInput::kLeftButton, POINT{2 * farEnough - sheet.right, handle.y});
    // Here the 80 units begin 40 to the right of the block, so the edge lands exactly on the
    // chosen place in the first pass.
    EXPECT_EQ(view.GetGrille().GetRect().right, farEnough);
    view.HandleLButtonUp(0, handle);
}

} // namespace
