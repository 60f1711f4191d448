// Guards the screen layout rules of the LCD editors: a selection never cuts a variable field, a
// paste replaces the fields it touches, a move stays within its limits and never reaches the end
// cell, and the screen never holds more than four fields.

#include "ihm/doc/SDisplayZoneGroup.h"

#include <gtest/gtest.h>

namespace {

// A zone covers one cell per character of its text, from its column rightwards on one line. The
// default kind is non-zero because kind 0 is what a freed slot holds after CompactZones.
SDisplayZone Zone(int column, int line, const std::string& text, int kind = 20, int id = 0)
{
    SDisplayZone z;
    z.column = column;
    z.line = line;
    z.text = text;
    z.kind = kind;
    z.id = id;
    return z;
}

// Right and bottom are exclusive, so with the origin at 0 they equal the column and row counts.
// The text is one string, row after row: 18 by 4 gives 72 characters.
SDisplayZoneGroup Screen(int columns, int rows, char fill = '.')
{
    SDisplayZoneGroup g;
    g.Init({0, 0, columns, rows}, std::string(static_cast<std::size_t>(columns * rows), fill));
    return g;
}

} // namespace

TEST(SDisplayZoneGroup, AFifthZoneIsRefusedAndLeavesTheGroupAsItWas)
{
    SDisplayZoneGroup g = Screen(18, 4);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(g.AddZone(Zone(0, i, "12")));
    // The place at column 5 is free, so only the limit of four zones can refuse this one. GetZone
    // gives null on both sides of the valid slots 0 to 3.
    EXPECT_FALSE(g.AddZone(Zone(5, 0, "34")));
    EXPECT_EQ(g.count, 4);
    EXPECT_EQ(g.zones[3].line, 3);
    EXPECT_EQ(g.GetZone(4), nullptr);
    EXPECT_EQ(g.GetZone(-1), nullptr);
}

TEST(SDisplayZoneGroup, CharIndexAndGetTextFollowTheRowLayout)
{
    SDisplayZoneGroup g;
    // The index counts from the rectangle's own corner, not the screen's: cell (4, 2) is (2 - 1) *
    // 3 + (4 - 2) = 5. Column 5 is the exclusive right edge and gives -1, as does column 1 left of
    // the bounds.
    g.Init({2, 1, 5, 3}, "abcdef"); // 3 wide, 2 high
    EXPECT_EQ(g.CharIndex(2, 1), 0);
    EXPECT_EQ(g.CharIndex(4, 2), 5);
    EXPECT_EQ(g.CharIndex(5, 1), -1);
    EXPECT_EQ(g.CharIndex(1, 1), -1);
    EXPECT_EQ(g.GetText(2, 1, 5, 3), "abcdef");
    // A cell outside the bounds ends its row.
    EXPECT_EQ(g.GetText(3, 1, 7, 3), "bcef");
    // A text shorter than the rectangle gives blanks for the missing characters.
    g.Init({0, 0, 4, 2}, "wxyz");
    // The rectangle has 8 cells and the text 4 characters, so the whole second row comes back as
    // blanks.
    EXPECT_EQ(g.GetText(0, 0, 4, 2), "wxyz    ");
}

TEST(SDisplayZoneGroup, PasteOutsideTheBoundsFailsWithoutChange)
{
    SDisplayZoneGroup g = Screen(18, 4);
    g.AddZone(Zone(3, 1, "AB"));
    SDisplayZoneGroup p;
    // The piece covers columns 17 and 18, but the screen's last column is 17. One cell too many
    // refuses the whole paste, and even the character that would fit is not written.
    p.Init({17, 0, 19, 1}, "xy");
    EXPECT_FALSE(g.Paste(p));
    EXPECT_EQ(g.count, 1);
    EXPECT_EQ(g.text, std::string(72, '.'));
}

TEST(SDisplayZoneGroup, PasteOverOneCharacterOfAZoneRemovesTheZone)
{
    SDisplayZoneGroup g = Screen(18, 4);
    g.AddZone(Zone(3, 1, "ABCD"));
    g.AddZone(Zone(10, 2, "EF"));
    SDisplayZoneGroup p;
    // "ABCD" covers columns 3 to 6, so the paste touches a single cell of it. The zone goes as a
    // whole, the other one moves up into slot 0, and the text keeps its 72 characters because the
    // paste overwrites in place.
    p.Init({6, 1, 7, 2}, "x"); // the last cell of the first zone
    ASSERT_TRUE(g.Paste(p));
    ASSERT_EQ(g.count, 1);
    EXPECT_EQ(g.zones[0].column, 10);
    EXPECT_EQ(g.text[static_cast<std::size_t>(g.CharIndex(6, 1))], 'x');
    EXPECT_EQ(g.text.size(), 72u);
}

