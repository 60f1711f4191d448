#pragma once

// Aliases of the values that the message blocks send: the name under which a value shows in the
// message and in the communication module's configuration. Texts are Windows-1252 bytes.

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// One entry of the accent table: the accented letters and what replaces each of them.
struct SFctAccent
{
    const char* characters;
    const char* replacement;
};

inline constexpr int kFctAccentCount = 17;
inline constexpr int kFctReservedAliasCount = 13;
/// Longest alias, and the part of a taken alias kept before its counter.
inline constexpr std::size_t kFctAliasLength = 17;
inline constexpr std::size_t kFctAliasStemLength = 14;
/// Highest counter tried for a taken alias ("%03d").
inline constexpr int kFctAliasLastCounter = 999;

extern const std::array<SFctAccent, kFctAccentCount> FctAccentTable;
extern const std::array<const char*, kFctReservedAliasCount> FctReservedAliases;

/// A value already holding an alias: the message block it belongs to (its number), its data type
/// and the alias.
struct SFctAliasValue
{
    int block = 0;
    int dataType = 0;
    std::string alias;
};

/// True when the text equals one of the reserved words (exact, case-sensitive).
bool FctIsReservedAlias(std::string_view text);
/// True when some character is outside the alias alphabet (letters, digits, "-").
bool FctHasInvalidAliasChar(std::string_view text);
/// The same with the unit alphabet: the alias alphabet and the micro sign, "$", the pound sign,
/// "%", "/" and ".".
bool FctHasInvalidUnitChar(std::string_view text);

/// Every accented letter of the table replaced by its plain form ("ss" for the sharp s).
std::string FctReplaceAccents(std::string_view text);

/// The alias a label gives before uniqueness: its first 17 characters with blanks as "-",
/// accents replaced, then cut to 17 characters.
std::string FctAliasFromLabel(std::string_view label);

/// An alias is free when it is empty or when no value of the list, other than the value of the
/// same block and data type, holds it.
bool FctIsAliasFree(std::string_view alias, int block, int dataType,
                    const std::vector<SFctAliasValue>& values);

/// Builds the alias of a value of a block from its label, unique among the values: while taken,
/// the first 14 characters followed by a counter 000, 001, ... Returns false when every counter
/// up to 999 is taken (the alias then holds the last candidate tried).
bool FctMakeUniqueAlias(std::string& alias, std::string_view label, int block, int dataType,
                        const std::vector<SFctAliasValue>& values);
