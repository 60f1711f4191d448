#pragma once

#include <string>
#include <string_view>

// Texts of the model are Windows-1252 bytes, as they stand in the files; the user interface
// speaks UTF-8. These are the conversions at that boundary.

/// The Unicode code point of a Windows-1252 byte. The five bytes that code page leaves
/// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) give the C1 control code point of the same value,
/// so that every byte string survives a round trip.
char32_t Cp1252ToCodePoint(unsigned char byte);

/// The Windows-1252 byte of a code point, or -1 when the code page cannot represent it.
int CodePointToCp1252(char32_t codePoint);

/// Every byte of a Windows-1252 text as UTF-8.
std::string Cp1252ToUtf8(std::string_view text);

/// True when the text is well-formed UTF-8: no overlong form, surrogate, value above U+10FFFF,
/// stray continuation byte or cut sequence.
bool IsValidUtf8(std::string_view text);

/// A UTF-8 text as Windows-1252: a character the code page cannot represent becomes '?', and so
/// does each byte of a malformed sequence (overlong forms, surrogates and values above U+10FFFF
/// included).
std::string Utf8ToCp1252(std::string_view text);
