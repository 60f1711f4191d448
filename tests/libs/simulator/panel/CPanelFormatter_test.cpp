// Guards the value formatter: a wrong digit, sign column, overflow character or name in one of
// the formats, or a write that runs past its line or the screen.
#include "libs/simulator/panel/CPanelFormatter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Renders values through CPanelFormatter onto a blank screen of 18-column lines and compares the
// text left there. The formatter works on the fixture's LCD and variable block; display mode and
// text set are chosen before Format, and the result is read back from IS144_Ecran, mostly through
// Line. Each table row gets a new fixture, so characters left by one value cannot satisfy the
// next. Field lengths, value sizes and limits are static queries that need no screen.
struct PanelFixture
{
    PanelFixture() : vars(std::make_unique<SInterfVariables>()), lcd(*vars)
    {
        // Untouched cells must hold spaces, because the tests compare whole lines and expect
        // blanks wherever nothing was written.
        std::memset(vars->IS144_Ecran, ' ', sizeof vars->IS144_Ecran);
    }
    // Cells pass through DumpCharacter, so the text can differ from the stored bytes; a test that
    // cares about the raw byte reads IS144_Ecran itself.
    std::string Line(int line) const
    {
        std::string s;
        for (int c = 0; c < 18; ++c)
            s += CPanelLcd::DumpCharacter(vars->IS144_Ecran[line * 18 + c]);
        return s;
    }
    // Declared before lcd because members are built in declaration order and lcd is constructed
    // from *vars.
    std::unique_ptr<SInterfVariables> vars;
    CPanelLcd lcd;
};

struct Case
{
    uint8_t format;
    // Raw bytes in the order the formatter reads them. The count matters: format 29 with {9, 'A',
    // 'B'} announces nine letters but shows only the two that are present.
    std::vector<uint8_t> value;
    // Converted to PanelLanguage; the rows expect French words for 0, English for 1 and German for
    // 2.
    int language;
    int textSet;
    // When set, the one-byte formats 7 and 12 also look at the high byte: 0x0105 in format 12
    // gives ## instead of 05.
    bool displayMode;
    const char* shown; ///< line 0 from column 0, trailing blanks as shown
};

// Low byte first. Masking keeps the two's complement bits, so -5 becomes {0xFB, 0xFF} and one
// helper serves signed formats and unsigned values up to 65535.
std::vector<uint8_t> Word(int w)
{
    return {static_cast<uint8_t>(w & 0xFF), static_cast<uint8_t>((w >> 8) & 0xFF)};
}

