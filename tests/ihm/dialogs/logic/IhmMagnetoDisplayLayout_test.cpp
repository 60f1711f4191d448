// Guards where the clock display draws: each character's glyph and x, and the labels over the
// digits of each date format.

#include "ihm/dialogs/logic/IhmMagnetoDisplayLayout.h"

#include "ihm/dialogs/logic/SIhmDateTime.h"

#include <gtest/gtest.h>

namespace
{

TEST(MagnetoDisplayLayoutTest, ChristmasInFormatTwo)
{
    const SIhmDateTime date{2024, 12, 25, 13, 5, 9};
    const std::string text = IhmFormatDateTime(date, 2);
    ASSERT_EQ(text, "2024/12/25 13:05:09");
    // Characters stand 16 apart and the first one starts at 16, not 0, so the character at index i
    // is at 16 * (i + 1).
    for (int i = 0; i < static_cast<int>(text.size()); ++i)
        EXPECT_EQ(IhmMagnetoGlyphX(i), 16 * (i + 1));
    EXPECT_EQ(IhmMagnetoGlyphIndex('2'), 2);
    EXPECT_EQ(IhmMagnetoGlyphIndex('/'), 39);
    EXPECT_EQ(IhmMagnetoGlyphIndex(':'), 36);
    EXPECT_EQ(IhmMagnetoGlyphIndex(' '), 38);

    // Each label stands over the first digit of its field. In "2024/12/25 13:05:09" the month
    // begins at index 5, so its x is 16 * 6 = 96; the day at index 8 gives 144 and the hour at
    // index 11 gives 192.
    const auto labels = IhmMagnetoLabels(2);
    const unsigned year = 41203, month = 41204, day = 41205, hour = 41206;
    EXPECT_EQ(labels[0].textId, year);
    EXPECT_EQ(labels[0].x, 16);
    EXPECT_EQ(labels[1].textId, month);
    EXPECT_EQ(labels[1].x, 96);
    EXPECT_EQ(labels[2].textId, day);
    EXPECT_EQ(labels[2].x, 144);
    EXPECT_EQ(labels[3].textId, hour);
    EXPECT_EQ(labels[3].x, 192);
}

TEST(MagnetoDisplayLayoutTest, LabelOrders)
{
    struct Case
    {
        int format;
        std::array<unsigned, 3> date;
        // With the year last, the fields begin at indexes 0, 3, 6, 11, 14 and 17, which gives
        // these six positions. Format 7 must behave like format 0, the same fallback as in the
        // date text.
        std::array<int, 6> x;
    } cases[] = {
        {0, {41205, 41204, 41203}, {16, 64, 112, 192, 240, 288}},
        {1, {41204, 41205, 41203}, {16, 64, 112, 192, 240, 288}},
        {7, {41205, 41204, 41203}, {16, 64, 112, 192, 240, 288}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.format);
        const auto labels = IhmMagnetoLabels(c.format);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(labels[static_cast<std::size_t>(i)].textId,
                      c.date[static_cast<std::size_t>(i)]);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(labels[static_cast<std::size_t>(i)].x, c.x[static_cast<std::size_t>(i)]);
        EXPECT_EQ(labels[5].textId, 41208u);
    }
}

TEST(MagnetoDisplayLayoutTest, EveryGlyphStandsForItsCharacter)
{
    // Going from index to character and back proves that no two glyphs share a character.
    for (int index = 0; index < kIhmMagnetoGlyphCount; ++index)
        EXPECT_EQ(IhmMagnetoGlyphIndex(IhmMagnetoGlyphChar(index)), index) << index;
    // A character without a glyph gets 38, the index of the space, so it still takes up its place.
    EXPECT_EQ(IhmMagnetoGlyphIndex('a'), 38) << "no glyph: a blank";
}

} // namespace
