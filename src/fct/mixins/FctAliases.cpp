/*
 * Turns the label of a value into a short message alias and checks alias and unit texts against
 * fixed alphabets. FctMakeUniqueAlias starts from FctAliasFromLabel, which relies on the accent
 * table, then asks FctIsAliasFree about one candidate after another. The functions keep no state:
 * the caller supplies the list of values already named and records the new alias itself. The
 * reserved-word and alphabet checks are separate, and building an alias does not run them.
 */
#include "fct/mixins/FctAliases.h"

#include <algorithm>
#include <cstdio>

const std::array<SFctAccent, kFctAccentCount> FctAccentTable = {{
    {"\xE1\xE0\xE2\xE4\xE3\xE5", "a"},
    {"\xE7", "c"},
    {"\xE9\xE8\xEA\xEB", "e"},
    {"\xED\xEC\xEE\xEF", "i"},
    {"\xF1", "n"},
    {"\xF3\xF2\xF4\xF6\xF5", "o"},
    {"\xFA\xF9\xFB\xFC", "u"},
    {"\xFD\xFF", "y"},
    {"\xC1\xC0\xC2\xC4\xC3\xC5", "A"},
    {"\xC7", "C"},
    {"\xC9\xC8\xCA\xCB", "E"},
    {"\xCD\xCC\xCE\xCF", "I"},
    {"\xD1", "N"},
    {"\xD3\xD2\xD4\xD6\xD5", "O"},
    {"\xDA\xD9\xDB\xDC", "U"},
    {"\xDD\xA5", "Y"},
    {"\xDF", "ss"},
}};

// Compared whole by FctIsReservedAlias: the star of "err*" is an ordinary character, not a
// wildcard.
const std::array<const char*, kFctReservedAliasCount> FctReservedAliases = {
    "Date", "Drift", "ERRN7", "ERRN7C", "err*", "Hour", "PROG",
    "RUN",  "STATE", "STOP",  "SW",     "VR",   "WS"};

namespace
{

constexpr std::string_view kAliasAlphabet =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-";
constexpr std::string_view kUnitExtras = "\xB5$\xA3%/.";

bool InAlphabet(char c, bool unit)
{
    if (kAliasAlphabet.find(c) != std::string_view::npos)
        return true;
    return unit && kUnitExtras.find(c) != std::string_view::npos;
}

bool HasInvalidChar(std::string_view text, bool unit)
{
    // An empty text has no invalid character and passes; a blank is in neither alphabet.
    for (char c : text)
        if (!InAlphabet(c, unit))
            return true;
    return false;
}

} // namespace

bool FctIsReservedAlias(std::string_view text)
{
    for (const char* word : FctReservedAliases)
        if (text == word)
            return true;
    return false;
}

bool FctHasInvalidAliasChar(std::string_view text)
{
    return HasInvalidChar(text, false);
}

bool FctHasInvalidUnitChar(std::string_view text)
{
    return HasInvalidChar(text, true);
}

std::string FctReplaceAccents(std::string_view text)
{
    std::string out(text);
    // Entry by entry as the table orders them; a replacement is never itself accented.
    for (const SFctAccent& accent : FctAccentTable)
    {
        const std::string_view from = accent.characters;
        // Each pass builds a new text because a replacement may be longer than one character.
        std::string next;
        next.reserve(out.size());
        for (char c : out)
        {
            if (from.find(c) != std::string_view::npos)
                next += accent.replacement;
            else
                next += c;
        }
        out.swap(next);
    }
    return out;
}

std::string FctAliasFromLabel(std::string_view label)
{
    std::string text(label.substr(0, kFctAliasLength));
    for (char& c : text)
        if (c == ' ')
            c = '-';
    text = FctReplaceAccents(text);
    // A sharp s becomes two letters, so 17 characters holding one grow to 18 and need this second
    // cut. The min keeps resize from padding a shorter alias with zero bytes.
    text.resize(std::min(text.size(), kFctAliasLength));
    return text;
}

bool FctIsAliasFree(std::string_view alias, int block, int dataType,
                    const std::vector<SFctAliasValue>& values)
{
    if (alias.empty())
        return true;
    for (const SFctAliasValue& value : values)
    {
        // The value being named is skipped, so its present alias does not block it from getting
        // the same one again.
        if (value.block == block && value.dataType == dataType)
            continue;
        if (value.alias == alias)
            return false;
    }
    return true;
}

bool FctMakeUniqueAlias(std::string& alias, std::string_view label, int block, int dataType,
                        const std::vector<SFctAliasValue>& values)
{
    alias = FctAliasFromLabel(label);
    // 14 characters and three digits fill the 17 allowed: a taken "Temperature-salon" gives
    // "Temperature-sa000", then "Temperature-sa001".
    const std::string stem = alias.substr(0, kFctAliasStemLength);
    // The counter stops at 999: past it "%03d" grows to four digits that the 17-character cut
    // folds back onto candidates already tried, and the search would never end.
    for (int n = 0; !FctIsAliasFree(alias, block, dataType, values); ++n)
    {
        // Counter 999 is still built and tested by the loop condition; the search gives up on the
        // next turn.
        if (n > kFctAliasLastCounter)
            return false;
        char counter[16];
        std::snprintf(counter, sizeof counter, "%03d", n);
        alias = stem + counter;
    }
    return true;
}
