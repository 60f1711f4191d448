// The FBD view as a person uses it on a headless project: a new view's sheet, zooms and wiring
// mode; pins wired by the mouse on the canvas with the checks and their messages (a table of
// cases), chained links with Ctrl, a link's end moved, wired and textual links; the sheet's
// output terminals following its right edge; the pointer of simulation. Screenshots show the
// sheet with links at 1:1 and 1:2 and a rubber line being drawn.
#include "FbdFixture.h"

#include "app/IhmMessages.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxLien.h"
#include "gfx/CGfxPlotES.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/doc/IhmViewTypes.h"
#include "ihm/views/IhmInputFlags.h"
#include "ihm/views/IhmViewFactory.h"

#include <QtTest/QTest>

namespace
{

using CIhmEditViewTest = FbdTest;

/// Blocks used: a bit input, an analogue input, an AND gate, a bit output.
constexpr u16 kBitInput = 35;
constexpr u16 kAnalogueInput = 33;
constexpr u16 kAnd = 2;
constexpr u16 kBitOutput = 38;

/// A terminal at that sheet rectangle, an input or an output one.
CGfxPlotES* NewTerminal(CIhmEditView& view, RECT rect, bool input)
{
    // Makes a terminal without a controller behind it, for tests that only need its place and
    // direction. The connection is empty, and the caller has to take the terminal out of both
    // lists and delete it.
    auto* terminal = new CGfxPlotES;
    terminal->SetConnection(1, 1, 0, SConnectionEntry{}, input);
    terminal->MoveTo(POINT{rect.left, rect.top});
    terminal->SetRect(rect);
    view.GetGraphics().Add(terminal);
    view.GetTerminals().Add(terminal);
    return terminal;
}

} // namespace

TEST_F(CIhmEditViewTest, ANewViewHasItsSheetZoomsAndWiresByDefault)
{
    // Made by the factory alone, with no project attached, so the values checked are those that
    // the view gives itself.
    std::unique_ptr<CIhmBaseView> made = IhmCreateView(GfxViewType::kFbd);
    auto* view = dynamic_cast<CIhmEditView*>(made.get());
    ASSERT_NE(view, nullptr) << "the factory makes the FBD view for its type";
    EXPECT_EQ(view->GetType(), 0x10000001u);
    EXPECT_EQ(view->GetGrille().GetRect(), (RECT{80, 20, 570, 370}));
    EXPECT_TRUE(view->IsDefaultWired());
    std::vector<u32> percents;
    for (const SIhmZoomEntry& entry : IhmZoomTable(view->GetType()))
    {
        // The ratio is packed with its numerator above the low byte and its denominator in it. A
        // key of 0x0302 gives 3 × 100 / 2 = 150, and 0x0203 gives 66, since the division drops the
        // fraction.
        percents.push_back((entry.ratioKey >> 8) * 100 / (entry.ratioKey & 0xFF));
    }
    EXPECT_EQ(percents, (std::vector<u32>{150, 125, 100, 75, 66, 50, 25}));
    // The workbench's edition background, light yellow until the user changes it.
    u32 colour = 0;
    ASSERT_TRUE(view->GetSheetBackground(colour));
    // The colour has red in the lowest byte: 0xC0FFFF reads as blue 192, green 255 and red 255.
    EXPECT_EQ(colour, 0xC0FFFFu) << "RGB(255, 255, 192)";
}

// One gesture from pin to pin with its expected outcome. The blocks are named by type, and the
// test finds the frame on the sheet that goes with it.
struct SWiringCase
{
    // Becomes the last part of the test's name, so it has to be unique and made of letters and
    // digits only.
    const char* name;
    u16 fromBlock;
    u32 fromKind;
    u16 toBlock;
    u32 toKind;
    bool fromAlreadyLinked; ///< the start pin (an input) already has a link
    bool toAlreadyLinked;   ///< the target pin (an input) already has a link
    unsigned message;       ///< 0: the link is made
};

