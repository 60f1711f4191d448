// Guards the language texts of the block libraries: the file named after the whole module path,
// escapes resolved as the stored texts mean them (an escape of no meaning keeps both of its
// characters), long texts read whole, fields replaced within their width, and a missing key
// failing while every other field is still replaced.
#include "blocklibs/framework/CMetierTexts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{
// Builds a language file in memory. The entries are lines of the form key=text, and they go under
// the section in which the loader looks up its keys.
IniFile File(const std::string& entries)
{
    return IniFile::FromText("[CHAINES]\n" + entries);
}
} // namespace

TEST(CMetierTextsTest, TheLanguageFileIsTheWholeModulePathWithItsLanguage)
{
    // The folder name holds a dot as well, so just the extension of the file itself may give way
    // to "_1.ini".
    EXPECT_EQ(
        CMetierTexts::LanguageFilePath("/opt/fabrium.j9/bin/J9DC1A/J9DC1A00422/J9DC1A00422.so", 1),
        "/opt/fabrium.j9/bin/J9DC1A/J9DC1A00422/J9DC1A00422_1.ini");
    // A module path without an extension keeps its whole name. Cutting at the last dot of the path
    // would cut inside the folder "a.b" and give "/a_0.ini".
    EXPECT_EQ(CMetierTexts::LanguageFilePath("/a.b/J9DC1A00530", 0), "/a.b/J9DC1A00530_0.ini");
}

