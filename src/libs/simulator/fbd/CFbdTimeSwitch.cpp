/*
 * Finds for each event its latest occurrence up to the current minute, and the output takes the
 * level of the latest one of all. Date events step back by month or year, weekly events day by
 * day, both starting from the present date. The event list is raw bytes, so each event is checked
 * against the list's end before it is read.
 */
#include "libs/simulator/fbd/CFbdTimeSwitch.h"

namespace
{

constexpr unsigned kDateEventSize = 6;
constexpr unsigned kWeeklyEventSize = 5;
// Set in the first byte of either kind of event when the event switches on.
constexpr uint8_t kLevelBit = 0x40;
/// A weekly event whose masks match no day within this many days is given up.
constexpr unsigned kMaxDaysBack = 4 * 366;

/// A minute of the calendar; compares by year, month, day, hour and minute.
struct SInstant
{
    int year; ///< - 2000
    int month;
    int day;
    int hour;
    int minute;

    // Each factor exceeds the largest value of the field it makes room for, so the keys sort like
    // the dates: December of year 23 gives 23 x 13 + 12 = 311, March of year 24 gives 315.
    long Key() const { return (((year * 13L + month) * 32 + day) * 24 + hour) * 60 + minute; }
};

bool After(const SInstant& a, const SInstant& b)
{
    return a.Key() > b.Key();
}

/// The date event's latest occurrence at or before now, or false.
bool DateOccurrence(const uint8_t* e, const SInstant& now, SInstant& at)
{
    // A zero year or month is a wildcard and starts from the present one; a zero day disables the
    // event.
    const bool everyYear = e[1] == 0;
    const bool everyMonth = e[2] == 0;
    if (e[3] == 0)
        return false;
    at = {everyYear ? now.year : e[1], everyMonth ? now.month : e[2], e[3], e[4], e[5]};
    // For day 15 of every month on 10 March, 15 March is still to come, so 15 February is taken.
    while (After(at, now))
    {
        if (everyMonth)
        {
            if (at.month > 1)
            {
                --at.month;
                continue;
            }
            if (at.year - 1 < 1)
                return false;
            at.month = 12;
            --at.year;
        }
        else if (everyYear)
        {
            if (at.year - 1 < 1)
                return false;
            --at.year;
        }
        else
        {
            // A fully fixed date that lies ahead has not occurred yet.
            return false;
        }
    }
    return true;
}

/// Bit of the week of the month: days 1-7 bit 0 ... days 29-31 bit 4; none for a day that is
/// no day of a month.
uint8_t WeekOfMonthBit(int day)
{
    if (day < 1 || day > 31)
        return 0;
    return static_cast<uint8_t>(1u << ((day - 1) / 7));
}

/// The weekly event's latest occurrence at or before now, stepping back one day at a time.
bool WeeklyOccurrence(const uint8_t* e, const SInstant& now, int weekday, SInstant& at)
{
    const uint8_t weeks = e[1];
    const uint8_t days = e[2];
    if (weeks == 0 || days == 0 || weekday > 6)
        return false;
    at = {now.year, now.month, now.day, e[3], e[4]};
    for (unsigned n = 0; n <= kMaxDaysBack; ++n)
    {
        // Today counts only once the event's time is reached: at 17:00 an event for 18:00 is
        // looked for on earlier days.
        if ((weeks & WeekOfMonthBit(at.day)) != 0 && (days & (1u << weekday)) != 0 &&
            !After(at, now))
            return true;
        // The weekday must step back with the date, or the day mask would be tested against the
        // wrong day.
        weekday = weekday == 0 ? 6 : weekday - 1;
        if (at.day > 1)
        {
            --at.day;
            continue;
        }
        if (at.month > 1)
        {
            --at.month;
        }
        else
        {
            if (at.year - 1 < 1)
                return false;
            --at.year;
            at.month = 12;
        }
        // Month and year are already moved back here, so 1 March of year 24 leads to 29 February.
        at.day = CFbdTimeSwitch::MonthLength(static_cast<uint8_t>(at.month),
                                             static_cast<uint8_t>(at.year));
    }
    return false;
}

} // namespace

uint8_t CFbdTimeSwitch::MonthLength(uint8_t month, uint8_t year)
{
    static constexpr uint8_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Keeps the table index in range for a month that is none.
    if (month < 1 || month > 12)
        return 31;
    if (month == 2 && year % 4 == 0)
        return 29;
    return kDays[month - 1];
}

unsigned CFbdTimeSwitch::ListLength(std::span<const uint8_t> events)
{
    if (events.size() < 2)
        return 2;
    // With 2 date events the weekly count is at byte 14; a count of 3 there makes the list 14 + 1
    // + 15 = 30 bytes long.
    const unsigned weeklyCountAt = 2 + kDateEventSize * events[1];
    if (weeklyCountAt >= events.size())
        return weeklyCountAt + 1;
    return weeklyCountAt + 1 + kWeeklyEventSize * events[weeklyCountAt];
}

bool CFbdTimeSwitch::Level(std::span<const uint8_t> events, const SFbdPass& pass)
{
    const SInstant now = {pass.year, pass.month, pass.day, pass.hour, pass.minute};
    // The floor of the search: an event must be later than this to set the level, and without one
    // the output stays off.
    SInstant best = {1, 1, 1, 0, 0};
    bool level = false;
    if (events.size() < 2)
        return level;
    const unsigned dateCount = events[1];
    for (unsigned i = 0; i < dateCount; ++i)
    {
        const unsigned at = 2 + kDateEventSize * i;
        if (at + kDateEventSize > events.size())
            break;
        SInstant when;
        // The comparison is strict, so of two events in the same minute the one read first wins,
        // and a date event wins over a weekly one.
        if (DateOccurrence(&events[at], now, when) && After(when, best))
        {
            best = when;
            level = (events[at] & kLevelBit) != 0;
        }
    }
    // Placed by the announced count, so if the date events were cut short this lies past the end
    // and no weekly event is read.
    const unsigned weeklyCountAt = 2 + kDateEventSize * dateCount;
    if (weeklyCountAt >= events.size())
        return level;
    const unsigned weeklyCount = events[weeklyCountAt];
    for (unsigned j = 0; j < weeklyCount; ++j)
    {
        const unsigned at = weeklyCountAt + 1 + kWeeklyEventSize * j;
        if (at + kWeeklyEventSize > events.size())
            break;
        SInstant when;
        if (WeeklyOccurrence(&events[at], now, pass.weekday, when) && After(when, best))
        {
            best = when;
            level = (events[at] & kLevelBit) != 0;
        }
    }
    return level;
}
