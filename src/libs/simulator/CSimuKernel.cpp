/*
 * Runs the simulated controller for a host, through one entry that takes a command number. The
 * simulation time and the controller's clock are kept in step both ways: each cycle advances the
 * time and derives the clock from it, and a clock moved by a switch or by a cycle is carried back
 * into the time. A host tick runs blank cycles, the accelerated cycles, one last full cycle and
 * blank cycles again. Power-up must come first, since it sets the clock, the time and the state
 * that the ticks continue from.
 */
#include "libs/simulator/CSimuKernel.h"

#include "libs/simulator/CSimuAddressMap.h"
#include "shared/SimuEntries.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr std::size_t kCycleFactor = 210; ///< u16 in IS156_TableConf2
constexpr uint8_t kDisplayRegistration = 1u << 0;
constexpr uint8_t kCartridgeAfterInit = 32;
constexpr uint16_t kStateAfterInit = 0x281;
constexpr int kPowerUpCycles = 5;
constexpr int kBlankBefore = 2;
constexpr int kBlankAfter = 5;
constexpr uint8_t kToBeRecomputed = 3;

void ClearAlarmHead(SInterfVariables& vars)
{
    std::memset(vars.IS210_ALARM_EVENTS, 0, 4);
}
} // namespace

// `vars` and `build` are held by reference, so both must outlive the kernel. The cycle is handed
// the keys and the clock, which the class declares before it so that they are constructed first.
CSimuKernel::CSimuKernel(SInterfVariables& vars, const SSimuBuildDescription& build)
    : m_vars(vars), m_build(build), m_cycle(vars, build, m_keys, m_clock)
{
    m_vars.CiblePC = CSimuAddressMap::SimulatorTarget();
}

int CSimuKernel::Entry(unsigned command, SVersionDll* version)
{
    switch (command)
    {
    case SIMU_VERSION:
    case SIMU_VERSION_SLOTS:
        // Only the two version commands use `version`; the others ignore it, so null is accepted
        // there.
        if (version == nullptr)
            return 1;
        *version = command == SIMU_VERSION ? m_build.version : m_build.slotVersion;
        return SIMU_OK;
    case SIMU_INIT:
        return Init();
    case SIMU_EXECUTE:
        return Execute();
    case SIMU_MAJ_HORLOGE:
        return UpdateClock();
    default:
        return 1;
    }
}

int CSimuKernel::Init()
{
    static constexpr uint8_t kMonday1January2001[kClockSize] = {0, 0, 0, 0, 1, 1, 1};
    std::memcpy(m_vars.IS133_Horloge, kMonday1January2001, kClockSize);
    m_keys.Reset();
    m_clock.ForgetLastCheck();
    m_vars.Nbre_Appels_RUN_SIMU = 0;
    // Derived only now, as it reads the clock bytes written above.
    TimeFromClock();
    m_vars.IS143_Out_1_8 = m_vars.IS143_Out_9_A = m_vars.IS143_Out_B_E = m_vars.IS143_Out_F_L = 0;
    m_vars.IS135_In_1_8 = m_vars.IS135_In_9_G = m_vars.IS135_In_H_N = m_vars.IS135_In_P_X = 0;
    std::memset(m_vars.AnaInBase, 0, sizeof m_vars.AnaInBase);
    std::memset(m_vars.AnaOutBase, 0, sizeof m_vars.AnaOutBase);
    std::memset(m_vars.AnaInXCs1, 0, sizeof m_vars.AnaInXCs1);
    std::memset(m_vars.AnaOutXCs1, 0, sizeof m_vars.AnaOutXCs1);
    std::memset(m_vars.AnaInXCs2, 0, sizeof m_vars.AnaInXCs2);
    std::memset(m_vars.AnaOutXCs2, 0, sizeof m_vars.AnaOutXCs2);
    m_vars.IS180_Cartouche = kCartridgeAfterInit;
    m_vars.Cycle_de_base = 0;
    m_vars.IS163_EtatJ9 = kStateAfterInit;
    m_vars.IS165_Status = 0;
    m_vars.No_Macro = m_vars.No_FBD = m_vars.IS147_ToucheSim = 0;
    m_vars.Compteur_FBD_Display = m_vars.Combi_touche = m_vars.DC65_Curseur = 0;
    m_vars.Etat_courant = 1;
    if (m_build.frontPanel != nullptr)
        m_build.frontPanel->Reset();
    m_vars.DC61_Timer = 255;

    m_cycle.Run();
    // Taken after the first cycle and before the power-up cycles, which run with the run bit
    // cleared and must not leave their mark on the state.
    const uint16_t state = m_vars.IS163_EtatJ9;
    const uint32_t control = m_vars.DC27_Ctrl;
    m_vars.IS163_EtatJ9 &= static_cast<uint16_t>(~kStateRun);
    for (int i = 0; i < kPowerUpCycles; ++i)
        m_cycle.Run();
    m_vars.IS163_EtatJ9 = state;
    constexpr uint32_t kFirstCycles = kControlFirstCycle | kControlSecondCycle;
    // Only the two first-cycle bits go back to their earlier values; the other control bits keep
    // what the power-up cycles made of them.
    m_vars.DC27_Ctrl = (m_vars.DC27_Ctrl & ~kFirstCycles) | (control & kFirstCycles);

    if (m_build.markExecutionBits != nullptr)
        m_build.markExecutionBits(m_vars);
    ClearAlarmHead(m_vars);
    return SIMU_OK;
}

