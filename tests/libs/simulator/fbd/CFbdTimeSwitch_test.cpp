// Guards the time switch: the level of the latest event at or before the current minute, with
// weekly masks stepping back day by day across months and years, year and month wildcards on
// date events, and counts that announce more events than the parameter record holds (which
// must not be read past).
#include "libs/simulator/fbd/CFbdTimeSwitch.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

constexpr uint8_t kOn = 0x40;

SFbdPass At(uint8_t year, uint8_t month, uint8_t day, uint8_t weekday, uint8_t hour, uint8_t minute)
{
    SFbdPass p;
    p.year = year;
    p.month = month;
    p.day = day;
    p.weekday = weekday;
    p.hour = hour;
    p.minute = minute;
    return p;
}

/// An event list: {byte 0, date count, date events..., weekly count, weekly events...}.
std::vector<uint8_t> Events(std::vector<std::vector<uint8_t>> dates,
                            std::vector<std::vector<uint8_t>> weekly)
{
    std::vector<uint8_t> list = {0, static_cast<uint8_t>(dates.size())};
    for (const auto& d : dates)
        list.insert(list.end(), d.begin(), d.end());
    list.push_back(static_cast<uint8_t>(weekly.size()));
    for (const auto& w : weekly)
        list.insert(list.end(), w.begin(), w.end());
    return list;
}

TEST(CFbdTimeSwitch, MondayOfTheFirstWeekSeenOnTuesday)
{
    // On at 08:00 on Mondays of week 1; off every day at 07:30.
    const auto list = Events({}, {{kOn, 0x01, 0x01, 8, 0}, {0, 0x1F, 0x7F, 7, 30}});
    // Tuesday 2 January 2001 07:00: Monday 1 January 08:00 is the latest event.
    EXPECT_TRUE(CFbdTimeSwitch::Level(list, At(1, 1, 2, 1, 7, 0)));
    // At 07:30 the daily off event is later.
    EXPECT_FALSE(CFbdTimeSwitch::Level(list, At(1, 1, 2, 1, 7, 30)));
    // Before 08:00 on that Monday nothing had switched on yet.
    EXPECT_FALSE(CFbdTimeSwitch::Level(list, At(1, 1, 1, 0, 7, 59)));
    EXPECT_TRUE(CFbdTimeSwitch::Level(list, At(1, 1, 1, 0, 8, 0)));
}

TEST(CFbdTimeSwitch, WorkingHoursOverASimulatedWeek)
{
    // On Monday to Friday at 08:00, off at 17:00, every week of the month.
    const auto list = Events({}, {{kOn, 0x1F, 0x1F, 8, 0}, {0, 0x1F, 0x1F, 17, 0}});
    // From Monday 1 January 2001 00:00 for eight days, every 30 minutes.
    int day = 1;
    int weekday = 0;
    for (int step = 0; step < 8 * 48; ++step)
    {
        const int minutes = (step % 48) * 30;
        if (step > 0 && minutes == 0)
        {
            ++day;
            weekday = (weekday + 1) % 7;
        }
        const int hour = minutes / 60;
        const bool expected = weekday <= 4 && hour >= 8 && hour < 17;
        SCOPED_TRACE(testing::Message() << "day " << day << " " << hour << ":" << minutes % 60);
        EXPECT_EQ(CFbdTimeSwitch::Level(
                      list, At(1, 1, static_cast<uint8_t>(day), static_cast<uint8_t>(weekday),
                               static_cast<uint8_t>(hour), static_cast<uint8_t>(minutes % 60))),
                  expected);
    }
}

