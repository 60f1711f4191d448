/*
 * Checks the conversion between a calendar date and the clock record, and the reading and writing
 * of that record through a link. Encoding fills seven byte fields, with the weekday counted from
 * Monday and the year as an offset from 2000; decoding turns them back into a date, which may be
 * an invalid one. A write starts from the link's snapshot, replaces the seven fields and hands the
 * whole record back, so a fake link that keeps both records is enough to observe it. The date
 * arithmetic and the text format are tested here too, and the day-by-day round trip relies on that
 * arithmetic to advance.
 */
#include "ihm/dialogs/logic/IIhmMagnetoClockLink.h"
#include "ihm/dialogs/logic/IhmMagnetoClock.h"

#include <gtest/gtest.h>

#include <array>

namespace
{

// Stands in for the document: the test fills the snapshot beforehand, then looks at the last
// record written and at the number of writes.
class FakeClockLink : public IIhmMagnetoClockLink
{
public:
    void GetClockSnapshot(SHorlogeCible& clock) const override { clock = snapshot; }
    bool RequestClockWrite(const SHorlogeCible& clock) override
    {
        written = clock;
        ++writes;
        return true;
    }
    SHorlogeCible snapshot{};
    SHorlogeCible written{};
    int writes = 0;
};

// The fields are in the order in which the record is brace-initialised further down: the weekday
// sits between hour and day. The rest of the record is left out.
std::array<uint8_t, 7> FirstSeven(const SHorlogeCible& c)
{
    return {c.second, c.minute, c.hour, c.weekday, c.day, c.month, c.year};
}

} // namespace

TEST(IhmMagnetoClock, LeapDayIsWrittenWithThursdayAndYearOffset)
{
    SHorlogeCible clock{};
    // A date is given from year down to second, while the record runs from second up to year. 29
    // February 2024 is a Thursday, so the weekday is 3, and the year is 2024 - 2000 = 24.
    IhmMagnetoEncodeClock({2024, 2, 29, 13, 45, 7}, clock);
    EXPECT_EQ(FirstSeven(clock), (std::array<uint8_t, 7>{7, 45, 13, 3, 29, 2, 24}));
}

TEST(IhmMagnetoClock, WeekdayByteCountsFromMonday)
{
    struct Case
    {
        SIhmDateTime date;
        uint8_t weekday;
    };
    // The dates before 2000 and before 1970 matter because a day count from either origin is
    // negative there, and a plain % 7 in C++ could then give a negative weekday.
    const Case cases[] = {
        {{2000, 1, 1, 0, 0, 0}, 5},      // a Saturday
        {{2025, 2, 3, 0, 0, 0}, 0},      // a Monday
        {{2024, 12, 29, 0, 0, 0}, 6},    // a Sunday
        {{1999, 12, 31, 0, 0, 0}, 4},    // a Friday, before the epoch of the record
        {{1969, 12, 31, 23, 59, 59}, 2}, // a Wednesday, before 1970
    };
    for (const Case& c : cases)
    {
        SHorlogeCible clock{};
        IhmMagnetoEncodeClock(c.date, clock);
        EXPECT_EQ(clock.weekday, c.weekday)
            << c.date.year << "-" << c.date.month << "-" << c.date.day;
    }
}

TEST(IhmMagnetoClock, EveryDayFrom2000To2255RoundTrips)
{
    SIhmDateTime date{2000, 1, 1, 23, 59, 58};
    // 31 December 1999 was a Friday, 4 counted from Monday, so the first day of the loop must give
    // 5.
    int previousWeekday = 4;
    int days = 0;
    // 2255 is the last year that fits the byte, as 2000 + 255.
    while (date.year <= 2255)
    {
        SHorlogeCible clock{};
        IhmMagnetoEncodeClock(date, clock);
        // A fatal check stops at the first bad day instead of reporting tens of thousands of them.
        ASSERT_EQ(IhmMagnetoDecodeClock(clock), date)
            << date.year << "-" << date.month << "-" << date.day;
        ASSERT_EQ(clock.weekday, (previousWeekday + 1) % 7);
        previousWeekday = clock.weekday;
        // Adding exactly one day keeps 23:59:58, so a slip of two seconds or more forward would
        // show up as a wrong date.
        date = IhmAddSeconds(date, 86400);
        ++days;
    }
    // 256 years, 62 of them leap (2100, 2200 are not).
    EXPECT_EQ(days, 256 * 365 + 62);
    EXPECT_EQ(date, (SIhmDateTime{2256, 1, 1, 23, 59, 58}));
}

TEST(IhmMagnetoClock, YearsOutsideTheRangeWrapModulo256)
{
    SHorlogeCible clock{};
    // 2256 - 2000 = 256 becomes 0 in a byte, and 1999 gives -1, which becomes 255. Such years are
    // not refused, and reading them back would give 2000 and 2255.
    IhmMagnetoEncodeClock({2256, 3, 1, 0, 0, 0}, clock);
    EXPECT_EQ(clock.year, 0);
    IhmMagnetoEncodeClock({1999, 3, 1, 0, 0, 0}, clock);
    EXPECT_EQ(clock.year, 255);
}

