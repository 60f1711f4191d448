// Guards what a payload of the selection takes: a frame bound to a terminal is seen, and while
// the macros are locked a selected macro is replaced by a frame around the "*NOK*" stand-in of
// the block's size (the set owns those texts; the member left is not deleted); a user's own
// text "*NOK*" is never taken for a stand-in.
#include "FctTestBlock.h"
#include "GfxFakes.h"

#include "base/BaseSubscriptions.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxGestSelection.h"
#include "gfx/CGfxPlotES.h"
#include "gfx/CGfxSelection.h"
#include "gfx/CGfxTexte.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

struct SFramedBlock
{
    SFramedBlock(u16 type, const SModeleLogique* model) : block(type, model)
    {
        block.AllocBlocDiagramme();
        BaseSubscribe(&block, &frame);
        frame.MoveTo(POINT{100, 50});
        selection.reset(GfxNewSelection(nullptr, 0));
        selection->Attach(frame);
    }
    CTestBlock block;
    CGfxFonction frame;
    std::unique_ptr<CGfxSelection> selection;
};

TEST(GfxPayloadTest, LockedMacroBecomesARejectedText)
{
    const auto model = MakeModel(0xFB01, "MACRO", {{"I1L_E1"}}, {{"O1R_S1"}}, {}, {});
    SFramedBlock macro(0xFB01, model.get());
    CGfxGestSelection set;
    set.Add(macro.selection.get());
    CFakeGfxView view;
    view.m_numerator = 3;
    view.m_denominator = 2;
    set.MarkRejectedBlocks(&view);
    ASSERT_EQ(set.GetCount(), 1u);
    auto* replacement = dynamic_cast<CGfxSelection*>(set.GetHead());
    ASSERT_NE(replacement, nullptr);
    EXPECT_NE(replacement, macro.selection.get()) << "the member left the set";
    EXPECT_EQ(replacement->GetZoomNum(), 3);
    auto* text = dynamic_cast<CGfxTexte*>(GfxGetFirstSubscriber(replacement));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), kGfxRejectedStandIn);
    EXPECT_TRUE(GfxIsRejectedStandIn(*text));
    int width = 0;
    int height = 0;
    macro.block.GetSize(width, height);
    EXPECT_EQ(text->GetLogicalRect().right - text->GetLogicalRect().left, width);
    set.DeleteAll();
}

TEST(GfxPayloadTest, OtherBlocksStayAndATerminalBindingIsSeen)
{
    const auto model = MakeModel(2, "AND", {{"I1L_E1"}}, {{"O1R_S1"}}, {}, {});
    SFramedBlock gate(2, model.get());
    CGfxGestSelection set;
    set.Add(gate.selection.get());
    set.MarkRejectedBlocks(nullptr);
    EXPECT_EQ(set.GetHead(), gate.selection.get());
    EXPECT_FALSE(set.HasTerminalBoundBlock());
    std::unique_ptr<CGfxPlotES> terminal(GfxNewPlotES(POINT{0, 0}, CGfxPlotES::kSize));
    BaseSubscribe(terminal.get(), &gate.frame);
    EXPECT_TRUE(set.HasTerminalBoundBlock());
    BaseUnsubscribe(terminal.get(), &gate.frame);
    set.RemoveAll();
}

} // namespace
