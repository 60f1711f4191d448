// Guards the installed text tables: an English text whose printf conversions or escapes differ
// from its French original would print the wrong argument, read a missing one or lose a line
// break, so every pair is compared over the whole tables.
#include "app/CBaseRessources.h"
#include "app/CTextFormat.h"

#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

const std::string kTablesFolder = std::string(J9_SOURCE_DIR) + "/data/texts/";

/// The escapes of a raw table value in order ("\n", "\t", "\\" ...).
std::vector<std::string> Escapes(const std::string& value)
{
    std::vector<std::string> escapes;
    for (size_t i = 0; i + 1 < value.size(); ++i)
    {
        if (value[i] == '\\')
        {
            escapes.push_back(value.substr(i, 2));
            ++i;
        }
    }
    return escapes;
}

} // namespace

TEST(TextTables, EnglishTextsKeepTheConversionsAndEscapesOfTheFrenchOnes)
{
    IniFile french(kTablesFolder + "Texts_0.ini");
    IniFile english(kTablesFolder + "Texts_1.ini");
    ASSERT_TRUE(french.Exists());
    ASSERT_TRUE(english.Exists());
    const std::vector<std::string> keys = french.KeyNames(CBaseRessources::kTextSection);
    ASSERT_FALSE(keys.empty());
    int compared = 0;
    for (const std::string& key : keys)
    {
        std::optional<std::string> original = french.FindValue(CBaseRessources::kTextSection, key);
        std::optional<std::string> translation =
            english.FindValue(CBaseRessources::kTextSection, key);
        if (!original || !translation)
            continue;
        SCOPED_TRACE("text " + key);
        EXPECT_EQ(CTextFormat::IsValid(*translation), CTextFormat::IsValid(*original));
        EXPECT_EQ(CTextFormat::Conversions(*translation), CTextFormat::Conversions(*original));
        EXPECT_EQ(Escapes(*translation), Escapes(*original));
        ++compared;
    }
    EXPECT_GT(compared, 0);
}

TEST(TextTables, EveryKeyIsATextNumber)
{
    for (const char* name : {"Texts_0.ini", "Texts_1.ini"})
    {
        SCOPED_TRACE(name);
        IniFile table(kTablesFolder + name);
        EXPECT_EQ(table.SectionNames(), std::vector<std::string>{CBaseRessources::kTextSection});
        for (const std::string& key : table.KeyNames(CBaseRessources::kTextSection))
            EXPECT_TRUE(
                key.size() <= 9 && !key.empty() &&
                std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; }))
                << key;
    }
}
