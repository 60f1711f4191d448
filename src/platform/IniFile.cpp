/*
 * Keeps a profile file as a list of lines and answers lookups by scanning that list. Parse splits
 * the text and ParseLine classifies each line; FindSection turns a section name into an index
 * range, in which FindEntry and ForEachFirstEntry look for keys. Changes edit the same list, and
 * Text joins it again for Save. Ranges hold plain indexes, so they are stale once a line is
 * inserted or erased. The static file calls build a temporary object each time, and the changing
 * ones share ChangeFile.
 */
#include "platform/IniFile.h"

#include "platform/AsciiText.h"
#include "platform/FileContent.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <unordered_set>

namespace
{

bool ContainsNoCase(const std::vector<std::string>& names, std::string_view name)
{
    return std::any_of(names.begin(), names.end(),
                       [name](const std::string& known) { return EqualNoCase(known, name); });
}

/// A value enclosed in a pair of the same quote is read without them.
std::string_view WithoutQuotes(std::string_view value)
{
    // The size test keeps a lone quote from counting as both ends of a pair; two quotes alone give
    // an empty value.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
    {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

bool HasLineBreakOrNul(std::string_view text)
{
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

bool HasSurroundingBlanks(std::string_view text)
{
    return !text.empty() && (IsBlank(text.front()) || IsBlank(text.back()));
}

// ParseLine ends a section name at the first ']' and trims it, so such names would read back
// differently. The empty name passes and means the lines before the first header.
bool IsWritableSection(std::string_view section)
{
    return !HasLineBreakOrNul(section) && section.find(']') == std::string_view::npos &&
           !HasSurroundingBlanks(section);
}

/// A value comes back as written unless the reader would strip its blanks or its quotes.
bool IsWritableValue(std::string_view value)
{
    return !HasLineBreakOrNul(value) && !HasSurroundingBlanks(value) &&
           WithoutQuotes(value).size() == value.size();
}

// Mirrors ParseLine: the key ends at the first '=', a leading '[' would make the line a header and
// a leading ';' a comment.
bool IsWritableKey(std::string_view key)
{
    return !key.empty() && !HasLineBreakOrNul(key) && key.find('=') == std::string_view::npos &&
           key.front() != '[' && key.front() != ';' && !HasSurroundingBlanks(key);
}

/// Reads an integer as the original profile functions did: blanks, a sign, decimal digits or
/// "0x" and hexadecimal digits; arithmetic wraps at 32 bits as theirs did.
int ParseProfileInt(std::string_view text)
{
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
    {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    uint32_t base = 10;
    // More than two characters are required, so "0x" alone stays decimal and gives 0. The sign is
    // already gone, so "-0x10" comes here too and ends as -16.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
    {
        base = 16;
        text.remove_prefix(2);
    }
    // Unsigned arithmetic makes the wrap well defined, where signed overflow would not be:
    // "4294967295" ends as -1 and "4294967297" as 1.
    uint32_t value = 0;
    for (char c : text)
    {
        uint32_t digit = 0;
        if (c >= '0' && c <= '9')
        {
            digit = static_cast<uint32_t>(c - '0');
        }
        else if (base == 16 && LowerAscii(c) >= 'a' && LowerAscii(c) <= 'f')
        {
            digit = static_cast<uint32_t>(LowerAscii(c) - 'a' + 10);
        }
        else
        {
            // The first character that is no digit of the base ends the number without an error:
            // "12abc" gives 12 and "abc" gives 0.
            break;
        }
        value = value * base + digit;
    }
    if (negative)
    {
        value = 0u - value;
    }
    return static_cast<int>(value);
}

} // namespace

IniFile::IniFile(std::string path) : m_path(std::move(path))
{
    std::string text;
    PlatformError error;
    if (ReadWholeFile(m_path, text, &error))
    {
        m_state = State::Read;
        Parse(text);
    }
    else if (error.code == ENOENT || error.code == ENOTDIR)
    {
        // ENOTDIR means that a part of the path before the name is no folder. m_readError stays
        // empty, so ChangeFile goes on to Save.
        m_state = State::Missing;
    }
    else
    {
        // Any other failure leaves m_lines empty although the file may hold text; SaveAs and
        // ChangeFile refuse to replace it.
        m_state = State::Unreadable;
        m_readError = error;
    }
}

IniFile IniFile::FromText(std::string_view text)
{
    IniFile file;
    file.Parse(text);
    return file;
}

void IniFile::Parse(std::string_view text)
{
    m_lines.clear();
    // A byte-order mark written by an editor would make the first line no section header, and
    // every key of that section would be lost; it is kept for the file's next save.
    m_byteOrderMark = text.substr(0, kByteOrderMark.size()) == kByteOrderMark;
    if (m_byteOrderMark)
    {
        text.remove_prefix(kByteOrderMark.size());
    }
    m_lineEnd = "\n";
    // Text without a final line end, such as "a=1", is written back without one; empty text counts
    // as ended, so lines added later are closed.
    m_endsWithLineEnd = text.empty() || text.back() == '\n';
    // The first line break decides for the whole file: the loop below drops each line's own
    // ending, and Text writes this one.
    const size_t firstBreak = text.find('\n');
    if (firstBreak != std::string_view::npos && firstBreak > 0 && text[firstBreak - 1] == '\r')
    {
        m_lineEnd = "\r\n";
    }
    // A final "\n" leaves the rest empty and ends the loop, so "a=1\n" gives one line and no extra
    // blank one.
    while (!text.empty())
    {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
        {
            line.remove_suffix(1);
        }
        m_lines.push_back(ParseLine(line));
    }
}

// Text writes Line::text, while name and value serve lookups. A changed line is therefore built by
// parsing its new text, as WriteString does, which keeps the three in step.
IniFile::Line IniFile::ParseLine(std::string_view text)
{
    Line line;
    line.text = std::string(text);
    const std::string_view trimmed = TrimBlanks(text);
    if (trimmed.empty() || trimmed.front() == ';')
    {
        return line;
    }
    if (trimmed.front() == '[')
    {
        const std::string_view inside = trimmed.substr(1);
        line.kind = Line::Kind::Header;
        // Without a ']' find returns npos and substr takes the whole rest as the name; what
        // follows the first ']' is ignored. "[ Main ] x" gives "Main".
        line.name = std::string(TrimBlanks(inside.substr(0, inside.find(']'))));
        return line;
    }
    // The first '=' separates, so later ones belong to the value: "a=b=c" gives the key "a" and
    // the value "b=c".
    const size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos)
    {
        return line;
    }
    const std::string_view key = TrimBlanks(trimmed.substr(0, equals));
    if (key.empty())
    {
        return line;
    }
    line.kind = Line::Kind::Entry;
    line.name = std::string(key);
    line.value = std::string(TrimBlanks(trimmed.substr(equals + 1)));
    return line;
}

std::optional<IniFile::SectionRange> IniFile::FindSection(std::string_view section) const
{
    size_t header = std::string::npos;
    size_t begin = 0;
    if (!section.empty())
    {
        const auto found = std::find_if(m_lines.begin(), m_lines.end(),
                                        [section](const Line& line) {
                                            return line.kind == Line::Kind::Header &&
                                                   EqualNoCase(line.name, section);
                                        });
        if (found == m_lines.end())
        {
            return std::nullopt;
        }
        header = static_cast<size_t>(found - m_lines.begin());
        begin = header + 1;
    }
    size_t end = begin;
    while (end < m_lines.size() && m_lines[end].kind != Line::Kind::Header)
    {
        ++end;
    }
    return SectionRange{header, begin, end};
}

// The first match hides later entries of the same key, which is why DeleteKey removes them all and
// WriteString changes this one.
std::optional<size_t> IniFile::FindEntry(const SectionRange& range, std::string_view key) const
{
    for (size_t i = range.begin; i < range.end; ++i)
    {
        if (m_lines[i].kind == Line::Kind::Entry && EqualNoCase(m_lines[i].name, key))
        {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::string> IniFile::FindValue(std::string_view section, std::string_view key) const
{
    const std::optional<SectionRange> range = FindSection(section);
    if (!range)
    {
        return std::nullopt;
    }
    const std::optional<size_t> entry = FindEntry(*range, key);
    if (!entry)
    {
        return std::nullopt;
    }
    return std::string(WithoutQuotes(m_lines[*entry].value));
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const
{
    std::optional<std::string> value = FindValue(section, key);
    return value ? std::move(*value) : std::string(defaultValue);
}

int IniFile::ReadInt(std::string_view section, std::string_view key, int defaultValue) const
{
    const std::optional<std::string> value = FindValue(section, key);
    // Tested after the quotes are gone, so a value of two quotes alone counts as empty and gives
    // the default.
    if (!value || value->empty())
    {
        return defaultValue;
    }
    return ParseProfileInt(*value);
}

// FindSection finds the unnamed section in any file, so the empty name is ruled out first.
bool IniFile::HasSection(std::string_view section) const
{
    return !section.empty() && FindSection(section).has_value();
}

std::vector<std::string> IniFile::SectionNames() const
{
    std::vector<std::string> names;
    for (const Line& line : m_lines)
    {
        if (line.kind == Line::Kind::Header && !ContainsNoCase(names, line.name))
        {
            names.push_back(line.name);
        }
    }
    return names;
}

// The keys seen are kept lower-cased in a hash set, so that a section of n keys takes a time
// linear in n (a text table holds thousands).
template <typename Visit>
void IniFile::ForEachFirstEntry(const SectionRange& range, Visit visit) const
{
    std::unordered_set<std::string> seen;
    for (size_t i = range.begin; i < range.end; ++i)
    {
        const Line& line = m_lines[i];
        // The second member of insert's result tells whether the key was new. The lower-casing has
        // to agree with EqualNoCase, or other entries than FindEntry's would be picked.
        if (line.kind == Line::Kind::Entry && seen.insert(LowerAsciiText(line.name)).second)
        {
            visit(line);
        }
    }
}

std::vector<std::string> IniFile::KeyNames(std::string_view section) const
{
    std::vector<std::string> names;
    if (const std::optional<SectionRange> range = FindSection(section))
    {
        ForEachFirstEntry(*range, [&names](const Line& line) { names.push_back(line.name); });
    }
    return names;
}

std::vector<IniFile::KeyValue> IniFile::Entries(std::string_view section) const
{
    std::vector<KeyValue> entries;
    if (const std::optional<SectionRange> range = FindSection(section))
    {
        ForEachFirstEntry(
            *range,
            [&entries](const Line& line) {
                entries.push_back({line.name, std::string(WithoutQuotes(line.value))});
            });
    }
    return entries;
}

std::vector<std::string> IniFile::SectionLines(std::string_view section) const
{
    std::vector<std::string> lines;
    const std::optional<SectionRange> range = FindSection(section);
    if (!range)
    {
        return lines;
    }
    for (size_t i = range->begin; i < range->end; ++i)
    {
        const std::string_view trimmed = TrimBlanks(m_lines[i].text);
        if (!trimmed.empty() && trimmed.front() != ';')
        {
            lines.emplace_back(trimmed);
        }
    }
    return lines;
}

bool IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    if (!IsWritableSection(section) || !IsWritableKey(key) || !IsWritableValue(value))
    {
        return false;
    }
    const std::optional<SectionRange> range = FindSection(section);
    // Just a named section can be missing here. Writing y=2 to "B" after the lines "[A]", "x=1"
    // appends "", "[B]" and "y=2"; a file that is empty or ends in a blank line gets no separator.
    if (!range)
    {
        if (!m_lines.empty() && !TrimBlanks(m_lines.back().text).empty())
        {
            m_lines.push_back(Line{});
        }
        m_lines.push_back(ParseLine("[" + std::string(section) + "]"));
        m_lines.push_back(ParseLine(std::string(key) + "=" + std::string(value)));
        return true;
    }
    if (const std::optional<size_t> entry = FindEntry(*range, key))
    {
        // The key keeps its spelling in the file.
        m_lines[*entry] = ParseLine(m_lines[*entry].name + "=" + std::string(value));
        return true;
    }
    // A new key goes after the last line of the section that is not blank, so that the blank
    // lines before the next header stay there.
    size_t insertAt = range->begin;
    // With "[A]", "x=1", "", "[B]" the range is 1 to 3 and insertAt ends at 2, in front of the
    // blank line. Comment lines count as text here.
    for (size_t i = range->begin; i < range->end; ++i)
    {
        if (!TrimBlanks(m_lines[i].text).empty())
        {
            insertAt = i + 1;
        }
    }
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insertAt),
                   ParseLine(std::string(key) + "=" + std::string(value)));
    return true;
}

bool IniFile::DeleteKey(std::string_view section, std::string_view key)
{
    const std::optional<SectionRange> range = FindSection(section);
    if (!range)
    {
        return false;
    }
    const auto first = m_lines.begin() + static_cast<std::ptrdiff_t>(range->begin);
    const auto last = m_lines.begin() + static_cast<std::ptrdiff_t>(range->end);
    // Every entry with this key goes, not just the first; a later duplicate would otherwise become
    // the value that FindEntry finds. The other lines keep their order.
    const auto kept =
        std::remove_if(first, last,
                       [key](const Line& line)
                       { return line.kind == Line::Kind::Entry && EqualNoCase(line.name, key); });
    if (kept == last)
    {
        return false;
    }
    m_lines.erase(kept, last);
    return true;
}

bool IniFile::DeleteSection(std::string_view section)
{
    if (section.empty())
    {
        // The unnamed section has no header: its entries go, its comments stay.
        const std::optional<SectionRange> range = FindSection(section);
        bool removed = false;
        // Runs from the end so that an erase moves only lines already visited. Comparing before
        // the decrement stops the loop at begin 0 without using a wrapped index.
        for (size_t i = range->end; i-- > range->begin;)
        {
            if (m_lines[i].kind == Line::Kind::Entry)
            {
                m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
            }
        }
        return removed;
    }
    bool removed = false;
    // Looked up again in each round because an erase shifts the indexes, and because a second
    // section of the same name would otherwise come into view.
    while (const std::optional<SectionRange> range = FindSection(section))
    {
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(range->header),
                      m_lines.begin() + static_cast<std::ptrdiff_t>(range->end));
        removed = true;
    }
    return removed;
}

std::string IniFile::Text() const
{
    std::string text(m_byteOrderMark ? kByteOrderMark : std::string_view());
    for (size_t i = 0; i < m_lines.size(); ++i)
    {
        text += m_lines[i].text;
        // Each line but the last needs a line end; the last gets one only if the parsed text ended
        // with one or was empty.
        if (i + 1 < m_lines.size() || m_endsWithLineEnd)
        {
            text += m_lineEnd;
        }
    }
    return text;
}

bool IniFile::Save(PlatformError* error) const
{
    return SaveAs(m_path, error);
}

bool IniFile::SaveAs(const std::string& path, PlatformError* error) const
{
    // The constructor put nothing into m_lines in this state, so saving to the same path would
    // lose the unread content. m_readError was set together with the state, so it holds a value.
    if (m_state == State::Unreadable && path == m_path)
    {
        if (error != nullptr)
        {
            *error = *m_readError;
        }
        return false;
    }
    return SaveFileAtomically(path, Text(), error);
}

std::string IniFile::ReadFileString(const std::string& path, std::string_view section,
                                    std::string_view key, std::string_view defaultValue)
{
    return IniFile(path).ReadString(section, key, defaultValue);
}

int IniFile::ReadFileInt(const std::string& path, std::string_view section, std::string_view key,
                         int defaultValue)
{
    return IniFile(path).ReadInt(section, key, defaultValue);
}

// The callback answers in three ways: nothing means the input cannot be written and gives an
// error, false means nothing was altered and succeeds without writing to disk, true leads to Save.
template <typename Change>
bool IniFile::ChangeFile(const std::string& path, PlatformError* error, Change change)
{
    IniFile file(path);
    if (file.m_readError)
    {
        if (error != nullptr)
        {
            *error = *file.m_readError;
        }
        return false;
    }
    const std::optional<bool> changed = change(file);
    if (!changed.has_value())
    {
        SetPlatformErrorText(error, path + ": name or value cannot be written in a profile file");
        return false;
    }
    return !*changed || file.Save(error);
}

bool IniFile::WriteFileString(const std::string& path, std::string_view section,
                              std::string_view key, std::string_view value, PlatformError* error)
{
    return ChangeFile(path, error,
                      [&](IniFile& file) -> std::optional<bool>
                      {
                          if (!file.WriteString(section, key, value))
                          {
                              return std::nullopt;
                          }
                          return true;
                      });
}

// Unlike DeleteKey, returns true as well when the key was not there; false means that the file
// could not be read or saved.
bool IniFile::DeleteFileKey(const std::string& path, std::string_view section, std::string_view key,
                            PlatformError* error)
{
    return ChangeFile(path, error,
                      [&](IniFile& file) -> std::optional<bool>
                      { return file.DeleteKey(section, key); });
}

bool IniFile::DeleteFileSection(const std::string& path, std::string_view section,
                                PlatformError* error)
{
    return ChangeFile(path, error,
                      [&](IniFile& file) -> std::optional<bool>
                      { return file.DeleteSection(section); });
}
