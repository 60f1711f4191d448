// Guards the labels that hang on a block and the old-format conversions of its pins: a hidden
// comment keeps its box and the hidden icon without its text, the number label centred on the
// frame's top, and the fix-ups of old files that renumber, retype and remove real pin graphics.
#include "GfxFakes.h"
#include "GfxTestCanvas.h"
#include "templates/FctTypeFixture.h"

#include "base/BaseSubscriptions.h"
#include "fct/core/CFctBase.h"
#include "fct/old/FctOldFixups.h"
#include "gfx/CGfxComment.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxDC.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxGestVue.h"
#include "gfx/CGfxNumBlock.h"
#include "gfx/CGfxPinGraphics.h"
#include "gfx/GfxBlockGraphics.h"
#include "gfx/GfxGeometry.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

class GfxLabelsTest : public FctTypeTest
{
protected:
    // The type and pin graphics are registered before a test creates a block's graphics. All three
    // registrations point to members of this fixture, which is why TearDown has to clear them.
    void SetUp() override
    {
        FctTypeTest::SetUp();
        GfxTestEnsureApplication();
        FctSetTypeGraphics(&m_typeGraphics);
        FctSetPinGraphics(&m_pinGraphics);
        GfxSetActiveDocument(&m_document);
        m_container.SetView(&m_view);
    }
    void TearDown() override
    {
        // Emptied first, while the document and both graphics registrations are still in place.
        m_container.RemoveAll();
        GfxSetActiveDocument(nullptr);
        FctSetPinGraphics(nullptr);
        FctSetTypeGraphics(nullptr);
        FctTypeTest::TearDown();
    }
    // Null if the object found is not a T, so callers check the result before using it.
    template <typename T> T* First(CBaseObjet& publisher, TYPE_OBJET type)
    {
        CBaseGestObjet found(false);
        BaseCollectSubscribers(&publisher, &found, 1, type);
        return dynamic_cast<T*>(found.GetHead());
    }
    // Gives a (kind, index) pair for each pin graphic of the frame. In the tests here, kind 0 is
    // an output, 1 an input and 2 a setpoint output.
    std::vector<std::pair<u32, u32>> Pins(CGfxFonction& frame)
    {
        CBaseGestObjet pins(false);
        BaseCollectSubscribers(&frame, &pins, 1, GfxClass::kConnexion);
        std::vector<std::pair<u32, u32>> found;
        // GetNext also advances the position, hence the loop without a step.
        for (POSITION position = pins.GetHeadPosition(); position != nullptr;)
        {
            auto* pin = dynamic_cast<CGfxConnexion*>(pins.GetNext(position));
            found.emplace_back(pin->GetKind(), pin->GetIndex());
        }
        // Sorted so that the result does not depend on the order in which the pins subscribed.
        std::sort(found.begin(), found.end());
        return found;
    }

    CGfxTypeGraphics m_typeGraphics;
    CGfxPinGraphics m_pinGraphics;
    CFakeGfxDocument m_document;
    CFakeGfxView m_view;
    CGfxGestVue m_container;
    // Declared last and so destroyed first: the frames go while the container, the view and the
    // graphics objects still exist.
    std::vector<std::unique_ptr<CGfxFonction>> m_frames;
};