class WiringTableTest : public FbdTest, public testing::WithParamInterface<SWiringCase>
{
};

// Builds the same sheet for every case, links one end beforehand if the case asks for it, then
// draws from one pin to the other with the mouse. It expects either one new link with its undo
// step, or one message and no new link.
TEST_P(WiringTableTest, PinToPinOnTheCanvas)
{
    const SWiringCase& c = GetParam();
    CIhmEditView& view = View();
    // The fifth block is a spare input that blockOf never returns. It feeds the link made
    // beforehand, so that the output taking part in the case stays free.
    CGfxFonction* blocks[] = {
        PlaceBlock(*harness->document, view, kBitInput, POINT{120, 96}),
        PlaceBlock(*harness->document, view, kAnalogueInput, POINT{120, 240}),
        PlaceBlock(*harness->document, view, kAnd, POINT{336, 96}),
        PlaceBlock(*harness->document, view, kBitOutput, POINT{552, 108}),
        PlaceBlock(*harness->document, view, kBitInput, POINT{120, 360}),
    };
    for (CGfxFonction* block : blocks)
    {
        ASSERT_NE(block, nullptr);
    }
    // A type that is none of the first three gives the bit output, so a case with a new block type
    // needs a branch here and a block above.
    auto blockOf = [&](u16 type) -> CGfxFonction&
    {
        return *(type == kBitInput        ? blocks[0]
                 : type == kAnalogueInput ? blocks[1]
                 : type == kAnd           ? blocks[2]
                                          : blocks[3]);
    };
    CGfxConnexion* from = Pin(blockOf(c.fromBlock), c.fromKind);
    CGfxConnexion* to = Pin(blockOf(c.toBlock), c.toKind);
    ASSERT_TRUE(from && to);
    size_t linksBefore = 0;
    if (c.fromAlreadyLinked || c.toAlreadyLinked)
    {
        // One link at most is made beforehand; if both flags were set, only the start pin would
        // get it.
        CGfxConnexion* linked = c.fromAlreadyLinked ? from : to;
        Wire(*Pin(*blocks[4], CGfxConnexion::kOutput), *linked);
        ASSERT_NE(linked->GetFirstLink(), nullptr);
        linksBefore = 1;
    }
    // Taken after that first link, so that neither its undo step nor any message it caused counts
    // in the checks.
    const int depth = UndoDepth();
    sink.Clear();

    Press(Centre(*from));
    // Drawing starts from each of these pins, even from an input that is already linked: the
    // refusal comes only on release.
    EXPECT_EQ(view.GetMouseState(), CIhmBaseView::kDrawingLink);
    Move(Centre(*to));
    Release(Centre(*to));

    // The gesture ends in the same way whether the link was made or refused.
    EXPECT_EQ(view.GetMouseState(), CIhmBaseView::kIdle);
    if (c.message == 0)
    {
        EXPECT_TRUE(Messages().empty());
        ASSERT_EQ(Links().size(), linksBefore + 1);
        // The new link is expected at the end of the list, behind the one made beforehand.
        EXPECT_TRUE(Links().back()->IsWired());
        EXPECT_EQ(UndoDepth(), depth + 1);
        EXPECT_EQ(harness->document->GetUndoLabel(), IhmLoadString(39018));
    }
    else
    {
        EXPECT_EQ(Messages(), (std::vector<std::string>{Text(c.message)}));
        EXPECT_EQ(Links().size(), linksBefore);
    }
}

