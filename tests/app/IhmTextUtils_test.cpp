// Guards the shared text helpers: field splitting, whole-word search, numbers typed in edit
// fields (sign, range, the zero rule), date texts and the fixed-width fields of records.
#include "app/IhmTextUtils.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

// Checks the text helpers one by one with literal inputs; the tests share no fixture or state.
// Several helpers return results through reference parameters, so the tests look at what those
// hold afterwards, including when nothing was found. The expected values pin edge cases that
// callers depend on, such as empty fields, refused numbers and full-width record fields.
TEST(IhmGetField, GivesEachFieldAndNothingPastTheLast)
{
    const char* const expected[] = {"un", "deux", "", "quatre", ""};
    for (int i = 0; i < 5; ++i)
    {
        SCOPED_TRACE(i);
        // Old content must be replaced even when the index is past the last field: index 4 gives
        // an empty text, just like the empty field at index 2.
        std::string field = "stale";
        IhmGetField("un; deux ;;quatre", ';', i, field, true);
        EXPECT_EQ(field, expected[i]);
    }
    std::string untrimmed;
    IhmGetField("un; deux ;;quatre", ';', 1, untrimmed, false);
    EXPECT_EQ(untrimmed, " deux ");

    // Every blank goes, as a line read from a file may end with any of them.
    std::string trimmed;
    IhmGetField("un;\t\r\n\v\f deux \f\v\r\n", ';', 1, trimmed, true);
    EXPECT_EQ(trimmed, "deux");
    IhmGetField("un; \t\v ;trois", ';', 1, trimmed, true);
    EXPECT_EQ(trimmed, "");
}

// Both parameters are read and rewritten: the key "O1R_NOM" is cut before its underscore to "O1R",
// and the list shrinks to the one entry with that key, "O1R_SORTIE".
TEST(IhmFindKeyedEntry, CutsTheKeyAndKeepsTheEntryItNames)
{
    std::string list = "I1L;I2L_VALEUR;O1R_SORTIE;O2R";
    std::string key = "O1R_NOM";
    IhmFindKeyedEntry(list, key);
    EXPECT_EQ(key, "O1R");
    EXPECT_EQ(list, "O1R_SORTIE");

    std::string unchanged = "I1L;I2L";
    std::string missing = "O9R";
    IhmFindKeyedEntry(unchanged, missing);
    // With no match the list stays whole, so an unchanged list, not an empty one, is the sign of a
    // missing key.
    EXPECT_EQ(unchanged, "I1L;I2L");
}

TEST(IhmContainsWord, FindsOnlyWholeWords)
{
    // A hit inside a longer word must not end the search: in "AUTOMATE AUTO" the first AUTO is
    // rejected and the second one counts.
    struct Case
    {
        const char* name;
        const char* text;
        const char* word;
        bool found;
    } const cases[] = {
        {"followed by a comma", "ON, OFF", "ON", true},
        {"at the end", "mode AUTO", "AUTO", true},
        {"between tabs and line ends", "a\tMOT\nb", "MOT", true},
        {"inside a longer word", "AUTOMATE", "AUTO", false},
        {"later whole occurrence", "AUTOMATE AUTO", "AUTO", true},
        {"empty word", "texte", "", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IhmContainsWord(c.text, c.word), c.found);
    }
}

TEST(IhmScanNumber, ReadsWhatAnEditFieldMayHold)
{
    // The format sets the accepted range: 2147483648 is one above the largest int and 40000 is
    // above the short limit of 32767. Zero counts only when the text proper starts with the digit
    // 0, so "+0" is refused. A refusal is an empty optional, distinct from a valid 0.
    struct Case
    {
        const char* name;
        const char* text;
        const char* format;
        std::optional<long long> value;
    } const cases[] = {
        {"signed", "-12", "%d", -12},
        {"blanks around", " \t42 \t", "%d", 42},
        {"zero", "0", "%d", 0},
        {"zero needs a leading zero", "+0", "%d", std::nullopt},
        {"letters", "12a", "%d", std::nullopt},
        {"not a number", "abc", "%d", std::nullopt},
        {"unsigned refuses a minus", "-5", "%u", std::nullopt},
        {"unsigned", "4000000000", "%u", 4000000000LL},
        {"beyond an int", "2147483648", "%d", std::nullopt},
        {"short", "-32768", "%sd", -32768},
        {"short refuses 40000", "40000", "%sd", std::nullopt},
        {"long", "123", "%ld", 123},
        // Only blanks and tabs may stand around the number.
        {"a line feed before", "\n5", "%d", std::nullopt},
        {"a carriage return before", " \r5", "%d", std::nullopt},
        {"a vertical tab before", "\v5", "%u", std::nullopt},
        {"a form feed before", "\f-5", "%sd", std::nullopt},
        {"a line feed after", "5\n", "%d", std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IhmScanNumber(c.text, c.format), c.value);
    }
}

