#pragma once

// The polling thread's time base on the steady clock: a tick begins a period after the one
// before it began, and never less than 100 ms after the one before it ended, even when the
// period is 0 or the tick overran. Its waits are cut short by Wake.

#include "ihm/doc/IIhmTickTimer.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>

class CIhmSteadyTickTimer : public IIhmTickTimer
{
public:
    /// The shortest wait between two ticks.
    static constexpr unsigned kMinimumWaitMs = 100;

    /// The wait after a tick that took `elapsedMs` of a period of `periodMs`.
    static unsigned WaitAfterTick(unsigned periodMs, std::uint64_t elapsedMs);

    void BeginRun() override;
    void WaitForTick(unsigned periodMs, const std::function<bool()>& stopped) override;
    void Wake() override;

private:
    static std::uint64_t NowMs();

    std::mutex m_mutex;
    std::condition_variable m_woken;
    bool m_first = true;           ///< worker only
    std::uint64_t m_tickStart = 0; ///< worker only
};
