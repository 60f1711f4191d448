// Macros made of selected blocks of the FBD sheet: the links across the border become the
// macro's pins and are drawn again with their display and label; the limits (inputs, blocks,
// step-token links) refuse with their messages before anything changes; a refused
// configuration undoes the creation, which Redo makes again.
#include "FbdFixture.h"

#include "app/IhmMessages.h"
#include "base/CBaseObjectIdMap.h"
#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/diagram/CFctGraphe.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxLien.h"
#include "gfx/GfxClassCodes.h"

#include <memory>

namespace
{

// Block types as PlaceBlock takes them. Inputs and outputs stand outside the macro in these tests,
// while gates or a step are what gets selected.
constexpr u16 kBitInput = 35;
constexpr u16 kAnd = 2;
constexpr u16 kBitOutput = 38;
constexpr u16 kStep = 44;

// Each test places blocks, joins their pins, then runs the command on some of the frames. What
// became of the project is read from the undo depth, the messages, the links and the macro found
// on the sheet.
class MacroCreateTest : public FbdTest
{
protected:
    void SetUp() override
    {
        FbdTest::SetUp();
        // The sheet is enlarged before any block is placed, because the test of the input limit
        // puts blocks far down: the last of its 21 stands at 48 + 72 × 20 = 1488, within the new
        // bottom of 2000.
        ASSERT_TRUE(View().SetSheetSize(RECT{80, 20, 2000, 2000}));
    }

    /// A link from an output pin to an input pin, made as the view makes it.
    CGfxLien* Join(CGfxConnexion* from, CGfxConnexion* to)
    {
        // A function that returns a value cannot use the ASSERT_ macros, so a null pin is reported
        // here without stopping the test. Callers must pass pins that exist.
        EXPECT_TRUE(from && to);
        // CreateLink receives only the target, so the other end has to be set as the start pin
        // first. It is cleared afterwards so that no later gesture starts from it.
        View().SetStartPin(from);
        EXPECT_EQ(View().CreateLink(*to), 1);
        View().SetStartPin(nullptr);
        // This is the new link only when the target had none before, so the target must be a free
        // input.
        return to->GetFirstLink();
    }

    /// The selection of those frames, with their pins, notes and links, as command 42000
    /// collects it.
    CFctMacro* MakeMacro(std::initializer_list<CGfxFonction*> frames)
    {
        // Whatever earlier steps left selected must not slip into the macro.
        View().ClearSelection();
        for (CGfxFonction* frame : frames)
        {
            View().SelectObject(*frame);
        }
        // True means that the command was handled, not that a macro was made: the refused
        // selections below pass this check as well. The result is told by the search that follows.
        EXPECT_TRUE(View().OnCommand(CIhmEditView::kCmdCreateMacro));
        return Macro();
    }

    /// The macro block on the sheet; null when none.
    CFctMacro* Macro() const
    {
        // GetNext returns the element at the position and moves the position on, so the loop
        // header has no step of its own.
        for (POSITION at = View().GetGraphics().GetHeadPosition(); at != nullptr;)
        {
            auto* frame = dynamic_cast<CGfxFonction*>(View().GetGraphics().GetNext(at));
            if (frame != nullptr && frame->GetBlock() != nullptr &&
                frame->GetBlock()->GetKind() == kKindMacro)
            {
                // The kind is compared before the cast because reinterpret_cast checks nothing by
                // itself.
                return reinterpret_cast<CFctMacro*>(frame->GetBlock());
            }
        }
        return nullptr;
    }
};

} // namespace

