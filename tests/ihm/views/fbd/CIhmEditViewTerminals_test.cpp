// The sheet's I/O terminals over controller fixtures: where they stand, how an extension adds
// its own below the controller's (grouped ones closer, in a group frame), what removing one
// does to its terminals and their blocks, how a new terminal pushes the others down and the
// sheet grows, and how dropped blocks bind to and leave terminals.
#include "FbdFixture.h"

#include "app/IhmMessages.h"
#include "base/BaseSubscriptions.h"
#include "dev/CDevExtension.h"
#include "dev/CDevJ9.h"
#include "fct/core/CFctBase.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxPlotES.h"
#include "gfx/CGfxSelection.h"
#include "gfx/GfxGeometry.h"
#include "ihm/views/fbd/CIhmEditFrame.h"

#include <QMdiArea>

#include <algorithm>
#include <cstring>

namespace
{

constexpr u16 kBitInput = 35;
constexpr u16 kBitOutput = 38;

SConnectionEntry Entry(const std::string& name, const std::string& type)
{
    // The entry starts zeroed and each copy stops one character short of its array, so a name that
    // is too long is cut and still ends with a zero.
    SConnectionEntry entry{};
    std::strncpy(entry.name, name.c_str(), sizeof entry.name - 1);
    entry.typeCount = 1;
    std::strncpy(entry.typeNames[0], type.c_str(), sizeof entry.typeNames[0] - 1);
    return entry;
}

// Tests change the controller's model or its extensions, call BuildIoTerminals to bring the sheet
// into line, and then look at the terminals and the blocks bound to them.
class TerminalTest : public FbdTest
{
protected:
    void SetUp() override
    {
        FbdTest::SetUp();
        controller = harness->document->GetController();
        ASSERT_NE(controller, nullptr);
        // The connection type that the bit blocks' models name.
        CFctBase* probe = AddBlock(*harness->document, kBitInput);
        ASSERT_NE(probe, nullptr);
        // The type is read from a real block instead of being written out here, so that terminals
        // made with it accept the blocks that the tests drop. The two blocks made for this stay in
        // the document.
        bitType = probe->GetModelConnectionText();
        CFctBase* output = AddBlock(*harness->document, kBitOutput);
        ASSERT_NE(output, nullptr);
        bitOutputType = output->GetModelConnectionText();
    }
    void TearDown() override
    {
        // Extensions leave the controller before they are deleted, so that it keeps no pointer to
        // them, and this comes before the base class takes down the harness that the controller
        // belongs to.
        for (CDevExtension* extension : extensions)
        {
            controller->Remove(extension);
            delete extension;
        }
        FbdTest::TearDown();
    }

    // Describes the connections twice, as entries in the model and as text with one line each,
    // such as "I1-input". Both are built in the same loop so that they agree in number and order.
    // The terminals change only at the next BuildIoTerminals.
    void SetControllerIo(int inputs, int outputs)
    {
        SModeleControleur& model = controller->GetModel();
        model.inputCount = static_cast<u8>(inputs);
        model.outputCount = static_cast<u8>(outputs);
        std::string inputLines;
        std::string outputLines;
        for (int i = 0; i < inputs; ++i)
        {
            model.inputs[i] = Entry("I" + std::to_string(i + 1), bitType);
            inputLines += "I" + std::to_string(i + 1) + "-input\n";
        }
        for (int i = 0; i < outputs; ++i)
        {
            model.outputs[i] = Entry("O" + std::to_string(i + 1), bitOutputType);
            outputLines += "O" + std::to_string(i + 1) + "-output\n";
        }
        controller->SetInputsText(inputLines);
        controller->SetOutputsText(outputLines);
    }