int CSimuKernel::Execute()
{
    const uint64_t cycles = CyclesPerTick();
    const uint64_t end = CSimuClock::EndOfRange();
    // Tested before anything is changed. The subtraction is reached only with a time that converts
    // to a clock, and a tick that would land exactly on the end of the range is refused too.
    if (!CSimuClock::ToClock(m_vars.NanoHeureLocale) ||
        cycles * TicksPerCycle() >= end - m_vars.NanoHeureLocale)
        return 1;

    ClearAlarmHead(m_vars);
    // Marked before the blank cycles, so that the first key scan of this tick finds it.
    m_keys.NewTick();
    ClockFromTime();
    std::memcpy(m_vars.IS133_HorlogeSave, m_vars.IS133_Horloge, kClockSize);
    m_cycle.RunBlank(kBlankBefore);
    // The blank cycles run the front-panel phases: a clock they moved is kept.
    FollowClock(m_vars.IS133_HorlogeSave);
    // The intermediate cycles overwrite the phase and run with the registration flag cleared; both
    // are put back for the last cycle.
    const uint8_t phase = m_vars.Cycle_de_base;
    const uint8_t registration = m_vars.Flags & kDisplayRegistration;
    m_vars.Flags &= static_cast<uint8_t>(~kDisplayRegistration);
    if (cycles == 0)
        return 1;

    // Starts at 1 because the last cycle runs separately below: acceleration 4 with 2 cycles per
    // tick gives 8 cycles, 7 of them here.
    for (uint64_t i = 1; i < cycles; ++i)
        RunIntermediateCycle();
    StepClock();
    // Saved again after the step, which has already carried its own switch into the time; the
    // comparison below then sees only what the following cycles moved.
    std::memcpy(m_vars.IS133_HorlogeSave, m_vars.IS133_Horloge, kClockSize);
    m_vars.Flags = static_cast<uint8_t>((m_vars.Flags & ~kDisplayRegistration) | registration);
    m_vars.Cycle_de_base = phase;
    m_cycle.Run();
    m_cycle.RunBlank(kBlankAfter);
    FollowClock(m_vars.IS133_HorlogeSave);
    return SIMU_OK;
}

int CSimuKernel::UpdateClock()
{
    // Converted first, so that an invalid clock leaves the time and the season untouched.
    const std::optional<uint64_t> ticks = CSimuClock::ToTicks(m_vars.IS133_Horloge);
    if (!ticks)
        return 1;
    m_vars.NanoHeureLocale = *ticks;
    m_clock.ForgetLastCheck();
    m_vars.IS133_EteHiver = kToBeRecomputed;
    CSimuClock::EvaluateSummerTime(m_vars);
    return SIMU_OK;
}

