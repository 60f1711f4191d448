#pragma once

// The step of an up-down control held down: a table of (from this many seconds held, step),
// the last row reached giving the step; and a value moved by steps within its range.

#include "base/BaseTypes.h"

#include <span>

struct SIhmAcceleration
{
    u32 fromSeconds;
    int step;
};

/// The refresh period's steps: 100 ms, 200 from 1 s held, 300 from 3 s.
inline constexpr SIhmAcceleration kIhmRefreshAcceleration[] = {{0, 100}, {1, 200}, {3, 300}};
/// The simulation step's: 1 cycle, 10 from 1 s held.
inline constexpr SIhmAcceleration kIhmCycleAcceleration[] = {{0, 1}, {1, 10}};

/// The step after the arrow has been held that long; the first row's step before any row is
/// reached, 1 for an empty table.
int IhmAcceleratedStep(std::span<const SIhmAcceleration> table, u32 heldMilliseconds);

/// The value moved by `steps` (negative: down) of `step`, kept within [minimum, maximum].
int IhmStepValue(int value, int steps, int step, int minimum, int maximum);