// Both directions between a free output and a free input are accepted. An input that already has a
// link is refused with the same message whichever end of the gesture it is. The generator at the
// end names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, WiringTableTest,
    testing::Values(SWiringCase{"OutputToInput", kBitInput, CGfxConnexion::kOutput, kAnd,
                                CGfxConnexion::kInput, false, false, 0},
                    SWiringCase{"InputToOutput", kAnd, CGfxConnexion::kInput, kBitInput,
                                CGfxConnexion::kOutput, false, false, 0},
                    SWiringCase{"OutputToOutput", kBitInput, CGfxConnexion::kOutput, kAnalogueInput,
                                CGfxConnexion::kOutput, false, false, 37006},
                    SWiringCase{"InputToInput", kAnd, CGfxConnexion::kInput, kBitOutput,
                                CGfxConnexion::kInput, false, false, 37005},
                    SWiringCase{"AnalogueToBit", kAnalogueInput, CGfxConnexion::kOutput, kAnd,
                                CGfxConnexion::kInput, false, false, 37004},
                    SWiringCase{"FromALinkedInput", kAnd, CGfxConnexion::kInput, kBitInput,
                                CGfxConnexion::kOutput, true, false, 37007},
                    SWiringCase{"OntoALinkedInput", kBitInput, CGfxConnexion::kOutput, kAnd,
                                CGfxConnexion::kInput, false, true, 37007}),
    [](const testing::TestParamInfo<SWiringCase>& info) { return info.param.name; });

TEST_F(CIhmEditViewTest, HoveringARefusingPinShowsNoThenTheAcceptingOneThePin)
{
    CIhmEditView& view = View();
    // Stands in for the window and keeps the last pointer shape asked for. The events therefore go
    // straight to the view's handlers and not through the canvas.
    CFakeViewWindow window(view);
    CGfxFonction* a = PlaceBlock(*harness->document, view, kBitInput, POINT{120, 96});
    CGfxFonction* b = PlaceBlock(*harness->document, view, kBitInput, POINT{120, 240});
    CGfxFonction* gate = PlaceBlock(*harness->document, view, kAnd, POINT{336, 96});
    ASSERT_TRUE(a && b && gate);
    const QPoint start = Centre(*Pin(*a, CGfxConnexion::kOutput));
    view.HandleLButtonDown(IhmInput::kLeftButton, POINT{start.x(), start.y()});
    const QPoint output = Centre(*Pin(*b, CGfxConnexion::kOutput));
    // From one output to another, which can never make a link, so the pointer must say so before
    // the button is released.
    view.HandleMouseMove(IhmInput::kLeftButton, POINT{output.x(), output.y()});
    EXPECT_EQ(window.cursor, IIhmViewWindow::ECursor::kNo);
    EXPECT_EQ(*view.GetPinSnapFlag(), 0u) << "the pointer does not jump onto a refusing pin";
    view.HandleMouseMove(IhmInput::kLeftButton, POINT{300, 400});
    EXPECT_EQ(window.cursor, IIhmViewWindow::ECursor::kCross) << "free sheet";
    const QPoint input = Centre(*Pin(*gate, CGfxConnexion::kInput));
    view.HandleMouseMove(IhmInput::kLeftButton, POINT{input.x(), input.y()});
    EXPECT_EQ(window.cursor, IIhmViewWindow::ECursor::kPin);
    EXPECT_EQ(*view.GetPinSnapFlag(), 1u);
    EXPECT_TRUE(Messages().empty()) << "hovering shows no message";
    // Released over the other block's output although the last move was over the gate's input. The
    // message for two outputs shows that the release judges the pin under its own point, not the
    // last one hovered.
    view.HandleLButtonUp(0, POINT{output.x(), output.y()});
    EXPECT_EQ(Messages(), (std::vector<std::string>{Text(37006)}));
}

