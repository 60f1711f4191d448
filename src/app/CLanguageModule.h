#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The numbered texts of one user-interface language, in place of a language resource library:
/// the text tables "texts/Texts_<n>.ini" of the program folder (UTF-8, section "CHAINES",
/// key = the number, escapes as in the language files), held as Windows-1252 bytes. A text that
/// the language's own table lacks comes from the English table, then from the French one.
class CLanguageModule
{
public:
    static constexpr int kFrench = 0;
    static constexpr int kEnglish = 1;

    /// A module without any table: every lookup misses.
    CLanguageModule() = default;

    /// Reads the tables of that language from the program folder (which ends with '/').
    static CLanguageModule Load(const std::string& programFolder, int language);

    /// The path of the text table of a language in the program folder.
    static std::string TablePath(const std::string& programFolder, int language);

    int GetLanguage() const { return m_language; }
    /// TRUE when the language has a table of its own (it "loaded").
    bool HasOwnTable() const { return m_ownTable; }
    /// TRUE when at least one table (own or fallback) could be read.
    bool HasAnyTable() const { return !m_tables.empty(); }

    /// The text of that number from the first table that has it.
    std::optional<std::string> Find(uint32_t id) const;
    /// The text of that number from the language's own table only.
    std::optional<std::string> FindOwn(uint32_t id) const;
    /// Every text of that number, own table first, then the fallbacks.
    std::vector<std::string> FindAll(uint32_t id) const;

    using Table = std::map<uint32_t, std::string>;
    /// Reads one table file; nothing when it cannot be read.
    static std::optional<Table> ReadTable(const std::string& path);

private:
    int m_language = -1;
    bool m_ownTable = false;
    std::vector<std::shared_ptr<const Table>> m_tables; ///< own table first, then the fallbacks
};
