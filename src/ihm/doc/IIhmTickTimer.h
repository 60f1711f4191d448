#pragma once

// The time base of the polling thread: the wait before each tick, which a stopped run cuts
// short. The program's timer is the steady clock (CIhmSteadyTickTimer); tests give a timer
// that lets each tick begin when the test says, so that no test depends on time.

#include <functional>

class IIhmTickTimer
{
public:
    virtual ~IIhmTickTimer() = default;

    /// A run begins: its first tick comes at once.
    virtual void BeginRun() = 0;
    /// Called on the worker before every tick: waits until the tick may begin, `periodMs` after
    /// the previous one began, or until `stopped()` is true after a Wake.
    virtual void WaitForTick(unsigned periodMs, const std::function<bool()>& stopped) = 0;
    /// Ends a wait whose `stopped()` has become true; the worker also calls it when it ends.
    virtual void Wake() = 0;
};