TEST(SDisplayZoneGroup, PasteThatBringsAFifthZoneFailsKeepingWhatWasDone)
{
    SDisplayZoneGroup g = Screen(18, 4);
    for (int i = 0; i < 4; ++i)
        g.AddZone(Zone(0, i, "12"));
    SDisplayZoneGroup p;
    // Columns 10 to 13 touch none of the zones at columns 0 and 1, so the paste frees no slot for
    // the zone it brings.
    p.Init({10, 0, 14, 1}, "");
    p.AddZone(Zone(10, 0, "ab"));
    EXPECT_FALSE(g.Paste(p));
    EXPECT_EQ(g.count, 4);
}

TEST(SDisplayZoneGroup, ExpandToZonesWidensRepeatedlyAndKeepsTheOrientation)
{
    SDisplayZoneGroup g = Screen(18, 4);
    g.AddZone(Zone(4, 0, "abcd"));   // 4..7 on line 0
    g.AddZone(Zone(7, 1, "ef"));     // 7..8 on line 1
    SDisplayRect r{5, 0, 6, 1};      // cuts the first zone
    g.ExpandToZones(r);
    EXPECT_EQ(r, (SDisplayRect{4, 0, 8, 1}));
    // Reaching line 1 from the first zone pulls in the second zone too.
    SDisplayRect tall{5, 0, 6, 2};
    // The second zone starts at column 7, outside the initial columns 5 to 5. It is touched only
    // after the first zone has widened the right edge to 8, so a single pass over the zones would
    // not be enough.
    g.ExpandToZones(tall);
    EXPECT_EQ(tall, (SDisplayRect{4, 0, 9, 2}));
    // A reversed rectangle comes back reversed.
    SDisplayRect reversed{6, 1, 5, 0};
    g.ExpandToZones(reversed);
    EXPECT_EQ(reversed, (SDisplayRect{8, 1, 4, 0}));
}

