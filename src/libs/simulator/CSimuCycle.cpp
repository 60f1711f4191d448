/*
 * Advances the simulated controller one base cycle at a time, working on shared variables held by
 * reference. A pending power-up comes first, then the error status, the key scan, the cyclic
 * program and one front-panel phase, so the state bits left by one step steer the later ones. A
 * counter spreads the panel work over eight cycles. Blank cycles take the same path without the
 * cyclic program, then put the state bits back.
 */
#include "libs/simulator/CSimuCycle.h"

#include <cstring>

namespace
{
constexpr std::size_t kValidProgramByte = 256;
constexpr std::size_t kAlarmErrorFlags = 3;
constexpr uint8_t kAlarmNewError = 1u << 3;
constexpr std::size_t kAlarmByte36 = 36;
constexpr std::size_t kAlarmErrorNumber = 68;
// The low six bits are the error number and the top two the severity: 0xB4 is number 0x34 (52)
// with the fatal bit.
constexpr uint8_t kErrorNumberMask = 0x3F;
constexpr uint8_t kErrorWarning = 0x40;
constexpr uint8_t kErrorFatal = 0x80;
constexpr std::size_t kClearedBytes = 256;
constexpr uint8_t kSpace = 0x20;
} // namespace

// The arguments are kept as references and must outlive this object; `build.handlers` is
// dereferenced here, so it must not be null.
CSimuCycle::CSimuCycle(SInterfVariables& vars, const SSimuBuildDescription& build, CSimuKeys& keys,
                       CSimuClock& clock)
    : m_vars(vars), m_build(build), m_keys(keys), m_clock(clock),
      m_interpreter(vars, *build.handlers)
{
}

void CSimuCycle::Run()
{
    if ((m_vars.IS163_EtatJ9 & kStatePowerUp) != 0)
        PowerUp();
    m_vars.IS210_ALARM_EVENTS[kAlarmByte36] = 0;
    m_vars.IS210_ALARM_EVENTS[kAlarmErrorNumber] = m_vars.IS175_Erreur & kErrorNumberMask;
    // Comes before the program phase, so a fatal code already present takes the run bit away
    // first; a code set by the program is evaluated one cycle later.
    UpdateErrorStatus();
    // The extension-bus error is carried from one cycle to the next unchanged.
    m_vars.DC69_SelExt = 0;
    m_vars.DC69_Erreur = m_vars.DC69_Erreur_X1;
    m_vars.DC69_Erreur_X1 = m_vars.DC69_Erreur;
    m_keys.Scan(m_vars);
    if (m_vars.FlagSimuRunABlanc == 0)
        ProgramPhase();
    FrontPanelPhase();
    if ((m_vars.IS163_EtatJ9 & kStateKeepClockJump) == 0)
        m_vars.IS163_EtatJ9 &= static_cast<uint16_t>(~kStateClockJump);
    m_vars.DC27_Ctrl &= ~kControlSkipOverrun;
    m_vars.Cycle_de_base = (m_vars.Cycle_de_base + 1) & 7;
    // The second-cycle bit must be cleared before the first-cycle bit is turned into it, or it
    // would vanish at once. After power-up, bits 0-1 go from 1 to 2 at the end of the first cycle
    // and to 0 at the end of the second.
    if ((m_vars.DC27_Ctrl & kControlSecondCycle) != 0)
        m_vars.DC27_Ctrl &= ~kControlSecondCycle;
    if ((m_vars.DC27_Ctrl & kControlFirstCycle) != 0)
    {
        m_vars.DC27_Ctrl &= ~kControlFirstCycle;
        m_vars.DC27_Ctrl |= kControlSecondCycle;
    }
}

void CSimuCycle::RunBlank(int count)
{
    const uint16_t state = m_vars.IS163_EtatJ9;
    const uint32_t control = m_vars.DC27_Ctrl;
    m_vars.FlagSimuRunABlanc = 1;
    for (int i = 0; i < count; ++i)
        Run();
    m_vars.FlagSimuRunABlanc = 0;
    // A power-up done during the blank cycles becomes pending again here, so the next real cycle
    // repeats it. `Cycle_de_base` is not put back: three blank cycles from phase 6 leave it at 1.
    m_vars.IS163_EtatJ9 = state;
    constexpr uint32_t kFirstCycles = kControlFirstCycle | kControlSecondCycle;
    m_vars.DC27_Ctrl = (m_vars.DC27_Ctrl & ~kFirstCycles) | (control & kFirstCycles);
}