TEST(CMetierTextsTest, EscapesAreResolvedFromLeftToRight)
{
    // In stored, a doubled backslash of the source is one real backslash, so the first case goes
    // in with a backslash and the letter n, and comes out with a real new line.
    struct Case
    {
        const char* name;
        const char* stored;
        const char* text;
    };
    // The last case stores two backslashes and an n. The pair becomes one backslash and the scan
    // goes on at the n, so the result is a backslash and an n. Replacing in several passes would
    // wrongly make a new line of them.
    const Case cases[] = {
        {"a new line between two words", "Heure\\nMinute", "Heure\nMinute"},
        {"an upper-case N", "a\\Nb", "a\nb"},
        {"a tab", "a\\tb\\Tc", "a\tb\tc"},
        {"two backslashes", "\\\\", "\\"},
        {"a percent sign keeps its backslash", "100 \\%", "100 \\%"},
        {"any other character keeps both", "\\x\\d", "\\x\\d"},
        {"a backslash at the end", "fin\\", "fin\\"},
        {"the scan resumes after an escape", "\\\\n", "\\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CMetierTexts::Unescape(c.stored), c.text);
    }
}

TEST(CMetierTextsTest, ATextIsReadWholeAndNullMeansNoText)
{
    const std::string long3000(3000, 'x');
    // In entry 3 the doubled backslash stores an escape for the loader to resolve, while the plain
    // new lines end the entries of the file.
    const IniFile file = File("1=" + long3000 + "\n2=NULL\n3=a\\nb\n");
    EXPECT_EQ(CMetierTexts::ReadText(file, "1"), long3000);
    // A stored NULL and a key that is absent, such as 4, give the same answer, so a caller cannot
    // tell them apart from the result.
    EXPECT_EQ(CMetierTexts::ReadText(file, "2"), std::nullopt);
    EXPECT_EQ(CMetierTexts::ReadText(file, "4"), std::nullopt);
    EXPECT_EQ(CMetierTexts::ReadText(file, "3"), "a\nb");
}

TEST(CMetierTextsTest, AFieldTakesItsTextCutToItsWidth)
{
    const IniFile file = File("1=Compteur rapide\n2=" + std::string(40, 'y') + "\n");
    struct Case
    {
        const char* name;
        const char* field;
        bool replaced;
        const char* after;
    };
    // With a width of 25, the text of 40 characters is cut to 24 and its terminator takes the last
    // place. An empty field and NULL count as replaced, while a key without text reports failure
    // and stays readable as a number.
    const Case cases[] = {
        {"a key", "1", true, "Compteur rapide"},
        {"an empty field", "", true, ""},
        {"NULL needs no text", "NULL", true, "NULL"},
        {"a text cut to the width with its terminator", "2", true, "yyyyyyyyyyyyyyyyyyyyyyyy"},
        {"a key without text keeps the key", "105", false, "105"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The buffer is larger than the width passed below and is filled with 'z' before the key
        // is copied in, so a write past byte 24 would show.
        char field[32];
        std::memset(field, 'z', sizeof field);
        std::strcpy(field, c.field);
        EXPECT_EQ(CMetierTexts::ReplaceField(file, field, 25), c.replaced);
        EXPECT_STREQ(field, c.after);
        EXPECT_EQ(field[25], 'z'); // nothing written past the width
    }
}

TEST(CMetierTextsTest, AMissingKeyFailsWhileEveryOtherFieldIsReplaced)
{
    // Key 105 is left out on purpose: it is the one key used below that has no text.
    const IniFile file = File("1=HORLOGE\n101=I1L_VALIDATION\n201=O1R_SORTIE\n1001=Mode\n"
                              "1002=Choix A\n1003=Choix B\n1004=min\n");
    auto model = std::make_unique<SModeleLogique>();
    std::strcpy(model->name, "1");
    std::strcpy(model->inputs[0].name, "101");
    std::strcpy(model->inputs[1].name, "105");
    std::strcpy(model->inputs[2].name, "NULL");
    std::strcpy(model->outputs[0].name, "201");
    auto description = std::make_unique<SDescParamMetier>();
    std::strcpy(description->choices[0].label, "1001");
    description->choices[0].choiceCount = 2;
    std::strcpy(description->choices[0].choices[0].text, "1002");
    std::strcpy(description->choices[0].choices[1].text, "1003");
    std::strcpy(description->choices[0].choices[2].text, "1001"); // past its count
    // numericCount is not set here, yet this unit must still become "min": unlike the choices
    // inside an entry, the numeric entries are not limited by their count.
    std::strcpy(description->numerics[3].unit, "1004");

    // The result is false because of input 105 alone. The output and the description are still
    // replaced, so the loader must remember a failure and go on instead of returning at the first
    // one.
    EXPECT_FALSE(CMetierTexts::LoadTexts(file, *model, description.get()));
    EXPECT_STREQ(model->name, "HORLOGE");
    EXPECT_STREQ(model->inputs[0].name, "I1L_VALIDATION");
    EXPECT_STREQ(model->inputs[1].name, "105");
    EXPECT_STREQ(model->inputs[2].name, "NULL");
    EXPECT_STREQ(model->outputs[0].name, "O1R_SORTIE");
    EXPECT_STREQ(description->choices[0].label, "Mode");
    EXPECT_STREQ(description->choices[0].choices[1].text, "Choix B");
    // Key 1001 does have a text, "Mode", so finding the number unchanged shows that a choice past
    // the count is skipped, not that its lookup failed.
    EXPECT_STREQ(description->choices[0].choices[2].text, "1001");
    EXPECT_STREQ(description->numerics[3].unit, "min");

    // The same loading without key 105 succeeds, and the fields left untouched do not count as
    // failures. A null description is accepted for a model that has none to translate.
    auto known = std::make_unique<SModeleLogique>();
    std::strcpy(known->name, "1");
    std::strcpy(known->inputs[0].name, "101");
    EXPECT_TRUE(CMetierTexts::LoadTexts(file, *known, nullptr));
}

TEST(CMetierTextsTest, AMissingTextByNumberIsEmpty)
{
    // No file is expected at this path, so the lookup has to give an empty text instead of
    // failing. Callers can then join the result to other text without a check.
    const CMetierTexts texts("/nowhere/J9DC1A00422_0.ini", 422);
    EXPECT_EQ(texts.Text(10013), "");
}
