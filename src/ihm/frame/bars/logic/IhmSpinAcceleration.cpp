/*
 * Picks a step size from the held time and applies it within bounds.
 */
#include "ihm/frame/bars/logic/IhmSpinAcceleration.h"

#include <algorithm>

int IhmAcceleratedStep(std::span<const SIhmAcceleration> table, u32 heldMilliseconds)
{
    if (table.empty())
    {
        return 1;
    }
    int step = table.front().step;
    // The last matching row wins, so rows must be sorted by rising time.
    for (const SIhmAcceleration& row : table)
    {
        if (heldMilliseconds >= row.fromSeconds * 1000u)
        {
            step = row.step;
        }
    }
    return step;
}

int IhmStepValue(int value, int steps, int step, int minimum, int maximum)
{
    // The 64-bit sum cannot overflow near the int limits. If maximum is below minimum, the result
    // is minimum.
    const long long moved = static_cast<long long>(value) + static_cast<long long>(steps) * step;
    return static_cast<int>(std::clamp<long long>(moved, minimum, std::max(minimum, maximum)));
}
