#pragma once

// The index characters that number ladder elements ("I1", "IA", "OB"...): a ladder element's
// number is the position of its character in this table. The catalogue's block limits give the
// first number of a range of elements by its character.

#include "base/BaseTypes.h"

#include <optional>

/// Entries of the table: "1" to "9", "A" to "H", "J", "K", "L", "N" to "V", "Y", then "U" again.
inline constexpr char kDevLdIndexChars[31] = {'1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B',
                                              'C', 'D', 'E', 'F', 'G', 'H', 'J', 'K', 'L', 'N', 'O',
                                              'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'Y', 'U'};

/// The first position of the character in the table; nothing for a character that no element
/// number uses ("0", "I", "M", "W", "X", "Z", lower case and any other byte).
std::optional<u8> DevFindLdIndexChar(char c);
