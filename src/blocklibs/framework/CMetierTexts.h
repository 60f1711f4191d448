#pragma once

// A block library's language texts: one ini file per user-interface language beside the
// library, whose section "CHAINES" maps decimal keys to texts. The stored records hold keys;
// their fields are replaced by the texts of a language, and the page variant reads further texts
// by number. Texts are Windows-1252 bytes.

#include "platform/IniFile.h"
#include "shared/MetierEntry.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class CMetierTexts
{
public:
    static constexpr const char* kSection = "CHAINES";
    /// The value that stands for no text.
    static constexpr const char* kNoText = "NULL";

    /// The language file of a library: its module path with everything from the last "." of
    /// its file name replaced by "_<language>.ini".
    static std::string LanguageFilePath(const std::string& modulePath, uint32_t language);

    /// The escapes of a stored text resolved, left to right: "\n" or "\N" a new line, "\t" or
    /// "\T" a tab, "\\" one backslash; a backslash before any other character, or at the end,
    /// stays with what follows it.
    static std::string Unescape(std::string_view value);
    /// The text of `key`, unescaped; nothing when the key is missing or its value is "NULL".
    static std::optional<std::string> ReadText(const IniFile& file, std::string_view key);

    /// Replaces a field of `width` bytes holding a key by the key's text, cut to width - 1
    /// bytes and terminated. An empty field or "NULL" stays and succeeds; a key without text
    /// fails and the field keeps its key.
    static bool ReplaceField(const IniFile& file, char* field, std::size_t width);
    /// Replaces the block name and every pin name of the description, then (when given) every
    /// text field of the parameter description, entry by entry. Every field is attempted; true
    /// only when every replacement succeeded.
    static bool LoadTexts(const IniFile& file, SModeleLogique& model,
                          SDescParamMetier* description);
    /// Loads the texts of every language i (0..9) whose marker equals i into scratch copies of
    /// the records, which stay as they are; false at the first language that fails.
    static bool CheckMarkedLanguages(const uint8_t* markers, const std::string& modulePath,
                                     const SModeleLogique& model,
                                     const SDescParamMetier* description);

    /// The texts of one language, read by number (the page variant's page, messages and face).
    CMetierTexts() = default;
    CMetierTexts(std::string path, uint16_t blockNumber);
    /// The text of that number; empty, after a trace on stderr, when the file lacks it.
    std::string Text(uint32_t number) const;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    IniFile m_file;
    uint16_t m_blockNumber = 0;
};
