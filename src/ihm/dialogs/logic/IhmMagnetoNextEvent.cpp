/*
 * Finds the first switching time of each event after the given date and keeps the earliest. A
 * dated event is tested directly; a repeating one is tried day by day, starting today, until a day
 * fits its rule and its time on that day is still ahead.
 */
#include "ihm/dialogs/logic/IhmMagnetoNextEvent.h"

namespace
{

constexpr int64_t kSecondsPerDay = 86400;

bool SwitchesOn(const SFctTimeEvent& event, const SIhmDateTime& day)
{
    switch (event.repetition)
    {
    case kFctWeekly:
    {
        // Days 1-7 are week 0 and days 29-31 week 4. On the 15th, (15 - 1) / 7 = 2, so bit 2 of
        // weeks must be set as well as the weekday's bit.
        const int week = (day.day - 1) / 7;
        const int weekday = IhmWeekday(day);
        return (event.weeks >> week & 1) != 0 && weekday >= 0 && (event.days >> weekday & 1) != 0;
    }
    case kFctEveryYear:
        return day.month == event.month && day.day == event.day;
    case kFctEveryMonth:
        return day.day == event.day;
    default:
        return false;
    }
}

std::optional<SIhmDateTime> NextOfEvent(const SIhmDateTime& now, const SFctTimeEvent& event)
{
    if (event.hour > 23 || event.minute > 59)
        return std::nullopt;
    if (event.repetition == kFctOneDate)
    {
        const SIhmDateTime at{2000 + event.year, event.month,  event.day,
                              event.hour,        event.minute, 0};
        if (IhmIsValidDateTime(at) && IhmSecondsBetween(now, at) > 0)
            return at;
        return std::nullopt;
    }
    const SIhmDateTime today{now.year, now.month, now.day, 0, 0, 0};
    const int64_t first = IhmToEpochSeconds(today);
    // Today is tried first because its switching time may still lie ahead; a time equal to now
    // does not count, and the search moves on to the next fitting day.
    for (int k = 0; k <= kIhmMagnetoSearchDays; ++k)
    {
        SIhmDateTime day = IhmFromEpochSeconds(first + k * kSecondsPerDay);
        if (!SwitchesOn(event, day))
            continue;
        day.hour = event.hour;
        day.minute = event.minute;
        if (IhmSecondsBetween(now, day) > 0)
            return day;
    }
    return std::nullopt;
}

} // namespace

std::optional<SIhmDateTime> IhmMagnetoNextEvent(const SIhmDateTime& now,
                                                std::span<const SFctTimeEvent> events)
{
    std::optional<SIhmDateTime> best;
    if (!IhmIsValidDateTime(now))
        return best;
    for (const SFctTimeEvent& event : events)
    {
        const std::optional<SIhmDateTime> candidate = NextOfEvent(now, event);
        // The difference is positive when the candidate is earlier than the best so far; of two
        // equal times the first found stays.
        if (candidate && (!best || IhmSecondsBetween(*candidate, *best) > 0))
            best = candidate;
    }
    return best;
}
