/*
 * Keeps the simulated controller's clock: it converts between tick counts from 1 January 1601 and
 * the clock's bytes, steps those bytes with carries and borrows, and switches between summer and
 * winter time. The clock stores its year from 2000 and its weekday from 0 for Monday to 6 for
 * Sunday. AutomaticSwitch drives the switching: it turns the clock into ticks, asks Reached
 * whether an hour boundary was crossed since the last check, and lets EvaluateSummerTime apply the
 * rule. The time of the last check carries over between calls, so it is saved after any move of
 * the clock.
 */
#include "libs/simulator/CSimuClock.h"

#include <array>

namespace
{
constexpr uint64_t kTicksPerDay = 86400 * kTicksPerSecond;
/// Days from 1 January 1601 to 1 January 1970.
constexpr int64_t kDays1601To1970 = 134774;
constexpr int kFirstYear = 2000;
constexpr int kLastYear = 2099;
constexpr uint8_t kSunday = 6;
constexpr uint16_t kClockJump = 1u << 12;
constexpr uint8_t kSummer = 1;
constexpr uint8_t kWinter = 2;
constexpr std::size_t kEepromFeatures = 28;
constexpr uint8_t kHasClock = 1u << 3;

// Days since 1 January 1970 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d)
{
    // Years are counted from March, so the leap day falls at the end: 1 March 2000 starts a
    // 400-year era and gives 5 * 146097 - 719468 = 11017.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct SCivil
{
    int64_t year;
    unsigned month;
    unsigned day;
};

// The inverse of DaysFromCivil: 10957 gives 1 January 2000.
SCivil CivilFromDays(int64_t z)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

// 1 January 2000 is 10957 + 134774 = 145731 days after the start of the tick count.
uint64_t TicksOfDate(int year, unsigned month, unsigned day)
{
    return static_cast<uint64_t>(DaysFromCivil(year, month, day) + kDays1601To1970) * kTicksPerDay;
}

// The day of the month of the rule's Sunday: the W-th (1-4), or the last for 5 and above.
uint8_t SwitchDay(uint8_t month, uint8_t week, uint8_t year)
{
    // For March 2024 the 1st is a Friday (4), so the first Sunday is 1 + (6 - 4 + 7) % 7 = 3; week
    // 4 gives the 24th and week 5 the 31st. Week 0 counts as week 1.
    const uint8_t firstWeekday = CSimuClock::Weekday(1, month, year);
    uint8_t sunday = static_cast<uint8_t>(1 + (kSunday - firstWeekday + 7) % 7);
    if (week == 0)
        week = 1;
    const uint8_t length = CSimuClock::MonthLength(month, year);
    for (uint8_t n = 1; (week >= 5 || n < week) && sunday + 7 <= length; ++n)
        sunday = static_cast<uint8_t>(sunday + 7);
    return sunday;
}
} // namespace

std::optional<std::array<uint8_t, kClockSize>> CSimuClock::ToClock(uint64_t ticks)
{
    const auto days = static_cast<int64_t>(ticks / kTicksPerDay);
    const SCivil date = CivilFromDays(days - kDays1601To1970);
    if (date.year < kFirstYear || date.year > kLastYear)
        return std::nullopt;
    // Fractions of a second are dropped, so converting back gives the start of that second.
    const uint64_t seconds = (ticks % kTicksPerDay) / kTicksPerSecond;
    std::array<uint8_t, kClockSize> clock{};
    clock[kClockSecond] = static_cast<uint8_t>(seconds % 60);
    clock[kClockMinute] = static_cast<uint8_t>(seconds / 60 % 60);
    clock[kClockHour] = static_cast<uint8_t>(seconds / 3600);
    clock[kClockWeekday] = static_cast<uint8_t>(days % 7); // 1 January 1601 was a Monday
    clock[kClockDay] = static_cast<uint8_t>(date.day);
    clock[kClockMonth] = static_cast<uint8_t>(date.month);
    clock[kClockYear] = static_cast<uint8_t>(date.year - kFirstYear);
    return clock;
}

// The weekday byte is neither checked nor used. The month is tested before the day, whose limit
// depends on it.
std::optional<uint64_t> CSimuClock::ToTicks(const uint8_t* clock)
{
    const uint8_t year = clock[kClockYear];
    const uint8_t month = clock[kClockMonth];
    if (clock[kClockSecond] >= 60 || clock[kClockMinute] >= 60 || clock[kClockHour] >= 24 ||
        month < 1 || month > 12 || year > kLastYear - kFirstYear || clock[kClockDay] < 1 ||
        clock[kClockDay] > MonthLength(month, year))
        return std::nullopt;
    const uint64_t seconds =
        clock[kClockHour] * 3600u + clock[kClockMinute] * 60u + clock[kClockSecond];
    return TicksOfDate(kFirstYear + year, month, clock[kClockDay]) + seconds * kTicksPerSecond;
}

// An exclusive bound: the first tick of 2100, which ToClock already refuses.
uint64_t CSimuClock::EndOfRange()
{
    return TicksOfDate(kLastYear + 1, 1, 1);
}

uint8_t CSimuClock::Weekday(uint8_t day, uint8_t month, uint8_t year)
{
    // January and February belong to the previous year. The -15 stands for the century terms
    // -y/100 + y/400, constant over the years 2000 to 2099.
    const int y = kFirstYear + year - (month <= 2 ? 1 : 0);
    const int m = month >= 3 ? month - 2 : month + 10;
    const int r = (y + y / 4 + (31 * m) / 12 + day - 15) % 7;
    return static_cast<uint8_t>(r == 0 ? kSunday : r - 1);
}

uint8_t CSimuClock::MonthLength(uint8_t month, uint8_t year)
{
    static constexpr uint8_t kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 31;
    // Dividing by 4 is enough because 2000 is a leap year and the range ends before 2100.
    if (month == 2 && year % 4 == 0)
        return 29;
    return kLengths[month - 1];
}

void CSimuClock::Step(uint8_t* clock, uint8_t amount, int kind)
{
    uint8_t& second = clock[kClockSecond];
    uint8_t& minute = clock[kClockMinute];
    uint8_t& hour = clock[kClockHour];
    uint8_t& weekday = clock[kClockWeekday];
    uint8_t& day = clock[kClockDay];
    uint8_t& month = clock[kClockMonth];
    uint8_t& year = clock[kClockYear];
    if (kind == kSubtractSeconds || kind == kSubtractMinutes)
    {
        (kind == kSubtractSeconds ? second : minute) -= amount;
        // Bytes above these bounds are negative values that wrapped.
        if (second > 196)
        {
            second += 60;
            --minute;
        }
        // Amounts up to 180 minutes borrow correctly: 0 - 180 wraps to 76, then 136, 196 and 0
        // take three hours off.
        while (minute > 75)
        {
            minute += 60;
            --hour;
        }
        // One hour before 0 wraps to 255, and adding 24 wraps it again to 23, on the previous day.
        if (hour >= 233)
        {
            hour += 24;
            weekday = weekday == 0 ? kSunday : weekday - 1;
            if (day > 1)
            {
                --day;
                return;
            }
            if (month <= 1)
            {
                month = 12;
                --year;
            }
            else
            {
                --month;
            }
            // Set last because the length depends on the new month and year: one hour before 00:30
            // on 1 March 2024 is 23:30 on 29 February.
            day = MonthLength(month, year);
        }
        return;
    }
    // Any other kind adds nothing and runs just the carries below.
    if (kind == kAddSeconds)
        second += amount;
    else if (kind == kAddMinutes)
        minute += amount;
    if (second >= 60)
    {
        second -= 60;
        ++minute;
    }
    while (minute >= 60)
    {
        minute -= 60;
        ++hour;
    }
    if (hour >= 24)
    {
        hour -= 24;
        weekday = weekday >= kSunday ? 0 : weekday + 1;
        if (++day > MonthLength(month, year))
        {
            day = 1;
            if (++month > 12)
            {
                month = 1;
                ++year;
            }
        }
    }
}

// The switch day is computed and compared as (day, hour): counting the Sundays up to today, as
// the firmware did, took the days after the switch Sunday for days before it.
bool CSimuClock::Before(const uint8_t* clock, uint8_t month, uint8_t week, uint8_t hour)
{
    const uint8_t current = clock[kClockMonth];
    if (current != month)
        return current < month;
    const uint8_t day = SwitchDay(month, week, clock[kClockYear]);
    return clock[kClockDay] < day || (clock[kClockDay] == day && clock[kClockHour] < hour);
}

bool CSimuClock::EvaluateSummerTime(SInterfVariables& vars)
{
    const uint8_t* rule = vars.IS133_HeureEte;
    if (rule[1] == 0)
        return false;
    uint8_t* clock = vars.IS133_Horloge;
    const bool a = Before(clock, rule[2], rule[3], 2);
    // In winter time the end day counts as over from hour 0. After a 60-minute step back from
    // 03:00 the clock reads 02:00, and testing against 3 would turn summer time on again.
    const bool c = Before(clock, rule[4], rule[5], vars.IS133_EteHiver == kWinter ? 0 : 3);
    bool summer = false;
    // A start month after the end month means summer spans the new year, so either condition
    // suffices. Equal months give winter.
    if (rule[2] < rule[4])
        summer = !a && c;
    else if (rule[2] > rule[4])
        summer = !a || c;
    bool moved = false;
    if (summer)
    {
        // The clock moves only when leaving the opposite season; a state that is neither value is
        // just set.
        if (vars.IS133_EteHiver == kWinter)
        {
            Step(clock, rule[0], kAddMinutes);
            moved = true;
        }
        vars.IS133_EteHiver = kSummer;
    }
    else
    {
        if (vars.IS133_EteHiver == kSummer)
        {
            Step(clock, rule[0], kSubtractMinutes);
            moved = true;
        }
        vars.IS133_EteHiver = kWinter;
    }
    if (moved)
        clock[kClockWeekday] = Weekday(clock[kClockDay], clock[kClockMonth], clock[kClockYear]);
    return moved;
}

bool CSimuClock::ModelHasClock(const SInterfVariables& vars)
{
    return (vars.IS131_Eeprom[kEepromFeatures] & kHasClock) != 0;
}

// `now` must be the tick count of the same clock. Without an earlier check, only the exact second
// matches. Otherwise the interval excludes the last check and includes now: checks at 01:59:58 and
// 02:00:03 catch 02:00:00 once, even though that second was skipped.
bool CSimuClock::Reached(const uint8_t* clock, uint64_t now, uint8_t hour) const
{
    if (clock[kClockWeekday] != kSunday)
        return false;
    if (!m_lastCheck)
        return clock[kClockSecond] == 0 && clock[kClockMinute] == 0 && clock[kClockHour] == hour;
    const uint64_t boundary =
        TicksOfDate(kFirstYear + clock[kClockYear], clock[kClockMonth], clock[kClockDay]) +
        hour * 3600 * kTicksPerSecond;
    return *m_lastCheck < boundary && boundary <= now;
}

void CSimuClock::AutomaticSwitch(SInterfVariables& vars)
{
    uint8_t* clock = vars.IS133_Horloge;
    std::optional<uint64_t> now = ToTicks(clock);
    if (!now)
    {
        // An invalid clock forgets the last check, so the next valid one is matched by its exact
        // second.
        m_lastCheck.reset();
        return;
    }
    // Hour 1 only raises the flag; the time itself is evaluated at hours 2 and 3.
    if (Reached(clock, *now, 1))
        vars.IS163_EtatJ9 |= kClockJump;
    if (Reached(clock, *now, 2) && vars.IS133_EteHiver == kWinter)
    {
        vars.IS163_EtatJ9 |= kClockJump;
        EvaluateSummerTime(vars);
    }
    // The summer check runs on the clock as the winter check left it.
    now = ToTicks(clock);
    if (now && Reached(clock, *now, 3) && vars.IS133_EteHiver == kSummer)
    {
        vars.IS163_EtatJ9 |= kClockJump;
        EvaluateSummerTime(vars);
        now = ToTicks(clock);
    }
    // Holds the time after any move, so the next interval starts where the clock now stands.
    m_lastCheck = now;
}
