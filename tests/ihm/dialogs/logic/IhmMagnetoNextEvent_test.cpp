// Guards the search for the next switching time of the time-switch events: strictly after the
// given date, weeks of the month counted from day 1, dates that do not exist skipped, and
// repeating events found past the next month.

#include "ihm/dialogs/logic/IhmMagnetoNextEvent.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Weeks and days are bit masks, and an event applies on a date only if both the bit of its week
// and the bit of its weekday are set.
SFctTimeEvent Weekly(u8 weeks, u8 days, u8 hour, u8 minute)
{
    SFctTimeEvent e;
    e.weekly = 1;
    e.repetition = kFctWeekly;
    e.weeks = weeks;
    e.days = days;
    e.hour = hour;
    e.minute = minute;
    return e;
}

// The year is an offset from 2000, so 26 means 2026. The weekly flag is left at its default, as
// only Weekly sets it.
SFctTimeEvent Dated(u8 repetition, u8 year, u8 month, u8 day, u8 hour, u8 minute)
{
    SFctTimeEvent e;
    e.repetition = repetition;
    e.year = year;
    e.month = month;
    e.day = day;
    e.hour = hour;
    e.minute = minute;
    return e;
}

SFctTimeEvent Yearly(u8 month, u8 day, u8 hour, u8 minute)
{
    // The year 0 is a filler: a yearly event is found in 2026 or 2028 all the same.
    return Dated(kFctEveryYear, 0, month, day, hour, minute);
}

SFctTimeEvent Monthly(u8 day, u8 hour, u8 minute)
{
    // Year and month are both fillers here, since the event is tried in each month that has the
    // day.
    return Dated(kFctEveryMonth, 0, 0, day, hour, minute);
}

// Five bits, for weeks 0 to 4. Week 0 is days 1 to 7, and week 4 (0x10) holds only days 29 to 31,
// so a common February has none.
constexpr u8 kAllWeeks = 0x1F;
constexpr u8 kAllDays = 0x7F;
// Bit 0 is Monday and bit 6 is Sunday, the same count as the weekday byte of the clock record.
constexpr u8 kMonday = 0x01;
constexpr u8 kThursday = 0x08;
constexpr u8 kSunday = 0x40;

} // namespace