    // The slot counts one more than the position: slot 2 is position 1 and is labelled X2. A
    // wiring of 1 gives the grouped terminals in the tests below, 0 the extension that is not
    // grouped.
    CDevExtension* AddExtension(int slot, int inputs, int wiring)
    {
        auto* extension = new CDevExtension;
        extension->SetSlot(slot);
        extension->SetPosition(slot - 1);
        extension->SetName("EXT");
        extension->SetLabel("X" + std::to_string(slot));
        SModeleExtension& model = extension->GetModel();
        model.inputCount = static_cast<u8>(inputs);
        model.inputWiring = wiring;
        std::string lines;
        for (int i = 0; i < inputs; ++i)
        {
            model.inputs[i] = Entry("J" + std::to_string(i + 1), bitType);
            lines += "J" + std::to_string(i + 1) + "\n";
        }
        extension->SetInputsText(lines);
        extension->SetOwner(controller);
        controller->Add(extension);
        // Remembered so that TearDown takes it off the controller and frees it, unless
        // RemoveExtension has done so before.
        extensions.push_back(extension);
        return extension;
    }

    void RemoveExtension(CDevExtension* extension)
    {
        controller->Remove(extension);
        // Struck off the list before it is freed, or TearDown would delete it again. The extension
        // must come from AddExtension, since erasing what std::find did not find is undefined.
        extensions.erase(std::find(extensions.begin(), extensions.end(), extension));
        delete extension;
    }