TEST_F(MacroCreateTest, ThreeLinksFromOneInnerOutputMakeOneMacroOutputKeepingLabelAndMode)
{
    CGfxFonction* in = PlaceBlock(*harness->document, View(), kBitInput, POINT{120, 96});
    CGfxFonction* gate = PlaceBlock(*harness->document, View(), kAnd, POINT{336, 96});
    CGfxFonction* outs[] = {PlaceBlock(*harness->document, View(), kBitOutput, POINT{600, 96}),
                            PlaceBlock(*harness->document, View(), kBitOutput, POINT{600, 240}),
                            PlaceBlock(*harness->document, View(), kBitOutput, POINT{600, 384})};
    ASSERT_TRUE(in && gate && outs[0] && outs[1] && outs[2]);
    Join(Pin(*in, CGfxConnexion::kOutput), Pin(*gate, CGfxConnexion::kInput, 0));
    for (CGfxFonction* out : outs)
    {
        Join(Pin(*gate, CGfxConnexion::kOutput), Pin(*out, CGfxConnexion::kInput));
    }
    // Only the first of the three links is made textual and labelled by hand, yet all three are
    // expected to be textual and to read PUMP after the command.
    CGfxLien* first = Pin(*outs[0], CGfxConnexion::kInput)->GetFirstLink();
    first->SetWired(false);
    first->SetLabel("PUMP");
    // Read after the set-up, so that the difference below counts the steps of the command alone.
    const int depth = UndoDepth();

    // With only the gate selected, four links cross the border: one coming in and three going out.
    CFctMacro* macro = MakeMacro({gate});
    ASSERT_NE(macro, nullptr);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(UndoDepth(), depth + 1);
    EXPECT_EQ(harness->document->GetUndoLabel(), IhmLoadString(41647));
    CGfxConnexion* source = nullptr;
    for (CGfxFonction* out : outs)
    {
        CGfxLien* link = Pin(*out, CGfxConnexion::kInput)->GetFirstLink();
        ASSERT_NE(link, nullptr);
        EXPECT_FALSE(link->IsWired());
        EXPECT_EQ(link->GetLabel(), "PUMP");
        ASSERT_NE(link->GetSource()->GetBlock(), nullptr);
        EXPECT_EQ(link->GetSource()->GetBlock()->GetKind(), kKindMacro);
        // The first pass stores the pin and compares it with itself; the second and third passes
        // are the ones that prove the pin is shared.
        source = source == nullptr ? link->GetSource() : source;
        EXPECT_EQ(link->GetSource(), source) << "one macro output";
    }
    CGfxLien* incoming = Pin(*in, CGfxConnexion::kOutput)->GetFirstLink();
    ASSERT_NE(incoming, nullptr);
    EXPECT_EQ(incoming->GetDestination()->GetBlock()->GetKind(), kKindMacro);
    EXPECT_TRUE(incoming->IsWired());
    // One link in and three out: the links that crossed are replaced one for one, and none is left
    // over from before.
    EXPECT_EQ(Links().size(), 4u);
}

