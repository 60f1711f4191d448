/*
 * Maps text byte by byte, so a result has the length of its input.
 */
#include "dev/DevText.h"

char DevUpperChar(char c)
{
    // Plain char may be signed, which would make 0xE9 negative and miss the ranges below; as
    // unsigned it gives 0xC9.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 'a' && byte <= 'z')
    {
        return static_cast<char>(byte - 0x20);
    }
    // Latin-1 small letters à..þ sit 0x20 above their capitals; 0xF7 is the division sign.
    if (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)
    {
        return static_cast<char>(byte - 0x20);
    }
    // Here the distance to the capital is 0x10, or 0x60 for ÿ, so each pair is spelled out.
    switch (byte)
    {
    case 0x9A: // š
        return static_cast<char>(0x8A);
    case 0x9C: // œ
        return static_cast<char>(0x8C);
    case 0x9E: // ž
        return static_cast<char>(0x8E);
    case 0xFF: // ÿ
        return static_cast<char>(0x9F);
    default:
        return c;
    }
}

std::string DevUpperCase(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
    {
        c = DevUpperChar(c);
    }
    return result;
}

std::string DevUnderscoresToBlanks(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
    {
        if (c == '_')
        {
            c = ' ';
        }
    }
    return result;
}
