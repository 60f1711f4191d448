#pragma once

// Exchange of integers with the edit fields of a dialog, with the empty field allowed (it keeps
// the value), and the range checks of the program, among them the one that refuses 0.

#include <string>
#include <string_view>

class CIhmDataExchange;

/// Text of the prompt for an unreadable integer.
constexpr unsigned kPromptParseInt = 61712;
/// Text of the prompt for an integer out of its range, formatted with the two bounds.
constexpr unsigned kPromptIntRange = 61714;

/// Loading writes value with the format into the field (at most 31 characters). Saving reads
/// the field: an empty field leaves value unchanged; a text that is not such a number shows
/// the prompt's text and fails the exchange. Returns FALSE when the exchange failed.
bool IhmDdxTextFormat(CIhmDataExchange& exchange, int controlId, std::string_view format,
                      unsigned promptId, int& value);

/// IhmDdxTextFormat with "%d" and the prompt for an unreadable integer.
bool IhmDdxInt(CIhmDataExchange& exchange, int controlId, int& value);

/// The text of the prompt for an integer out of minimum..maximum, the bounds written in decimal.
std::string IhmIntRangePrompt(long minimum, long maximum);

/// When saving: the prompt formatted with both bounds (each written with the format) is shown
/// with the exclamation icon and the exchange fails; returns FALSE then. Loading does nothing.
bool IhmDdvFailRange(CIhmDataExchange& exchange, long minimum, long maximum,
                     std::string_view format, unsigned promptId);

/// When saving: a value outside minimum..maximum fails with the range prompt, a value 0 with
/// text 37072. Loading validates nothing, so that opening a dialog never shows an error.
bool IhmDdvIntRangeNonZero(CIhmDataExchange& exchange, int value, int minimum, int maximum);
