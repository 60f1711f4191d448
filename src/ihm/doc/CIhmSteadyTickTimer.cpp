/*
 * Paces a repeated task: each wait is the period less the time already spent since the last tick
 * began, and Wake lets a waiting thread notice a stop early.
 */
#include "ihm/doc/CIhmSteadyTickTimer.h"

#include <algorithm>
#include <chrono>

unsigned CIhmSteadyTickTimer::WaitAfterTick(unsigned periodMs, std::uint64_t elapsedMs)
{
    // Capping the elapsed time at the period keeps the unsigned subtraction from wrapping. With a
    // period of 100, 30 elapsed leaves 70; 130 elapsed leaves 0, which is raised to
    // kMinimumWaitMs.
    const std::uint64_t rest = periodMs - std::min<std::uint64_t>(elapsedMs, periodMs);
    return static_cast<unsigned>(std::max<std::uint64_t>(rest, kMinimumWaitMs));
}

std::uint64_t CIhmSteadyTickTimer::NowMs()
{
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void CIhmSteadyTickTimer::BeginRun()
{
    m_first = true;
}

void CIhmSteadyTickTimer::WaitForTick(unsigned periodMs, const std::function<bool()>& stopped)
{
    // The first tick of a run comes at once, since no earlier start exists to measure from.
    // BeginRun must therefore precede each new run.
    if (!m_first)
    {
        const unsigned wait = WaitAfterTick(periodMs, NowMs() - m_tickStart);
        std::unique_lock lock(m_mutex);
        // `stopped` is tested under the lock, and a wakeup while it is still false does not
        // shorten the wait.
        m_woken.wait_for(lock, std::chrono::milliseconds(wait), stopped);
    }
    m_first = false;
    m_tickStart = NowMs();
}

void CIhmSteadyTickTimer::Wake()
{
    // Taking the mutex orders the change that `stopped` reads before the waiter's check.
    std::lock_guard lock(m_mutex);
    m_woken.notify_all();
}
