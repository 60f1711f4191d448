#pragma once

// The rules of the list of a program's functions without a widget: the column kinds of the two
// layouts, the order of rows sorted on keys taken from each row first (stable, both ways), the
// text of a function's grid positions, and a function's text as a one-line cell shows it.

#include "base/BaseTypes.h"

#include <string>
#include <vector>

namespace IhmFunctionList
{
inline constexpr int kNumber = 0;
inline constexpr int kPosition = 9;
inline constexpr int kCurrentValue = 6;
/// The column kinds of the full layout (0) and of the short one.
inline const std::vector<int> kFullLayout = {0, 1, 2, 3, 4, 6, 7, 8, 9};
inline const std::vector<int> kShortLayout = {0, 1, 2, 3, 4, 7, 8, 9};
/// Header text and width of each kind (kind 5 is never shown).
inline constexpr u32 kHeaderTexts[10] = {36501, 36502, 36503, 36504, 36350,
                                         0,     36506, 36349, 36508, 36413};
inline constexpr int kWidths[10] = {45, 140, 55, 260, 180, 180, 250, 45, 180, 180};
} // namespace IhmFunctionList

/// The rows' order after a sort on those keys: byte-wise, descending when asked, rows with
/// equal keys in the order they had.
std::vector<std::size_t> IhmSortRows(const std::vector<std::string>& keys, bool descending);

/// The prefix, then "(line/column)  " for each grid position (line in the high 16 bits,
/// column in the low 16, both shown from 1).
std::string IhmFormatPositions(const std::string& prefix, const std::vector<u32>& positions);

/// The name of a reference into a name list numbered from 2 (0 and 255 name nothing); empty
/// for a reference outside the list.
std::string IhmReferencedName(const std::vector<std::string>& names, u8 reference);

/// A function's column text on the one line of its cell: the line breaks that end its groups
/// of values become the five blanks that part the values of one group, and the breaks at its
/// end go.
std::string IhmOneLineText(const std::string& text);
