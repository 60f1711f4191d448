// Guards the renumbering of the link labels (command 32907): labels given in the order the links
// were drawn are numbered again in the order of the sheet, each linked input shows its source's
// new label, the graph's next label follows the last one given, and undo brings the old ones
// back. A label left on an input, or a counter that goes on from the old numbers, shows here.
#include "FbdFixture.h"

#include "app/IhmMessages.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "ihm/doc/CIhmProjetDoc.h"

namespace
{

constexpr u16 kBitInput = 35;
constexpr u16 kAnd = 2;
constexpr u16 kBitOutput = 38;

class LinkLabelsTest : public FbdTest
{
protected:
    /// An input, a gate and an output chained, the gate's link to the output drawn first.
    void DrawChainFromItsEnd()
    {
        CIhmProjetDoc& document = *harness->document;
        input = PlaceBlock(document, View(), kBitInput, POINT{120, 96});
        gate = PlaceBlock(document, View(), kAnd, POINT{336, 96});
        output = PlaceBlock(document, View(), kBitOutput, POINT{552, 240});
        ASSERT_TRUE(input && gate && output);
        Wire(*Pin(*gate, CGfxConnexion::kOutput), *Pin(*output, CGfxConnexion::kInput));
        Wire(*Pin(*input, CGfxConnexion::kOutput), *Pin(*gate, CGfxConnexion::kInput, 0));
    }

    CGfxFonction* input = nullptr;
    CGfxFonction* gate = nullptr;
    CGfxFonction* output = nullptr;
};

TEST_F(LinkLabelsTest, RenumberingFollowsTheSheetAndIsOneUndoStep)
{
    CIhmProjetDoc& document = *harness->document;
    CIhmEditView& view = View();
    ASSERT_NO_FATAL_FAILURE(DrawChainFromItsEnd());
    CGfxConnexion& inputOut = *Pin(*input, CGfxConnexion::kOutput);
    CGfxConnexion& gateIn = *Pin(*gate, CGfxConnexion::kInput, 0);
    CGfxConnexion& gateOut = *Pin(*gate, CGfxConnexion::kOutput);
    CGfxConnexion& outputIn = *Pin(*output, CGfxConnexion::kInput);
    // Drawn from the end of the chain: the gate's output got the first label.
    ASSERT_EQ(gateOut.GetPinName(), "L01");
    ASSERT_EQ(inputOut.GetPinName(), "L02");
    const int depth = UndoDepth();

    document.OnRenumberLinks();
    EXPECT_EQ(inputOut.GetPinName(), "L01");
    EXPECT_EQ(gateIn.GetPinName(), "L01");
    EXPECT_EQ(gateOut.GetPinName(), "L02");
    EXPECT_EQ(outputIn.GetPinName(), "L02");
    EXPECT_EQ(document.GetGraphe()->GetNextLinkLabel(), 3);
    EXPECT_EQ(UndoDepth(), depth + 1);
    EXPECT_EQ(document.GetUndoLabel(), IhmLoadString(39024));

    // A link drawn now takes the next number.
    CGfxFonction* second = PlaceBlock(document, view, kBitInput, POINT{120, 360});
    ASSERT_NE(second, nullptr);
    Wire(*Pin(*second, CGfxConnexion::kOutput), *Pin(*gate, CGfxConnexion::kInput, 1));
    EXPECT_EQ(Pin(*second, CGfxConnexion::kOutput)->GetPinName(), "L03");
}

TEST_F(LinkLabelsTest, UndoBringsTheOldLabelsBack)
{
    CIhmProjetDoc& document = *harness->document;
    CIhmEditView& view = View();
    ASSERT_NO_FATAL_FAILURE(DrawChainFromItsEnd());
    document.OnRenumberLinks();
    ASSERT_TRUE(document.Undo());
    // The undo rebuilt the sheet: its pins are found again.
    CGfxFonction* gateAgain = nullptr;
    for (POSITION at = view.GetGraphics().GetHeadPosition(); at != nullptr;)
    {
        auto* frame = dynamic_cast<CGfxFonction*>(view.GetGraphics().GetNext(at));
        if (frame != nullptr && frame->GetBlock() != nullptr &&
            frame->GetBlock()->GetType() == kAnd)
            gateAgain = frame;
    }
    ASSERT_NE(gateAgain, nullptr);
    EXPECT_EQ(Pin(*gateAgain, CGfxConnexion::kOutput)->GetPinName(), "L01");
    EXPECT_EQ(Pin(*gateAgain, CGfxConnexion::kInput, 0)->GetPinName(), "L02");
    EXPECT_EQ(document.GetGraphe()->GetNextLinkLabel(), 3);
}

} // namespace
