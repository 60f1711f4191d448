// Guards the installed text tables: an English text whose printf conversions or escapes differ
// from its French original would print the wrong argument, read a missing one or lose a line
// break, so every pair is compared over the whole tables; a text that the code asks for and the
// tables lack shows an empty box (tests that bring their own copies of a text hide it); a text
// whose bytes are not UTF-8 shows question marks. A block library's texts are checked against
// its own language files.
#include "app/CBaseRessources.h"
#include "app/CTextFormat.h"

#include "platform/Cp1252.h"
#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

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

/// The text numbers that the program's code names, with a file that names each: the constants of
/// an unsigned type whose name starts or ends with Text, Prompt or Title, and the numbers
/// written straight into the calls that load or show a text. Each is keyed by the tables that
/// hold it: "" for the program's own, "J9DC1A<id>" for a block library's own language files
/// (the sources under src/blocklibs/<id>/).
std::map<std::pair<std::string, unsigned>, std::string> TextNumbersOfTheCode()
{
    static const std::regex constant(R"(constexpr\s+(?:unsigned|u32|uint32_t|UINT)\s+)"
                                     R"((?:k(?:Text|Prompt|Title)\w*|k\w*(?:Text|Prompt|Title)))"
                                     R"(\s*=\s*(\d+))");
    static const std::regex call(
        R"(\b(?:IhmLoadString|IhmMessageBoxId|IhmFormat|IhmMessageBoxFormat2?)\(\s*(\d+))");
    std::map<std::pair<std::string, unsigned>, std::string> numbers;
    const std::filesystem::path sources = std::filesystem::path(J9_SOURCE_DIR) / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources))
    {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
            continue;
        const std::filesystem::path relative = entry.path().lexically_relative(sources);
        auto part = relative.begin();
        std::string tables;
        if (*part == "blocklibs" && ++part != relative.end())
            tables = "J9DC1A" + part->string();
        std::ifstream file(entry.path());
        std::stringstream content;
        content << file.rdbuf();
        const std::string text = content.str();
        for (const std::regex* pattern : {&constant, &call})
        {
            for (std::sregex_iterator match(text.begin(), text.end(), *pattern), end; match != end;
                 ++match)
                numbers.emplace(
                    std::make_pair(tables, static_cast<unsigned>(std::stoul((*match)[1].str()))),
                    relative.string());
        }
    }
    return numbers;
}

/// The program's text table of that language, or the language file of a block library.
IniFile Table(const std::string& tables, int language)
{
    if (tables.empty())
        return IniFile(kTablesFolder + "Texts_" + std::to_string(language) + ".ini");
    return IniFile(std::string(J9_SOURCE_DIR) + "/data/J9DC1A/" + tables + "/" + tables + "_" +
                   std::to_string(language) + ".ini");
}

} // namespace

TEST(TextTables, EveryTextTheCodeUsesIsInBothTables)
{
    const std::map<std::pair<std::string, unsigned>, std::string> numbers = TextNumbersOfTheCode();
    ASSERT_GT(numbers.size(), 100u) << "the code's text numbers were not found";
    for (int language : {0, 1})
    {
        SCOPED_TRACE(language);
        std::map<std::string, IniFile> tables;
        for (const auto& [key, source] : numbers)
        {
            const auto& [owner, number] = key;
            auto table = tables.find(owner);
            if (table == tables.end())
                table = tables.emplace(owner, Table(owner, language)).first;
            const char* section = owner.empty() ? CBaseRessources::kTextSection : "CHAINES";
            EXPECT_TRUE(table->second.FindValue(section, std::to_string(number)).has_value())
                << "text " << number << " of " << source;
        }
    }
}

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

TEST(TextTables, EveryTextIsUtf8)
{
    for (const char* name : {"Texts_0.ini", "Texts_1.ini"})
    {
        SCOPED_TRACE(name);
        IniFile table(kTablesFolder + name);
        const std::vector<std::string> keys = table.KeyNames(CBaseRessources::kTextSection);
        ASSERT_FALSE(keys.empty());
        for (const std::string& key : keys)
            EXPECT_TRUE(
                IsValidUtf8(table.FindValue(CBaseRessources::kTextSection, key).value_or("")))
                << "text " << key;
    }
}
