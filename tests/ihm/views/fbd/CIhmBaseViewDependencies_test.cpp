// Guards the dependency display (42003): turned on with a block selected it lights that block
// and every block upstream of it through its inputs, not a block it feeds nor one apart; a
// press on another block lights that one's chain instead, a press on a link its source's; off,
// nothing is lit. The screenshot shows a lit chain beside an unlit block.
#include "FbdFixture.h"

#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxLien.h"

#include <QtTest/QTest>

#include <algorithm>
#include <set>

namespace
{

constexpr u16 kBitInput = 35;
constexpr u16 kAnd = 2;
constexpr u16 kBitOutput = 38;

class CIhmBaseViewDependenciesTest : public FbdTest
{
protected:
    /// input -> gate -> output, and a second input beside them wired to nothing.
    void PlaceChain()
    {
        input = PlaceBlock(*harness->document, View(), kBitInput, POINT{120, 96});
        gate = PlaceBlock(*harness->document, View(), kAnd, POINT{336, 96});
        output = PlaceBlock(*harness->document, View(), kBitOutput, POINT{552, 96});
        apart = PlaceBlock(*harness->document, View(), kBitInput, POINT{120, 300});
        ASSERT_TRUE(input && gate && output && apart);
        Wire(*Pin(*input, CGfxConnexion::kOutput), *Pin(*gate, CGfxConnexion::kInput, 0));
        Wire(*Pin(*gate, CGfxConnexion::kOutput), *Pin(*output, CGfxConnexion::kInput));
        ASSERT_EQ(Links().size(), 2u);
    }
    std::set<const CGfxObjet*> Lit() const
    {
        const std::vector<CGfxObjet*> lit = View().GetHighlighted();
        for (const CGfxObjet* frame : lit)
            EXPECT_TRUE(View().IsHighlighted(*frame));
        return std::set<const CGfxObjet*>(lit.begin(), lit.end());
    }
    /// A press and release on the frame.
    void Choose(CGfxObjet& frame)
    {
        Press(Centre(frame));
        Release(Centre(frame));
    }

    CGfxFonction* input = nullptr;
    CGfxFonction* gate = nullptr;
    CGfxFonction* output = nullptr;
    CGfxFonction* apart = nullptr;
};

TEST_F(CIhmBaseViewDependenciesTest, TurnedOnItLightsTheSelectedBlockAndWhatFeedsIt)
{
    PlaceChain();
    ASSERT_FALSE(HasFatalFailure());
    Choose(*output);
    ASSERT_NE(View().FindFrameOf(*output), nullptr);
    EXPECT_FALSE(View().IsDependencyDisplayOn());

    View().OnDependencyMode();
    EXPECT_TRUE(View().IsDependencyDisplayOn());
    EXPECT_EQ(Lit(), (std::set<const CGfxObjet*>{input, gate, output}));
    Screenshot(*canvas, "fbd_dependency_display");

    // A press on the gate lights its own chain only.
    Choose(*gate);
    EXPECT_EQ(Lit(), (std::set<const CGfxObjet*>{input, gate}));
    // A press on the link into the output lights what feeds the link's source, the gate.
    CGfxLien* link = Links().back();
    ASSERT_EQ(link->GetDestination()->GetBlock(), output->GetBlock());
    // Just right of the gate's output pin, on the link's first segment.
    const POINT a = Pin(*gate, CGfxConnexion::kOutput)->GetAnchor();
    const POINT scroll = View().GetScrollPosition();
    const QPoint onLink(a.x + 6 - scroll.x, a.y - scroll.y);
    ASSERT_EQ(View().GetGraphics().HitTest(POINT{a.x + 6, a.y}), link);
    Press(onLink);
    Release(onLink);
    EXPECT_EQ(Lit(), (std::set<const CGfxObjet*>{input, gate}));
    // A press on the block apart lights it alone.
    Choose(*apart);
    EXPECT_EQ(Lit(), (std::set<const CGfxObjet*>{apart}));

    View().OnDependencyMode();
    EXPECT_FALSE(View().IsDependencyDisplayOn());
    EXPECT_TRUE(Lit().empty());
    Choose(*gate);
    EXPECT_TRUE(Lit().empty()) << "a press lights nothing with the display off";
}

TEST_F(CIhmBaseViewDependenciesTest, TurnedOnWithNothingSelectedItLightsNothingUntilAPress)
{
    PlaceChain();
    ASSERT_FALSE(HasFatalFailure());
    View().ClearSelection();
    View().OnDependencyMode();
    EXPECT_TRUE(View().IsDependencyDisplayOn());
    EXPECT_TRUE(Lit().empty());
    Choose(*output);
    EXPECT_EQ(Lit(), (std::set<const CGfxObjet*>{input, gate, output}));
}

TEST_F(CIhmBaseViewDependenciesTest, ADeletedLitBlockIsNoLongerHandedOut)
{
    PlaceChain();
    ASSERT_FALSE(HasFatalFailure());
    Choose(*output);
    View().OnDependencyMode();
    ASSERT_EQ(Lit().size(), 3u);
    Choose(*input);
    QTest::keyClick(Pane().viewport(), Qt::Key_Delete);
    ASSERT_EQ(View().GetGraphics().Find(input), nullptr) << "the input was not deleted";
    input = nullptr;
    EXPECT_EQ(Lit(), (std::set<const CGfxObjet*>{})) << "the press lit only the input";
}

} // namespace
