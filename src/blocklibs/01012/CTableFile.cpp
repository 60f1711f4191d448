#include "blocklibs/01012/CTableFile.h"

#include <vector>

namespace
{
/// The longest piece read as one line, its line feed excepted.
constexpr std::size_t kReadLength = 15;
/// A separator must come within the first 7 characters.
constexpr std::size_t kMaxXText = 6;
/// A line longer than this without its carriage return is invalid.
constexpr std::size_t kMaxLine = 13;

struct SLine
{
    std::string_view x;
    std::string_view y;
};

/// The next line, or nothing at an empty line or the end; `invalid` set for a line that breaks
/// the rules.
std::optional<SLine> NextLine(std::string_view content, std::size_t& at, bool& invalid)
{
    std::size_t end = at;
    while (end < content.size() && end - at < kReadLength && content[end] != '\n')
        ++end;
    std::string_view line = content.substr(at, end - at);
    at = end < content.size() && content[end] == '\n' ? end + 1 : end;
    if (line.empty())
        return std::nullopt;
    const std::size_t separator = line.find_first_of(";,");
    if (separator == std::string_view::npos || separator > kMaxXText)
    {
        invalid = true;
        return std::nullopt;
    }
    const std::size_t carriageReturn = line.find('\r', separator + 1);
    const std::string_view text =
        line.substr(0, carriageReturn == std::string_view::npos ? line.size() : carriageReturn);
    if (text.size() > kMaxLine)
    {
        invalid = true;
        return std::nullopt;
    }
    return SLine{text.substr(0, separator), text.substr(separator + 1)};
}
} // namespace

std::optional<int16_t> CTableFile::ReadValue(std::string_view text)
{
    bool negative = false;
    std::size_t i = 0;
    if (!text.empty() && text[0] == '-')
    {
        negative = true;
        i = 1;
    }
    long long value = 0;
    for (; i < text.size(); ++i)
    {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
        if (value > 32768)
            return std::nullopt;
    }
    value = negative ? -value : value;
    if (value < -32768 || value > 32767)
        return std::nullopt;
    return static_cast<int16_t>(value);
}

std::optional<S1012Table> CTableFile::Read(std::string_view content)
{
    std::vector<SLine> lines;
    std::size_t at = 0;
    bool invalid = false;
    while (std::optional<SLine> line = NextLine(content, at, invalid))
    {
        lines.push_back(*line);
        if (lines.size() > static_cast<std::size_t>(k1012Points))
            return std::nullopt;
    }
    if (invalid || lines.empty())
        return std::nullopt;
    S1012Table table;
    table.count = static_cast<int>(lines.size());
    for (int i = 0; i < table.count; ++i)
    {
        const std::optional<int16_t> x = ReadValue(lines[static_cast<std::size_t>(i)].x);
        const std::optional<int16_t> y = ReadValue(lines[static_cast<std::size_t>(i)].y);
        if (!x || !y || (i > 0 && *x < table.x[static_cast<std::size_t>(i - 1)]))
            return std::nullopt;
        table.x[static_cast<std::size_t>(i)] = *x;
        table.y[static_cast<std::size_t>(i)] = *y;
    }
    // The points past the count repeat the first point with the greatest x.
    int greatest = 0;
    for (int i = 1; i < table.count; ++i)
    {
        if (table.x[static_cast<std::size_t>(i)] > table.x[static_cast<std::size_t>(greatest)])
            greatest = i;
    }
    for (int i = table.count; i < k1012Points; ++i)
    {
        table.x[static_cast<std::size_t>(i)] = table.x[static_cast<std::size_t>(greatest)];
        table.y[static_cast<std::size_t>(i)] = table.y[static_cast<std::size_t>(greatest)];
    }
    return table;
}