TEST_F(MacroCreateTest, TwentyInputsPassAndTwentyOneAreRefusedWithNothingChanged)
{
    std::vector<CGfxFonction*> gates;
    // Six gates with four inputs used on each offer 24 pins, enough for 21 links. Link i goes to
    // gate i / 4, pin i % 4, so the last one, i = 20, lands on pin 0 of gate 5.
    for (int g = 0; g < 6; ++g)
    {
        gates.push_back(PlaceBlock(*harness->document, View(), kAnd, POINT{600, 60 + 96 * g}));
        ASSERT_NE(gates.back(), nullptr);
    }
    std::vector<CGfxLien*> links;
    for (int i = 0; i < 21; ++i)
    {
        CGfxFonction* in =
            PlaceBlock(*harness->document, View(), kBitInput, POINT{120, 48 + 72 * i});
        ASSERT_NE(in, nullptr);
        links.push_back(Join(Pin(*in, CGfxConnexion::kOutput),
                             Pin(*gates[static_cast<size_t>(i / 4)], CGfxConnexion::kInput,
                                 static_cast<u32>(i % 4))));
        ASSERT_NE(links.back(), nullptr);
    }
    const int depth = UndoDepth();
    const u32 blocks = harness->document->GetGraphe()->GetBlockCount();
    sink.Clear();
    // The 21 links come from 21 different outputs, so none of them can share a macro input with
    // another.
    EXPECT_EQ(MakeMacro({gates[0], gates[1], gates[2], gates[3], gates[4], gates[5]}), nullptr);
    EXPECT_EQ(Messages(), (std::vector<std::string>{Text(37679)}));
    EXPECT_EQ(UndoDepth(), depth);
    EXPECT_EQ(harness->document->GetGraphe()->GetBlockCount(), blocks);
    EXPECT_EQ(Links().size(), 21u);
    // The pointers taken before the command are used again, which holds only if the refusal has
    // neither deleted nor redrawn a link.
    for (CGfxLien* link : links)
    {
        EXPECT_TRUE(link->HasBothPins());
    }

    // One link less: accepted.
    View().GetGraphics().Remove(links.back());
    // Freed only after the sheet's list has let go of it. Twenty links remain, which is the limit
    // itself.
    delete links.back();
    sink.Clear();
    EXPECT_NE(MakeMacro({gates[0], gates[1], gates[2], gates[3], gates[4], gates[5]}), nullptr);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(MacroCreateTest, AStepTokenLinkAcrossTheBorderIsRefused)
{
    CGfxFonction* first = PlaceBlock(*harness->document, View(), kStep, POINT{200, 96});
    CGfxFonction* second = PlaceBlock(*harness->document, View(), kStep, POINT{200, 300});
    ASSERT_TRUE(first && second);
    CGfxConnexion* out = nullptr;
    CGfxConnexion* in = nullptr;
    // Looks among the first four pins of each step for an output and an input of signal kind 3,
    // keeping the first match on either side and stopping once both are found.
    for (u32 i = 0; i < 4 && (out == nullptr || in == nullptr); ++i)
    {
        CGfxConnexion* o = Pin(*first, CGfxConnexion::kOutput, i);
        CGfxConnexion* n = Pin(*second, CGfxConnexion::kInput, i);
        out = out == nullptr && o != nullptr && o->GetSignalKind() == 3 ? o : out;
        in = in == nullptr && n != nullptr && n->GetSignalKind() == 3 ? n : in;
    }
    ASSERT_TRUE(out && in) << "steps pass a token";
    ASSERT_NE(Join(out, in), nullptr);
    const int depth = UndoDepth();
    sink.Clear();
    // Selecting one step of the two leaves the link half inside and half outside.
    EXPECT_EQ(MakeMacro({first}), nullptr);
    EXPECT_EQ(Messages(), (std::vector<std::string>{Text(37668)}));
    EXPECT_EQ(UndoDepth(), depth);
    EXPECT_NE(in->GetFirstLink(), nullptr);
}

TEST_F(MacroCreateTest, MoreThan255BlocksAreRefusedNaming255)
{
    // Frames of no block: the count is checked before anything else is looked at.
    std::vector<std::unique_ptr<CGfxFonction>> frames;
    // The vector owns the frames and this list only refers to them, so it is emptied at the end
    // without deleting anything.
    CBaseGestObjet objects(false);
    for (int i = 0; i < 256; ++i)
    {
        frames.push_back(std::make_unique<CGfxFonction>());
        objects.Add(frames.back().get());
    }
    const int depth = UndoDepth();
    sink.Clear();
    // The list is passed straight in, so the frames need not stand on the sheet or be selected.
    // With 256 frames it is one over the limit, and the message names the limit, not the count.
    EXPECT_EQ(View().CreateMacroFromSelection(objects, true, 0), nullptr);
    EXPECT_EQ(Messages(), (std::vector<std::string>{IhmFormat(37685, {255})}));
    EXPECT_EQ(UndoDepth(), depth);
    objects.RemoveAll();
}

TEST_F(MacroCreateTest, ARefusedConfigurationLeavesTheProjectAsItWasAndRedoMakesTheMacro)
{
    CGfxFonction* in = PlaceBlock(*harness->document, View(), kBitInput, POINT{120, 96});
    CGfxFonction* gate = PlaceBlock(*harness->document, View(), kAnd, POINT{336, 96});
    CGfxFonction* out = PlaceBlock(*harness->document, View(), kBitOutput, POINT{600, 96});
    ASSERT_TRUE(in && gate && out);
    Join(Pin(*in, CGfxConnexion::kOutput), Pin(*gate, CGfxConnexion::kInput, 0));
    Join(Pin(*gate, CGfxConnexion::kOutput), Pin(*out, CGfxConnexion::kInput));
    // The project as the command finds it, the gate selected.
    View().SelectObject(*gate);
    const std::string before = TempPath("before.pj9");
    ASSERT_TRUE(harness->document->OnSaveDocument(before));
    int asked = 0;
    // Returning false stands for a configuration that the user refuses. The counter shows that the
    // question is put once.
    View().SetMacroConfigurer(
        [&](CFctMacroDef&)
        {
            ++asked;
            return false;
        });
    // Run directly and not through MakeMacro, which would change the selection after the first
    // file was written.
    ASSERT_TRUE(View().OnCommand(CIhmEditView::kCmdCreateMacro));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Macro(), nullptr);
    const std::string after = TempPath("after.pj9");
    ASSERT_TRUE(harness->document->OnSaveDocument(after));
    // Read after the second save, so that the range also covers identifiers used up by the macro
    // that was undone. Both files are then compared over the same range.
    const u32 last = g_NextObjectId + 1;
    EXPECT_EQ(WithStableIds(FileBytes(after), kFirstTestId, last),
              WithStableIds(FileBytes(before), kFirstTestId, last));
    // The refusal goes through undo, so the creation must still be there to be made again.
    ASSERT_TRUE(harness->document->CanRedo());
    ASSERT_TRUE(harness->document->Redo());
    EXPECT_NE(Macro(), nullptr);
}
