#pragma once

// One base cycle of the simulated controller's firmware: power-up when pending, error status,
// key scan, program phase, one of eight front-panel phases. The cycle-time supervision of the
// controller has no meaning here: a simulated cycle lasts exactly its time step, so no overrun
// is ever reported and nothing waits.

#include "libs/simulator/CSimuClock.h"
#include "libs/simulator/CSimuInterpreter.h"
#include "libs/simulator/CSimuKeys.h"
#include "libs/simulator/SSimuBuildDescription.h"

/// Bits of `IS163_EtatJ9`.
enum SimuState : uint16_t
{
    kStateRun = 1u << 0,
    kStateMonitoring = 1u << 1,
    kStateWarning = 1u << 2,
    kStateStopRequest = 1u << 3,
    kStateRetainedStart = 1u << 5,
    kStateParameterBrowsing = 1u << 6,
    kStatePowerUp = 1u << 9,
    kStateFatalStop = 1u << 10,
    kStateClockJump = 1u << 12,
    kStateKeepClockJump = 1u << 13,
};

/// Bits of `DC27_Ctrl`.
enum SimuControl : uint32_t
{
    kControlFirstCycle = 1u << 0,
    kControlSecondCycle = 1u << 1,
    kControlSupervisionArmed = 1u << 3,
    kControlSkipOverrun = 1u << 4,
};

/// Byte 256 of `IS156_TableConf2` when a valid program is loaded.
inline constexpr uint8_t kValidProgram = 0x55;

class CSimuCycle
{
public:
    CSimuCycle(SInterfVariables& vars, const SSimuBuildDescription& build, CSimuKeys& keys,
               CSimuClock& clock);

    /// One base cycle.
    void Run();
    /// `count` cycles with `FlagSimuRunABlanc` set; afterwards `IS163_EtatJ9` and bits 0-1 of
    /// `DC27_Ctrl` are as before them.
    void RunBlank(int count);

    /// Error status: reports a changed error number, stops the controller on a fatal error,
    /// flags a warning.
    void UpdateErrorStatus();
    /// Clears the first 256 bytes of the internal memories (and of the global ones unless kept),
    /// the inputs, the outputs and the error code.
    void ClearMemories(bool keepGlobals);

    CSimuInterpreter& Interpreter() { return m_interpreter; }

private:
    void PowerUp();
    void ProgramPhase();
    void FrontPanelPhase();

    SInterfVariables& m_vars;
    const SSimuBuildDescription& m_build;
    CSimuKeys& m_keys;
    CSimuClock& m_clock;
    CSimuInterpreter m_interpreter;
};
