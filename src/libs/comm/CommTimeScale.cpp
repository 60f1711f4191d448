#include "libs/comm/CommTimeScale.h"

#include <atomic>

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
    const long long scaled = static_cast<long long>(ms) * g_percent.load() / 100;
    return scaled < 1 ? 1 : static_cast<int>(scaled);
}
