// Guards the two LCD character tables, code by code against the table of the LCD's characters,
// and the fixed code page 437 conversion in front of them, whatever the host's locale.

#include "ihm/dialogs/logic/IhmLcdCharTables.h"

#include <clocale>
#include <map>

#include <gtest/gtest.h>

namespace {

// OEM code -> LCD code, worked out from the table of the LCD's characters.
std::map<int, int> Expected(bool extended)
{
    // The table is built in layers, and the order matters: printable ASCII first maps to itself,
    // then the exceptions overwrite it. Run the other way round, the identity loop would undo
    // entries such as 0x24 -> 0xA2.
    std::map<int, int> t;
    for (int c = 32; c < 127; ++c)
        t[c] = c;
    // A 0 here means that the LCD has no such character, as for '^' (0x5E), and is the same answer
    // as for a code absent from the map.
    const int ascii[][2] = {{0x24, 0xA2}, {0x40, 0xA0}, {0x5B, 0xFA}, {0x5C, 0xFB}, {0x5D, 0xFC},
                            {0x5E, 0},    {0x5F, 0xC4}, {0x60, 0},    {0x7B, 0xFD}, {0x7C, 0xFE},
                            {0x7D, 0xFF}, {0x7E, 0xCE}};
    for (const auto& p : ascii)
        t[p[0]] = p[1];
    const int both[][2] = {{0xA8, 0x60}, {0xE1, 0xBE}, {0xE6, 0x8F}, {0xEA, 0xB5},
                           {0xF1, 0x8C}, {0xF2, 0x8D}, {0xF3, 0x8E}, {0xF9, 0xBB}};
    for (const auto& p : both)
        t[p[0]] = p[1];
    // The extended table only adds codes from 0x80 up. Some of them land on LCD codes that ASCII
    // has left free: 0xA5 goes to 0x5D, while ']' itself goes to 0xFC.
    if (extended) {
        const int more[][2] = {
            {0x80, 0xA9}, {0x81, 0x7E}, {0x82, 0xA5}, {0x84, 0x7B}, {0x85, 0x7F}, {0x86, 0xAF},
            {0x87, 0xC8}, {0x88, 0xC7}, {0x8A, 0xA4}, {0x8D, 0xA7}, {0x8E, 0x5B}, {0x8F, 0xAE},
            {0x90, 0xBF}, {0x91, 0xBD}, {0x92, 0xBC}, {0x93, 0xED}, {0x94, 0x7C}, {0x95, 0xA8},
            {0x97, 0xA6}, {0x99, 0x5C}, {0x9A, 0x5E}, {0xA0, 0xE7}, {0xA1, 0xE8}, {0xA2, 0xE9},
            {0xA3, 0xEA}, {0xA4, 0x7D}, {0xA5, 0x5D}};
        for (const auto& p : more)
            t[p[0]] = p[1];
    }
    return t;
}

} // namespace

TEST(IhmLcdCharTables, EveryOemCodeOfBothTables)
{
    for (const bool extended : {false, true}) {
        const auto expected = Expected(extended);
        // Walking all 256 codes also checks the unmapped ones, which must give 0 and not pass
        // through unchanged.
        for (int oem = 0; oem < 256; ++oem) {
            SCOPED_TRACE(oem);
            const auto it = expected.find(oem);
            const int want = it == expected.end() ? 0 : it->second;
            EXPECT_EQ(IhmOemToLcd(static_cast<std::uint8_t>(oem), extended), want);
        }
    }
}

TEST(IhmLcdCharTables, TypedCharactersWhateverTheLocale)
{
    for (const char* locale : {"C", "C.UTF-8"}) {
        SCOPED_TRACE(locale);
        // The locale belongs to the whole process. The same expectations must hold under each one,
        // so the conversion may not lean on the C library's multibyte functions.
        std::setlocale(LC_ALL, locale);
        // Two steps are chained: é is 0x82 in code page 437, and the extended table turns 0x82
        // into 0xA5. The basic table has no entry for 0x82, hence the 0 on the next line.
        EXPECT_EQ(IhmUnicodeToLcd(U'\u00E9', true), 0xA5);  // é
        EXPECT_EQ(IhmUnicodeToLcd(U'\u00E9', false), 0);
        EXPECT_EQ(IhmUnicodeToLcd(U'^', true), 0);
        EXPECT_EQ(IhmUnicodeToLcd(U'$', true), 0xA2);
        EXPECT_EQ(IhmUnicodeToLcd(U'\u00B5', false), 0x8F); // µ
        EXPECT_EQ(IhmUnicodeToLcd(U'\u00DF', false), 0xBE); // ß
        EXPECT_EQ(IhmUnicodeToLcd(U'\u00D1', true), 0x5D);  // Ñ
        EXPECT_EQ(IhmUnicodeToLcd(U'\u20AC', true), 0);     // no code page 437 code
        EXPECT_EQ(IhmUnicodeToLcd(U'A', false), 'A');
    }
    // Puts back the locale a C program starts with, so that later tests in the same process do not
    // inherit the last one tried.
    std::setlocale(LC_ALL, "C");
}

TEST(IhmLcdCharTables, TheLcdEditFilterPassesControlCodes)
{
    // Backspace and code 30 come back unchanged although the tables give 0 for codes below 32, so
    // the filter must let them through before any lookup. The é below shows that it uses the
    // extended table.
    EXPECT_EQ(IhmLcdEditFilter(U'\b'), 8);
    EXPECT_EQ(IhmLcdEditFilter(30), 30);
    EXPECT_EQ(IhmLcdEditFilter(U'\u00E9'), 0xA5);
    EXPECT_EQ(IhmLcdEditFilter(U'^'), 0);
}
