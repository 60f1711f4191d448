#pragma once

// Text, number and field helpers shared by the user-interface code: fields of a separated text,
// keyed entries and whole words, numbers typed in edit fields, date and time texts, the
// fixed-width character fields of records, hour-minute-second conversions.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// A calendar date and a time of day, as the date texts show them.
struct SIhmDateTime
{
    int year = 0; ///< the full year, for example 2006
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// The field of index n (from 0) of text between separators; empty when the text has fewer
/// than n separators. With trim, leading and trailing blanks are removed.
void IhmGetField(std::string_view text, char separator, int n, std::string& out, bool trim);

/// For lists of entries separated by ';': the key is cut before its first '_' (in place); when
/// the key occurs in the list, the list becomes the text from there up to the next ';'.
void IhmFindKeyedEntry(std::string& list, std::string& key);

/// TRUE when some occurrence of word has, on each side, one of " ,\t\n" or the text's end.
bool IhmContainsWord(std::string_view text, std::string_view word);

/// Reads a number typed in an edit field with the format's conversion: "d" (after an optional
/// "l" or "s") a signed decimal, any other an unsigned one; blanks and tabs may stand around it;
/// a value 0 only from a text that starts with "0". With "s" the value must fit in a short.
/// Nothing when the text is not such a number.
std::optional<long long> IhmScanNumber(std::string_view text, std::string_view format);

/// The date part by format (0 day/month/year, 1 month/day/year, 2 year/month/day, other: none)
/// followed by the time "hh:mm:ss".
std::string IhmFormatDateTime(int format, const SIhmDateTime& dateTime);

/// hours * 3600 + minutes * 60 + seconds.
long IhmHmsToSeconds(long hours, long minutes, long seconds);

/// The inverse of IhmHmsToSeconds, by signed integer division.
void IhmSecondsToHms(long seconds, long& hours, long& minutes, long& secondsLeft);

/// The text held in a fixed field of length bytes: up to its first NUL, or the whole field.
void IhmSetStringFromBytes(const char* bytes, size_t length, std::string& out);

/// Zero-fills the field, then copies the first min(size, text length) bytes of the text (no NUL
/// when the text fills the field); returns the number of bytes copied.
int IhmCopyToFixedField(char* field, size_t size, std::string_view text);

/// TRUE when the field holds the text, padded with NUL or blanks; a text longer than the field
/// is compared on the field's size only.
bool IhmFixedFieldEquals(const char* field, size_t size, std::string_view text);

/// Creates a new empty file whose name starts with prefix in the system's temporary folder (or
/// in the current folder when there is none) and returns its path; empty on failure.
std::string IhmGetTempFileName(std::string_view prefix);
