#pragma once

// What the polling thread asks of the simulation clock window on every data exchange: its
// pacing step (which may slow the simulators down so that the end of a date range is not
// overrun) and how many host ticks each polling tick sends while fast-forward runs. The clock
// window implements it; its values are set on the user-interface thread and read on the
// polling thread, so an implementation keeps them in atomics.

class IIhmSimulationPacing
{
public:
    virtual ~IIhmSimulationPacing() = default;

    /// Called on the polling thread before each regular data exchange; the result is not used.
    virtual int AdjustPacing() = 0;
    /// True while fast-forward runs.
    virtual bool IsFastForward() const = 0;
    /// Host ticks sent per polling tick while fast-forward runs (1 otherwise).
    virtual unsigned GetHostTicksPerTick() const = 0;
};
