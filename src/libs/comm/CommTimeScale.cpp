/*
 * Keeps one process-wide percentage in an atomic, so it can be set in one thread while others
 * wait. It is read each time a duration is scaled, so a change touches the next wait, not a
 * running one; CommMillisecondsLeft measures a fixed deadline and applies no scale.
 */
#include "libs/comm/CommTimeScale.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace
{
std::atomic<int> g_percent{100};
} // namespace

void SetCommTimeScale(int percent)
{
    if (percent >= 1 && percent <= 100)
        g_percent.store(percent);
}

int GetCommTimeScale()
{
    return g_percent.load();
}

int CommScaledMs(int ms)
{
    if (ms <= 0)
        return 0;
    // Multiplying in 64 bits before dividing avoids overflow; 50 ms at 1 % gives 0, raised to 1.
    const long long scaled = static_cast<long long>(ms) * g_percent.load() / 100;
    return scaled < 1 ? 1 : static_cast<int>(scaled);
}

std::chrono::microseconds CommScaled(std::chrono::microseconds duration)
{
    return duration * g_percent.load() / 100;
}

void CommPause(int ms)
{
    std::this_thread::sleep_for(CommScaled(std::chrono::milliseconds(ms)));
}

int CommMillisecondsLeft(std::chrono::steady_clock::time_point deadline)
{
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}