    /// The top-left corners of the terminals of that slot and direction, by index.
    std::vector<POINT> TopLefts(u16 slot, bool input)
    {
        std::vector<std::pair<u32, POINT>> found;
        for (POSITION at = View().GetTerminals().GetHeadPosition(); at != nullptr;)
        {
            // The cast is not tested, so the list must hold nothing but terminals.
            auto* terminal = dynamic_cast<CGfxPlotES*>(View().GetTerminals().GetNext(at));
            // What the terminal calls its connection kind is compared with the slot; the
            // controller's own terminals have 0.
            if (terminal->GetConnectionKind() == slot && terminal->IsInput() == input)
            {
                const RECT r = terminal->GetRect();
                found.emplace_back(terminal->GetConnectionIndex(), POINT{r.left, r.top});
            }
        }
        // Sorted by connection index, so that the expected corners do not depend on the order in
        // which the terminals joined the list.
        std::sort(found.begin(), found.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<POINT> points;
        for (const auto& [index, point] : found)
        {
            points.push_back(point);
        }
        return points;
    }

    /// A block frame dropped so that its top-left lands there: selected and offered.
    int Drop(CGfxFonction& frame, POINT topLeft)
    {
        // The frame is moved directly, without a mouse gesture, then made the only selection and
        // offered to the terminals. A result of 1 does not prove a binding: a block refused for
        // its type also gives 1, and 0 is seen when it leaves its terminal. Callers therefore
        // check GfxGetBlockGraphic too.
        frame.MoveTo(topLeft);
        View().ClearSelection();
        CGfxSelection* selection = View().SelectObject(frame);
        return View().AttachDroppedBlock(*selection);
    }

    // Borrowed from the document and fetched again by each SetUp, whereas the extensions listed
    // below belong to the fixture.
    CDevJ9* controller = nullptr;
    std::string bitType;
    std::string bitOutputType;
    std::vector<CDevExtension*> extensions;
};

} // namespace

TEST_F(TerminalTest, ControllerTerminalsStandDownBothEdgesEveryTwoRows)
{
    SetControllerIo(3, 2);
    View().BuildIoTerminals();
    // Rows from top 20 + h 36 = 56 in steps of 72, each on the 12-unit grid: 60, 132, 204.
    EXPECT_EQ(TopLefts(0, true), (std::vector<POINT>{{41, 60}, {41, 132}, {41, 204}}));
    // A terminal is 40 wide and crosses its edge by one unit: from 41 to 81 over the left edge at
    // 80, and from 799 over the right edge at 800.
    EXPECT_EQ(TopLefts(0, false), (std::vector<POINT>{{799, 60}, {799, 132}}));
    EXPECT_EQ(View().GetTerminals().GetCount(), 5u);
    View().BuildIoTerminals();
    EXPECT_EQ(View().GetTerminals().GetCount(), 5u) << "a rebuild keeps what exists";
}

TEST_F(TerminalTest, AGroupedExtensionFollowsCloserInAGroupFrameAndKeepsTheControllers)
{
    SetControllerIo(3, 0);
    View().BuildIoTerminals();
    // The key begins with the connection index, then the slot. Its last figure is 0 for the
    // controller's terminals and 1 for those of the extension in slot 2.
    CGfxPlotES* first = View().FindTerminalByKey(0, 0, 0);
    CGfxFonction* block = PlaceBlock(*harness->document, View(), kBitInput, POINT{200, 300});
    ASSERT_TRUE(first && block);
    // Dropped 20 units to the left, half a terminal's width, at the same height: it need not land
    // exactly to be bound.
    ASSERT_EQ(Drop(*block, POINT{first->GetRect().left - 20, first->GetRect().top}), 1);
    ASSERT_EQ(GfxGetBlockGraphic(first), block);
    // Read after the drop, since binding may move the block. The rebuild must then leave it at
    // this place.
    const RECT blockAt = block->GetRect();

    AddExtension(2, 2, 1);
    View().BuildIoTerminals();
    // From 56 + 3 × 72 = 272, steps of 12 + 36: 276, 324.
    EXPECT_EQ(TopLefts(2, true), (std::vector<POINT>{{41, 276}, {41, 324}}));
    // The same object and not merely one with the same key: a terminal made anew would have lost
    // its block.
    EXPECT_EQ(View().FindTerminalByKey(0, 0, 0), first);
    EXPECT_EQ(TopLefts(0, true), (std::vector<POINT>{{41, 60}, {41, 132}, {41, 204}}));
    EXPECT_EQ(GfxGetBlockGraphic(first), block);
    EXPECT_EQ(block->GetRect(), blockAt);
    EXPECT_NE(View().GetGroups().FindOwnerOfGraphic(View().FindTerminalByKey(0, 2, 1)), nullptr)
        << "the grouped terminals are framed as a group";
}

TEST_F(TerminalTest, RemovingTheFirstExtensionRemovesItsTerminalsAndPutsTheirBlocksAside)
{
    SetControllerIo(1, 0);
    CDevExtension* extension = AddExtension(2, 2, 0);
    View().BuildIoTerminals();
    CGfxPlotES* terminal = View().FindTerminalByKey(1, 2, 1);
    CGfxFonction* block = PlaceBlock(*harness->document, View(), kBitInput, POINT{200, 300});
    ASSERT_TRUE(terminal && block);
    ASSERT_EQ(Drop(*block, POINT{terminal->GetRect().left - 20, terminal->GetRect().top}), 1);
    // Taken while the extension still exists, as the place from which the block is later put
    // aside.
    const RECT bound = block->GetRect();
    RemoveExtension(extension);
    View().BuildIoTerminals();
    EXPECT_EQ(View().FindTerminalByKey(0, 2, 1), nullptr);
    EXPECT_EQ(View().FindTerminalByKey(1, 2, 1), nullptr);
    EXPECT_EQ(View().GetTerminals().GetCount(), 1u);
    // The block moves by its own width plus 10, which clears the place it had, and it keeps its
    // height on the sheet.
    EXPECT_EQ(block->GetRect().left, bound.left + GfxWidth(bound) + 10) << "moved right";
    EXPECT_EQ(block->GetRect().top, bound.top);
}

TEST_F(TerminalTest, ANewTerminalPushesTheNextDownInAChainAndTheSheetGrowsTwoRowsAtATime)
{
    SetControllerIo(2, 0);
    View().BuildIoTerminals();
    CGfxPlotES* one = View().FindTerminalByKey(0, 0, 0);
    CGfxPlotES* two = View().FindTerminalByKey(1, 0, 0);
    ASSERT_TRUE(one && two);
    // Put the second just below the first so that pushing the first meets it.
    View().PushTerminalDown(*two, -36);
    // The first terminal is at 60 and ends at 96. The second has gone up from 132 by 36, to 96, so
    // the two now touch.
    const s32 oneTop = one->GetRect().top;
    const s32 twoTop = two->GetRect().top;
    // Made outside the sheet, then added both to the objects drawn and to the terminals, so that
    // PlaceTerminal is what brings it to its place.
    auto* extra = GfxNewPlotES(POINT{-40, -36}, CGfxPlotES::kSize);
    View().GetGraphics().Add(extra);
    View().GetTerminals().Add(extra);
    // Takes the very place of the first terminal. The new one stands at 60, the first goes from 60
    // to 132, and the second, now in its way, from 96 to 168.
    View().PlaceTerminal(*extra, POINT{one->GetRect().left, oneTop});
    EXPECT_EQ(extra->GetRect().top, oneTop);
    EXPECT_EQ(one->GetRect().top, oneTop + 72);
    EXPECT_EQ(two->GetRect().top, twoTop + 72) << "pushed by the one pushed";

    // Eight rows from 56: 488 + 36 and 560 + 36 pass the bottom 500, twice 72 more.
    TearDown();
    // The fixture starts again with a new project and sheet, so the terminals found above must not
    // be used from here on.
    SetUp();
    SetControllerIo(8, 0);
    View().BuildIoTerminals();
    // 500 + 2 × 72 = 644. The eighth terminal, at 564 on the grid, ends at 600 and so fits.
    EXPECT_EQ(View().GetGrille().GetRect().bottom, 644);
}

TEST_F(TerminalTest, DroppedBlocksBindToTheMostCoveredFreeTerminalAndLeaveWhenApart)
{
    SetControllerIo(2, 1);
    View().BuildIoTerminals();
    CGfxPlotES* one = View().FindTerminalByKey(0, 0, 0);
    CGfxPlotES* two = View().FindTerminalByKey(1, 0, 0);
    CGfxPlotES* out = nullptr;
    // The output is found by its direction, as the key used above does not tell an input from an
    // output. With one output on the sheet a single terminal matches.
    for (POSITION at = View().GetTerminals().GetHeadPosition(); at != nullptr;)
    {
        auto* terminal = dynamic_cast<CGfxPlotES*>(View().GetTerminals().GetNext(at));
        if (!terminal->IsInput())
        {
            out = terminal;
        }
    }
    ASSERT_TRUE(one && two && out);
    EXPECT_EQ(out->GetRect().left, 799);
    CGfxFonction* block = PlaceBlock(*harness->document, View(), kBitInput, POINT{200, 300});
    ASSERT_NE(block, nullptr);
    // Over both input terminals, more over the second.
    const s32 between = (one->GetRect().bottom + two->GetRect().top) / 2;
    // The middle of the gap is (96 + 132) / 2 = 114, so the top of the block is put at 118, nearer
    // to the second terminal.
    ASSERT_EQ(Drop(*block, POINT{one->GetRect().left, between + 4}), 1);
    EXPECT_EQ(GfxGetBlockGraphic(two), block);
    EXPECT_EQ(GfxGetBlockGraphic(one), nullptr);

    // Overlapping by less than the 2-unit margins: unbound.
    const RECT t = two->GetRect();
    // The result is 0 when no terminal takes the block, and the binding made by the previous drop
    // must be gone as well.
    EXPECT_EQ(Drop(*block, POINT{t.right - 3, t.bottom + 40}), 0);
    EXPECT_EQ(GfxGetBlockGraphic(two), nullptr);

    // A terminal whose connection the block's model does not name: refused and put aside.
    sink.Clear();
    CGfxPlotES* wrong = one;
    // Same place and index, but a type that the block does not name, so that the type alone can
    // cause the refusal.
    wrong->SetConnection(0, 0, 0, Entry("I1", "NOTHING"), true);
    const RECT w = wrong->GetRect();
    // The drop still counts as handled although nothing gets bound; the message and the empty
    // terminal show the refusal.
    ASSERT_EQ(Drop(*block, POINT{w.left, w.top}), 1);
    EXPECT_EQ(Messages(), (std::vector<std::string>{Text(37125)}));
    EXPECT_EQ(GfxGetBlockGraphic(wrong), nullptr);
    EXPECT_EQ(block->GetRect().left, w.left + GfxWidth(block->GetRect()) + 10);
}

TEST_F(TerminalTest, ScreenshotsOfTheFrameWithTerminalsAndBoundBlocks)
{
    // The fixture's canvas goes first, because here the view is shown in the program pane of a
    // real frame.
    canvas.reset();
    SetControllerIo(4, 2);
    AddExtension(2, 2, 1);
    QMdiArea area;
    area.resize(940, 700);
    auto* frame = new CIhmEditFrame(*harness->document, View());
    // The area takes the frame into a subwindow of its own and deletes it when it goes out of
    // scope, so the test frees nothing.
    area.addSubWindow(frame);
    frame->resize(920, 680);
    area.show();
    frame->show();
    pane = &frame->GetProgramPane();
    View().BuildIoTerminals();
    CGfxFonction* input = PlaceBlock(*harness->document, View(), kBitInput, POINT{300, 300});
    CGfxFonction* output = PlaceBlock(*harness->document, View(), kBitOutput, POINT{400, 300});
    ASSERT_TRUE(input && output);
    CGfxPlotES* first = View().FindTerminalByKey(0, 0, 0);
    ASSERT_EQ(Drop(*input, POINT{first->GetRect().left + 10, first->GetRect().top}), 1);
    CGfxPlotES* out = nullptr;
    for (POSITION at = View().GetTerminals().GetHeadPosition(); at != nullptr;)
    {
        auto* terminal = dynamic_cast<CGfxPlotES*>(View().GetTerminals().GetNext(at));
        // Keeps the first output terminal met and ignores the second one.
        out = !terminal->IsInput() && out == nullptr ? terminal : out;
    }
    ASSERT_EQ(Drop(*output, POINT{out->GetRect().left - 10, out->GetRect().top}), 1);
    View().ClearSelection();
    Wire(*Pin(*input, CGfxConnexion::kOutput), *Pin(*output, CGfxConnexion::kInput));
    Screenshot(area, "fbd_frame_terminals_1_1");
    View().SetZoom(1, 2);
    // The repaint is asked of the viewport, since that is the widget a Qt scroll area draws in.
    frame->GetProgramPane().viewport()->update();
    Screenshot(area, "fbd_frame_terminals_1_2");
}

TEST_F(TerminalTest, TerminalsAndTheirBlocksComeBackFromTheFileAndSaveTheSame)
{
    // From the first identifier of the tests: the set-up's blocks are in the files too.
    const u32 firstId = kFirstTestId;
    SetControllerIo(2, 1);
    View().BuildIoTerminals();
    CGfxPlotES* terminal = View().FindTerminalByKey(1, 0, 0);
    CGfxFonction* block = PlaceBlock(*harness->document, View(), kBitInput, POINT{200, 300});
    ASSERT_TRUE(terminal && block);
    ASSERT_EQ(Drop(*block, POINT{terminal->GetRect().left - 20, terminal->GetRect().top}), 1);
    // Both places are noted after the binding and before the save, as the values that the reopened
    // project must give back.
    const RECT terminalAt = terminal->GetRect();
    const RECT blockAt = block->GetRect();
    ASSERT_TRUE(harness->document->OnSaveDocument(TempPath("terminals.pj9")));

    SViewHarness reopened;
    ASSERT_TRUE(reopened.document->OnOpenDocument(TempPath("terminals.pj9")));
    // A cast to a reference throws on a view of another type, so no null check is needed.
    auto& again = dynamic_cast<CIhmEditView&>(reopened.Fbd());
    EXPECT_EQ(again.GetTerminals().GetCount(), 3u) << "collected again after the load";
    CGfxPlotES* read = again.FindTerminalByKey(1, 0, 0);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetRect(), terminalAt);
    // Reached through the reopened terminal and not by searching the sheet, which shows that the
    // file keeps the tie itself and not just the two objects.
    CGfxObjet* bound = GfxGetBlockGraphic(read);
    ASSERT_NE(bound, nullptr) << "the block is still bound to its terminal";
    EXPECT_EQ(bound->GetRect(), blockAt);
    EXPECT_EQ(again.GetGraphics().GetHead()->GetType(), read->GetType())
        << "terminals are drawn first";

    ASSERT_TRUE(reopened.document->OnSaveDocument(TempPath("terminals_again.pj9")));
    // Read after the second save, so that the range covers the identifiers of both documents,
    // which draw on the same counter.
    const u32 lastId = g_NextObjectId;
    EXPECT_EQ(WithStableIds(FileBytes(TempPath("terminals_again.pj9")), firstId, lastId),
              WithStableIds(FileBytes(TempPath("terminals.pj9")), firstId, lastId));
}