TEST_F(CIhmEditViewTest, AnOutputWithWiredLinksGivesAWiredLinkThoughTheDefaultIsTextual)
{
    CIhmEditView& view = View();
    CGfxFonction* a = PlaceBlock(*harness->document, view, kBitInput, POINT{120, 96});
    CGfxFonction* gate = PlaceBlock(*harness->document, view, kAnd, POINT{336, 96});
    CGfxFonction* out = PlaceBlock(*harness->document, view, kBitOutput, POINT{552, 240});
    ASSERT_TRUE(a && gate && out);
    // Made while the default is still wired, which gives the output its first wired link.
    Wire(*Pin(*a, CGfxConnexion::kOutput), *Pin(*gate, CGfxConnexion::kInput, 0));
    ASSERT_TRUE(view.OnCommand(CIhmEditView::kCmdDefaultTextual));
    bool checked = false;
    // The return value tells whether the command is available, and the second argument receives
    // its check mark.
    EXPECT_TRUE(view.IsCommandEnabled(CIhmEditView::kCmdDefaultTextual, checked));
    EXPECT_TRUE(checked);
    // The default is textual by now, but this output already has a wired link, and that decides.
    // The gate's output, wired further down, has no link yet and follows the default.
    Wire(*Pin(*a, CGfxConnexion::kOutput), *Pin(*gate, CGfxConnexion::kInput, 1));
    ASSERT_EQ(Links().size(), 2u);
    EXPECT_TRUE(Links().back()->IsWired()) << "the output's links show alike";
    Wire(*Pin(*gate, CGfxConnexion::kOutput), *Pin(*out, CGfxConnexion::kInput));
    ASSERT_EQ(Links().size(), 3u);
    EXPECT_FALSE(Links().back()->IsWired()) << "a fresh output takes the default";
}

