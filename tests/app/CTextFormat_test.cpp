// Guards the formatting of texts read from files: a conversion that does not fit the arguments
// (wrong kind, missing, "%n") is refused instead of reading memory it was not given.
#include "app/CTextFormat.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Runs a table of formats and argument lists through CTextFormat::Format, comparing the returned
// flag and the output text with each row. Rows marked as refused check that the output keeps its
// earlier content. A second test covers Conversions and IsValid, which look at the format text
// alone, without arguments.
struct FormatCase
{
    const char* name;
    const char* format;
    std::vector<CFormatArg> args;
    bool formats;
    // Read for rows that format; a refused row leaves it empty, as the output is then compared
    // with "unchanged".
    const char* expected;
};

} // namespace

TEST(CTextFormat, FormatsOnlyWhenEveryConversionFitsItsArgument)
{
    const std::string path = "/home/j9/Infos.env";
    // The integer rows fix the widths: 40000 read as a 16-bit short gives 40000 - 65536 = -25536,
    // and -1 read as 32 bits unsigned gives 4294967295.
    const FormatCase cases[] = {
        {"string",
         "Erreur lors de l'accès au fichier : %s",
         {path},
         true,
         "Erreur lors de l'accès au fichier : /home/j9/Infos.env"},
        {"string then int",
         "%s\n(erreur n° DC46_%d)",
         {"Liaison", 86},
         true,
         "Liaison\n(erreur n° DC46_86)"},
        {"percent sign", "100%% : %u", {7u}, true, "100% : 7"},
        {"width and padding", "[%02d:%-4s|%5s]", {5, "ab", "cd"}, true, "[05:ab  |   cd]"},
        {"precision cuts a string", "%.3s", {"abcdef"}, true, "abc"},
        {"unsigned of a negative int prints 32 bits", "%u", {-1}, true, "4294967295"},
        {"short of a wide value", "%hd", {40000}, true, "-25536"},
        {"long is 32 bits wide", "%ld", {-5L}, true, "-5"},
        {"hexadecimal", "0x%04X", {0xBEEF}, true, "0xBEEF"},
        {"floating", "%.2f", {1.5}, true, "1.50"},
        {"extra arguments are ignored", "%s", {"a", "b"}, true, "a"},
        {"no conversion", "Texte simple", {}, true, "Texte simple"},
        {"string given an int", "%s", {12}, false, ""},
        {"int given a string", "%d", {"12"}, false, ""},
        {"missing argument", "%s et %s", {"un"}, false, ""},
        {"writes through %n", "%n", {0}, false, ""},
        {"pointer", "%p", {0}, false, ""},
        {"positional", "%1$s", {"a"}, false, ""},
        {"width from the arguments", "%*d", {3, 4}, false, ""},
        {"huge width", "%99999d", {1}, false, ""},
        {"unknown letter", "%y", {1}, false, ""},
        {"conversion cut by the end", "abc %", {1}, false, ""},
    };
    for (const FormatCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Preset so that a refused call which cleared or partly filled the output would show.
        std::string out = "unchanged";
        EXPECT_EQ(CTextFormat::Format(c.format, c.args, out), c.formats);
        EXPECT_EQ(out, c.formats ? c.expected : "unchanged");
    }
}

TEST(CTextFormat, ListsTheConversionsOfAFormat)
{
    // Flags and width are dropped but a length modifier stays, so "%02X" lists as "X" and "%ld" as
    // "ld"; "%%" takes no argument and is not listed.
    EXPECT_EQ(CTextFormat::Conversions("%s\n(erreur n° DC46_%d) %% %ld %02X"),
              (std::vector<std::string>{"s", "d", "ld", "X"}));
    EXPECT_TRUE(CTextFormat::Conversions("aucune").empty());
    EXPECT_TRUE(CTextFormat::IsValid("aucune %%"));
    EXPECT_FALSE(CTextFormat::IsValid("%n"));
}
