// Guards the clock against a civil calendar (std::chrono): conversions to and from the
// simulation time and the weekday formula for every day of 2000-2099, the carries of the clock
// arithmetic, the summer-time rule on the days after a switch Sunday, and the automatic switch
// of both presets over several years, also when a cycle is longer than a second or when the
// switch falls inside an accelerated host tick.
#include "libs/simulator/CSimuClock.h"

#include "SimuTestSupport.h"
#include "libs/simulator/CSimuKernel.h"
#include "shared/SimuEntries.h"

#include <array>
#include <chrono>
#include <cstring>
#include <vector>

namespace
{
using namespace std::chrono;
using Clock7 = std::array<uint8_t, kClockSize>;

// A tick is 100 nanoseconds, so a day has 864,000,000,000 of them; that exceeds 32 bits, which is
// why the product is formed in 64 bits.
constexpr uint64_t kTicksPerDay = 86400ull * kTicksPerSecond;
constexpr uint64_t kTicksPerMinute = 60ull * kTicksPerSecond;

/// The simulation time of a civil date: days since 1 January 1601 from the calendar library.
uint64_t CivilTicks(year_month_day date, int hour = 0, int minute = 0, int second = 0)
{
    // The count is signed and would wrap in the cast below for dates before 1601. 1 January 2001
    // is day 146097, which times the ticks of a day gives 126227808000000000, the literal used in
    // the range test.
    const auto days = (sys_days{date} - sys_days{year{1601} / January / 1}).count();
    return static_cast<uint64_t>(days) * kTicksPerDay +
           static_cast<uint64_t>(hour * 3600 + minute * 60 + second) * kTicksPerSecond;
}

/// 0 Monday .. 6 Sunday from the calendar library.
uint8_t CivilWeekday(year_month_day date)
{
    // The ISO encoding runs from 1 for Monday to 7 for Sunday, so subtracting one gives the
    // numbering of the clock's weekday byte.
    return static_cast<uint8_t>(weekday{sys_days{date}}.iso_encoding() - 1);
}

// Takes the bytes in clock order: second, minute, hour, weekday, day, month, years since 2000. The
// weekday is stored as given, so the caller must pass the one that matches the date.
Clock7 ClockOf(uint8_t s, uint8_t mi, uint8_t h, uint8_t wd, uint8_t d, uint8_t mo, uint8_t y)
{
    return {s, mi, h, wd, d, mo, y};
}

// The calendar helpers read bytes 2 and 3 as month and week of the switch to summer, bytes 4 and 5
// as those of the switch back. Week 5 stands for the last Sunday, so this preset switches in 2007
// on 25 March and 28 October.
const uint8_t kPresetEurope[6] = {60, 1, 3, 5, 10, 5};
const uint8_t kPresetAmerica[6] = {60, 2, 4, 1, 10, 5};

/// Standard-time instants of a preset's two switches in a year: its Sundays at 02:00.
struct SSwitches
{
    uint64_t toSummer;
    // At this instant the running clock is still an hour ahead, so it reads 03:00 and not 02:00.
    uint64_t toWinter;
};

year_month_day RuleSunday(int y, unsigned m, unsigned week)
{
    // Five cannot be used as a plain index, because many months have only four Sundays: in March
    // 2007 they are 4, 11, 18 and 25, and a fifth would fall on 1 April.
    if (week >= 5)
        return year_month_day{sys_days{year{y} / month{m} / Sunday[last]}};
    return year_month_day{sys_days{year{y} / month{m} / Sunday[week]}};
}

SSwitches SwitchesOf(const uint8_t* rule, int y)
{
    return {CivilTicks(RuleSunday(y, rule[2], rule[3]), 2),
            CivilTicks(RuleSunday(y, rule[4], rule[5]), 2)};
}

using CSimuClockTest = SimuVariablesTest;
} // namespace