TEST_F(GfxLabelsTest, HiddenCommentKeepsItsBoxAndTheHiddenIconWithoutText)
{
    auto block = Make(35);
    block->SetComment("Start button");
    block->SetCommentVisible(true);
    CGfxFonction* frame = GfxCreateGraphics(*block);
    m_frames.emplace_back(frame);
    frame->MoveTo(POINT{40, 40});
    CGfxComment* comment = First<CGfxComment>(*frame, GfxClass::kComment);
    ASSERT_NE(comment, nullptr);
    m_container.Add(comment);
    comment->SetVisible(true);
    EXPECT_EQ(comment->GetIconImage(), CGfxComment::kIconShown);
    comment->AutoSize(nullptr, true);
    EXPECT_EQ(comment->GetRect().top, frame->GetRect().bottom) << "under the frame";
    // Measured while the text is shown and used again after hiding, so both counts look at the
    // same area.
    const RECT text = comment->GetTextRect();
    {
        // The inner scope ends this canvas before the second drawing, which starts on a white one
        // of its own.
        CGfxTestCanvas canvas(300, 200);
        CGfxDC dc(canvas.Painter());
        comment->Draw(dc);
        EXPECT_GT(canvas.CountNonWhite(text.left, text.top, text.right, text.bottom), 0);
    }
    // Hiding acts on the block's comment flag and on the icon; the label's own IsVisible stays
    // true, so its box and icon are still drawn.
    comment->SetVisible(false);
    EXPECT_TRUE(comment->IsVisible()) << "the box stays";
    EXPECT_FALSE(block->IsCommentVisible()) << "the block's comment is hidden";
    EXPECT_EQ(comment->GetIconImage(), CGfxComment::kIconHidden);
    CGfxTestCanvas canvas(300, 200);
    CGfxDC dc(canvas.Painter());
    comment->Draw(dc);
    EXPECT_EQ(canvas.CountNonWhite(text.left, text.top, text.right, text.bottom), 0) << "no text";
    // Taken out here because the block is a local of the test and is destroyed before TearDown
    // empties the container.
    m_container.Remove(comment);
}

TEST_F(GfxLabelsTest, NumberLabelSitsCentredOnASixtyWideFrame)
{
    CGfxFonction frame;
    frame.SetSize(POINT{60, 36});
    frame.MoveTo(POINT{100, 200});
    CGfxNumBlock label;
    label.CreateFont("Liberation Sans", 85);
    label.SetTextFrom("B07");
    // The label takes its place from the frame it subscribes to, so this comes before AutoSize.
    // Being declared after the frame, the label is also destroyed before it.
    frame.AddSubscriber(&label);
    label.AutoSize(nullptr, true);
    const RECT box = label.GetRect();
    EXPECT_EQ(box.bottom, 200) << "on the frame's top";
    // The text's width depends on the font, so the expected left is worked out from the measured
    // box.
    EXPECT_EQ(box.left - 100, (60 - GfxWidth(box)) / 2);
    label.SetSize(POINT{20, 12});
    // The label does not stay at {0, 0}: it ends centred on the frame again, at 100 + (60 - 20) /
    // 2 = 120, with its bottom on the frame's top.
    label.MoveTo(POINT{0, 0});
    EXPECT_EQ(label.GetRect().left, 120) << "20 wide: 20 from the frame's left";
    EXPECT_EQ(label.GetRect().top, 200 - 12);
}

TEST_F(GfxLabelsTest, OldFormatFixUpsMoveRealPinGraphics)
{
    auto block = Make(2);
    // The first fix-up removes input 0 and renumbers input 1, so the block needs both.
    ASSERT_GE(block->GetInputCount(), 2);
    CGfxFonction* frame = GfxCreateGraphics(*block);
    m_frames.emplace_back(frame);
    const auto before = Pins(*frame);
    FctFixOldWordToBitPins(*block);
    // Pins returns a snapshot, so it is taken again after each fix-up.
    auto after = Pins(*frame);
    EXPECT_EQ(after.size(), before.size() - 1) << "input 0 went";
    // Exactly one: if the old input 0 had stayed beside the renumbered one, the count would be 2.
    EXPECT_EQ(std::count(after.begin(), after.end(), std::pair<u32, u32>{1, 0}), 1)
        << "input 1 became input 0";
    EXPECT_EQ(std::count(after.begin(), after.end(), std::pair<u32, u32>{0, 0}), 1);
    // Works on the pins the first fix-up left: the output {0, 0} checked just above is the one
    // that becomes {2, 0}.
    FctFixOldInConstPins(*block);
    after = Pins(*frame);
    EXPECT_EQ(std::count(after.begin(), after.end(), std::pair<u32, u32>{2, 0}), 1)
        << "output 0 turned into a setpoint output";
}

} // namespace