TEST(CFbdTimeSwitch, WeeklyEventStepsBackAcrossMonthAndYear)
{
    // On on Sundays falling on days 29-31, at 10:00. Seen on Thursday 1 March 2001 there is
    // none since the clock's first day: 28 January 2001 is in week 4, and 29-31 January are
    // Monday to Wednesday.
    const auto sundays = Events({}, {{kOn, 0x10, 0x40, 10, 0}});
    EXPECT_FALSE(CFbdTimeSwitch::Level(sundays, At(1, 3, 1, 3, 12, 0)));
    // Sunday 29 April 2001 is one; seen on Tuesday 1 May 2001 the switch is on.
    EXPECT_TRUE(CFbdTimeSwitch::Level(sundays, At(1, 5, 1, 1, 0, 0)));
    // Across the year: Sunday 30 December 2001, seen on Wednesday 2 January 2002.
    EXPECT_TRUE(CFbdTimeSwitch::Level(sundays, At(2, 1, 2, 2, 0, 0)));
}

TEST(CFbdTimeSwitch, DateEventsWithWildcards)
{
    // Every year: on 25 December 18:00, off 26 December 06:00.
    const auto christmas = Events({{kOn, 0, 12, 25, 18, 0}, {0, 0, 12, 26, 6, 0}}, {});
    EXPECT_FALSE(CFbdTimeSwitch::Level(christmas, At(5, 12, 25, 6, 17, 59)));
    EXPECT_TRUE(CFbdTimeSwitch::Level(christmas, At(5, 12, 25, 6, 18, 0)));
    EXPECT_TRUE(CFbdTimeSwitch::Level(christmas, At(5, 12, 26, 0, 5, 59)));
    EXPECT_FALSE(CFbdTimeSwitch::Level(christmas, At(5, 12, 26, 0, 6, 0)));
    // In June the latest is last December's off event.
    EXPECT_FALSE(CFbdTimeSwitch::Level(christmas, At(6, 6, 1, 3, 0, 0)));

    // Every month of 2005: on the 15th at 12:00, off the 20th at 00:00.
    const auto monthly = Events({{kOn, 5, 0, 15, 12, 0}, {0, 5, 0, 20, 0, 0}}, {});
    EXPECT_TRUE(CFbdTimeSwitch::Level(monthly, At(5, 3, 16, 2, 0, 0)));
    EXPECT_FALSE(CFbdTimeSwitch::Level(monthly, At(5, 3, 21, 0, 0, 0)));
    // On 10 January the month steps back into December of the year before.
    EXPECT_FALSE(CFbdTimeSwitch::Level(monthly, At(5, 1, 10, 0, 0, 0)));

    // Day 0: the event is not in use.
    const auto unused = Events({{kOn, 0, 0, 0, 0, 0}}, {});
    EXPECT_FALSE(CFbdTimeSwitch::Level(unused, At(5, 3, 16, 2, 0, 0)));
}

TEST(CFbdTimeSwitch, CountsBeyondTheRecordAreNotRead)
{
    // 200 date events announced, two bytes given: nothing is read past the list.
    const std::vector<uint8_t> list = {0, 200, kOn, 0};
    EXPECT_FALSE(CFbdTimeSwitch::Level(list, At(5, 3, 16, 2, 0, 0)));
    EXPECT_EQ(CFbdTimeSwitch::ListLength(list), 2u + 6u * 200 + 1);
    // A weekly event cut by the end of the list is not used.
    auto cut = Events({}, {{kOn, 0x1F, 0x7F, 0, 0}});
    cut.pop_back();
    EXPECT_FALSE(CFbdTimeSwitch::Level(cut, At(5, 3, 16, 2, 12, 0)));
    cut.push_back(0);
    EXPECT_TRUE(CFbdTimeSwitch::Level(cut, At(5, 3, 16, 2, 12, 0)));
}

TEST(CFbdTimeSwitch, MonthLengths)
{
    EXPECT_EQ(CFbdTimeSwitch::MonthLength(2, 4), 29);
    EXPECT_EQ(CFbdTimeSwitch::MonthLength(2, 1), 28);
    EXPECT_EQ(CFbdTimeSwitch::MonthLength(4, 1), 30);
    EXPECT_EQ(CFbdTimeSwitch::MonthLength(12, 1), 31);
}

} // namespace
