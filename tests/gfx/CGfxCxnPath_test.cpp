// Guards the connection trace of the ladder editor: where a press starts a wire or a join, the
// band snapped to the cells' anchors and held inside the rungs, a join without height refused,
// and the link bits it writes into the cells along it, or clears.

#include "GfxLadderFixture.h"

#include "gfx/CGfxCxnPath.h"

#include <gtest/gtest.h>

namespace
{

class GfxCxnPathTest : public GfxLadderTest
{
protected:
    void SetUp() override
    {
        GfxLadderTest::SetUp();
        Build(5);
        m_path.SetSheet(m_sheet.get());
    }
    /// A drag from the press to the release, applied.
    void Trace(POINT press, POINT release, bool on)
    {
        const POINT start = m_path.StartAt(press);
        RECT segment{};
        ASSERT_TRUE(m_path.Track(start, release, segment));
        m_path.SetEnds(segment, nullptr);
        m_path.Apply(on, nullptr);
    }

    CGfxCxnPath m_path;
};

TEST_F(GfxCxnPathTest, APressOnAWireStartsAWireAtTheLeftAnchor)
{
    const POINT anchor = m_path.StartAt(POINT{180, 105});
    EXPECT_TRUE(m_path.IsHorizontal());
    EXPECT_EQ(anchor.x, 130);
    EXPECT_EQ(anchor.y, 105);
    // Dragged right, to the right anchor of the cell under the pointer.
    RECT segment{};
    ASSERT_TRUE(m_path.Track(anchor, POINT{390, 120}, segment));
    EXPECT_EQ(segment, (RECT{130, 105, 429, 105}));
    RECT area{};
    m_path.SetEnds(segment, &area);
    EXPECT_EQ(m_path.GetSecondEnd().y, 105);
    EXPECT_EQ(area, (RECT{129, 104, 430, 106}));
    m_path.Apply(true, &area);
    for (int column = 1; column <= 3; ++column)
    {
        EXPECT_TRUE(m_grid->IsWire(1, column)) << column;
    }
    EXPECT_FALSE(m_grid->IsWire(1, 4));
}

TEST_F(GfxCxnPathTest, ARightToLeftWireEndsAtTheLeftAnchorAndLeavesAContact)
{
    Contact(2, 1, 0, 0);
    const u16 contact = m_grid->GetCell(1, 2);
    Trace(POINT{480, 105}, POINT{60, 100}, true);
    EXPECT_TRUE(m_grid->IsWire(1, 0));
    EXPECT_TRUE(m_grid->IsWire(1, 1));
    EXPECT_EQ(m_grid->GetCell(1, 2), contact);
    EXPECT_TRUE(m_grid->IsWire(1, 3));
    EXPECT_TRUE(m_grid->IsWire(1, 4));
    // Past the coil column the pointer is held to column 4.
    Trace(POINT{80, 245}, POINT{800, 245}, true);
    EXPECT_TRUE(m_grid->IsWire(3, 4));
    EXPECT_EQ(m_grid->GetCell(3, 5), 0);
}

TEST_F(GfxCxnPathTest, AJoinOverThreeCellsAndItsErasing)
{
    // Near the right edge of cell (1, 0), below its middle.
    const POINT anchor = m_path.StartAt(POINT{225, 50});
    EXPECT_FALSE(m_path.IsHorizontal());
    EXPECT_EQ(m_path.GetAnchorKind(), 4u);
    EXPECT_EQ(anchor.x, 229);
    EXPECT_EQ(anchor.y, 35);
    RECT segment{};
    // The upper half of row 2: the join stops at row 2's anchor.
    ASSERT_TRUE(m_path.Track(anchor, POINT{200, 150}, segment));
    EXPECT_EQ(segment, (RECT{229, 35, 229, 175}));
    m_path.SetEnds(segment, nullptr);
    m_path.Apply(true, nullptr);
    EXPECT_EQ(m_grid->GetCell(0, 1), 0x4000);
    EXPECT_EQ(m_grid->GetCell(1, 1), 0xC000);
    EXPECT_EQ(m_grid->GetCell(2, 1), 0x8000);
    m_path.Apply(false, nullptr);
    for (int row = 0; row < 3; ++row)
    {
        EXPECT_EQ(m_grid->GetCell(row, 1), 0) << row;
    }
    // The lower half of row 2 reaches on to row 3.
    ASSERT_TRUE(m_path.Track(anchor, POINT{200, 200}, segment));
    EXPECT_EQ(segment.bottom, 245);
}

TEST_F(GfxCxnPathTest, AJoinWithoutHeightIsRefused)
{
    const POINT anchor = m_path.StartAt(POINT{125, 20});
    EXPECT_EQ(m_path.GetAnchorKind(), 2u);
    RECT segment{1, 2, 3, 4};
    EXPECT_FALSE(m_path.Track(anchor, POINT{110, 20}, segment)) << "up from row 0: no row above";
    EXPECT_EQ(segment, (RECT{1, 2, 3, 4}));
    // No anchor under the press: nothing starts, nothing is applied.
    const POINT none = m_path.StartAt(POINT{80, 15});
    EXPECT_EQ(none.x, -1);
    EXPECT_FALSE(m_path.IsValid());
    EXPECT_FALSE(m_path.Track(none, POINT{300, 15}, segment));
    const std::vector<s32> before = Words();
    m_path.Apply(true, nullptr);
    EXPECT_EQ(Words(), before);
}

} // namespace
