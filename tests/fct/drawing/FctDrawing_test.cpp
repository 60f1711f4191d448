// Guards the drawing helpers of the block classes: a table text counts only the lines that end
// with a line break and takes its column count from the first line, blank cells keep a letter's
// width, the grid encloses the cells, and the comparison symbols are the line sets of their type.
#include "../CRecordingSurface.h"

#include "fct/drawing/FctDrawing.h"

#include <gtest/gtest.h>

namespace
{

using Kind = CRecordingSurface::Kind;

TEST(FctDrawing, TableMeasure)
{
    struct Case
    {
        const char* name;
        std::string text;
        int margin;
        bool equal;
        RECT expected;
    };
    // Cells measure 6 per character + 2; a lone blank measures as "x" (8).
    const Case cases[] = {
        // Columns 14 ("ab") and 20 ("cde"): 1 x 3 + 34 + 2 wide; 2 rows of 10 and 3 margins.
        {"two lines of two cells", "ab\tc\nx\tcde\n", 1, false, RECT{0, 0, 39, 23}},
        {"equal widths", "ab\tc\nx\tcde\n", 1, true, RECT{0, 0, 45, 23}},
        {"a last line without break is not counted", "ab\tc\nx\tcde\nlonger line", 1, false,
         RECT{0, 0, 39, 23}},
        {"a blank cell keeps a letter's width", " \t \n", 2, false, RECT{0, 0, 2 * 3 + 16 + 2, 14}},
        {"no line at all", "abc", 1, false, RECT{0, 0, 1 * 2 + 0 + 2, 1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CRecordingSurface surface;
        EXPECT_EQ(FctMeasureTabbedText(surface, c.text, c.margin, c.equal), c.expected);
    }
}

TEST(FctDrawing, TableDrawingSharesTheRectangleHeight)
{
    CRecordingSurface surface;
    // Two rows in 2 x 12 + 3 margins: rows of 12; columns 14 and 20 from x = 10.
    FctDrawTabbedText(surface, "ab\tc\nx\tcde\n", RECT{10, 20, 49, 47}, 1, false);
    const auto texts = surface.Of(Kind::Text);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].rect, (RECT{11, 21, 25, 33}));
    EXPECT_EQ(texts[3].text, "cde");
    EXPECT_EQ(texts[3].rect, (RECT{10 + 15 + 1, 20 + 13 + 1, 26 + 20, 34 + 12}));
    const auto lines = surface.Of(Kind::Line);
    const std::vector<RECT> expected = {
        {10, 20, 10, 46}, {25, 20, 25, 46}, {46, 20, 46, 46}, // left of each column, after the last
        {10, 20, 46, 20}, {10, 33, 46, 33}, {10, 46, 46, 46}, // above each row, under the last
    };
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(lines[i].rect, expected[i]) << "line " << i;
    }
}

TEST(FctDrawing, CompareSymbols)
{
    struct Case
    {
        int type;
        std::vector<RECT> lines; ///< relative to (100, 200)
    };
    const Case cases[] = {
        {1, {{10, 5, 20, 5}, {10, 9, 20, 9}}},
        {2, {{20, 1, 10, 6}, {10, 6, 21, 11}}},
        {3, {{10, 1, 20, 6}, {20, 6, 10, 11}}},
        {4, {{10, 5, 20, 5}, {10, 8, 20, 8}, {17, 2, 12, 12}}},
        {5, {{20, 0, 10, 5}, {10, 5, 21, 10}, {10, 12, 21, 12}}},
        {6, {{10, 0, 20, 5}, {20, 5, 10, 10}, {10, 12, 20, 12}}},
        {0, {}},
        {7, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        CRecordingSurface surface;
        FctDrawCompareSymbol(surface, 100, 200, c.type);
        const auto lines = surface.Of(Kind::Line);
        ASSERT_EQ(lines.size(), c.lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i)
        {
            const RECT& l = c.lines[i];
            EXPECT_EQ(lines[i].rect,
                      (RECT{100 + l.left, 200 + l.top, 100 + l.right, 200 + l.bottom}));
        }
    }
}

TEST(FctDrawing, ComparisonCentresTheOperandsAroundTheSymbol)
{
    CRecordingSurface surface;
    FctDrawComparison(surface, 40, 60, "I1L_T1", kCompareLess, "I2L_VAL");
    const auto texts = surface.Of(Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    // "T1 " is 18 wide and 10 high: centred in 32 pixels, 11 below y.
    EXPECT_EQ(texts[0].text, "T1 ");
    EXPECT_EQ(texts[0].rect, (RECT{40, 71, 58, 81}));
    EXPECT_EQ(texts[1].text, "VAL ");
    EXPECT_EQ(texts[1].rect, (RECT{58 + 32, 71, 58 + 32 + 24, 81}));
    const auto lines = surface.Of(Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rect, (RECT{58 + 20, 71 + 1, 58 + 10, 71 + 6}));
}

TEST(FctDrawing, IconTextMeasureAndDrawing)
{
    CRecordingSurface surface;
    surface.pictureSizes[737] = POINT{16, 20};
    // Text 34311 has no entry without a text module: the measure still holds the picture.
    const RECT rect = FctMeasureIconText(surface, 999999, 1, 0, 0);
    EXPECT_GE(rect.bottom - rect.top, 20);
    EXPECT_GE(rect.right - rect.left, 16);
    FctDrawIconText(surface, 999999, 1, RECT{5, 7, 300, 40}, 0, 0);
    const auto pictures = surface.Of(Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].rect.left, 5);
    EXPECT_EQ(pictures[0].rect.top, 40 - 20) << "the picture's bottom on the rectangle's bottom";
    EXPECT_EQ(surface.Of(Kind::Text).at(0).rect.left, 5 + 16);
}

} // namespace