// `NbrCycleSimu` 0 is taken as 1: "n - 1 times" of no cycle would run for ever.
uint64_t CSimuKernel::CyclesPerTick() const
{
    const uint64_t perTick = std::max<uint8_t>(m_vars.NbrCycleSimu, 1);
    // Multiplied in 64 bits before the cut: 200 x 100 gives 20000, cut to 10000. An acceleration
    // of 0 stays 0, which Execute tests for.
    return std::min(uint64_t{m_vars.Coeff_Acceleration} * perTick, kMaxCyclesPerTick);
}

uint64_t CSimuKernel::TicksPerCycle() const
{
    // Low byte first: bytes 0x2C and 0x01 give 300. Factor times `SimuTime` is the cycle's length
    // in milliseconds, here converted to ticks.
    const uint32_t factor =
        m_vars.IS156_TableConf2[kCycleFactor] | m_vars.IS156_TableConf2[kCycleFactor + 1] << 8;
    return uint64_t{factor} * m_vars.SimuTime * (kTicksPerSecond / 1000);
}

void CSimuKernel::TimeStep()
{
    const uint32_t factor =
        m_vars.IS156_TableConf2[kCycleFactor] | m_vars.IS156_TableConf2[kCycleFactor + 1] << 8;
    // Kept modulo 65536: 65530 plus a step of 20 gives 14. The simulation time below is advanced
    // by the same step in ticks.
    m_vars.milliseconde = static_cast<uint16_t>(m_vars.milliseconde + m_vars.SimuTime * factor);
    m_vars.NanoHeureLocale += TicksPerCycle();
}

void CSimuKernel::ClockFromTime()
{
    // A time outside the range leaves the clock as it was.
    if (const auto clock = CSimuClock::ToClock(m_vars.NanoHeureLocale))
        std::memcpy(m_vars.IS133_Horloge, clock->data(), kClockSize);
}

void CSimuKernel::TimeFromClock()
{
    if (const std::optional<uint64_t> ticks = CSimuClock::ToTicks(m_vars.IS133_Horloge))
        m_vars.NanoHeureLocale = *ticks;
}

// The switch is made on the clock of the step itself: made only in front-panel phase 6, it came
// a tick late with one cycle per tick (phase 6 then falls in a blank cycle before the next
// step), so the clock read between two ticks stayed on the old time.
void CSimuKernel::StepClock()
{
    TimeStep();
    ClockFromTime();
    // Without a clock in the model only the switch is skipped; time and clock bytes have already
    // advanced.
    if (!CSimuClock::ModelHasClock(m_vars))
        return;
    uint8_t before[kClockSize];
    std::memcpy(before, m_vars.IS133_Horloge, kClockSize);
    m_clock.AutomaticSwitch(m_vars);
    FollowClock(before);
}

// Taken from the clock alone, the time would lose its fraction of a second at each switch and
// fall behind the rule's instants.
void CSimuKernel::FollowClock(const uint8_t* before)
{
    if (std::memcmp(before, m_vars.IS133_Horloge, kClockSize) == 0)
        return;
    // With the time 0.4 s into a second, a clock moved to 03:00:00 gives 03:00:00.4. A clock that
    // does not convert leaves the time alone.
    if (const std::optional<uint64_t> ticks = CSimuClock::ToTicks(m_vars.IS133_Horloge))
        m_vars.NanoHeureLocale = *ticks + m_vars.NanoHeureLocale % kTicksPerSecond;
}

// A cycle that moves the clock moves the simulation time, or the next cycle would take the
// clock back from the time and lose the switch.
void CSimuKernel::RunIntermediateCycle()
{
    StepClock();
    uint8_t before[kClockSize];
    // Copied after the step, so that only a move made by the cycle itself is followed.
    std::memcpy(before, m_vars.IS133_Horloge, kClockSize);
    m_vars.Cycle_de_base = 6;
    m_cycle.Run();
    FollowClock(before);
}
