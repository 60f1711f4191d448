// Guards what the progress bar, the ladder lines gauge, the property sheet and the grids lay out:
// integer spans worked out by hand from the control's inner width, the last line reaching the
// edge, the cursor kept inside, the tab area above the first visible button, and a grid's format
// text split into its column and row titles.

#include "ihm/dialogs/logic/IhmGaugeGeometry.h"
#include "ihm/dialogs/logic/IhmGridLayout.h"
#include "ihm/dialogs/logic/IhmSheetLayout.h"

#include "DialogTexts.h"

TEST(IhmProgressLayout, BarAndPercentage)
{
    struct Case {
        const char* name;
        int position;
        int total;
        SIhmSpan bar;
        const char* text;
    };
    const Case cases[] = {
        {"a quarter", 50, 200, {1, 25}, "25 %"},
        {"nothing done", 0, 200, {1, 1}, "0 %"},
        {"all done", 200, 200, {1, 99}, "100 %"},
        {"a third rounds down", 1, 3, {1, 33}, "33 %"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SIhmProgressLayout layout;
        ASSERT_TRUE(IhmProgressLayout(1, 98, c.position, c.total, layout));
        EXPECT_EQ(layout.bar, c.bar);
        EXPECT_EQ(layout.text, c.text);
    }
    SIhmProgressLayout none;
    EXPECT_FALSE(IhmProgressLayout(1, 98, 5, 0, none));
}

class IhmGaugeLayoutTest : public DialogTextsTest
{
};

TEST_F(IhmGaugeLayoutTest, UsedLinesCursorAndText)
{
    std::vector<int> used(40, 0);
    for (int i = 0; i < 11; ++i)
        used[static_cast<std::size_t>(i)] = 1;
    used[39] = 1;
    const SIhmGaugeLayout layout = IhmGaugeLayout(1, 200, used, 39, 12);
    ASSERT_EQ(layout.usedSpans.size(), 12u);
    EXPECT_EQ(layout.usedSpans[0], (SIhmSpan{1, 6}));   // 0..5
    EXPECT_EQ(layout.usedSpans[1], (SIhmSpan{6, 11}));  // 200 / 40 = 5 per line
    EXPECT_EQ(layout.usedSpans[11], (SIhmSpan{196, 201})); // the last line reaches the edge
    ASSERT_TRUE(layout.hasCursor);
    EXPECT_EQ(layout.cursor, (SIhmSpan{196, 198})); // from the start of line 39, 2 wide
    EXPECT_EQ(layout.text, "12 Ligne(s) / 40");

    // Lines of unequal width: floor(i * 100 / 3).
    const SIhmGaugeLayout thirds = IhmGaugeLayout(0, 100, {1, 1, 1}, 2, 3);
    EXPECT_EQ(thirds.usedSpans[0], (SIhmSpan{0, 33}));
    EXPECT_EQ(thirds.usedSpans[1], (SIhmSpan{33, 66}));
    EXPECT_EQ(thirds.usedSpans[2], (SIhmSpan{66, 100}));
    EXPECT_EQ(thirds.cursor, (SIhmSpan{66, 68}));
    // A cursor on the last line of a narrow gauge ends 2 pixels inside the edge.
    const SIhmGaugeLayout narrow = IhmGaugeLayout(0, 10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 19, 1);
    EXPECT_EQ(narrow.cursor, (SIhmSpan{8, 10}));
}

TEST_F(IhmGaugeLayoutTest, NoLinesDrawsOnlyTheText)
{
    const SIhmGaugeLayout layout = IhmGaugeLayout(1, 200, {}, 0, 0);
    EXPECT_TRUE(layout.usedSpans.empty());
    EXPECT_FALSE(layout.hasCursor);
    EXPECT_EQ(layout.text, "0 Ligne(s) / 0");
}

TEST(IhmSheetTabArea, EndsAboveTheFirstVisibleButton)
{
    const SIhmRect client{0, 0, 400, 300};
    const SIhmSheetButton ok{1, true, {200, 270, 260, 290}};
    const SIhmSheetButton hiddenOk{1, false, {200, 270, 260, 290}};
    const SIhmSheetButton back{12323, true, {100, 262, 160, 285}};
    const SIhmSheetButton next{12324, true, {170, 262, 230, 285}};
    SIhmRect area;
    ASSERT_TRUE(IhmSheetTabArea(client, {back, ok}, area));
    EXPECT_EQ(area, (SIhmRect{0, 2, 400, 270}));
    ASSERT_TRUE(IhmSheetTabArea(client, {next, hiddenOk, back}, area));
    EXPECT_EQ(area, (SIhmRect{0, 2, 400, 262}));
    ASSERT_TRUE(IhmSheetTabArea(client, {hiddenOk}, area));
    EXPECT_EQ(area, (SIhmRect{0, 2, 400, 300}));
    EXPECT_FALSE(IhmSheetTabArea({0, 0, 0, 0}, {ok}, area));
}

TEST(IhmGridLayout, SpreadFitFillAndScroll)
{
    EXPECT_EQ(IhmFlexGridSpreadWidth(400, 100, 4), 100);
    EXPECT_EQ(IhmFlexGridSpreadWidth(400, 101, 4), 99);
    EXPECT_EQ(IhmFlexGridSpreadWidth(400, 100, 1), -1);
    EXPECT_EQ(IhmFlexGridFitHeight({20, 20, 20}, 100), 66);
    EXPECT_EQ(IhmFlexGridFitHeight({40, 40, 40}, 100), 100); // the rows need more: kept
    EXPECT_EQ(IhmGridFillLastWidth(300, {50, 100, 10}), 150);
    EXPECT_EQ(IhmGridFillLastWidth(300, {50}), -1);
    EXPECT_EQ(IhmGridScrollSteps(3, 8, 5), 0);
    EXPECT_EQ(IhmGridScrollSteps(3, 8, 11), 3);
    EXPECT_EQ(IhmGridScrollSteps(3, 8, 1), -2);
}

TEST(IhmTruthCell, OnlyTheOutputColumnToggles)
{
    struct Case {
        const char* name;
        int column;
        bool editableColour;
        bool editingOn;
        bool toggles;
    };
    const Case cases[] = {
        {"output cell while editing", 4, true, true, true},
        {"before editing is on", 4, true, false, false},
        {"an input column", 2, true, true, false},
        {"a cell not in the editable colour", 4, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IhmTruthCellToggles(c.column, 5, c.editableColour, c.editingOn), c.toggles);
    }
    EXPECT_FALSE(IhmTruthCellToggles(0, 1, true, true)); // column 0 never
    EXPECT_EQ(IhmToggledTruthText("0"), "1");
    EXPECT_EQ(IhmToggledTruthText("1"), "0");
}

TEST(IhmGridLayout, FormatTextGivesColumnsThenRowTitles)
{
    const SIhmGridHeader header = IhmParseGridHeader("|Nom|V.R\n|XT1|XT2");
    EXPECT_EQ(header.columns, (std::vector<std::string>{"", "Nom", "V.R"}));
    EXPECT_EQ(header.rows, (std::vector<std::string>{"XT1", "XT2"}));
    const SIhmGridHeader columnsOnly = IhmParseGridHeader("|Utilisés|Disponibles");
    EXPECT_EQ(columnsOnly.columns, (std::vector<std::string>{"", "Utilisés", "Disponibles"}));
    EXPECT_TRUE(columnsOnly.rows.empty());
}
