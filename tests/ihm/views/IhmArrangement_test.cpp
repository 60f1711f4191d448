// Align and distribute: the placement arithmetic as plain functions, then the commands on the
// FBD sheet of a project without display, where an object that would overlap another or leave
// the sheet stays where it is with a warning. And which forcing commands a forcing state
// offers.
#include "ViewFixture.h"

#include "gfx/CGfxFonction.h"
#include "ihm/views/IhmArrangement.h"
#include "ihm/views/IhmForcing.h"

namespace
{

using ArrangementTest = ViewTest;

// The numbers handed to OnAlign, OnDistribute and IhmAlignOffset in place of a menu choice. They
// are written out here, so a renumbered command has to be changed here as well.
constexpr u32 kAlignLeft = 32799;
constexpr u32 kAlignRight = 32800;
constexpr u32 kAlignTop = 32801;
constexpr u32 kAlignBottom = 32802;
constexpr u32 kAlignMiddle = 32803;
constexpr u32 kAlignCentre = 32804;
constexpr u32 kDistributeAcross = 32805;

// The offset is the reference's edge minus the same edge of the moved rectangle, and the other
// axis stays 0. Left gives 100 - 300 = -200, right 140 - 320 = -180, top 50 - 200 = -150 and
// bottom 110 - 230 = -120. The reference itself gets no offset, so the argument order matters:
// swapping the two rectangles flips the signs.
TEST(IhmAlignOffsetTest, EachCommandMovesOntoTheReferenceOnOneAxis)
{
    const RECT reference{100, 50, 140, 110};
    const RECT rect{300, 200, 320, 230};
    EXPECT_EQ(IhmAlignOffset(kAlignLeft, reference, rect), (POINT{-200, 0}));
    EXPECT_EQ(IhmAlignOffset(kAlignRight, reference, rect), (POINT{-180, 0}));
    EXPECT_EQ(IhmAlignOffset(kAlignTop, reference, rect), (POINT{0, -150}));
    EXPECT_EQ(IhmAlignOffset(kAlignBottom, reference, rect), (POINT{0, -120}));
    // Middles: half heights rounded towards zero on each side.
    EXPECT_EQ(IhmAlignOffset(kAlignMiddle, reference, rect), (POINT{0, 80 - 15 - 200}));
    // The centre of the reference is 100 + 40 / 2 = 120 and half the moved width is 10, so the new
    // left is 110 and the offset -190.
    EXPECT_EQ(IhmAlignOffset(kAlignCentre, reference, rect), (POINT{120 - 10 - 300, 0}));
    // A command that is no alignment yields a zero offset, so a caller that applies it moves
    // nothing.
    EXPECT_EQ(IhmAlignOffset(1, reference, rect), (POINT{0, 0}));
}

// The input may come in any order, and the result holds one new left or top per rectangle in that
// same input order. The rectangles are ranked by position to find the ends and the middles; the
// ends keep their place and whole-number gaps are laid from the first end onwards.
TEST(IhmDistributeTest, TheEndsStayAndTheRemainderGoesToTheLastGap)
{
    // Ends at 0..10 and 100..110, middles 20 and 10 wide: 90 - 30 = 60 over 3 gaps of 20.
    const std::vector<RECT> even{{100, 0, 110, 5}, {40, 0, 60, 5}, {0, 0, 10, 5}, {70, 0, 80, 5}};
    // Ranked by left, the middles are the second and fourth entries: 10 + 20 = 30, then 30 + 20 +
    // 20 = 70. The right end comes first in the input, so its 100 comes first in the result.
    EXPECT_EQ(IhmDistribute(even, true), (std::vector<s32>{100, 30, 0, 70}));
    // 91 - 30 = 61: gaps 20, 20 and the remaining 21 before the last.
    const std::vector<RECT> odd{{0, 0, 10, 5}, {40, 0, 60, 5}, {70, 0, 80, 5}, {101, 0, 111, 5}};
    // The middles land where they did with 60 to share, since 61 / 3 is cut to 20. The last one
    // ends at 80 and the fixed end starts at 101, which leaves the 21.
    EXPECT_EQ(IhmDistribute(odd, true), (std::vector<s32>{0, 30, 70, 101}));
    // Vertically, by tops.
    const std::vector<RECT> column{{0, 0, 5, 10}, {0, 90, 5, 100}, {0, 12, 5, 22}};
    // The ends leave 90 - 10 = 80, less the middle's height of 10 makes 70 over two gaps of 35, so
    // the middle's top is 10 + 35 = 45.
    EXPECT_EQ(IhmDistribute(column, false), (std::vector<s32>{0, 90, 45}));
}

// A refusal comes back as an empty result rather than as unchanged positions, so a caller can tell
// it from a distribution that happens to move nothing.
TEST(IhmDistributeTest, FewerThanThreeOrNoRoomIsRefused)
{
    // With two rectangles both are ends, and there is no middle to place.
    EXPECT_FALSE(IhmDistribute({{0, 0, 10, 5}, {50, 0, 60, 5}}, true));
    // The middle is as wide as the room between the ends: no gap of 1.
    EXPECT_FALSE(IhmDistribute({{0, 0, 10, 5}, {10, 0, 50, 5}, {50, 0, 60, 5}}, true));
    // The ends overlap.
    EXPECT_FALSE(IhmDistribute({{0, 0, 30, 5}, {10, 0, 15, 5}, {20, 0, 40, 5}}, true));
}

// The commands exclude each other: pulse and hold need a state of 3 or 4, release needs 1 or 2.
// States outside 1 to 4, negative ones included, must not enable a command by falling into a
// default branch.
TEST(IhmForcingTest, NotForcedOffersPulseAndHoldForcedOnlyRelease)
{
    for (const s32 state : {3, 4})
    {
        EXPECT_TRUE(IhmIsForceCommandEnabled(state, kIhmCommandForcePulse));
        EXPECT_TRUE(IhmIsForceCommandEnabled(state, kIhmCommandForceHold));
        EXPECT_FALSE(IhmIsForceCommandEnabled(state, kIhmCommandForceRelease));
    }
    for (const s32 state : {1, 2})
    {
        EXPECT_FALSE(IhmIsForceCommandEnabled(state, kIhmCommandForcePulse));
        EXPECT_FALSE(IhmIsForceCommandEnabled(state, kIhmCommandForceHold));
        EXPECT_TRUE(IhmIsForceCommandEnabled(state, kIhmCommandForceRelease));
    }
    for (const s32 state : {0, 5, -1})
    {
        EXPECT_FALSE(IhmIsForceCommandEnabled(state, kIhmCommandForcePulse));
        EXPECT_FALSE(IhmIsForceCommandEnabled(state, kIhmCommandForceRelease));
    }
    // The action numbers 1 to 3 are distinct from the command numbers, and 0 stands for a command
    // that forces nothing, as an alignment command shows.
    EXPECT_EQ(IhmForceAction(kIhmCommandForcePulse), 1);
    EXPECT_EQ(IhmForceAction(kIhmCommandForceHold), 2);
    EXPECT_EQ(IhmForceAction(kIhmCommandForceRelease), 3);
    EXPECT_EQ(IhmForceAction(kAlignLeft), 0);
}

// The object selected first is the reference, so the order of the SelectObject calls decides who
// moves. The three blocks start at different tops, 96, 300 and 204, which makes both moves
// visible.
TEST_F(ArrangementTest, AlignTopMovesTheOthersOntoTheFirst)
{
    SViewHarness harness;
    ASSERT_TRUE(harness.NewProject());
    CIhmBaseView& fbd = harness.Fbd();
    // A sheet of known size, large enough for all three blocks both before and after the move, so
    // that no refusal interferes.
    ASSERT_TRUE(fbd.SetSheetSize(RECT{80, 20, 800, 500}));
    CGfxFonction* first = PlaceBlock(*harness.document, fbd, 35, POINT{120, 96});
    CGfxFonction* second = PlaceBlock(*harness.document, fbd, 35, POINT{300, 300});
    CGfxFonction* third = PlaceBlock(*harness.document, fbd, 35, POINT{500, 204});
    // PlaceBlock gives a pointer that may be null; the test has to stop here, before the
    // rectangles are read through it.
    ASSERT_TRUE(first && second && third);
    const s32 secondLeft = second->GetRect().left;
    fbd.SelectObject(*first);
    fbd.SelectObject(*second);
    fbd.SelectObject(*third);
    fbd.OnAlign(kAlignTop);
    EXPECT_EQ(second->GetRect().top, first->GetRect().top);
    EXPECT_EQ(third->GetRect().top, first->GetRect().top);
    EXPECT_EQ(second->GetRect().left, secondLeft) << "only the one axis";
    EXPECT_TRUE(Messages().empty());
    fbd.ClearSelection();
}

// Both moves are refused for overlap, yet a single message 37016 covers the whole command. This
// differs from leaving the sheet, where each object brings its own message.
TEST_F(ArrangementTest, ObjectsThatWouldOverlapStayAndTheWarningIsShownOnce)
{
    SViewHarness harness;
    ASSERT_TRUE(harness.NewProject());
    CIhmBaseView& fbd = harness.Fbd();
    ASSERT_TRUE(fbd.SetSheetSize(RECT{80, 20, 800, 500}));
    CGfxFonction* first = PlaceBlock(*harness.document, fbd, 35, POINT{120, 96});
    CGfxFonction* second = PlaceBlock(*harness.document, fbd, 35, POINT{300, 300});
    CGfxFonction* third = PlaceBlock(*harness.document, fbd, 35, POINT{500, 300});
    // Unselected blocks where the second and the third would land.
    ASSERT_TRUE(PlaceBlock(*harness.document, fbd, 35, POINT{300, 96}));
    // Blocks left out of the selection still count as obstacles: aligned to top 96, the third
    // would keep its left of 500 and land exactly on this one.
    ASSERT_TRUE(PlaceBlock(*harness.document, fbd, 35, POINT{500, 96}));
    ASSERT_TRUE(first && second && third);
    const RECT secondBefore = second->GetRect();
    const RECT thirdBefore = third->GetRect();
    fbd.SelectObject(*first);
    fbd.SelectObject(*second);
    fbd.SelectObject(*third);
    fbd.OnAlign(kAlignTop);
    EXPECT_EQ(second->GetRect(), secondBefore);
    EXPECT_EQ(third->GetRect(), thirdBefore);
    EXPECT_EQ(Messages(), (std::vector<std::string>{Text(37016)}));
    fbd.ClearSelection();
}

// Bottom alignment puts a moved block's top at the reference's bottom minus its own height, so a
// tall block next to a short one near the top edge ends up above the sheet.
TEST_F(ArrangementTest, ObjectsThatWouldLeaveTheSheetStayWithAWarningEach)
{
    SViewHarness harness;
    ASSERT_TRUE(harness.NewProject());
    CIhmBaseView& fbd = harness.Fbd();
    ASSERT_TRUE(fbd.SetSheetSize(RECT{80, 20, 800, 500}));
    // A short block at the sheet's top; tall ones whose bottoms would meet its bottom.
    CGfxFonction* first = PlaceBlock(*harness.document, fbd, 35, POINT{120, 24});
    CGfxFonction* second = PlaceBlock(*harness.document, fbd, 2, POINT{300, 300});
    CGfxFonction* third = PlaceBlock(*harness.document, fbd, 2, POINT{500, 300});
    ASSERT_TRUE(first && second && third);
    // Checks that the setup really provokes the refusal: the top that the second block would get
    // has to lie above the sheet's top of 20. If the block sizes change, this fails first and
    // points to the setup rather than to the command.
    ASSERT_LT(first->GetRect().bottom - (second->GetRect().bottom - second->GetRect().top), 20);
    const RECT secondBefore = second->GetRect();
    const RECT thirdBefore = third->GetRect();
    fbd.SelectObject(*first);
    fbd.SelectObject(*second);
    fbd.SelectObject(*third);
    fbd.OnAlign(kAlignBottom);
    EXPECT_EQ(second->GetRect(), secondBefore);
    EXPECT_EQ(third->GetRect(), thirdBefore);
    // Two refused objects give two equal messages, so the count is part of what is checked.
    EXPECT_EQ(Messages(), (std::vector<std::string>{Text(37018), Text(37018)}));
    fbd.ClearSelection();
}

// The selection order is left, right, middle, which differs from the order on the sheet. The ends
// are therefore found by position, unlike alignment, where the first selected object is the
// reference.
TEST_F(ArrangementTest, DistributeSpreadsTheMiddlesAndRefusesWithoutRoom)
{
    SViewHarness harness;
    ASSERT_TRUE(harness.NewProject());
    CIhmBaseView& fbd = harness.Fbd();
    ASSERT_TRUE(fbd.SetSheetSize(RECT{80, 20, 800, 500}));
    CGfxFonction* left = PlaceBlock(*harness.document, fbd, 35, POINT{120, 300});
    CGfxFonction* right = PlaceBlock(*harness.document, fbd, 35, POINT{600, 300});
    CGfxFonction* middle = PlaceBlock(*harness.document, fbd, 35, POINT{204, 300});
    ASSERT_TRUE(left && middle && right);
    const RECT leftBefore = left->GetRect();
    const RECT rightBefore = right->GetRect();
    const s32 width = middle->GetRect().right - middle->GetRect().left;
    fbd.SelectObject(*left);
    fbd.SelectObject(*right);
    fbd.SelectObject(*middle);
    fbd.OnDistribute(kDistributeAcross);
    EXPECT_EQ(left->GetRect(), leftBefore);
    EXPECT_EQ(right->GetRect(), rightBefore);
    // The same arithmetic as in IhmDistribute with two gaps. With blocks 60 wide, for example, 600
    // - 180 - 60 = 360 gives gaps of 180 and the middle's left would be 360.
    const s32 gap = (rightBefore.left - leftBefore.right - width) / 2;
    EXPECT_EQ(middle->GetRect().left, leftBefore.right + gap);
    EXPECT_TRUE(Messages().empty());
    // The selection must be empty before the next three are chosen, or the blocks of the first
    // half would be distributed along with them.
    fbd.ClearSelection();

    // Three in a column spread across: the ends touch, nothing moves.
    CGfxFonction* a = PlaceBlock(*harness.document, fbd, 35, POINT{700, 96});
    CGfxFonction* b = PlaceBlock(*harness.document, fbd, 35, POINT{700, 204});
    CGfxFonction* c = PlaceBlock(*harness.document, fbd, 35, POINT{700, 408});
    ASSERT_TRUE(a && b && c);
    // All three share the left 700, so the room between the ends is minus one block width. The
    // command refuses as a whole and reports it once with message 37017.
    const RECT bBefore = b->GetRect();
    fbd.SelectObject(*a);
    fbd.SelectObject(*b);
    fbd.SelectObject(*c);
    fbd.OnDistribute(kDistributeAcross);
    EXPECT_EQ(b->GetRect(), bBefore);
    EXPECT_EQ(Messages(), (std::vector<std::string>{Text(37017)}));
    fbd.ClearSelection();
}

} // namespace