void CSimuCycle::UpdateErrorStatus()
{
    const uint8_t number = m_vars.IS175_Erreur & kErrorNumberMask;
    if (m_vars.IS165_Status != number)
    {
        if (number != 0)
            m_vars.IS210_ALARM_EVENTS[kAlarmErrorFlags] |= kAlarmNewError;
        m_vars.IS210_ALARM_EVENTS[kAlarmByte36] = 0;
        m_vars.IS165_Status = number;
        m_vars.IS210_ALARM_EVENTS[kAlarmErrorNumber] = number;
    }
    uint16_t& state = m_vars.IS163_EtatJ9;
    if ((m_vars.IS175_Erreur & kErrorFatal) != 0)
    {
        state &= static_cast<uint16_t>(~(kStateRun | kStateMonitoring));
        // ClearMemories also zeroes the error code. Without this copy the next cycle would find no
        // error and drop the fatal stop.
        const uint8_t error = m_vars.IS175_Erreur;
        ClearMemories(true);
        m_vars.IS175_Erreur = error;
        state &= static_cast<uint16_t>(~kStateWarning);
        state |= kStateFatalStop;
    }
    else if ((m_vars.IS175_Erreur & kErrorWarning) != 0)
    {
        state |= kStateWarning;
        state &= static_cast<uint16_t>(~kStateFatalStop);
    }
    else
    {
        state &= static_cast<uint16_t>(~(kStateWarning | kStateFatalStop));
    }
}

void CSimuCycle::ClearMemories(bool keepGlobals)
{
    if (!keepGlobals)
    {
        // Covers global bits 0-2047 (256 bytes of 8); those above keep their values.
        std::memset(m_vars.IS161_Bits, 0, kClearedBytes);
        std::memset(m_vars.IS161_Mots, 0, kClearedBytes);
    }
    std::memset(m_vars.IS161_BitsInt, 0, kClearedBytes);
    std::memset(m_vars.IS161_MotsInt, 0, kClearedBytes);
    m_vars.Nbr = 0;
    m_vars.IS143_Out_1_8 = m_vars.IS143_Out_9_A = m_vars.IS143_Out_B_E = m_vars.IS143_Out_F_L = 0;
    m_vars.IS135_In_1_8 = m_vars.IS135_In_9_G = m_vars.IS135_In_H_N = m_vars.IS135_In_P_X = 0;
    m_vars.IS175_Erreur = 0;
}

void CSimuCycle::PowerUp()
{
    m_vars.DC27_Ctrl |= kControlFirstCycle;
    if (m_vars.IS156_TableConf2[kValidProgramByte] == kValidProgram)
        m_interpreter.RunInitProgram();
    if (m_build.markExecutionBits != nullptr)
        m_build.markExecutionBits(m_vars);
    std::memset(m_vars.IS144_Ecran, kSpace, kEcranSize);
    m_vars.IS163_EtatJ9 |= kStateRun;
    m_vars.IS163_EtatJ9 &= static_cast<uint16_t>(~kStatePowerUp);
}

void CSimuCycle::ProgramPhase()
{
    if ((m_vars.IS163_EtatJ9 & kStateRun) != 0 &&
        m_vars.IS156_TableConf2[kValidProgramByte] == kValidProgram)
    {
        m_interpreter.RunCyclicProgram();
        m_vars.IS163_EtatJ9 &= static_cast<uint16_t>(~kStateRetainedStart);
        // One-shot forcings are used up only when the program has run; while the controller is
        // stopped they stay pending.
        for (SForcageSimu& forcing : m_vars.ForceFujSimu)
            forcing.type = 0;
    }
    // Tested after the program, so a requested stop lets the current cycle finish.
    if ((m_vars.IS163_EtatJ9 & kStateStopRequest) != 0)
        m_vars.IS163_EtatJ9 &= static_cast<uint16_t>(~kStateRun);
}

void CSimuCycle::FrontPanelPhase()
{
    ISimuFrontPanel* panel = m_build.frontPanel;
    switch (m_vars.Cycle_de_base)
    {
    case 0:
        if (panel != nullptr)
            panel->RunMenu();
        break;
    case 1:
        if (panel != nullptr)
            panel->RenderScreen();
        break;
    case 2:
    case 3:
    case 4:
    case 5:
        if (panel != nullptr)
            panel->BlinkCursor();
        break;
    case 6:
        std::memset(m_vars.IS144_Ecran, kSpace, kEcranSize);
        m_vars.DC69_SelExt = 0;
        if (CSimuClock::ModelHasClock(m_vars))
            m_clock.AutomaticSwitch(m_vars);
        break;
    case 7:
        if (panel != nullptr)
            panel->UpdateIcons();
        break;
    default:
        break;
    }
}
