#pragma once

// A civil date and time of day in whole seconds, with the checks and the arithmetic that the
// simulation clock needs. A date that does not exist (31 April, 29 February of a common year)
// is invalid; every operation on an invalid date gives an invalid date.

#include <cstdint>
#include <string>

struct SIhmDateTime
{
    int year = 0;
    int month = 0; ///< 1..12
    int day = 0;   ///< 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const SIhmDateTime&, const SIhmDateTime&) = default;
};

bool IhmIsLeapYear(int year);
/// Days of that month, 0 for a month outside 1..12.
int IhmDaysInMonth(int year, int month);
bool IhmIsValidDateTime(const SIhmDateTime& date);
/// 0 Monday .. 6 Sunday; -1 for an invalid date.
int IhmWeekday(const SIhmDateTime& date);
/// Seconds since 1970-01-01 00:00:00; only meaningful for a valid date.
int64_t IhmToEpochSeconds(const SIhmDateTime& date);
SIhmDateTime IhmFromEpochSeconds(int64_t seconds);
/// The date `seconds` later (earlier when negative); invalid in, invalid out.
SIhmDateTime IhmAddSeconds(const SIhmDateTime& date, int64_t seconds);
/// Whole seconds from `from` to `to`, negative when `to` is earlier; both must be valid.
int64_t IhmSecondsBetween(const SIhmDateTime& from, const SIhmDateTime& to);

/// "dd/mm/yyyy hh:mm:ss" (format 0), "mm/dd/yyyy hh:mm:ss" (1) or "yyyy/mm/dd hh:mm:ss" (2);
/// another format reads as 0.
std::string IhmFormatDateTime(const SIhmDateTime& date, int format);