TEST(CSimuClockCalendarTest, EveryDayOf2000To2099AgainstTheCivilCalendar)
{
    // The step goes through sys_days because year_month_day has no addition of days; converting
    // back carries into the next month and year.
    for (year_month_day date = year{2000} / January / 1; date.year() <= year{2099};
         date = year_month_day{sys_days{date} + days{1}})
    {
        const auto y = static_cast<uint8_t>(static_cast<int>(date.year()) - 2000);
        const auto m = static_cast<uint8_t>(static_cast<unsigned>(date.month()));
        const auto d = static_cast<uint8_t>(static_cast<unsigned>(date.day()));
        const uint8_t wd = CivilWeekday(date);
        // FAIL leaves the test at the first wrong day, so a broken formula gives one message and
        // not one for each of some 36,500 days.
        if (CSimuClock::Weekday(d, m, y) != wd)
            FAIL() << "weekday of " << int(d) << "/" << int(m) << "/" << int(y);
        // Hour, minute and second all differ, so two swapped bytes would show. There is no
        // fraction of a second, which lets the way back through ToTicks be compared exactly.
        const uint64_t ticks = CivilTicks(date, 13, 7, 42);
        const auto clock = CSimuClock::ToClock(ticks);
        const Clock7 expected = ClockOf(42, 7, 13, wd, d, m, y);
        if (!clock || *clock != expected)
            FAIL() << "clock of " << int(d) << "/" << int(m) << "/" << int(y);
        const auto back = CSimuClock::ToTicks(expected.data());
        if (!back || *back != ticks)
            FAIL() << "time of " << int(d) << "/" << int(m) << "/" << int(y);
        const uint8_t length =
            static_cast<uint8_t>(static_cast<unsigned>((date.year() / date.month() / last).day()));
        if (CSimuClock::MonthLength(m, y) != length)
            FAIL() << "length of " << int(m) << "/" << int(y);
    }
}

TEST(CSimuClockCalendarTest, KnownDatesAndTheEdgesOfTheRange)
{
    // The literals do not come from CivilTicks, so an error in that helper cannot hide one in the
    // clock. The second is 864,000,000,000 ticks, one day, before the first: Monday 1 January 2001
    // and Sunday 31 December 2000.
    EXPECT_EQ(CSimuClock::ToClock(126227808000000000ull), ClockOf(0, 0, 0, 0, 1, 1, 1));
    EXPECT_EQ(CSimuClock::ToClock(126226944000000000ull), ClockOf(0, 0, 0, 6, 31, 12, 0));
    EXPECT_EQ(CSimuClock::Weekday(29, 2, 4), 6);
    // Outside 2000-2099 the conversion yields an empty result. The last second of 1999 and the
    // first tick of 2100 are the nearest values tried on either side, and EndOfRange is itself
    // already outside.
    EXPECT_FALSE(CSimuClock::ToClock(CivilTicks(year{1999} / December / 31, 23, 59, 59)));
    EXPECT_FALSE(CSimuClock::ToClock(CivilTicks(year{2100} / January / 1)));
    EXPECT_EQ(CSimuClock::EndOfRange(), CivilTicks(year{2100} / January / 1));
    // A fraction of a second is dropped.
    EXPECT_EQ(CSimuClock::ToClock(CivilTicks(year{2001} / January / 1) + 9999999),
              ClockOf(0, 0, 0, 0, 1, 1, 1));
}

