#pragma once

// The simulated controller's real-time clock `IS133_Horloge` and its summer time: conversions to
// and from the simulation time `NanoHeureLocale`, the clock arithmetic with its carries, the
// weekday and month-length rules, the summer-time evaluation and the automatic Sunday switch.
// The calendar rules hold for 2000-2099 only, so every conversion refuses other years.

#include "libs/interf/SInterfVariables.h"

#include <array>
#include <cstdint>
#include <optional>

/// Byte indexes of `IS133_Horloge`.
enum SimuClockField : int
{
    kClockSecond = 0,
    kClockMinute = 1,
    kClockHour = 2,
    kClockWeekday = 3, ///< 0 Monday .. 6 Sunday
    kClockDay = 4,
    kClockMonth = 5,
    kClockYear = 6, ///< year - 2000
    kClockSize = 7,
};

/// Kinds of the clock arithmetic.
enum SimuClockStep : int
{
    kAddSeconds = 1,
    kAddMinutes = 2,
    kNormalise = 3,
    kSubtractSeconds = 4,
    kSubtractMinutes = 5,
};

inline constexpr uint64_t kTicksPerSecond = 10000000; ///< NanoHeureLocale units (100 ns)

class CSimuClock
{
public:
    /// The clock of a simulation time; nullopt outside 2000-2099.
    static std::optional<std::array<uint8_t, kClockSize>> ToClock(uint64_t ticks);
    /// The simulation time of a clock (the weekday byte is not used); nullopt for a field out of
    /// its range or a year outside 2000-2099.
    static std::optional<uint64_t> ToTicks(const uint8_t* clock);
    /// First instant after 2099: simulation times from here on are refused.
    static uint64_t EndOfRange();

    /// 0 Monday .. 6 Sunday, for a date of 2000-2099 (year byte 0..99).
    static uint8_t Weekday(uint8_t day, uint8_t month, uint8_t year);
    /// Days of the month; February has 29 when the year byte is a multiple of 4.
    static uint8_t MonthLength(uint8_t month, uint8_t year);
    /// Adds or subtracts seconds or minutes, or only normalises, with the carries into the
    /// hour, the weekday, the day, the month and the year.
    static void Step(uint8_t* clock, uint8_t amount, int kind);

    /// True while the clock is before hour H of the W-th Sunday (W 5: the last) of month M.
    static bool Before(const uint8_t* clock, uint8_t month, uint8_t week, uint8_t hour);
    /// Sets summer or winter from the rule `IS133_HeureEte`, moving the clock by its offset when
    /// the state changes from a known one; true when the clock moved.
    static bool EvaluateSummerTime(SInterfVariables& vars);

    /// The automatic switch of front-panel phase 6: on a Sunday, when the clock has reached
    /// 01:00, 02:00 (in winter) or 03:00 (in summer) since the last check, marks the clock jump
    /// (bit 12 of `IS163_EtatJ9`) and evaluates the summer time. A cycle longer than a second
    /// still meets the switch, since the crossing is detected, not the exact second.
    void AutomaticSwitch(SInterfVariables& vars);
    /// True when the controller model has a clock (bit 3 of byte 28 of `IS131_Eeprom`): only
    /// then is the automatic switch made.
    static bool ModelHasClock(const SInterfVariables& vars);
    /// Forgets the last check, so that a clock set by the host is not taken for a crossing.
    void ForgetLastCheck() { m_lastCheck.reset(); }

private:
    bool Reached(const uint8_t* clock, uint64_t now, uint8_t hour) const;

    std::optional<uint64_t> m_lastCheck;
};
