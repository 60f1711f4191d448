/*
 * Does calendar arithmetic by turning a date into seconds from 1970 and back, so that adding or
 * comparing needs no special care at month ends or leap days. DaysFromCivil and its inverse in
 * IhmFromEpochSeconds carry the calendar rules. IhmAddSeconds and IhmWeekday check their date,
 * while IhmToEpochSeconds and IhmSecondsBetween take it as it comes, so their callers must check
 * it first.
 */
#include "ihm/dialogs/logic/SIhmDateTime.h"

#include <cstdio>

namespace
{

constexpr int64_t kSecondsPerDay = 86400;

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar, counted in 400-year eras
// so that negative years need no special case.
int64_t DaysFromCivil(int year, int month, int day)
{
    // Years are counted from 1 March, so January and February belong to the year before and the
    // leap day comes last, where it shifts no other month.
    const int64_t y = static_cast<int64_t>(year) - (month <= 2 ? 1 : 0);
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yearOfEra = y - era * 400;
    const int64_t shiftedMonth = month > 2 ? month - 3 : month + 9;
    // The fraction gives the days before a month counted from March: April is 1 and gives 155 / 5
    // = 31, May is 2 and gives 308 / 5 = 61.
    const int64_t dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era of 400 years has 146097 days; 719468 is the number of days from 1 March of year 0 to
    // 1970-01-01.
    return era * 146097 + dayOfEra - 719468;
}

int64_t FloorDiv(int64_t value, int64_t divisor)
{
    const int64_t quotient = value / divisor;
    // C++ division truncates toward zero, so an inexact negative quotient is one too high: -1 / 7
    // gives 0 and is corrected to -1.
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

} // namespace

bool IhmIsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int IhmDaysInMonth(int year, int month)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IhmIsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IhmIsValidDateTime(const SIhmDateTime& date)
{
    return date.day >= 1 && date.day <= IhmDaysInMonth(date.year, date.month) && date.hour >= 0 &&
           date.hour <= 23 && date.minute >= 0 && date.minute <= 59 && date.second >= 0 &&
           date.second <= 59;
}

int IhmWeekday(const SIhmDateTime& date)
{
    if (!IhmIsValidDateTime(date))
        return -1;
    // 1970-01-01 was a Thursday (3 counted from Monday).
    const int64_t days = DaysFromCivil(date.year, date.month, date.day) + 3;
    return static_cast<int>(days - FloorDiv(days, 7) * 7);
}

int64_t IhmToEpochSeconds(const SIhmDateTime& date)
{
    return DaysFromCivil(date.year, date.month, date.day) * kSecondsPerDay + date.hour * 3600 +
           date.minute * 60 + date.second;
}

SIhmDateTime IhmFromEpochSeconds(int64_t seconds)
{
    // Rounding down keeps rest within 0..86399 before 1970 too: -1 second is day -1 with rest
    // 86399, which is 1969-12-31 23:59:59.
    const int64_t days = FloorDiv(seconds, kSecondsPerDay);
    const int64_t rest = seconds - days * kSecondsPerDay;
    // Inverse of DaysFromCivil.
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t dayOfEra = z - era * 146097;
    // The leap days passed so far are taken out before dividing by 365; otherwise the last days of
    // an era's later years would count as the next year.
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    SIhmDateTime date;
    date.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    date.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    date.year = static_cast<int>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
    date.hour = static_cast<int>(rest / 3600);
    date.minute = static_cast<int>(rest / 60 % 60);
    date.second = static_cast<int>(rest % 60);
    return date;
}

SIhmDateTime IhmAddSeconds(const SIhmDateTime& date, int64_t seconds)
{
    if (!IhmIsValidDateTime(date))
        return SIhmDateTime{};
    return IhmFromEpochSeconds(IhmToEpochSeconds(date) + seconds);
}

int64_t IhmSecondsBetween(const SIhmDateTime& from, const SIhmDateTime& to)
{
    return IhmToEpochSeconds(to) - IhmToEpochSeconds(from);
}

std::string IhmFormatDateTime(const SIhmDateTime& date, int format)
{
    int first = date.day;
    int second = date.month;
    int third = date.year;
    const char* pattern = "%02d/%02d/%04d %02d:%02d:%02d";
    if (format == 1)
    {
        first = date.month;
        second = date.day;
    }
    else if (format == 2)
    {
        first = date.year;
        second = date.month;
        third = date.day;
        pattern = "%04d/%02d/%02d %02d:%02d:%02d";
    }
    // snprintf cuts the text to the buffer, so fields far out of range cannot write past it.
    char text[48];
    std::snprintf(text, sizeof text, pattern, first, second, third, date.hour, date.minute,
                  date.second);
    return text;
}
