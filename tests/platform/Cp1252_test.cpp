// Guards the one conversion between the model's Windows-1252 texts and the user interface's
// UTF-8: an accented letter or the euro sign shown wrong, a byte lost on the way back, a
// malformed or foreign character let through as garbage.
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

// The sweep covers NUL and the five bytes with no assigned character (81, 8d, 8f, 90, 9d), so the
// mapping has to be one to one over all 256 values.
TEST(Cp1252, EveryByteSurvivesARoundTrip)
{
    std::string all;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int byte = 0; byte < 256; ++byte)
    {
        all += static_cast<char>(byte);
    }
    const std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
    for (int byte = 0; byte < 256; ++byte)
    {
        SCOPED_TRACE(byte);
        // Checks the single-character pair apart from the string functions, so a failure names the
        // byte that broke.
        EXPECT_EQ(CodePointToCp1252(Cp1252ToCodePoint(static_cast<unsigned char>(byte))), byte);
    }
}

TEST(Cp1252, ConvertsTheTextsOfTheProgram)
{
    struct Case
    {
        const char* name;
        const char* cp1252;
        const char* utf8;
    };
    const Case cases[] = {
        {"accents", "Erreur lors de l'acc\xe8s \xe0 la base de registre",
         "Erreur lors de l'acc\xc3\xa8s \xc3\xa0 la base de registre"},
        {"degree and n\xb0", "erreur n\xb0 DC46", "erreur n\xc2\xb0 DC46"},
        {"euro", "\x80", "\xe2\x82\xac"},
        {"typographic quotes", "\x93ON\x94 \x85", "\xe2\x80\x9cON\xe2\x80\x9d \xe2\x80\xa6"},
        {"oe ligature and Y diaeresis", "\x9c\x9f", "\xc5\x93\xc5\xb8"},
        {"undefined bytes as controls", "\x81\x8d\x8f\x90\x9d",
         "\xc2\x81\xc2\x8d\xc2\x8f\xc2\x90\xc2\x9d"},
        {"y diaeresis", "\xff", "\xc3\xbf"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8);
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
    }
}

TEST(Cp1252, ReplacesWhatTheCodePageCannotHold)
{
    struct Case
    {
        const char* name;
        // Held as std::string with an explicit length where needed: built from a bare literal,
        // "a\0b" would stop at the NUL.
        std::string utf8;
        std::string cp1252;
        bool validUtf8; ///< a character the code page cannot hold is still valid UTF-8
    };
    const Case cases[] = {
        {"Greek letter", "\xce\xb1=1", "?=1", true},
        {"emoji (four bytes)", "a\xf0\x9f\x98\x80z", "a?z", true},
        {"C1 control the code page maps elsewhere", "\xc2\x80", "?", true},
        {"NUL kept", std::string("a\0b", 3), std::string("a\0b", 3), true},
        {"lone continuation byte", "a\x80z", "a?z", false},
        {"truncated sequence", "a\xe2\x82", "a??", false},
        {"overlong slash", "\xc0\xaf", "??", false},
        {"overlong three bytes", "\xe0\x80\xaf", "???", false},
        {"surrogate", "\xed\xa0\x80", "???", false},
        {"above U+10FFFF", "\xf4\x90\x80\x80", "????", false},
        {"invalid lead byte", "\xff", "?", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
        EXPECT_EQ(IsValidUtf8(c.utf8), c.validUtf8);
    }
    // A hex escape swallows every hex digit after it, so the "a" after a7 is written as 61 here,
    // and the literal below is split after e7.
    EXPECT_TRUE(IsValidUtf8("texte fran\xc3\xa7\x61is \xe2\x82\xac"));
    EXPECT_FALSE(IsValidUtf8("texte fran\xe7"
                             "ais"))
        << "a Windows-1252 text";
}
