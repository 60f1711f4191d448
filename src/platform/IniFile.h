#pragma once

#include "platform/PlatformError.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A private-profile (ini) file with the rules the program's settings and language files were
/// written for: "[section]" headers, "key=value" lines, names compared without regard to ASCII
/// case, blanks around names and values ignored, a value enclosed in a pair of matching quotes
/// read without them, lines starting with ';' are comments, the first of two equal sections or
/// keys wins, and a missing file, section or key reads as the caller's default. Values are the
/// file's bytes (Windows-1252 texts stay as they are). Lines before the first header form the
/// section with the empty name. Changes keep every other line as it was and are written with
/// Save, through a temporary file renamed over the old one.
class IniFile
{
public:
    /// An empty file bound to no path.
    IniFile() = default;
    /// Reads the file at `path`; a missing file reads as an empty one.
    explicit IniFile(std::string path);
    /// A file bound to no path with the given text.
    static IniFile FromText(std::string_view text);

    const std::string& Path() const { return m_path; }
    /// True when the file was read from disk (false for a missing or unreadable one).
    bool Exists() const { return m_state == State::Read; }
    /// The error of a file that exists but could not be read; such a file is never saved, so
    /// that what it holds is not lost.
    const std::optional<PlatformError>& ReadError() const { return m_readError; }

    /// The value of `key` in `section`, or `defaultValue` when either is missing.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    /// The value of `key` in `section`, or nothing when either is missing.
    std::optional<std::string> FindValue(std::string_view section, std::string_view key) const;
    /// The value read as an integer: blanks, a sign, then decimal digits or "0x" and hexadecimal
    /// digits; a value without digits gives 0. A missing key or an empty value gives the default.
    int ReadInt(std::string_view section, std::string_view key, int defaultValue) const;

    bool HasSection(std::string_view section) const;
    /// The names of the sections in file order, as written in the file, each once.
    std::vector<std::string> SectionNames() const;
    /// The keys of `section` in file order, as written in the file, each once.
    std::vector<std::string> KeyNames(std::string_view section) const;
    /// A key of a section with its value.
    struct KeyValue
    {
        std::string key;   ///< as KeyNames gives it
        std::string value; ///< as FindValue gives it
    };
    /// The keys of `section` in file order, each once, with the value FindValue gives for it:
    /// KeyNames and FindValue of every key in one pass over the section, for large tables.
    std::vector<KeyValue> Entries(std::string_view section) const;
    /// Every line of `section` that is neither blank nor a comment, without its surrounding
    /// blanks, in file order (for sections whose lines are not "key=value").
    std::vector<std::string> SectionLines(std::string_view section) const;

    /// Sets `key` of `section` to `value`, adding the section and the key when missing. False,
    /// and nothing changed, for a name or value that cannot be written and read back as given:
    /// a line end or NUL anywhere, ']' in a section name, '=' in a key or a key that starts with
    /// '[' or ';', blanks around a name or a value, a value enclosed in a pair of matching
    /// quotes, or an empty key.
    bool WriteString(std::string_view section, std::string_view key, std::string_view value);
    /// Removes `key` from `section`; true when it was there.
    bool DeleteKey(std::string_view section, std::string_view key);
    /// Removes `section` with all its lines; true when it was there.
    bool DeleteSection(std::string_view section);

    /// The file's text with every change, in the line ends the file had ("\n" for a new file).
    std::string Text() const;
    /// Writes the text to Path() with SaveFileAtomically.
    bool Save(PlatformError* error = nullptr) const;
    /// Writes the text to `path` with SaveFileAtomically.
    bool SaveAs(const std::string& path, PlatformError* error = nullptr) const;

    // One-call forms that read the file each time, as the profile functions of the original
    // platform did; the writing ones create the file when it is missing.
    static std::string ReadFileString(const std::string& path, std::string_view section,
                                      std::string_view key, std::string_view defaultValue);
    static int ReadFileInt(const std::string& path, std::string_view section, std::string_view key,
                           int defaultValue);
    static bool WriteFileString(const std::string& path, std::string_view section,
                                std::string_view key, std::string_view value,
                                PlatformError* error = nullptr);
    static bool DeleteFileKey(const std::string& path, std::string_view section,
                              std::string_view key, PlatformError* error = nullptr);
    static bool DeleteFileSection(const std::string& path, std::string_view section,
                                  PlatformError* error = nullptr);

private:
    enum class State
    {
        Missing,
        Read,
        Unreadable
    };

    /// One line of the file: its text without the line end, and what it holds.
    struct Line
    {
        enum class Kind
        {
            Other, ///< blank, comment, or text that is neither a header nor an entry
            Header,
            Entry
        };
        Kind kind = Kind::Other;
        std::string text;
        std::string name;  ///< section name of a header, key of an entry
        std::string value; ///< value of an entry as written, quotes included
    };

    /// The lines of one section: the header's index (npos for the unnamed section before the
    /// first header) and the range [begin, end) of the lines after it.
    struct SectionRange
    {
        size_t header;
        size_t begin;
        size_t end;
    };

    void Parse(std::string_view text);
    static Line ParseLine(std::string_view text);
    std::optional<SectionRange> FindSection(std::string_view section) const;
    std::optional<size_t> FindEntry(const SectionRange& range, std::string_view key) const;
    /// Calls `visit` with each entry line of the range whose key no earlier entry of the range
    /// had (the one FindEntry finds), in file order.
    template <typename Visit> void ForEachFirstEntry(const SectionRange& range, Visit visit) const;
    template <typename Change>
    static bool ChangeFile(const std::string& path, PlatformError* error, Change change);

    std::string m_path;
    State m_state = State::Missing;
    std::optional<PlatformError> m_readError;
    std::vector<Line> m_lines;
    std::string m_lineEnd = "\n";
    bool m_endsWithLineEnd = true;
    bool m_byteOrderMark = false; ///< the file starts with the UTF-8 byte-order mark
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
};