TEST(CSimuClockCalendarTest, ClockArithmeticCarries)
{
    struct Case
    {
        const char* name;
        Clock7 clock;
        // Counted in the unit that kind selects, minutes or seconds.
        uint8_t amount;
        int kind;
        Clock7 expected;
    };
    // Weekdays must move with the date in both directions. The borrow case takes 20 seconds from
    // 05:00:10 and passes through minute and hour to reach 04:59:50.
    const Case cases[] = {
        {"into 29 February 2004", ClockOf(0, 30, 23, 5, 28, 2, 4), 60, kAddMinutes,
         ClockOf(0, 30, 0, 6, 29, 2, 4)},
        {"into 1 March 2001", ClockOf(0, 30, 23, 2, 28, 2, 1), 60, kAddMinutes,
         ClockOf(0, 30, 0, 3, 1, 3, 1)},
        {"back into 31 December 2001", ClockOf(0, 30, 0, 1, 1, 1, 2), 60, kSubtractMinutes,
         ClockOf(0, 30, 23, 0, 31, 12, 1)},
        {"into the new year", ClockOf(59, 59, 23, 0, 31, 12, 1), 1, kAddSeconds,
         ClockOf(0, 0, 0, 1, 1, 1, 2)},
        {"back across a minute", ClockOf(10, 0, 5, 3, 15, 6, 7), 20, kSubtractSeconds,
         ClockOf(50, 59, 4, 3, 15, 6, 7)},
        {"back into 29 February 2004", ClockOf(0, 30, 0, 0, 1, 3, 4), 60, kSubtractMinutes,
         ClockOf(0, 30, 23, 6, 29, 2, 4)},
        {"Sunday to Monday", ClockOf(0, 0, 23, 6, 7, 1, 7), 60, kAddMinutes,
         ClockOf(0, 0, 0, 0, 8, 1, 7)},
        {"normalise only", ClockOf(0, 30, 10, 0, 8, 1, 7), 0, kNormalise,
         ClockOf(0, 30, 10, 0, 8, 1, 7)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Step changes the seven bytes in place, so it works on a copy and the table stays
        // constant.
        Clock7 clock = c.clock;
        CSimuClock::Step(clock.data(), c.amount, c.kind);
        EXPECT_EQ(clock, c.expected);
    }
}

TEST_F(CSimuClockTest, SummerTimeEvaluationFromAnUnknownState)
{
    struct Case
    {
        const char* name;
        const uint8_t* rule;
        Clock7 clock;
        // 1 is summer time, 2 is standard time; 3, set before each evaluation, is the unknown
        // state.
        uint8_t state;
    };
    // 19 March 2007 lies between the first and the last Sunday of that month, so comparing dates
    // alone would call it summer.
    const uint8_t equalMonths[6] = {60, 3, 3, 1, 3, 5};
    // The spring limit is 02:00 and the autumn limit 03:00, because in autumn the clock still
    // shows summer time. The Monday and Wednesday cases use hours before the limit, which must
    // count on the Sunday only.
    const Case cases[] = {
        {"before the spring Sunday", kPresetEurope, ClockOf(0, 0, 12, 5, 24, 3, 7), 2},
        {"the spring Sunday 01:59", kPresetEurope, ClockOf(0, 59, 1, 6, 25, 3, 7), 2},
        {"the spring Sunday 02:00", kPresetEurope, ClockOf(0, 0, 2, 6, 25, 3, 7), 1},
        {"Mon 26 Mar 2007 01:00, after the Sunday", kPresetEurope, ClockOf(0, 0, 1, 0, 26, 3, 7),
         1},
        {"Wed 28 Mar 2007 01:30", kPresetEurope, ClockOf(0, 30, 1, 2, 28, 3, 7), 1},
        {"July", kPresetEurope, ClockOf(0, 0, 12, 0, 2, 7, 7), 1},
        {"the autumn Sunday 02:59", kPresetEurope, ClockOf(0, 59, 2, 6, 28, 10, 7), 1},
        {"the autumn Sunday 03:00", kPresetEurope, ClockOf(0, 0, 3, 6, 28, 10, 7), 2},
        {"Mon 29 Oct 2007 02:00, after the Sunday", kPresetEurope, ClockOf(0, 0, 2, 0, 29, 10, 7),
         2},
        {"America: 1 April 2007 is the first Sunday", kPresetAmerica, ClockOf(0, 0, 2, 6, 1, 4, 7),
         1},
        {"America: 31 March 2007", kPresetAmerica, ClockOf(0, 0, 12, 5, 31, 3, 7), 2},
        {"equal months never give summer", equalMonths, ClockOf(0, 0, 12, 0, 19, 3, 7), 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::memcpy(vars.IS133_HeureEte, c.rule, 6);
        std::memcpy(vars.IS133_Horloge, c.clock.data(), kClockSize);
        // The evaluation overwrites the state, so it has to be made unknown again for each case.
        vars.IS133_EteHiver = 3;
        EXPECT_FALSE(CSimuClock::EvaluateSummerTime(vars)); // state 3 never moves the clock
        EXPECT_EQ(vars.IS133_EteHiver, c.state);
        EXPECT_EQ(std::memcmp(vars.IS133_Horloge, c.clock.data(), kClockSize), 0);
    }
}

TEST_F(CSimuClockTest, AutomaticSwitchOfEuropeIn2007)
{
    CSimuClock clock;
    std::memcpy(vars.IS133_HeureEte, kPresetEurope, 6);
    const Clock7 spring = ClockOf(0, 0, 2, 6, 25, 3, 7);
    std::memcpy(vars.IS133_Horloge, spring.data(), kClockSize);
    vars.IS133_EteHiver = 2;
    clock.AutomaticSwitch(vars);
    EXPECT_EQ(vars.IS133_EteHiver, 1);
    EXPECT_EQ(vars.IS133_Horloge[kClockHour], 3);
    EXPECT_NE(vars.IS163_EtatJ9 & kStateClockJump, 0);

    // The clock is about to be set by hand from March to October, so what the object keeps from
    // the previous check is dropped. The summer state left by the spring half is kept, as the
    // autumn switch starts from it.
    clock.ForgetLastCheck();
    const Clock7 autumn = ClockOf(0, 0, 3, 6, 28, 10, 7);
    std::memcpy(vars.IS133_Horloge, autumn.data(), kClockSize);
    clock.AutomaticSwitch(vars);
    EXPECT_EQ(vars.IS133_EteHiver, 2);
    EXPECT_EQ(vars.IS133_Horloge[kClockHour], 2);
    // An hour later the clock reads 03:00 again and stays.
    std::memcpy(vars.IS133_Horloge, autumn.data(), kClockSize);
    // The clock bytes are the same as before the switch; only the state is now 2. Without that
    // distinction the hour from 02:00 to 03:00 would repeat without end.
    clock.AutomaticSwitch(vars);
    EXPECT_EQ(vars.IS133_EteHiver, 2);
    EXPECT_EQ(vars.IS133_Horloge[kClockHour], 3);
}

// The simulated clock is driven as the kernel drives it: a time step, the clock from the time,
// the automatic check, the time from a clock the check moved. At every check it must read the
// standard time plus the offset while the rule says summer.
TEST_F(CSimuClockTest, AutomaticSwitchOfBothPresetsOverSeveralYears)
{
    struct Case
    {
        const char* name;
        const uint8_t* rule;
        uint64_t step;
    };
    // Steps that do not divide the hour make checks miss the switch instant. Seven-minute cycles
    // from 1 January 2007 reach 25 March at 01:57 and then 02:04, which must become 03:04.
    const Case cases[] = {
        {"Europe, 7-minute cycles", kPresetEurope, 7 * kTicksPerMinute},
        {"America, 11-minute cycles", kPresetAmerica, 11 * kTicksPerMinute},
        {"Europe, 1.3-second cycles near the switches", kPresetEurope, 13 * kTicksPerSecond / 10},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (int y : {2003, 2007, 2012, 2098})
        {
            SCOPED_TRACE(y);
            // The framework runs SetUp once per test, so it is called here to give each year fresh
            // variables.
            SetUp();
            CSimuClock clock;
            std::memcpy(vars.IS133_HeureEte, c.rule, 6);
            const SSwitches switches = SwitchesOf(c.rule, y);
            // Fine steps cover the hours around each switch, coarse ones the whole year.
            std::vector<std::array<uint64_t, 2>> ranges;
            // At 1.3 seconds a whole year would take about 24 million checks; a four-hour window
            // takes about 11,000 and still holds the hour that repeats in autumn.
            if (c.step < kTicksPerMinute)
            {
                for (uint64_t at : {switches.toSummer, switches.toWinter})
                    ranges.push_back(
                        {at - 3600 * kTicksPerSecond, at + 3 * 3600 * kTicksPerSecond});
            }
            else
            {
                ranges.push_back(
                    {CivilTicks(year{y} / January / 1), CivilTicks(year{y} / December / 31)});
            }
            for (const auto& range : ranges)
            {
                uint64_t standard = range[0];
                // The window around the autumn switch opens in summer, so state and time must
                // start there: 01:00 standard time is 02:00 on the clock.
                const bool summerAtStart =
                    standard >= switches.toSummer && standard < switches.toWinter;
                uint64_t time = standard + (summerAtStart ? 60 * kTicksPerMinute : 0);
                vars.IS133_EteHiver = summerAtStart ? 1 : 2;
                clock.ForgetLastCheck();
                // standard advances untouched as the reference, while time also takes the moves
                // made by the automatic switch.
                for (; standard < range[1]; standard += c.step, time += c.step)
                {
                    const auto now = CSimuClock::ToClock(time);
                    ASSERT_TRUE(now);
                    std::memcpy(vars.IS133_Horloge, now->data(), kClockSize);
                    clock.AutomaticSwitch(vars);
                    // The clock holds whole seconds only, so the fraction of the time is added
                    // back to keep the phase of the cycles. With 1.3-second cycles the first check
                    // past the switch is step 2770, at 3601.0 seconds: 02:00:01 becomes 03:00:01
                    // in spring.
                    if (std::memcmp(vars.IS133_Horloge, now->data(), kClockSize) != 0)
                        time = *CSimuClock::ToTicks(vars.IS133_Horloge) + time % kTicksPerSecond;
                    // The interval is half open: the instant of the spring switch is already
                    // summer, that of the autumn switch already standard time.
                    const bool summer =
                        standard >= switches.toSummer && standard < switches.toWinter;
                    const uint64_t expected = standard + (summer ? 60 * kTicksPerMinute : 0);
                    if (time / kTicksPerSecond != expected / kTicksPerSecond ||
                        vars.IS133_EteHiver != (summer ? 1 : 2))
                        FAIL() << "at standard second " << standard / kTicksPerSecond;
                }
            }
        }
    }
}

TEST_F(CSimuClockTest, SwitchInsideAnAcceleratedTickIsKept)
{
    // The build description holds a pointer to this table, so the table must outlive the kernels
    // made in the loop.
    CSimuHandlerTable handlers(SimuBuild::Fbd);
    const SSimuBuildDescription build{kSimuFbdVersion, kSimuFbdSlotVersion, 0, &handlers, nullptr,
                                      nullptr};
    struct Case
    {
        const char* name;
        uint8_t simuTime;
        uint16_t factor;
        // Cycles run in the single Execute call. The cycle length is simuTime times factor in
        // milliseconds, 100 * 10 = 1 second and 250 * 20 = 5 seconds, so both cases cover 120
        // seconds.
        uint32_t acceleration;
        Clock7 expected;
    };
    const Case cases[] = {
        // 120 cycles of one second from 01:59:00: 02:01 standard time is 03:01 summer time.
        {"one-second cycles", 100, 10, 120, ClockOf(0, 1, 3, 6, 25, 3, 7)},
        // 24 cycles of five seconds from 01:59:58 never meet 02:00:00 exactly.
        {"five-second cycles", 250, 20, 24, ClockOf(58, 1, 3, 6, 25, 3, 7)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        CSimuKernel kernel(vars, build);
        LoadValidProgram(c.factor);
        kernel.Init();
        vars.IS131_Eeprom[28] = 0x08;
        std::memcpy(vars.IS133_HeureEte, kPresetEurope, 6);
        const Clock7 start = ClockOf(c.simuTime == 100 ? 0 : 58, 59, 1, 6, 25, 3, 7);
        std::memcpy(vars.IS133_Horloge, start.data(), kClockSize);
        // Takes over the clock set by hand. The state is then checked to be 2, so that the 1 found
        // after Execute can only come from a switch inside the tick.
        ASSERT_EQ(kernel.UpdateClock(), SIMU_OK);
        ASSERT_EQ(vars.IS133_EteHiver, 2);
        vars.SimuTime = c.simuTime;
        vars.NbrCycleSimu = 1;
        vars.Coeff_Acceleration = c.acceleration;
        ASSERT_EQ(kernel.Execute(), SIMU_OK);
        EXPECT_EQ(vars.IS133_EteHiver, 1);
        EXPECT_EQ(std::memcmp(vars.IS133_Horloge, c.expected.data(), kClockSize), 0);
        // The simulation time must have moved along with the clock, since the clock is derived
        // from it again and would otherwise lose the hour.
        EXPECT_EQ(vars.NanoHeureLocale, *CSimuClock::ToTicks(c.expected.data()));
    }
}
