/*
 * Loads numbered texts from up to three ini files and looks them up by number. Load builds a chain
 * of languages, ReadTable turns each file into a map, and the lookups walk the maps in chain
 * order. The maps are constant and held by shared pointers, so copies of a module share them.
 */
#include "app/CLanguageModule.h"

#include "app/CBaseRessources.h"
#include "platform/Cp1252.h"
#include "platform/IniFile.h"

#include <cstdio>

namespace
{

/// A decimal text number, without sign or blanks.
std::optional<uint32_t> ParseTextNumber(const std::string& key)
{
    // Nine digits at most keep the value within 32 bits: 999999999 fits, while ten digits could
    // overflow. Leading zeros pass, so "007" gives 7.
    if (key.empty() || key.size() > 9)
        return std::nullopt;
    uint32_t value = 0;
    for (char c : key)
    {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<uint32_t>(c - '0');
    }
    return value;
}

} // namespace

std::string CLanguageModule::TablePath(const std::string& programFolder, int language)
{
    char name[64];
    std::snprintf(name, sizeof name, "texts/Texts_%d.ini", language);
    return programFolder + name;
}

std::optional<CLanguageModule::Table> CLanguageModule::ReadTable(const std::string& path)
{
    IniFile file(path);
    if (!file.Exists())
        return std::nullopt;
    Table table;
    for (const IniFile::KeyValue& entry : file.Entries(CBaseRessources::kTextSection))
    {
        const std::optional<uint32_t> id = ParseTextNumber(entry.key);
        if (!id)
            continue;
        std::string text = Utf8ToCp1252(entry.value);
        CBaseRessources::ReplaceEscapes(text);
        // emplace keeps the first text of a number: if a file lists "7" and then "007", the second
        // is dropped.
        table.emplace(*id, std::move(text));
    }
    return table;
}

CLanguageModule CLanguageModule::Load(const std::string& programFolder, int language)
{
    CLanguageModule module;
    module.m_language = language;
    std::vector<int> chain = {language};
    for (int fallback : {kEnglish, kFrench})
    {
        // Language 1 gives the chain 1, 0 and language 5 gives 5, 1, 0; the test keeps a table
        // from being read twice.
        if (fallback != language)
            chain.push_back(fallback);
    }
    for (size_t i = 0; i < chain.size(); ++i)
    {
        std::optional<Table> table = ReadTable(TablePath(programFolder, chain[i]));
        if (!table)
            continue;
        // A missing table leaves no gap in m_tables, so only this flag tells whether the front
        // table is the language's own or a fallback.
        if (i == 0)
            module.m_ownTable = true;
        module.m_tables.push_back(std::make_shared<const Table>(std::move(*table)));
    }
    return module;
}

std::optional<std::string> CLanguageModule::Find(uint32_t id) const
{
    for (const std::shared_ptr<const Table>& table : m_tables)
    {
        auto found = table->find(id);
        if (found != table->end())
            return found->second;
    }
    return std::nullopt;
}

std::optional<std::string> CLanguageModule::FindOwn(uint32_t id) const
{
    // Without this test front() could be a fallback's table, or be called on an empty vector,
    // which is undefined.
    if (!m_ownTable)
        return std::nullopt;
    auto found = m_tables.front()->find(id);
    if (found == m_tables.front()->end())
        return std::nullopt;
    return found->second;
}

std::vector<std::string> CLanguageModule::FindAll(uint32_t id) const
{
    std::vector<std::string> texts;
    for (const std::shared_ptr<const Table>& table : m_tables)
    {
        auto found = table->find(id);
        if (found != table->end())
            texts.push_back(found->second);
    }
    return texts;
}