TEST(IhmMagnetoNextEvent, FindsTheEarliestSwitchingTimeAfterNow)
{
    struct Case
    {
        const char* name;
        SIhmDateTime now;
        std::vector<SFctTimeEvent> events;
        std::optional<SIhmDateTime> next;
    };
    // The week 4 cases show how far the search must go. From 3 February 2025 there is no day 29
    // that month, so the Monday is found on 31 March and the Sunday on 30 March. A yearly 29
    // February asked for in March 2025 is only met in 2028. With several events the nearest time
    // wins whatever the order: Tuesday 11 March at 09:00 loses to the monthly event at 07:00 on
    // the same day. Hour 24, minute 60 and day 32 give no result instead of rolling over.
    const Case cases[] = {
        {"a minute before",
         {2025, 3, 10, 7, 59, 0},
         {Weekly(kAllWeeks, kAllDays, 8, 0)},
         SIhmDateTime{2025, 3, 10, 8, 0, 0}},
        {"at the event: the next day",
         {2025, 3, 10, 8, 0, 0},
         {Weekly(kAllWeeks, kAllDays, 8, 0)},
         SIhmDateTime{2025, 3, 11, 8, 0, 0}},
        {"monthly 31 from a 30-day month",
         {2025, 4, 10, 12, 0, 0},
         {Monthly(31, 6, 30)},
         SIhmDateTime{2025, 5, 31, 6, 30, 0}},
        {"monthly 31 after 31 August skips September",
         {2025, 8, 31, 12, 0, 0},
         {Monthly(31, 6, 30)},
         SIhmDateTime{2025, 10, 31, 6, 30, 0}},
        {"week 4 Monday from 3 February 2025",
         {2025, 2, 3, 9, 0, 0},
         {Weekly(0x10, kMonday, 10, 0)},
         SIhmDateTime{2025, 3, 31, 10, 0, 0}},
        {"week 4 Sunday from 3 February 2025",
         {2025, 2, 3, 9, 0, 0},
         {Weekly(0x10, kSunday, 10, 0)},
         SIhmDateTime{2025, 3, 30, 10, 0, 0}},
        {"week 4 in February of a leap year",
         {2024, 2, 1, 0, 0, 0},
         {Weekly(0x10, kThursday, 10, 0)},
         SIhmDateTime{2024, 2, 29, 10, 0, 0}},
        {"week 0 Monday seen in week 1",
         {2025, 3, 10, 0, 0, 0},
         {Weekly(0x01, kMonday, 0, 0)},
         SIhmDateTime{2025, 4, 7, 0, 0, 0}},
        {"week 4 across the year end",
         {2025, 12, 31, 12, 0, 0},
         {Weekly(0x10, kAllDays, 8, 0)},
         SIhmDateTime{2026, 1, 29, 8, 0, 0}},
        {"yearly at it: next year",
         {2025, 12, 25, 0, 0, 0},
         {Yearly(12, 25, 0, 0)},
         SIhmDateTime{2026, 12, 25, 0, 0, 0}},
        {"yearly 29 February: next leap year",
         {2025, 3, 1, 0, 0, 0},
         {Yearly(2, 29, 12, 0)},
         SIhmDateTime{2028, 2, 29, 12, 0, 0}},
        {"dated, a second later",
         {2025, 12, 31, 23, 59, 59},
         {Dated(kFctOneDate, 26, 1, 1, 0, 0)},
         SIhmDateTime{2026, 1, 1, 0, 0, 0}},
        {"dated far ahead",
         {2025, 1, 1, 0, 0, 0},
         {Dated(kFctOneDate, 35, 6, 1, 0, 0)},
         SIhmDateTime{2035, 6, 1, 0, 0, 0}},
        {"dated in the past",
         {2025, 1, 1, 0, 0, 0},
         {Dated(kFctOneDate, 24, 6, 1, 0, 0)},
         std::nullopt},
        {"dated 31 April",
         {2025, 1, 1, 0, 0, 0},
         {Dated(kFctOneDate, 25, 4, 31, 0, 0)},
         std::nullopt},
        {"earliest of several",
         {2025, 3, 10, 10, 0, 0},
         {Weekly(kAllWeeks, 0x02, 9, 0), Monthly(11, 7, 0), Yearly(3, 12, 0, 0)},
         SIhmDateTime{2025, 3, 11, 7, 0, 0}},
        {"no event", {2025, 3, 10, 10, 0, 0}, {}, std::nullopt},
        {"no weekday", {2025, 3, 10, 10, 0, 0}, {Weekly(kAllWeeks, 0, 9, 0)}, std::nullopt},
        {"hour 24", {2025, 3, 10, 10, 0, 0}, {Weekly(kAllWeeks, kAllDays, 24, 0)}, std::nullopt},
        {"minute 60", {2025, 3, 10, 10, 0, 0}, {Monthly(12, 1, 60)}, std::nullopt},
        {"monthly day 32", {2025, 3, 10, 10, 0, 0}, {Monthly(32, 1, 0)}, std::nullopt},
    };
    // Comparing the optionals themselves makes both a date found where none is expected and a
    // missing date fail.
    for (const Case& c : cases)
        EXPECT_EQ(IhmMagnetoNextEvent(c.now, c.events), c.next) << c.name;
}

TEST(IhmMagnetoNextEvent, InvalidNowFindsNothing)
{
    // This event occurs every day at 08:00, so an empty result can only come from the start date:
    // 29 February 2025 does not exist.
    const std::vector<SFctTimeEvent> events{Weekly(kAllWeeks, kAllDays, 8, 0)};
    EXPECT_EQ(IhmMagnetoNextEvent({2025, 2, 29, 0, 0, 0}, events), std::nullopt);
}