TEST(CPanelFormatter, EachFormatShowsItsValue)
{
    // Rows sit on both sides of a limit where there is one: 999 fits format 13, 1000 turns into
    // ###. Format 30 is a signed byte: 0xFB is -5, 60 overflows to ### and 0xC4, which is -60,
    // underflows to ___. Bit formats run in opposite directions: 28 shows 0xA5 from the highest
    // bit, XoXooXoX, while 9 shows 0x15 from the lowest, 1-3-5. Time bytes are minutes then hours,
    // so {5, 9} reads 09:05.
    const Case cases[] = {
        {13, Word(1000), 0, 0, false, "###"},
        {13, Word(999), 0, 0, false, "999"},
        {14, Word(10000), 0, 0, false, "####"},
        {15, Word(65535), 0, 0, false, "65535"},
        {16, Word(12345), 0, 0, false, "1.2345"},
        {17, Word(12345), 0, 0, false, "12.345"},
        {19, Word(12345), 0, 0, false, "1234.5"},
        {20, Word(-5), 0, 0, false, "-00005"},
        {20, Word(5), 0, 0, false, " 00005"},
        {20, Word(-32768), 0, 0, false, "-32768"},
        {21, Word(-12345), 0, 0, false, "-1.2345"},
        {24, Word(100), 0, 0, false, " 0010.0"},
        {7, {0}, 0, 0, false, "__________"},
        {7, {3}, 0, 0, false, "MARS      "},
        {7, {13}, 1, 0, false, "##########"},
        {6, {0}, 0, 0, false, "__"},
        {6, {32}, 0, 0, false, "##"},
        {6, {9}, 0, 0, false, "09"},
        {3, {24}, 0, 0, false, "##"},
        {3, {23}, 0, 0, false, "23"},
        {4, {60}, 0, 0, false, "##"},
        {5, {0}, 0, 0, false, "LUNDI     "},
        {5, {6}, 2, 0, false, "SONNTAG   "},
        {5, {7}, 0, 0, false, "##########"},
        {8, {7}, 0, 0, false, "2007"},
        {8, {100}, 0, 0, false, "####"},
        {9, {0x15}, 0, 0, false, "1-3-5"},
        {10, {0x41}, 1, 0, false, "M-----S"},
        {11, {10}, 0, 0, false, "#"},
        {36, {4}, 0, 0, false, "4"},
        {12, {42}, 0, 0, false, "42"},
        {12, Word(0x0105), 0, 0, true, "##"},
        {12, Word(0x0105), 0, 0, false, "05"},
        {7, Word(0x0103), 1, 0, true, "##########"},
        {13, Word(0x0105), 0, 0, true, "261"},
        {25, {1}, 1, 0, false, "ON "},
        {25, {0}, 2, 0, false, "AUS"},
        {26, {0x40}, 1, 0, false, "ON "},
        {26, {0x3F}, 1, 0, false, "OFF"},
        {27, Word(0x0100), 1, 0, false, "YES"},
        {27, Word(0), 1, 0, false, "NO "},
        {28, {0xA5}, 0, 0, false, "XoXooXoX"},
        {29, {3, 'A', 'B', 'C', 'D'}, 0, 0, false, "ABC"},
        {29, {9, 'A', 'B'}, 0, 0, false, "AB"},
        {30, {0xFB}, 0, 0, false, "-05"},
        {30, {59}, 0, 0, false, "+59"},
        {30, {60}, 0, 0, false, "###"},
        {30, {0xC4}, 0, 0, false, "___"},
        {31, {7}, 0, 0, false, "007"},
        {34, {3}, 0, 0, false, "===               "},
        {35, {3}, 0, 0, false, "               ==="},
        {34, {19}, 0, 0, false, "##################"},
        {37, {'H', 'I', 0, 'X'}, 0, 0, false, "HI"},
        {0, {1, 0}, 1, 0, false, "EUROPE"},
        {0, {3, 0}, 0, 0, false, "AUTRE"},
        {1, {17, 12, 26}, 0, 0, false, "17/12/26"},
        {1, {17, 12, 26}, 0, 1, false, "12/17/26"},
        {1, {17, 12, 26}, 2, 1, false, "26/12/17"},
        {1, {17, 120, 26}, 0, 0, false, "17/##/26"},
        {2, {5, 9}, 0, 0, false, "09:05"},
        {2, {60, 24}, 0, 0, false, "##:##"},
    };
    for (const Case& c : cases)
    {
        // int{} makes the format print as a number; a uint8_t would be streamed as a character.
        SCOPED_TRACE(testing::Message() << "format " << int{c.format} << " shows " << c.shown);
        PanelFixture f;
        CPanelFormatter formatter(f.lcd, PanelLanguage(c.language), *f.vars, false);
        formatter.SetDisplayMode(c.displayMode);
        formatter.SetTextSet(c.textSet);
        formatter.Format(0, c.format, c.value);
        std::string expected = c.shown;
        // Padding to the full line also proves that nothing was written after the field. It makes
        // "ON " and "ON" equal, so trailing blanks in the table only document the field width.
        expected.resize(18, ' ');
        EXPECT_EQ(f.Line(0), expected);
        // Catches a spill into the next line, for example from format 34 with 19, whose bar
        // already fills all 18 columns.
        EXPECT_EQ(f.Line(1), std::string(18, ' '));
    }
}

TEST(CPanelFormatter, WritesStopAtTheEndOfTheirLine)
{
    struct Clip
    {
        int position;
        uint8_t format;
        std::vector<uint8_t> value;
        const char* line0;
        const char* line1;
    };
    // Braces make this one element of value 30, the length byte that format 29 expects, not thirty
    // elements. The loop then appends thirty letters, A to Z and again A to D.
    std::vector<uint8_t> longText{30};
    for (int i = 0; i < 30; ++i)
        longText.push_back(static_cast<uint8_t>('A' + i % 26));
    const Clip cases[] = {
        {10, 29, longText, "          ABCDEFGH", ""},
        {15, 34, {18}, "               ===", ""},
        {16, 13, Word(123), "                12", ""},
        {17, 37, {'X', 'Y', 'Z', 0}, "                 X", ""},
        {35, 20, Word(-1), "", "                 -"},
        {80, 29, longText, "", ""},
        {72, 13, Word(5), "", ""},
    };
    for (const Clip& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "format " << int{c.format} << " at " << c.position);
        PanelFixture f;
        CPanelFormatter formatter(f.lcd, PanelLanguage(0), *f.vars, false);
        formatter.Format(c.position, c.format, c.value);
        std::string l0 = c.line0, l1 = c.line1;
        l0.resize(18, ' ');
        l1.resize(18, ' ');
        EXPECT_EQ(f.Line(0), l0);
        EXPECT_EQ(f.Line(1), l1);
        // A write running on from position 35 would land here.
        EXPECT_EQ(f.Line(2), std::string(18, ' '));
        EXPECT_EQ(f.Line(3), std::string(18, ' '));
    }
}

