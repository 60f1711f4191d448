#pragma once

// What the simulation clock's logic asks of the program around it: the main frame's
// simulation pause and clock dialog, the PC's clock, the program's time-switch events and what the
// active document is running.

#include "ihm/dialogs/logic/SIhmDateTime.h"

#include <cstdint>
#include <vector>

class IIhmMagnetoClockLink;
struct SFctTimeEvent;

/// What "run" captures from the active document.
struct SIhmMagnetoRun
{
    IIhmMagnetoClockLink* clock = nullptr; ///< the document's polling thread; null: none
    bool ladder = false;                   ///< ladder program (simulator 3), else FBD (2)
    int cycleTimeMs = -1;                  ///< base cycle × cycle factor
};

class IIhmMagnetoContext
{
public:
    virtual ~IIhmMagnetoContext() = default;
    /// The main frame's simulation pause toggle: pauses or resumes the simulated controller.
    virtual void ToggleSimulationPause() = 0;
    /// Opens the controller clock dialog (the main window's command 32921).
    virtual void OpenClockSettings() = 0;
    /// The PC's local date and time in whole seconds.
    virtual SIhmDateTime Now() const = 0;
    /// The active document's run; false without an active document.
    virtual bool GetActiveRun(SIhmMagnetoRun& run) const = 0;
    /// The events of every time-switch block of the active document's program (FBD time
    /// switches inside macros too, ladder clocks placed in a cell); false without an active
    /// document or program.
    virtual bool CollectTimeEvents(std::vector<SFctTimeEvent>& events) const = 0;
    /// The cycles per host tick of the active document's language.
    virtual uint16_t GetSimulationStep() const = 0;
};
