/*
 * Collects independent helpers that share no state. The fixed-field functions belong together:
 * what IhmCopyToFixedField pads with NUL is read back by IhmSetStringFromBytes and compared by
 * IhmFixedFieldEquals, with the size and not a terminator as the limit. IhmScanNumber accepts or
 * refuses a text as a whole, and IhmGetTempFileName is the one helper that touches the disk.
 */
#include "app/IhmTextUtils.h"

#include "platform/AsciiText.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace
{

bool IsBlankOrTab(char c)
{
    return c == ' ' || c == '\t';
}

bool IsWordDelimiter(char c)
{
    return c == ' ' || c == ',' || c == '\t' || c == '\n';
}

} // namespace

void IhmGetField(std::string_view text, char separator, int n, std::string& out, bool trim)
{
    // Cleared first so that the early returns leave it empty; text must therefore not be a view of
    // out itself.
    out.clear();
    if (n < 0)
        return;
    size_t start = 0;
    // For "a;b;c" and n = 1, start becomes 2 and the separator found at 3 ends the field "b". With
    // n = 3 the third search fails and out stays empty.
    for (int i = 0; i < n; ++i)
    {
        size_t found = text.find(separator, start);
        if (found == std::string_view::npos)
            return;
        start = found + 1;
    }
    size_t end = text.find(separator, start);
    std::string_view field = text.substr(start, end == std::string_view::npos ? end : end - start);
    out = trim ? TrimBlanks(field) : field;
}

void IhmFindKeyedEntry(std::string& list, std::string& key)
{
    if (list.empty())
        return;
    // With the list "12_a;7_b" and the key "7_x", the key becomes "7" and the list "7_b". When
    // nothing matches the list is unchanged, but the key stays cut.
    size_t underscore = key.find('_');
    if (underscore != std::string::npos)
        key.resize(underscore);
    size_t found = list.find(key);
    if (found == std::string::npos)
        return;
    size_t end = list.find(';', found);
    list = list.substr(found, end == std::string::npos ? end : end - found);
}

bool IhmContainsWord(std::string_view text, std::string_view word)
{
    // An empty word would otherwise be found in an empty text.
    if (word.empty())
        return false;
    // The search resumes one character further on, so a rejected occurrence hides no later one: in
    // "abab ab" the word "ab" is accepted only at index 5.
    for (size_t found = text.find(word); found != std::string_view::npos;
         found = text.find(word, found + 1))
    {
        size_t after = found + word.size();
        bool startOk = found == 0 || IsWordDelimiter(text[found - 1]);
        bool endOk = after == text.size() || IsWordDelimiter(text[after]);
        if (startOk && endOk)
            return true;
    }
    return false;
}

std::optional<long long> IhmScanNumber(std::string_view text, std::string_view format)
{
    size_t percent = format.find('%');
    // "%ld" and "ld" both end as "d"; the prefix "l" changes nothing, while "s" selects the
    // narrower range.
    std::string_view conversion =
        percent == std::string_view::npos ? format : format.substr(percent + 1);
    bool isShort = false;
    if (!conversion.empty() && (conversion[0] == 'l' || conversion[0] == 's'))
    {
        isShort = conversion[0] == 's';
        conversion.remove_prefix(1);
    }
    bool isSigned = !conversion.empty() && conversion[0] == 'd';

    // The copy supplies the closing NUL that the conversion and the loop after it rely on.
    std::string digits(text);
    size_t i = 0;
    while (i < digits.size() && IsBlankOrTab(digits[i]))
        ++i;
    const char* begin = digits.c_str() + i;
    // strtoull accepts a minus sign and wraps the value, so a negative number has to be refused
    // beforehand.
    if (!isSigned && *begin == '-')
        return std::nullopt;
    // The conversion would skip any white space (a line feed, a form feed...) on its own.
    if (std::isspace(static_cast<unsigned char>(*begin)))
        return std::nullopt;
    char* end = nullptr;
    errno = 0;
    long long value = isSigned ? std::strtoll(begin, &end, 10)
                               : static_cast<long long>(std::strtoull(begin, &end, 10));
    // A zero without a leading '0' usually means that no digit was read, as for "" or "abc"; "-0"
    // and "+0" are refused as well.
    if (value == 0 && *begin != '0')
        return std::nullopt;
    while (IsBlankOrTab(*end))
        ++end;
    if (*end != '\0' || errno == ERANGE)
        return std::nullopt;
    if (isShort)
    {
        if (value < SHRT_MIN || value > SHRT_MAX)
            return std::nullopt;
    }
    else if (isSigned ? (value < INT_MIN || value > INT_MAX) : (value < 0 || value > UINT_MAX))
    {
        // An unsigned result above LLONG_MAX turned negative in the cast, which is why this branch
        // also tests for values below zero.
        return std::nullopt;
    }
    return value;
}

std::string IhmFormatDateTime(int format, const SIhmDateTime& t)
{
    char date[64] = "";
    switch (format)
    {
    case 0:
        // The width is only a minimum, so the year 2006 is printed with its four digits.
        std::snprintf(date, sizeof date, "%02d/%02d/%02d ", t.day, t.month, t.year);
        break;
    case 1:
        std::snprintf(date, sizeof date, "%02d/%02d/%02d ", t.month, t.day, t.year);
        break;
    case 2:
        std::snprintf(date, sizeof date, "%04d/%02d/%02d ", t.year, t.month, t.day);
        break;
    default:
        break;
    }
    char time[64];
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return std::string(date) + time;
}

long IhmHmsToSeconds(long hours, long minutes, long seconds)
{
    return hours * 3600 + minutes * 60 + seconds;
}

void IhmSecondsToHms(long seconds, long& hours, long& minutes, long& secondsLeft)
{
    // 3725 gives 1 hour, a rest of 125, then 2 minutes and 5 seconds. A negative count gives parts
    // that are negative or zero and still add up to it.
    hours = seconds / 3600;
    long rest = seconds % 3600;
    minutes = rest / 60;
    secondsLeft = rest % 60;
}

void IhmSetStringFromBytes(const char* bytes, size_t length, std::string& out)
{
    size_t size = 0;
    while (size < length && bytes[size] != '\0')
        ++size;
    out.assign(bytes, size);
}

int IhmCopyToFixedField(char* field, size_t size, std::string_view text)
{
    // Clearing the whole field keeps the end of a longer earlier text from showing behind a
    // shorter one.
    std::fill(field, field + size, '\0');
    size_t count = std::min(size, text.size());
    std::copy_n(text.data(), count, field);
    return static_cast<int>(count);
}

bool IhmFixedFieldEquals(const char* field, size_t size, std::string_view text)
{
    // A field of four bytes holding "AB", a blank and a NUL equals "AB". Blanks within the text
    // itself must match exactly, so "AB " differs from "AB" padded with NUL.
    for (size_t i = 0; i < size; ++i)
    {
        if (i < text.size())
        {
            if (field[i] != text[i])
                return false;
        }
        else if (field[i] != '\0' && field[i] != ' ')
        {
            return false;
        }
    }
    return true;
}

std::string IhmGetTempFileName(std::string_view prefix)
{
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error || !std::filesystem::is_directory(folder, error))
        folder = ".";
    // mkstemp requires the six X at the end and replaces them in place, so the pattern must be a
    // writable string.
    std::string pattern = (folder / (std::string(prefix) + "XXXXXX")).string();
    int fd = mkstemp(pattern.data());
    if (fd < 0)
        return {};
    // Only the descriptor is released; the empty file stays to reserve the name, and removing it
    // is left to the caller.
    close(fd);
    return pattern;
}
