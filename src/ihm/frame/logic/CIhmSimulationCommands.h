#pragma once

// The main frame's commands on a simulation: run, stop, pause, one step, mains cut and
// restore. They keep the run state the target had before a mains cut (11 none, 21 running,
// 22 stopped), which decides how a restore or the next run starts it again.

#include "base/BaseTypes.h"

class CIhmProjetDoc;
class IIhmRunTarget;

class CIhmSimulationCommands
{
public:
    static constexpr int kRememberedNone = 11;

    /// `target` must outlive the commands.
    explicit CIhmSimulationCommands(IIhmRunTarget& target) : m_target(target) {}

    /// Runs the simulated controller (`reset`: retained values reset, 24, else 26; 25 after a
    /// mains cut of a stopped one); nothing when it already runs, nor for a ladder program
    /// whose clock window's period is not in order (41219). False outside simulation.
    bool Run(CIhmProjetDoc& document, bool reset);
    /// Stops the simulated controller unless it is stopped already. False outside simulation.
    bool Stop(CIhmProjetDoc& document);
    /// Pause, or resume a paused simulation (26), and the clock window's pause code. False
    /// outside simulation.
    bool Pause(CIhmProjetDoc& document);
    /// The same toggle of the simulated controller without a word to the clock window: its own
    /// pause button calls it, having toggled its own state. False outside simulation.
    bool TogglePause(CIhmProjetDoc& document);
    /// One step when none is pending; the document's refresh stops the target after it. False
    /// outside simulation.
    bool Step(CIhmProjetDoc& document);
    /// Mains cut, or its restore when the mains are cut. False outside simulation.
    bool MainsCut(CIhmProjetDoc& document);

    int GetRememberedRunState() const { return m_remembered; }

private:
    IIhmRunTarget& m_target;
    int m_remembered = kRememberedNone;
};
