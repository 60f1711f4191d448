#pragma once

// Text helpers of the catalogue grammars. Texts are Windows-1252 bytes as they stand in the
// files; upper-casing follows that code page, as the catalogue files were written for it.

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

/// The Windows-1252 upper case of one byte: a-z, the accented small letters (à to þ but the
/// division sign, š, œ, ž, ÿ) become their capitals; every other byte stays (ß and µ included,
/// which have no single-byte capital).
char DevUpperChar(char c);

/// The text with every byte upper-cased by DevUpperChar.
std::string DevUpperCase(std::string_view text);

/// The text with every underscore turned into a blank (catalogue tokens write blanks as "_").
std::string DevUnderscoresToBlanks(std::string_view text);

/// The text of a fixed-size character field of a record: its bytes up to the first NUL, all of
/// them when the field has none.
template <std::size_t Size> std::string DevFieldText(const char (&field)[Size])
{
    return std::string(field, strnlen(field, Size));
}
