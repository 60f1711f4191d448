#pragma once

#include <string>
#include <string_view>

// Comparisons and trimming of byte texts by their ASCII letters and blanks only: the bytes of
// Windows-1252 letters and of UTF-8 sequences stay as they are.

/// The lower case of an ASCII capital letter; every other byte unchanged.
char LowerAscii(char c);

/// The text with its ASCII capital letters lower-cased.
std::string LowerAsciiText(std::string_view text);

/// True when the texts are equal once their ASCII letters are lower-cased.
bool EqualNoCase(std::string_view a, std::string_view b);

/// True for the blanks of the C locale: space, tab, line feed, vertical tab, form feed and
/// carriage return.
bool IsBlank(char c);

/// The text without the blanks before and after it.
std::string_view TrimBlanks(std::string_view text);
