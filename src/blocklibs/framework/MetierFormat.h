#pragma once

// Texts a library builds from its language texts: numbers written by the code's own formats
// and joined to the texts, never a language text used as a format.

#include <initializer_list>
#include <string>
#include <string_view>

/// The text with each "%1", "%2", .. replaced by the value of that place; any other "%" stays.
std::string MetierInsert(std::string_view text, std::initializer_list<std::string_view> values);
