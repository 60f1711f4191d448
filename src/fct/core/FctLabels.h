#pragma once

// Labels of ladder elements and the pin codes at the head of pin name keys ("I1L_ENTREE 1":
// input 1 on the left edge; "O2R_...": output or setpoint output 2 on the right edge).

#include "base/BaseTypes.h"

#include <string>
#include <string_view>

struct SBlocLettres;

/// Number of entries of the ladder index-character table (the device catalogue's table).
inline constexpr int kLadderIndexCount = 31;

/// The index character of a ladder element number: "1" to "9", "A" ... "Y", then "U" again for
/// 30; "0" for a negative index or one of 31 or more.
char FctLdIndexChar(int index);

/// The first index whose character is c; -1 for a character that no index has.
int FctLdIndexOfChar(char c);

/// Lowers the second character of a text of two characters or more (a coil's or contact's form
/// of a ladder label).
void FctLowercaseSecondChar(std::string& text);

/// The upper letter (or the lower one when asked and the type has one) followed by the index
/// character; with a variant v other than 0, the prefix character of variant v goes in front.
/// Returns 0 (out unchanged) without letter record or for a variant the record does not have;
/// else 1.
int FctFormatLdLabel(std::string& out, const SBlocLettres* letters, int index, bool lower,
                     int variant);

/// Removes everything up to and including the first "_"; a text without "_" is unchanged.
void FctStripPinCode(std::string& text);

/// The pin code of a name key: the key up to its first "_" (the whole key without one).
std::string_view FctPinCode(std::string_view key);

/// The pin of a name key parsed as its letter ('I' or 'O'), its number and its side letter;
/// false when the key does not start that way.
bool FctParsePinCode(std::string_view key, char letter, int& number, char& side);
