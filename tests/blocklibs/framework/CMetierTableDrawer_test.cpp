// Guards the table drawer of the block faces: columns counted on the first row, a row without
// its new line dropped, sizes from the widest cell of each column plus the margins, and the
// cells and grid drawn where the rectangle's rows fall.
#include "blocklibs/framework/CMetierTableDrawer.h"

#include "CRecordingSurface.h"

#include <gtest/gtest.h>

namespace
{
using Kind = CRecordingSurface::Kind;

/// A recording surface whose characters are one pixel wide, for widths worked out by hand.
class CNarrowSurface : public CRecordingSurface
{
public:
    RECT MeasureText(const std::string& text) override
    {
        return RECT{0, 0, static_cast<int>(text.size()), kLineHeight};
    }
};

std::vector<std::string> Texts(const CRecordingSurface& surface)
{
    std::vector<std::string> texts;
    for (const auto& operation : surface.Of(Kind::Text))
        texts.push_back(operation.text);
    return texts;
}
} // namespace

TEST(CMetierTableDrawerTest, ACellIsTheTrimmedTextBetweenTwoSeparators)
{
    EXPECT_EQ(CMetierTableDrawer::GetCell("   Lundi\t 3 \t", '\t', 0), "Lundi");
    EXPECT_EQ(CMetierTableDrawer::GetCell("   Lundi\t 3 \t", '\t', 1), "3");
    EXPECT_EQ(CMetierTableDrawer::GetCell("   Lundi\t 3 \t", '\t', 2), "");
    EXPECT_EQ(CMetierTableDrawer::GetCell("   Lundi\t 3 \t", '\t', 3), "");
    EXPECT_EQ(CMetierTableDrawer::GetCell("a;b", ';', 1), "b");
}

TEST(CMetierTableDrawerTest, ATrailingTabMakesAColumnOnlyAsWideAsItsMargins)
{
    CRecordingSurface surface;
    const std::string face = "a\tb\t\na\tb\t\n";
    // 4 margins and two cells of 6; two rows of 10 and 3 margins.
    EXPECT_EQ(CMetierTableDrawer::Measure(surface, face, 1, false), (RECT{0, 0, 16, 23}));
    CMetierTableDrawer::Draw(surface, face, RECT{0, 0, 16, 23}, 1, false);
    const auto texts = surface.Of(Kind::Text);
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[2].text, "");
    EXPECT_EQ(texts[2].rect, (RECT{15, 1, 15, 11}));
    EXPECT_EQ(surface.Of(Kind::Line).size(), 4u + 3u);
}

TEST(CMetierTableDrawerTest, ARowWithoutItsNewLineIsDropped)
{
    CRecordingSurface surface;
    const std::string face = "a\tb\nc\td";
    EXPECT_EQ(CMetierTableDrawer::Measure(surface, face, 1, false), (RECT{0, 0, 15, 12}));
    CMetierTableDrawer::Draw(surface, face, RECT{0, 0, 15, 12}, 1, false);
    EXPECT_EQ(Texts(surface), (std::vector<std::string>{"a", "b"}));
}

TEST(CMetierTableDrawerTest, TheWidthIsTheMarginsAndTheWidestCellOfEachColumn)
{
    CNarrowSurface surface;
    const std::string face = "0123456789\t01234567890123456789\t\n1\t2\t\n";
    EXPECT_EQ(CMetierTableDrawer::Measure(surface, face, 1, false).right, 34);
    // With uniform columns every column is as wide as the widest cell.
    EXPECT_EQ(CMetierTableDrawer::Measure(surface, face, 1, true).right, 4 + 60);
}

TEST(CMetierTableDrawerTest, TheCellsAndTheGridOfThreeRows)
{
    CRecordingSurface surface;
    const std::string face = "ab\tc\n\td\nx\t\n";
    EXPECT_EQ(CMetierTableDrawer::Measure(surface, face, 1, false), (RECT{0, 0, 21, 34}));
    CMetierTableDrawer::Draw(surface, face, RECT{10, 20, 31, 54}, 1, false);

    const auto texts = surface.Of(Kind::Text);
    const std::vector<std::pair<std::string, RECT>> expectedTexts = {
        {"ab", {11, 21, 23, 31}}, {"c", {24, 21, 30, 31}}, {"", {11, 32, 23, 42}},
        {"d", {24, 32, 30, 42}},  {"x", {11, 43, 23, 53}}, {"", {24, 43, 30, 53}},
    };
    ASSERT_EQ(texts.size(), expectedTexts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(texts[i].text, expectedTexts[i].first);
        EXPECT_EQ(texts[i].rect, expectedTexts[i].second);
    }
    const auto lines = surface.Of(Kind::Line);
    const std::vector<RECT> expectedLines = {
        {10, 20, 10, 53}, {23, 20, 23, 53}, {30, 20, 30, 53}, // verticals
        {10, 20, 30, 20}, {10, 31, 30, 31}, {10, 42, 30, 42}, {10, 53, 30, 53},
    };
    ASSERT_EQ(lines.size(), expectedLines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].rect, expectedLines[i]) << i;
}

TEST(CMetierTableDrawerTest, AFaceWithoutRowsDrawsTheGridsFirstLineOnly)
{
    CRecordingSurface surface;
    CMetierTableDrawer::Draw(surface, "a\tb", RECT{0, 0, 20, 20}, 1, false);
    EXPECT_TRUE(surface.Of(Kind::Text).empty());
    const auto lines = surface.Of(Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rect, (RECT{0, 0, 2, 0}));
}
