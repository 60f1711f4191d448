// Guards the automatic summer and winter switch as host ticks run it: with one cycle per tick the
// state flipped while the clock stayed on the old time, and with several a switch met in the
// blank cycles at the start of a tick was undone by the time step after it. For every year
// 2000-2099 the clock each program cycle reads, and the one the host reads after each tick, is
// checked against the local time worked out apart from the simulator: the European rule from
// the system's zone database when it is installed (else from the last Sundays computed with
// the C library), the other preset from its Sundays computed with the C library.
#include "libs/simulator/CSimuKernel.h"

#include "SimuTestSupport.h"
#include "shared/SimuEntries.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace
{
constexpr uint64_t kTicksPerHour = 3600ull * kTicksPerSecond;
constexpr uint64_t kTicksPerMillisecond = kTicksPerSecond / 1000;
/// 1 January 1970 in the simulation's time (100-ns units since 1601).
constexpr uint64_t kTicks1970 = 116444736000000000ull;

/// What one program cycle saw.
struct SSeen
{
    uint64_t time;
    uint8_t clock[kClockSize];
    uint8_t state;
};

std::vector<SSeen> g_seen;

// Code 39 (2 operand bytes): notes the simulation time, the clock and the summer state.
void NoteClock(CSimuMachine& m)
{
    SSeen seen{m.Vars().NanoHeureLocale, {}, m.Vars().IS133_EteHiver};
    std::memcpy(seen.clock, m.Vars().IS133_Horloge, kClockSize);
    g_seen.push_back(seen);
    m.IncIndex(2);
}

/// Local time as the rule gives it: the clock bytes and the summer state.
struct SLocal
{
    uint8_t clock[kClockSize];
    bool summer;
};

std::tm UtcOf(int64_t seconds)
{
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return tm;
}

int64_t SecondsOfUtcDate(int year, int month, int day, int hour)
{
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    return static_cast<int64_t>(timegm(&tm));
}

/// The day of the month of the rule's Sunday (week 1-4, 5 the last), from the C library's
/// weekday of the month's first or last day.
int RuleSunday(int year, int month, int week)
{
    if (week >= 5)
    {
        const int64_t nextMonth =
            SecondsOfUtcDate(month == 12 ? year + 1 : year, month == 12 ? 1 : month + 1, 1, 12);
        const std::tm lastDay = UtcOf(nextMonth - 86400);
        return lastDay.tm_mday - lastDay.tm_wday;
    }
    const std::tm first = UtcOf(SecondsOfUtcDate(year, month, 1, 12));
    return 1 + (7 - first.tm_wday) % 7 + 7 * (week - 1);
}

void ClockOfTm(const std::tm& tm, uint8_t* clock)
{
    clock[kClockSecond] = static_cast<uint8_t>(tm.tm_sec);
    clock[kClockMinute] = static_cast<uint8_t>(tm.tm_min);
    clock[kClockHour] = static_cast<uint8_t>(tm.tm_hour);
    clock[kClockWeekday] = static_cast<uint8_t>((tm.tm_wday + 6) % 7);
    clock[kClockDay] = static_cast<uint8_t>(tm.tm_mday);
    clock[kClockMonth] = static_cast<uint8_t>(tm.tm_mon + 1);
    clock[kClockYear] = static_cast<uint8_t>(tm.tm_year + 1900 - 2000);
}

/// A rule of summer time: the simulator's rule bytes and its oracle.
class CRuleOracle
{
public:
    virtual ~CRuleOracle() = default;
    virtual const uint8_t* Rule() const = 0;
    /// The standard-time instants (seconds since 1970 in standard time) of the year's switches.
    virtual std::pair<int64_t, int64_t> Switches(int year) const = 0;
    /// The local time at a standard time of whole seconds.
    virtual SLocal LocalAt(int64_t standardSeconds) const = 0;
};

/// A rule whose switches are its Sundays at 02:00 standard time (03:00 summer time at the end),
/// computed with the C library.
class CSundaysOracle : public CRuleOracle
{
public:
    explicit CSundaysOracle(const uint8_t* rule) : m_rule(rule) {}
    const uint8_t* Rule() const override { return m_rule; }
    std::pair<int64_t, int64_t> Switches(int year) const override
    {
        return {SecondsOfUtcDate(year, m_rule[2], RuleSunday(year, m_rule[2], m_rule[3]), 2),
                SecondsOfUtcDate(year, m_rule[4], RuleSunday(year, m_rule[4], m_rule[5]), 2)};
    }
    SLocal LocalAt(int64_t standard) const override
    {
        const int year = UtcOf(standard).tm_year + 1900;
        const auto [toSummer, toWinter] = Switches(year);
        const bool summer = standard >= toSummer && standard < toWinter;
        SLocal local{};
        ClockOfTm(UtcOf(standard + (summer ? 3600 : 0)), local.clock);
        local.summer = summer;
        return local;
    }

private:
    const uint8_t* m_rule;
};

/// The European rule from the zone database: the local time of Paris, whose standard time is
/// one hour ahead of universal time.
class CZoneOracle : public CRuleOracle
{
public:
    explicit CZoneOracle(const uint8_t* rule) : m_rule(rule), m_sundays(rule) {}
    const uint8_t* Rule() const override { return m_rule; }
    std::pair<int64_t, int64_t> Switches(int year) const override
    {
        return m_sundays.Switches(year);
    }
    SLocal LocalAt(int64_t standard) const override
    {
        const std::time_t utc = static_cast<std::time_t>(standard - 3600);
        std::tm tm{};
        localtime_r(&utc, &tm);
        SLocal local{};
        ClockOfTm(tm, local.clock);
        local.summer = tm.tm_isdst > 0;
        return local;
    }

private:
    const uint8_t* m_rule;
    CSundaysOracle m_sundays;
};

const uint8_t kPresetEurope[6] = {60, 1, 3, 5, 10, 5};
const uint8_t kPresetAmerica[6] = {60, 2, 4, 1, 10, 5};

/// Sets TZ to Paris for the test's process; true when the zone database answers for it.
class CParisZone
{
public:
    CParisZone()
    {
        if (const char* old = std::getenv("TZ"))
            m_old = old;
        setenv("TZ", "Europe/Paris", 1);
        tzset();
        // 1 July 2007 12:00 UTC is summer time, two hours ahead; 1 January one hour.
        const auto offset = [](int month)
        {
            const std::time_t t = static_cast<std::time_t>(SecondsOfUtcDate(2007, month, 1, 12));
            std::tm tm{};
            localtime_r(&t, &tm);
            return tm.tm_gmtoff;
        };
        m_available = offset(7) == 7200 && offset(1) == 3600;
    }
    ~CParisZone()
    {
        if (m_old)
            setenv("TZ", m_old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    bool Available() const { return m_available; }

private:
    std::optional<std::string> m_old;
    bool m_available = false;
};

struct SRuleCase
{
    const char* name;
    const uint8_t* rule;
    bool zoneDatabase;
    uint8_t simuTime; ///< the base cycle in ms
};

void PrintTo(const SRuleCase& c, std::ostream* os)
{
    *os << c.name;
}

class SummerTimeTicks : public SimuVariablesTest, public ::testing::WithParamInterface<SRuleCase>
{
protected:
    void SetUp() override
    {
        SimuVariablesTest::SetUp();
        handlers.Set(39, NoteClock);
        LoadValidProgram(1);
        WriteProgram(vars.IS160_ProgNormal, {39, 0, 0, 0, 0, 0});
        vars.IS131_Eeprom[28] = 0x08;
    }

    /// Runs host ticks from `start` (standard time, 100-ns units since 1970) until every tick
    /// that crosses `instant` is done, and checks each cycle's clock and the host's after each
    /// tick. False at the first difference, with its description in `failure`.
    bool Run(const CRuleOracle& oracle, uint64_t start, uint8_t simuTime, uint32_t acceleration,
             uint8_t phase, int ticks, std::string& failure)
    {
        kernel.Init();
        std::memcpy(vars.IS133_HeureEte, oracle.Rule(), 6);
        const SLocal first = oracle.LocalAt(static_cast<int64_t>(start / kTicksPerSecond));
        std::memcpy(vars.IS133_Horloge, first.clock, kClockSize);
        if (kernel.UpdateClock() != SIMU_OK)
        {
            failure = "the start clock was refused";
            return false;
        }
        vars.NanoHeureLocale += start % kTicksPerSecond;
        vars.SimuTime = simuTime;
        vars.NbrCycleSimu = 1;
        vars.Coeff_Acceleration = acceleration;
        vars.Cycle_de_base = phase;
        const uint64_t step = simuTime * kTicksPerMillisecond;
        uint64_t cycles = 0;
        g_seen.clear();
        for (int t = 0; t < ticks; ++t)
        {
            if (kernel.Execute() != SIMU_OK)
            {
                failure = "tick " + std::to_string(t) + " refused";
                return false;
            }
            for (const SSeen& seen : g_seen)
            {
                ++cycles;
                if (!Matches(oracle, start + cycles * step, seen.time, seen.clock, seen.state))
                {
                    failure = "cycle " + std::to_string(cycles) + " of tick " + std::to_string(t);
                    return false;
                }
            }
            g_seen.clear();
            if (!Matches(oracle, start + cycles * step, vars.NanoHeureLocale, vars.IS133_Horloge,
                         vars.IS133_EteHiver))
            {
                failure = "after tick " + std::to_string(t);
                return false;
            }
        }
        return true;
    }

    /// The oracle is asked once per second of standard time.
    bool Matches(const CRuleOracle& oracle, uint64_t standard, uint64_t time, const uint8_t* clock,
                 uint8_t state)
    {
        const auto second = static_cast<int64_t>(standard / kTicksPerSecond);
        if (!m_second || *m_second != second)
        {
            m_local = oracle.LocalAt(second);
            m_second = second;
        }
        const SLocal& local = m_local;
        const uint64_t expected = kTicks1970 + standard + (local.summer ? kTicksPerHour : 0);
        return time == expected && std::memcmp(clock, local.clock, kClockSize) == 0 &&
               state == (local.summer ? 1 : 2);
    }

    CSimuHandlerTable handlers{SimuBuild::Fbd};
    SSimuBuildDescription build{kSimuFbdVersion, kSimuFbdSlotVersion, 0, &handlers, nullptr,
                                nullptr};
    CSimuKernel kernel{vars, build};
    std::optional<int64_t> m_second;
    SLocal m_local{};
};

// Each switch of each year is met by the step of every position in a tick of 1 and 3 cycles, and
// of the first two, the middle and the last of 100 cycles, the step reaching the instant
// exactly, 100 ns past it or half a step past it, with the front-panel phase the tick starts in
// turning through its eight values. The tick that meets it is the first; one more follows.
TEST_P(SummerTimeTicks, ClockMovesAtTheRulesInstantsInEveryYear)
{
    const SRuleCase& c = GetParam();
    const CParisZone zone;
    const CSundaysOracle sundays(c.rule);
    const CZoneOracle database(c.rule);
    const bool useZone = c.zoneDatabase && zone.Available();
    if (c.zoneDatabase && !useZone)
        std::cout << "no zone database for Europe/Paris: the last Sundays are computed\n";
    const CRuleOracle& oracle = useZone ? static_cast<const CRuleOracle&>(database) : sundays;

    struct STickCase
    {
        uint32_t acceleration;
        std::vector<uint32_t> positions;
    };
    const std::vector<STickCase> tickCases = {{1, {0}}, {3, {0, 1, 2}}, {100, {0, 1, 50, 99}}};
    uint8_t phase = 0;
    for (int year = 2000; year <= 2099; ++year)
    {
        const auto [toSummer, toWinter] = oracle.Switches(year);
        for (const int64_t instant : {toSummer, toWinter})
            for (const STickCase& t : tickCases)
            {
                const uint64_t step = c.simuTime * kTicksPerMillisecond;
                for (const uint32_t position : t.positions)
                    for (const uint64_t past : {uint64_t{0}, uint64_t{1}, step / 2})
                    {
                        // The instant is reached by the step of cycle `position`.
                        const uint64_t steps = position + 1;
                        const uint64_t start =
                            static_cast<uint64_t>(instant) * kTicksPerSecond + past - steps * step;
                        std::string failure;
                        if (!Run(oracle, start, c.simuTime, t.acceleration, phase, 2, failure))
                        {
                            ADD_FAILURE() << year << (instant == toSummer ? " spring" : " autumn")
                                          << ", " << int(c.simuTime) << " ms x " << t.acceleration
                                          << ", position " << position << ", " << past
                                          << " past, phase " << int(phase) << ": " << failure;
                            return;
                        }
                        phase = static_cast<uint8_t>((phase + 1) & 7);
                    }
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Presets, SummerTimeTicks,
                         ::testing::Values(SRuleCase{"Europe10ms", kPresetEurope, true, 10},
                                           SRuleCase{"Europe7ms", kPresetEurope, true, 7},
                                           SRuleCase{"America10ms", kPresetAmerica, false, 10},
                                           SRuleCase{"America7ms", kPresetAmerica, false, 7}),
                         [](const ::testing::TestParamInfo<SRuleCase>& info)
                         { return std::string(info.param.name); });

} // namespace