TEST_F(CIhmEditViewTest, CtrlOnThreeInputsMakesThreeLinksInThreeStepsAndEmptySheetEndsIt)
{
    CIhmEditView& view = View();
    CGfxFonction* a = PlaceBlock(*harness->document, view, kBitInput, POINT{120, 96});
    CGfxFonction* gate = PlaceBlock(*harness->document, view, kAnd, POINT{336, 96});
    CGfxFonction* out = PlaceBlock(*harness->document, view, kBitOutput, POINT{552, 240});
    ASSERT_TRUE(a && gate && out);
    const int depth = UndoDepth();
    // Holding Ctrl opens a chain: each release on an input makes a link from the same start pin
    // and leaves the chain open for the next one.
    Press(Centre(*Pin(*a, CGfxConnexion::kOutput)), Qt::ControlModifier);
    EXPECT_EQ(view.GetMouseState(), CIhmBaseView::kChainingLinks);
    for (CGfxConnexion* input :
         {Pin(*gate, CGfxConnexion::kInput, 0), Pin(*gate, CGfxConnexion::kInput, 1),
          Pin(*out, CGfxConnexion::kInput, 0)})
    {
        ASSERT_NE(input, nullptr);
        Move(Centre(*input), Qt::ControlModifier);
        Release(Centre(*input), Qt::ControlModifier);
        EXPECT_EQ(view.GetMouseState(), CIhmBaseView::kChainingLinks);
    }
    EXPECT_EQ(Links().size(), 3u);
    // Each link of the chain is an undo step of its own, not one step for the whole gesture.
    EXPECT_EQ(UndoDepth(), depth + 3);
    // An empty part of the sheet, clear of the three blocks. Ctrl is still held, so it is the
    // missing pin that ends the chain, and this is not reported as an error.
    Release(QPoint(400, 450), Qt::ControlModifier);
    EXPECT_EQ(view.GetMouseState(), CIhmBaseView::kIdle);
    EXPECT_EQ(view.GetStartPin(), nullptr);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CIhmEditViewTest, ALinkEndReleasedOnItsOwnPinOrItsOtherEndChangesNothing)
{
    CIhmEditView& view = View();
    CGfxFonction* a = PlaceBlock(*harness->document, view, kBitInput, POINT{120, 96});
    CGfxFonction* gate = PlaceBlock(*harness->document, view, kAnd, POINT{336, 96});
    ASSERT_TRUE(a && gate);
    CGfxConnexion* source = Pin(*a, CGfxConnexion::kOutput);
    CGfxConnexion* input = Pin(*gate, CGfxConnexion::kInput, 0);
    Wire(*source, *input);
    ASSERT_EQ(Links().size(), 1u);
    CGfxLien* link = Links().front();
    const int depth = UndoDepth();
    // The end lying on the gate's input is dropped first on that same input, then on the output at
    // the other end of the link.
    for (CGfxConnexion* target : {input, source})
    {
        SCOPED_TRACE(target == input ? "own pin" : "other end");
        // The second pass starts without a selection, so that its click selects the link instead
        // of meeting the state left by the first.
        view.DeselectLinks();
        // A copy, unlike the reference taken next: it has to keep the old points in case the
        // gesture draws the link again.
        const std::vector<POINT> route = link->GetDevicePoints();
        // A click on the link selects it; Shift and a press on its end starts the move.
        const std::vector<POINT>& points = link->GetDevicePoints();
        ASSERT_GE(points.size(), 2u);
        // The middle of the first segment is sure to lie on the link and away from its pins, where
        // a press would start a new link.
        Press(QPoint((points[0].x + points[1].x) / 2, (points[0].y + points[1].y) / 2));
        Release(QPoint((points[0].x + points[1].x) / 2, (points[0].y + points[1].y) / 2));
        ASSERT_EQ(view.GetSelectedLinks().size(), 1u);
        // The press starts the move of an end because the link is selected and Shift is held. On
        // the same pin without Shift, it would begin drawing.
        Press(Centre(*input), Qt::ShiftModifier);
        ASSERT_EQ(view.GetMouseState(), CIhmBaseView::kMovingLinkEnd);
        Move(Centre(*target), Qt::ShiftModifier);
        Release(Centre(*target), Qt::ShiftModifier);
        EXPECT_EQ(view.GetMouseState(), CIhmBaseView::kIdle);
        ASSERT_EQ(Links().size(), 1u);
        // Comparing the pointer shows that the link was not deleted and made again with the same
        // route.
        EXPECT_EQ(Links().front(), link) << "the same link, not a new one";
        EXPECT_EQ(link->GetDevicePoints(), route);
        EXPECT_EQ(UndoDepth(), depth);
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CIhmEditViewTest, ALinkEndMovesToAnotherInputAndARefusedOneLeavesTheLinkAndNoStep)
{
    CIhmEditView& view = View();
    CGfxFonction* a = PlaceBlock(*harness->document, view, kBitInput, POINT{120, 96});
    CGfxFonction* b = PlaceBlock(*harness->document, view, kBitInput, POINT{120, 240});
    CGfxFonction* gate = PlaceBlock(*harness->document, view, kAnd, POINT{336, 96});
    ASSERT_TRUE(a && b && gate);
    CGfxConnexion* in0 = Pin(*gate, CGfxConnexion::kInput, 0);
    CGfxConnexion* in1 = Pin(*gate, CGfxConnexion::kInput, 1);
    Wire(*Pin(*a, CGfxConnexion::kOutput), *in0);
    Wire(*Pin(*b, CGfxConnexion::kOutput), *in1);
    ASSERT_EQ(Links().size(), 2u);
    CGfxLien* first = in0->GetFirstLink();
    // Changed after both links were made wired, so that the last check on the display cannot be
    // met by the default.
    ASSERT_TRUE(view.OnCommand(CIhmEditView::kCmdDefaultTextual));
    const std::vector<POINT>& points = first->GetDevicePoints();
    // Stored by value, so the point can be clicked again later. It still lies on the link then,
    // because the refused move leaves the route alone.
    const QPoint onLink((points[0].x + points[1].x) / 2, (points[0].y + points[1].y) / 2);
    Press(onLink);
    Release(onLink);
    ASSERT_EQ(view.GetSelectedLinks().size(), 1u);

    // Onto the other linked input: refused, the link stays where it was, no step.
    const int depth = UndoDepth();
    // Drags the end of the first link from input 0 to input 1, which the second link already
    // occupies.
    Press(Centre(*in0), Qt::ShiftModifier);
    Move(Centre(*in1), Qt::ShiftModifier);
    Release(Centre(*in1), Qt::ShiftModifier);
    EXPECT_EQ(Messages(), (std::vector<std::string>{Text(37007)}));
    EXPECT_EQ(in0->GetFirstLink(), first);
    EXPECT_EQ(UndoDepth(), depth);

    // Onto the block output's own free pin: the link moves, one step, still wired.
    CGfxFonction* out = PlaceBlock(*harness->document, view, kBitOutput, POINT{552, 240});
    CGfxConnexion* free = Pin(*out, CGfxConnexion::kInput);
    // The link is selected again with a click before its end is taken a second time.
    Press(onLink);
    Release(onLink);
    Press(Centre(*in0), Qt::ShiftModifier);
    Move(Centre(*free), Qt::ShiftModifier);
    Release(Centre(*free), Qt::ShiftModifier);
    EXPECT_EQ(in0->GetFirstLink(), nullptr);
    // The result is read from the two pins and not through the earlier pointer, so it does not
    // matter here whether the link object was kept or replaced.
    ASSERT_NE(free->GetFirstLink(), nullptr);
    EXPECT_TRUE(free->GetFirstLink()->IsWired()) << "the output keeps its display";
    // The depth dates from before the refused move and before the output block was placed, so the
    // total of one also shows that neither of them added a step.
    EXPECT_EQ(UndoDepth(), depth + 1);
}

TEST_F(CIhmEditViewTest, SelectedLinksSwitchEveryLinkOfTheirOutput)
{
    CIhmEditView& view = View();
    CGfxFonction* a = PlaceBlock(*harness->document, view, kBitInput, POINT{120, 96});
    CGfxFonction* gate = PlaceBlock(*harness->document, view, kAnd, POINT{336, 96});
    ASSERT_TRUE(a && gate);
    Wire(*Pin(*a, CGfxConnexion::kOutput), *Pin(*gate, CGfxConnexion::kInput, 0));
    Wire(*Pin(*a, CGfxConnexion::kOutput), *Pin(*gate, CGfxConnexion::kInput, 1));
    ASSERT_EQ(Links().size(), 2u);
    bool checked = true;
    // Set to true beforehand, the flag plays no part here: what is tested is that the command is
    // not available without a selected link.
    EXPECT_FALSE(view.IsCommandEnabled(CIhmEditView::kCmdLinksTextual, checked))
        << "no link selected";
    const std::vector<POINT>& points = Links().front()->GetDevicePoints();
    const QPoint onLink((points[0].x + points[1].x) / 2, (points[0].y + points[1].y) / 2);
    Press(onLink);
    Release(onLink);
    ASSERT_EQ(view.GetSelectedLinks().size(), 1u);
    EXPECT_TRUE(view.IsCommandEnabled(CIhmEditView::kCmdLinksWired, checked));
    EXPECT_TRUE(checked);
    const int depth = UndoDepth();
    // One link is selected, but its output has two. Both must change, and in a single undo step,
    // since links of one output are shown alike.
    ASSERT_TRUE(view.OnCommand(CIhmEditView::kCmdLinksTextual));
    EXPECT_EQ(UndoDepth(), depth + 1);
    EXPECT_EQ(harness->document->GetUndoLabel(), IhmLoadString(39026));
    for (CGfxLien* link : Links())
    {
        EXPECT_FALSE(link->IsWired());
    }
}

TEST_F(CIhmEditViewTest, WideningTheSheetMovesTheOutputTerminalsAndARefusedSizeLeavesThem)
{
    CIhmEditView& view = View();
    // Against the edges of the sheet (80, 20, 800, 500): one unit over each edge.
    CGfxPlotES* input = NewTerminal(view, RECT{41, 100, 81, 136}, true);
    // Its left side is at 799 for a sheet ending at 800. When the edge moves to 900 it must follow
    // to 899, keeping its one unit over the edge, while the input stays at the left edge, which
    // has not moved.
    CGfxPlotES* output = NewTerminal(view, RECT{799, 100, 839, 136}, false);
    ASSERT_TRUE(view.SetSheetSize(RECT{80, 20, 900, 500}));
    EXPECT_EQ(output->GetRect().left, 899);
    EXPECT_EQ(input->GetRect().left, 41);
    // A right edge at 200 leaves a width of 120. The size is refused as a whole, so the terminals
    // must not have moved either.
    EXPECT_FALSE(view.SetSheetSize(RECT{80, 20, 200, 500})) << "below the smallest width";
    EXPECT_EQ(output->GetRect().left, 899);
    // The terminals belong to this test. They leave both lists before they are deleted, so that
    // the view is not left with pointers to freed objects.
    view.GetTerminals().RemoveAll();
    view.GetGraphics().Remove(input);
    view.GetGraphics().Remove(output);
    delete input;
    delete output;
}

TEST_F(CIhmEditViewTest, SimulationPointerIsAHandOverWhatAClickChanges)
{
    CIhmEditView& view = View();
    CFakeViewWindow window(view);
    CGfxFonction* a = PlaceBlock(*harness->document, view, kBitInput, POINT{120, 96});
    CGfxFonction* gate = PlaceBlock(*harness->document, view, kAnd, POINT{336, 96});
    ASSERT_TRUE(a && gate);
    // Wired while the project is still in edition, before the switch to simulation, so that one
    // gate input is linked and the other free.
    Wire(*Pin(*a, CGfxConnexion::kOutput), *Pin(*gate, CGfxConnexion::kInput, 0));
    harness->document->SetMode(IGfxDocument::kModeSimulation);
    const std::vector<POINT>& points = Links().front()->GetDevicePoints();
    const POINT onLink{(points[0].x + points[1].x) / 2, (points[0].y + points[1].y) / 2};
    // Moves the pointer with no button held and returns the shape that the view last asked of the
    // window, so each check below is one hover.
    auto pointerAt = [&](QPoint at)
    {
        view.HandleMouseMove(0, POINT{at.x(), at.y()});
        return window.cursor;
    };
    using C = IIhmViewWindow::ECursor;
    EXPECT_EQ(pointerAt(Centre(*Pin(*gate, CGfxConnexion::kInput, 1))), C::kHand)
        << "an unlinked input";
    EXPECT_EQ(pointerAt(Centre(*Pin(*gate, CGfxConnexion::kOutput))), C::kHand);
    EXPECT_EQ(pointerAt(Centre(*a)), C::kHand) << "an input block without setpoints";
    EXPECT_EQ(pointerAt(Centre(*gate)), C::kArrow) << "a logic gate";
    // The value of a linked input comes from its link, so a click has nothing to change there,
    // unlike on the free input tested first.
    EXPECT_EQ(pointerAt(Centre(*Pin(*gate, CGfxConnexion::kInput, 0))), C::kArrow)
        << "a linked input";
    EXPECT_EQ(pointerAt(QPoint(onLink.x, onLink.y)), C::kArrow) << "a link";
    // Put back to edition before the fixture takes the project down.
    harness->document->SetMode(IGfxDocument::kModeEdition);
}

TEST_F(CIhmEditViewTest, ScreenshotsOfWiring)
{
    CIhmEditView& view = View();
    CGfxFonction* a = PlaceBlock(*harness->document, view, kBitInput, POINT{120, 96});
    CGfxFonction* b = PlaceBlock(*harness->document, view, kBitInput, POINT{120, 240});
    CGfxFonction* gate = PlaceBlock(*harness->document, view, kAnd, POINT{336, 96});
    CGfxFonction* out = PlaceBlock(*harness->document, view, kBitOutput, POINT{552, 108});
    ASSERT_TRUE(a && b && gate && out);
    Wire(*Pin(*a, CGfxConnexion::kOutput), *Pin(*gate, CGfxConnexion::kInput, 0));
    Wire(*Pin(*gate, CGfxConnexion::kOutput), *Pin(*out, CGfxConnexion::kInput));
    ASSERT_EQ(Links().size(), 2u);
    // The button stays down until after the first picture, which has to be taken while the line is
    // still being drawn.
    Press(Centre(*Pin(*b, CGfxConnexion::kOutput)));
    Move(QPoint(300, 300));
    Screenshot(*canvas, "fbd_rubber_line");
    // Letting go over empty sheet drops the unfinished line, so the next pictures show only the
    // two links made above.
    Release(QPoint(300, 300));
    Screenshot(*canvas, "fbd_sheet_1_1");
    view.SetZoom(1, 2);
    canvas->viewport()->update();
    Screenshot(*canvas, "fbd_sheet_1_2");
}

TEST_F(CIhmEditViewTest, ALabelUsedOnAnySheetInAnyCaseIsRefusedWithNoStep)
{
    CIhmEditView& view = View();
    // The links have to be textual, because the test opens the label by clicking on the one drawn
    // at the link's end.
    ASSERT_TRUE(view.OnCommand(CIhmEditView::kCmdDefaultTextual));
    CGfxFonction* a = PlaceBlock(*harness->document, view, kBitInput, POINT{120, 96});
    CGfxFonction* b = PlaceBlock(*harness->document, view, kBitInput, POINT{120, 240});
    CGfxFonction* gate = PlaceBlock(*harness->document, view, kAnd, POINT{336, 96});
    ASSERT_TRUE(a && b && gate);
    Wire(*Pin(*a, CGfxConnexion::kOutput), *Pin(*gate, CGfxConnexion::kInput, 0));
    Wire(*Pin(*b, CGfxConnexion::kOutput), *Pin(*gate, CGfxConnexion::kInput, 1));
    // Each link is fetched through the input it ends on, so the test does not depend on the order
    // of the list of links.
    CGfxLien* first = Pin(*gate, CGfxConnexion::kInput, 0)->GetFirstLink();
    CGfxLien* second = Pin(*gate, CGfxConnexion::kInput, 1)->GetFirstLink();
    ASSERT_TRUE(first && second);
    ASSERT_FALSE(first->IsWired());
    first->SetLabel("PUMP");

    // The second link is made current by a click on its label at the source end.
    const RECT label = second->GetLabelRect(1);
    const QPoint onLabel((label.left + label.right) / 2, (label.top + label.bottom) / 2);
    Press(onLabel);
    Release(onLabel);
    ASSERT_EQ(view.GetCurrentLink(), second);
    bool checked = false;
    EXPECT_TRUE(view.IsCommandEnabled(CIhmEditView::kCmdLinkLabel, checked));

    // The label the link already has, whatever it is: a refusal must give exactly this back.
    const std::string before = second->GetLabel();
    const int depth = UndoDepth();
    // The same word as it is used, in small letters and mixed, so the comparison has to ignore
    // case.
    for (const char* used : {"PUMP", "pump", "Pump"})
    {
        // Takes the place of the dialog: it writes the answer into the text and returns true, as
        // if the user had confirmed. It is called while the command runs, when the loop variable
        // it refers to is still alive.
        view.SetLabelAsker(
            [&](std::string& text)
            {
                text = used;
                return true;
            });
        sink.Clear();
        // A refused label still counts as a handled command, so the refusal shows only in the
        // message, the unchanged label and the undo depth.
        ASSERT_TRUE(view.OnCommand(CIhmEditView::kCmdLinkLabel));
        EXPECT_EQ(Messages(), (std::vector<std::string>{Text(37003)})) << used;
        EXPECT_EQ(second->GetLabel(), before);
        EXPECT_EQ(UndoDepth(), depth);
    }
    // The new function refers to no local variable, and it replaces the last one from the loop,
    // whose variable is gone by now.
    view.SetLabelAsker(
        [](std::string& text)
        {
            text = "VALVE";
            return true;
        });
    sink.Clear();
    ASSERT_TRUE(view.OnCommand(CIhmEditView::kCmdLinkLabel));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(second->GetLabel(), "VALVE");
    // Counted from before the three refusals, so the accepted label is the only step.
    EXPECT_EQ(UndoDepth(), depth + 1);
    EXPECT_EQ(harness->document->GetUndoLabel(), IhmLoadString(39025));
}