TEST(IhmMagnetoClock, ImpossibleRecordsReadInvalid)
{
    // second, minute, hour, weekday, day, month, year
    const std::array<uint8_t, 7> cases[] = {
        {0, 0, 0, 0, 31, 4, 25},  // 31 April
        {0, 0, 0, 0, 29, 2, 25},  // 29 February of a common year
        {0, 0, 0, 0, 29, 2, 100}, // 2100 is not a leap year
        {0, 0, 0, 0, 0, 1, 25},   // day 0
        {0, 0, 0, 0, 1, 13, 25},  // month 13
        {0, 0, 24, 0, 1, 1, 25},  // hour 24
        {0, 60, 0, 0, 1, 1, 25},  // minute 60
        {60, 0, 0, 0, 1, 1, 25},  // second 60
    };
    for (const auto& c : cases)
    {
        const SHorlogeCible clock{c[0], c[1], c[2], c[3], c[4], c[5], c[6], {}, 0};
        // Decoding reports no error itself; the caller has to test the date it returns with
        // IhmIsValidDateTime.
        EXPECT_FALSE(IhmIsValidDateTime(IhmMagnetoDecodeClock(clock)))
            << int(c[4]) << "/" << int(c[5]) << "/" << int(c[6]);
    }
    // The weekday byte says Monday although the date is a Thursday, and the date is still read:
    // the weekday plays no part in decoding.
    const SHorlogeCible leap{0, 0, 0, 0, 29, 2, 24, {}, 0};
    EXPECT_EQ(IhmMagnetoDecodeClock(leap), (SIhmDateTime{2024, 2, 29, 0, 0, 0}));
}

TEST(IhmMagnetoClock, WriteKeepsTheRestOfTheSnapshot)
{
    FakeClockLink link;
    // Distinct values at both ends of the rule and in the drift reveal a record built from zero
    // instead of from the snapshot.
    link.snapshot.summerRule[0] = 0x11;
    link.snapshot.summerRule[5] = 0x66;
    link.snapshot.drift = 0x7F;
    EXPECT_EQ(IhmMagnetoWriteClock(&link, {2025, 6, 15, 8, 30, 0}), 1);
    ASSERT_EQ(link.writes, 1);
    // 15 June 2025 is a Sunday, hence the 6 in fourth place.
    EXPECT_EQ(FirstSeven(link.written), (std::array<uint8_t, 7>{0, 30, 8, 6, 15, 6, 25}));
    EXPECT_EQ(link.written.summerRule[0], 0x11);
    EXPECT_EQ(link.written.summerRule[5], 0x66);
    EXPECT_EQ(link.written.drift, 0x7F);
}

TEST(IhmMagnetoClock, ReadAndWriteDoNothingWithoutADocument)
{
    SIhmDateTime date{2025, 1, 2, 3, 4, 5};
    EXPECT_EQ(IhmMagnetoReadClock(nullptr, date), 0);
    // On a null link the date passed in must stay as it was, so a caller may keep showing it; the
    // return value 0 is the only sign.
    EXPECT_EQ(date, (SIhmDateTime{2025, 1, 2, 3, 4, 5}));
    EXPECT_EQ(IhmMagnetoWriteClock(nullptr, date), 0);

    FakeClockLink link;
    link.snapshot = SHorlogeCible{9, 8, 7, 0, 6, 5, 25, {}, 0};
    EXPECT_EQ(IhmMagnetoReadClock(&link, date), 1);
    EXPECT_EQ(date, (SIhmDateTime{2025, 5, 6, 7, 8, 9}));
}

TEST(IhmSecondsBetween, CountsWholeSecondsAcrossMonthAndYearEnds)
{
    struct Case
    {
        SIhmDateTime from;
        SIhmDateTime to;
        int64_t seconds;
    };
    const Case cases[] = {
        {{2024, 2, 28, 0, 0, 0}, {2024, 3, 1, 0, 0, 0}, 2 * 86400},
        {{2025, 2, 28, 0, 0, 0}, {2025, 3, 1, 0, 0, 0}, 86400},
        {{2024, 12, 31, 23, 59, 59}, {2025, 1, 1, 0, 0, 0}, 1},
        {{2025, 1, 1, 0, 0, 0}, {2024, 12, 31, 23, 59, 59}, -1},
        {{2025, 3, 10, 8, 0, 0}, {2025, 3, 17, 8, 0, 0}, 7 * 86400},
    };
    // Each pair is checked both ways: the difference is positive when the second date is later,
    // and adding it to the first must give the second, including for -1.
    for (const Case& c : cases)
    {
        EXPECT_EQ(IhmSecondsBetween(c.from, c.to), c.seconds);
        EXPECT_EQ(IhmAddSeconds(c.from, c.seconds), c.to);
    }
    // An impossible start date stays invalid: 31 April is not silently turned into 1 May.
    EXPECT_FALSE(IhmIsValidDateTime(IhmAddSeconds({2025, 4, 31, 0, 0, 0}, 1)));
}

TEST(IhmFormatDateTime, OrdersTheDateAsTheFormatSays)
{
    const SIhmDateTime date{2024, 12, 25, 13, 5, 9};
    EXPECT_EQ(IhmFormatDateTime(date, 0), "25/12/2024 13:05:09");
    EXPECT_EQ(IhmFormatDateTime(date, 1), "12/25/2024 13:05:09");
    EXPECT_EQ(IhmFormatDateTime(date, 2), "2024/12/25 13:05:09");
    // A format other than 0, 1 or 2 falls back to day first, and one-digit values are padded to
    // two digits.
    EXPECT_EQ(IhmFormatDateTime({2001, 2, 3, 4, 5, 6}, 7), "03/02/2001 04:05:06");
}
