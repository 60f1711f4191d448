#pragma once

// The legends of the four value fields of the text blocks (FBD 98, ladder 154): what each field
// shows, as the lines under the block's screen preview name it. Field k is the record that
// FctTextBlockFields places after the fixed text; a linked-value field shows input k + 2.

#include <array>
#include <string>

class CFctBase;

using FctTextFieldLegends = std::array<std::string, 4>;

/// FBD text block. A linked value: " #n " and the source's label, a blank and the name of the
/// source pin, n = k + 4 when the controller has a clock (its date, time and calibration are
/// numbered first), else k + 1. A date, time or calibration field: its pattern, a blank and its
/// name without "&". Empty for a field not in use, not placed, of another kind, or a value
/// whose input has no source.
FctTextFieldLegends FctFbdTextFieldLegends(const CFctBase& block);

/// Ladder text element: a linked value names its source, the element's label, a blank and the
/// name of the source pin (an analogue input element, type 161, its label with the second
/// letter in lower case); a date, time or calibration field its pattern, a blank and its name
/// as listed, "&" kept. Empty where the FBD block's is.
FctTextFieldLegends FctLdTextFieldLegends(const CFctBase& block);

/// The date pattern of a date-format code: 1 "MM.DD.YY", 2 "YY.MM.DD", any other "DD.MM.YY".
std::string FctDatePattern(int dateFormat);