TEST(CPanelFormatter, LargeDigitsFillFourLinesAtTheirColumns)
{
    PanelFixture f;
    CPanelFormatter formatter(f.lcd, PanelLanguage(0), *f.vars, false);
    formatter.Format(0, CPanelFormatter::kLargeDigits, Word(1234));
    // Digit k at columns 4k + 3 .. 4k + 5; the columns between stay blank.
    for (int line = 0; line < 4; ++line)
        for (int column : {0, 1, 2, 6, 10, 14})
            EXPECT_EQ(f.vars->IS144_Ecran[line * 18 + column], ' ') << line << "," << column;
    // The bottom row tells the digits apart: 1, 2 and 3 end in a full base, 4 only in its right
    // stroke at column 17.
    EXPECT_EQ(f.Line(3), "   === === ===   =");

    PanelFixture ladder;
    CPanelFormatter ladderFormatter(ladder.lcd, PanelLanguage(0), *ladder.vars, true);
    ladderFormatter.Format(0, CPanelFormatter::kLargeDigits, Word(1234));
    // With the last constructor argument true the digits are packed without gaps, digit k at
    // columns 3k to 3k + 2, so the stroke of the 4 moves to column 11.
    EXPECT_EQ(ladder.Line(3), "=========  =      ");

    PanelFixture big;
    CPanelFormatter bigFormatter(big.lcd, PanelLanguage(0), *big.vars, false);
    bigFormatter.Format(20, CPanelFormatter::kLargeDigits, Word(10000));
    // Five digits do not fit the four large ones, so 10000 appears as ordinary characters on the
    // line that holds position 20.
    EXPECT_EQ(big.Line(1), "   10000          ");
}

TEST(CPanelFormatter, InputRowShowsTheStatesByName)
{
    PanelFixture f;
    // Of the eight inputs, two are analogue-capable, which leaves six names at columns 0 to 5; the
    // two others stand at columns 10 and 11.
    f.vars->IS131_Eeprom[23] = 8; // inputs
    f.vars->IS131_Eeprom[25] = 2; // of which analogue-capable
    f.vars->IS131_Eeprom[24] = 4; // outputs
    f.vars->IS135_In_1_8 = 0x05;  // inputs 1 and 3
    // Bit 2 of this second byte is index 8 + 2 = 10.
    f.vars->IS135_In_9_G = 0x04;  // name character 10: B
    f.vars->IS143_Out_1_8 = 0x08; // output 4
    CPanelFormatter formatter(f.lcd, PanelLanguage(0), *f.vars, false);
    // The value is empty because formats 32 and 33 take their states from the variable block.
    formatter.Format(0, 32, {});
    formatter.Format(18, 33, {});
    EXPECT_EQ(f.Line(0), "1-3---    B-      ");
    EXPECT_EQ(f.Line(1), "---4              ");
    // An inactive input keeps its name in the cell with the top bit set; Line shows such a cell as
    // a dash.
    EXPECT_EQ(f.vars->IS144_Ecran[1], '2' + 0x80);
}

TEST(CPanelFormatter, FieldLengthsSizesAndLimits)
{
    EXPECT_EQ(CPanelFormatter::FieldLength(5), 10);
    // Format 29 has no fixed width, since its value carries its own length.
    EXPECT_EQ(CPanelFormatter::FieldLength(29), 0);
    EXPECT_EQ(CPanelFormatter::FieldLength(34), 18);
    EXPECT_EQ(CPanelFormatter::FieldLength(40), 0);
    EXPECT_EQ(CPanelFormatter::ValueSize(1), 3);
    EXPECT_EQ(CPanelFormatter::ValueSize(2), 2);
    EXPECT_EQ(CPanelFormatter::ValueSize(24), 2);
    EXPECT_EQ(CPanelFormatter::ValueSize(25), 1);
    SPanelLimits l{};
    // ASSERT stops the test here, as the limits below mean nothing if the call fails.
    ASSERT_TRUE(CPanelFormatter::Limits(36, l));
    EXPECT_EQ(l.low, 1);
    EXPECT_EQ(l.high, 5);
    ASSERT_TRUE(CPanelFormatter::Limits(22, l));
    EXPECT_EQ(l.low, -32768);
    // A text format has no numeric range, so the call reports false.
    EXPECT_FALSE(CPanelFormatter::Limits(29, l));
}

} // namespace
