// Guards the plain rules of the virtual front panel: a keyboard key that presses the wrong
// controller key, an LCD font that does not follow the screen's resolution, LCD lines cut or
// joined wrongly, a changed character that repaints the wrong cell (or not inflated when the
// text width does not divide into 18 cells), and a run-indicator phase that reaches the lamps
// outside simulation.
#include "ihm/views/panel/IhmFaceAvantLayout.h"

#include "shared/SFaceAvant.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace IhmFaceAvant;

namespace
{

TEST(IhmFaceAvantLayout, KeyboardKeysPressTheirControllerKeys)
{
    struct Case
    {
        const char* name;
        int virtualKey;
        u8 bit;
    } cases[] = {
        {"Enter", 13, 0x01},  {"Up", 38, 0x02}, {"Down", 40, 0x04}, {"Shift", 16, 0x08},
        {"Escape", 27, 0x08}, {"B", 66, 0x10},  {"A", 65, 0x20},    {"Left", 37, 0},
        {"C", 67, 0},         {"Space", 32, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KeyBit(c.virtualKey), c.bit);
    }
}

TEST(IhmFaceAvantLayout, LcdFontSizeFollowsTheScreenResolution)
{
    EXPECT_EQ(LcdFontSize(96), 260u);
    EXPECT_EQ(LcdFontSize(120), 208u);
    EXPECT_EQ(LcdFontSize(0), 260u);
    EXPECT_EQ(LcdFontSize(-5), 260u);
}

TEST(IhmFaceAvantLayout, LinesAreEighteenCharactersWithTheirEnds)
{
    SFaceAvant record{};
    std::memcpy(record.screen,
                "LINE ONE..........LINE TWO..........LINE THREE........LAST LINE.........",
                kFaceAvantChars);
    record.screen[18] = '\0'; // a character code 0 is a symbol, kept
    const auto lines = LcdLines(record);
    EXPECT_EQ(lines[0], std::string("LINE ONE.......... \n"));
    EXPECT_EQ(lines[1], std::string("\0INE TWO.......... \n", 20));
    EXPECT_EQ(lines[2], "LINE THREE........ \n");
    EXPECT_EQ(lines[3], "LAST LINE......... ");
}

TEST(IhmFaceAvantLayout, OneChangedCharacterRepaintsItsCell)
{
    struct Case
    {
        const char* name;
        RECT text;
        int q;
        RECT cell;
    } cases[] = {
        // 216 x 88: cells of 12 x 22; character 5 of line 2 at (60, 44) from the text corner.
        {"width a multiple of 18", {29, 31, 245, 119}, 1, {89, 75, 101, 97}},
        // 220 x 88: cells of 12 x 22 grown by 1 across; 220 x 5 / 18 = 61 and a remainder,
        // so one more (q).
        {"width not a multiple of 18", {29, 31, 249, 119}, 1, {90, 75, 104, 97}},
        // 216 x 90 at 1/2 (q 0): cells of 12 x 22 grown by 1 up and down; line 2 at 45.
        {"height not a multiple of 4", {29, 31, 245, 121}, 0, {89, 75, 101, 99}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<RECT> cells =
            ChangedCells("0123456789ABCDEFGH \n", "01234X6789ABCDEFGH \n", 2, c.text, c.q);
        ASSERT_EQ(cells.size(), 1u);
        EXPECT_EQ(cells[0].left, c.cell.left);
        EXPECT_EQ(cells[0].top, c.cell.top);
        EXPECT_EQ(cells[0].right, c.cell.right);
        EXPECT_EQ(cells[0].bottom, c.cell.bottom);
    }
    // Only the positions both texts hold are compared.
    EXPECT_TRUE(ChangedCells("", "ABC \n", 0, {0, 0, 216, 88}, 1).empty());
    EXPECT_EQ(ChangedCells("ABC", "XBCDEF", 0, {0, 0, 216, 88}, 1).size(), 1u);
}

TEST(IhmFaceAvantLayout, ThePhaseReachesTheLampsInSimulationOnly)
{
    EXPECT_EQ(ShownLamps(0x00000003, 0x04, true), 0x00000023u);
    EXPECT_EQ(ShownLamps(0x00000003, 0x04, false), 0x00000003u);
}

TEST(IhmFaceAvantLayout, TheZonesAndLampsAreTheFacesOwn)
{
    ASSERT_EQ(Zones().size(), 6u);
    EXPECT_EQ(Zones()[0].key, kKeyA);
    EXPECT_EQ(Zones()[5].key, kKeyOk);
    EXPECT_EQ(Zones()[5].position.x, 295);
    EXPECT_EQ(Zones()[5].size.x, 40);
    ASSERT_EQ(Lamps().size(), 25u);
    EXPECT_EQ(Lamps()[15].y, -2);
    EXPECT_EQ(Lamps()[15].imageId, 1040u);
    EXPECT_EQ(Lamps()[24].imageId, 1037u);
}

} // namespace
