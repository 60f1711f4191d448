/*
 * Converts between Windows-1252 bytes and UTF-8 by way of Unicode code points. On the way out a
 * byte becomes a code point, from the table or by its own value, and is then encoded. On the way
 * in DecodeUtf8 takes one sequence at a time and its code point is looked up as a byte. The
 * validity check walks the text with the same decoder, so it refuses exactly the sequences that
 * the conversion treats as malformed.
 */
#include "platform/Cp1252.h"

#include <array>

namespace
{

/// Code points of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint < 0x80)
    {
        out += static_cast<char>(codePoint);
    }
    else if (codePoint < 0x800)
    {
        // The lead byte carries the upper 5 bits, the next one the lower 6: 0xE9 becomes 0xC3
        // 0xA9.
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    else
    {
        // Every code point of the code page lies in the basic multilingual plane.
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        // The 16 bits are split 4, 6 and 6: 0x20AC becomes 0xE2 0x82 0xAC.
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

/// Decodes one UTF-8 sequence at `text[at]`; returns its length, or 0 when it is malformed.
size_t DecodeUtf8(std::string_view text, size_t at, char32_t& codePoint)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80)
    {
        codePoint = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0)
    {
        length = 2;
        // The smallest code point that needs this length; a lower result is an overlong form, such
        // as 0xC0 0x80 for 0, and is refused after the loop.
        minimum = 0x80;
        codePoint = lead & 0x1F;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        length = 3;
        minimum = 0x800;
        codePoint = lead & 0x0F;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        length = 4;
        minimum = 0x10000;
        codePoint = lead & 0x07;
    }
    else
    {
        return 0;
    }
    // Tested before the loop, which would otherwise read past the end of a cut sequence. The
    // subtraction cannot wrap, since the callers keep `at` below the size.
    if (text.size() - at < length)
    {
        return 0;
    }
    for (size_t i = 1; i < length; ++i)
    {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80)
        {
            return 0;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
    {
        return 0;
    }
    return length;
}

} // namespace

char32_t Cp1252ToCodePoint(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
    {
        return kHighControlRange[byte - 0x80];
    }
    return byte;
}

int CodePointToCp1252(char32_t codePoint)
{
    // 0x80 to 0x9F are left to the table: 0x81 stands there and is found, while 0x80 does not and
    // gives -1.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
    {
        return static_cast<int>(codePoint);
    }
    for (size_t i = 0; i < kHighControlRange.size(); ++i)
    {
        if (kHighControlRange[i] == codePoint)
        {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

std::string Cp1252ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
    {
        AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(c)));
    }
    return out;
}

bool IsValidUtf8(std::string_view text)
{
    for (size_t at = 0; at < text.size();)
    {
        char32_t codePoint = 0;
        const size_t length = DecodeUtf8(text, at, codePoint);
        if (length == 0)
        {
            return false;
        }
        at += length;
    }
    return true;
}

std::string Utf8ToCp1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();)
    {
        char32_t codePoint = 0;
        const size_t length = DecodeUtf8(text, at, codePoint);
        if (length == 0)
        {
            out += '?';
            // Only one byte is skipped, so a good character after a broken lead byte is kept: 0xC3
            // followed by 'A' gives "?A".
            ++at;
            continue;
        }
        const int byte = CodePointToCp1252(codePoint);
        out += byte < 0 ? '?' : static_cast<char>(byte);
        at += length;
    }
    return out;
}