// The move is first held inside the limits: a group spanning 2 to 4 on 18 columns can go right by
// 18 - 4 = 14 at most. Its last cell must then come before the end cell in reading order: (3, 1)
// moved down lands on (3, 2), refused for end (3, 2) and accepted for (4, 2). A refusal still
// returns 1 with a zero delta, so callers must read the delta back. The end (32767, 32767) is out
// of reach.
TEST(SDisplayZoneGroup, MoveByStopsAtTheLimitsAndRefusesTheEndCell)
{
    struct Case {
        const char* name;
        SDisplayCell delta;
        SDisplayCell end;
        SDisplayCell applied;
    };
    const Case cases[] = {
        {"free move", {2, 1}, {32767, 32767}, {2, 1}},
        {"clamped right", {40, 0}, {32767, 32767}, {14, 0}},
        {"clamped left and up", {-9, -9}, {32767, 32767}, {-2, -1}},
        {"last cell on the end cell refused", {0, 1}, {3, 2}, {0, 0}},
        {"last cell before the end cell", {0, 1}, {4, 2}, {0, 1}},
        {"past the end line refused", {0, 2}, {30, 2}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDisplayZoneGroup g;
        g.Init({2, 1, 4, 2}, "ab"); // last cell (3, 1)
        g.AddZone(Zone(2, 1, "ab"));
        SDisplayCell d = c.delta;
        EXPECT_EQ(g.MoveBy(d, {0, 0, 18, 4}, c.end), 1);
        EXPECT_EQ(d, c.applied);
        EXPECT_EQ(g.bounds.left, 2 + c.applied.x);
        EXPECT_EQ(g.zones[0].line, 1 + c.applied.y);
    }
    // A group that already sticks out of the limits (right edge 20 against 18) returns 0 and stays
    // where it is.
    SDisplayZoneGroup outside;
    outside.Init({17, 0, 20, 1}, "abc");
    SDisplayCell d{-1, 0};
    EXPECT_EQ(outside.MoveBy(d, {0, 0, 18, 4}, {32767, 32767}), 0);
    EXPECT_EQ(outside.bounds.left, 17);
}

TEST(SDisplayZoneGroup, ClearAreaRemovesTouchedZonesAndBlanksTheirCells)
{
    SDisplayZoneGroup g = Screen(18, 4);
    g.AddZone(Zone(3, 1, "ABCD"));
    // Only column 4 is cleared, but the zone goes with all its cells: 3 dots, 4 blanks and 11 dots
    // make up the row of 18.
    g.ClearArea({4, 1, 5, 2});
    EXPECT_EQ(g.count, 0);
    EXPECT_EQ(g.GetText(0, 1, 18, 2), "..." + std::string(4, ' ') + std::string(11, '.'));
}

TEST(SDisplayZoneGroup, RenderTextWritesTheZonesOverTheFixedCharacters)
{
    SDisplayZoneGroup g = Screen(6, 2, ' ');
    g.text.replace(0, 3, "T: ");
    g.AddZone(Zone(3, 0, "12C"));
    // The zone starts at index 1 * 6 + 4 = 10 of 12, which leaves room for two of its three
    // characters.
    g.AddZone(Zone(4, 1, "xyz")); // sticks out of its row: cut at the text's end
    EXPECT_EQ(g.RenderText(g.bounds), "T: 12C    xy");
}

TEST(SDisplayZoneGroup, BlankZoneTextsBlanksAZoneOnTheLastCharacter)
{
    SDisplayZoneGroup g = Screen(4, 2);
    // Cell (2, 1) is index 6 on a width of 4, so the zone ends exactly on the last of the 8
    // characters. The blanks go into the group's own text, whose length must not change.
    g.AddZone(Zone(2, 1, "ab"));
    g.BlankZoneTexts();
    EXPECT_EQ(g.text, "......  ");
}

TEST(SDisplayZoneGroup, SortZonesOrdersByLineThenColumn)
{
    SDisplayZoneGroup g = Screen(18, 4);
    g.AddZone(Zone(5, 0, "a"));
    g.AddZone(Zone(0, 1, "b"));
    g.AddZone(Zone(3, 0, "c"));
    // "b" has the smallest column and still comes last, because the line is compared first.
    g.SortZones();
    EXPECT_EQ(g.zones[0].text, "c");
    EXPECT_EQ(g.zones[1].text, "a");
    EXPECT_EQ(g.zones[2].text, "b");
}

TEST(SDisplayZoneGroup, CompactZonesMovesUsedSlotsFirst)
{
    SDisplayZoneGroup g = Screen(18, 4);
    g.SetZone(0, Zone(1, 0, "a", 20, 7));
    g.SetZone(3, Zone(2, 3, "d", 1, 9));
    // The count is set by hand to span the empty slots 1 and 2. Compaction moves id 9 from slot 3
    // to slot 1 and gives the vacated slot its default values back, so a slot number or pointer
    // taken before the call may no longer mean the same zone.
    g.count = 4;
    EXPECT_EQ(g.CompactZones(), 1);
    EXPECT_EQ(g.count, 2);
    EXPECT_EQ(g.zones[0].id, 7);
    EXPECT_EQ(g.zones[1].id, 9);
    EXPECT_EQ(g.zones[2].kind, 0);
    EXPECT_EQ(g.zones[3].kind, 0);
    EXPECT_EQ(g.zones[3].modificationAllowed, 1);
    EXPECT_EQ(g.zones[3].option, 1);
    EXPECT_TRUE(g.zones[3].text.empty());
    EXPECT_EQ(g.FindZoneById(9), &g.zones[1]);
    EXPECT_EQ(g.FindZoneById(3), nullptr);
}

TEST(SDisplayZoneGroup, ExtractWidensToZonesAndCopiesTheirContent)
{
    SDisplayZoneGroup g = Screen(18, 4);
    g.AddZone(Zone(3, 1, "ABCD"));
    SDisplayRect r{4, 1, 5, 2};
    SDisplayZoneGroup out;
    // The rectangle is both input and output: it comes back widened to the zone's columns 3 to 6.
    // The extracted text holds the fixed characters under the zone, while "ABCD" travels in the
    // zone itself.
    ASSERT_TRUE(g.Extract(r, out));
    EXPECT_EQ(r, (SDisplayRect{3, 1, 7, 2}));
    EXPECT_EQ(out.bounds, r);
    EXPECT_EQ(out.count, 1);
    EXPECT_EQ(out.text, "....");
    SDisplayRect outside{17, 3, 19, 4};
    EXPECT_FALSE(g.Extract(outside, out));
    EXPECT_EQ(g.FindSingleZoneIn({0, 0, 18, 4}), &g.zones[0]);
    // With a second zone in the area the answer is null, just as it is for an area without a zone,
    // so null does not tell the two cases apart.
    g.AddZone(Zone(10, 2, "EF"));
    EXPECT_EQ(g.FindSingleZoneIn({0, 0, 18, 4}), nullptr);
    EXPECT_EQ(g.FindSingleZoneIn({12, 0, 13, 1}), nullptr);
}
