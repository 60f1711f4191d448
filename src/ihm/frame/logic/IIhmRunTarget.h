#pragma once

// What the main frame's run commands drive: the target of the active project's mode (in
// simulation the simulator of its program language) and the simulation clock window.

#include "base/BaseTypes.h"

class IIhmRunTarget
{
public:
    virtual ~IIhmRunTarget() = default;

    /// Loader command 24 (values reset), 25 (resume, retained values kept) or 26 (run); true
    /// when the target runs.
    virtual bool StartRun(u32 command) = 0;
    /// True when the target stopped.
    virtual bool StopRun() = 0;
    /// A code of the simulation clock window (2 compute, 3 rewind, 4 pause, 5 mains cut).
    virtual void ClockCommand(int code) = 0;
    /// The clock window's check that its period starts before it ends, which shows message
    /// 41219 when it does not; true without a clock window.
    virtual bool CheckClockPeriod() = 0;
};