TEST(IhmFormatDateTime, PutsTheDateInEachOrderWithFourDigitYears)
{
    const SIhmDateTime t{2006, 3, 7, 9, 5, 1};
    EXPECT_EQ(IhmFormatDateTime(0, t), "07/03/2006 09:05:01");
    EXPECT_EQ(IhmFormatDateTime(1, t), "03/07/2006 09:05:01");
    EXPECT_EQ(IhmFormatDateTime(2, t), "2006/03/07 09:05:01");
    EXPECT_EQ(IhmFormatDateTime(3, t), "09:05:01");
}

TEST(IhmSecondsToHms, InvertsIhmHmsToSeconds)
{
    long h = 0, m = 0, s = 0;
    // 25 * 3600 + 59 * 60 + 58 = 93598 seconds; hours are not wrapped at 24.
    IhmSecondsToHms(IhmHmsToSeconds(25, 59, 58), h, m, s);
    EXPECT_EQ(h, 25);
    EXPECT_EQ(m, 59);
    EXPECT_EQ(s, 58);
    // -3725 is -(3600 + 2 * 60 + 5), and each part carries the minus sign.
    IhmSecondsToHms(-3725, h, m, s);
    EXPECT_EQ(h, -1);
    EXPECT_EQ(m, -2);
    EXPECT_EQ(s, -5);
}

TEST(FixedFields, CopyCompareAndReadBack)
{
    char field[8];
    // Filled with 'x' so that any byte the copy fails to zero after "AB" would show.
    std::memset(field, 'x', sizeof field);
    EXPECT_EQ(IhmCopyToFixedField(field, sizeof field, "AB"), 2);
    EXPECT_EQ(std::string(field, sizeof field), std::string("AB\0\0\0\0\0\0", 8));
    // Ten characters are cut to the eight that fit, and the return value is the number stored. A
    // full field has no terminating NUL, so it must be read by its length.
    EXPECT_EQ(IhmCopyToFixedField(field, sizeof field, "ABCDEFGHIJ"), 8);
    EXPECT_EQ(std::string(field, sizeof field), "ABCDEFGH");

    std::string text;
    IhmSetStringFromBytes(field, sizeof field, text);
    EXPECT_EQ(text, "ABCDEFGH");
    // Reading stops at the first NUL, even though the given length covers the bytes after it.
    IhmSetStringFromBytes("AB\0CD", 5, text);
    EXPECT_EQ(text, "AB");

    const char blanks[8] = {'A', 'B', ' ', ' ', ' ', ' ', ' ', ' '};
    // Blanks that pad the field do not count in the comparison.
    EXPECT_TRUE(IhmFixedFieldEquals(blanks, sizeof blanks, "AB"));
    EXPECT_FALSE(IhmFixedFieldEquals(blanks, sizeof blanks, "ABC"));
    EXPECT_FALSE(IhmFixedFieldEquals("ABCDEFGH", 8, "AB"));
    // Text beyond the field width is ignored, so a name cut when it was stored still matches its
    // full form.
    EXPECT_TRUE(IhmFixedFieldEquals("ABCDEFGH", 8, "ABCDEFGHIJ"));
}

TEST(IhmGetTempFileName, CreatesAnEmptyFileWithThePrefix)
{
    std::string path = IhmGetTempFileName("cbmp");
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(std::filesystem::path(path).filename().string().rfind("cbmp", 0), 0u);
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    // The helper creates the file on disk, so the test has to delete it.
    std::filesystem::remove(path);
}
