#pragma once

// How far one press of a numeric field's spin arrows moves while it is held: 1 at first, then
// 10, 100 and 500 as the hold lasts (1, 10, 100 and 1000 sooner in the analogue forcing
// dialog); and the range label shown beside such a field.

#include <span>
#include <string>

/// One step of the acceleration: from that hold time on, a press moves by step.
struct SIhmSpinStep
{
    int fromSeconds;
    int step;
};

/// The steps of the parameter and value pages.
inline constexpr SIhmSpinStep kIhmSpinSteps[] = {{0, 1}, {1, 10}, {4, 100}, {6, 500}};
/// The steps of the timer pages' numbers: 1, then 10, 20 and 50.
inline constexpr SIhmSpinStep kIhmTimeSpinSteps[] = {{0, 1}, {2, 10}, {3, 20}, {4, 50}};
/// The steps of the analogue forcing dialog.
inline constexpr SIhmSpinStep kIhmForcingSpinSteps[] = {{0, 1}, {1, 10}, {3, 100}, {5, 1000}};

/// The step of a press after the arrow was held that long (in milliseconds, 0 for a click).
int IhmSpinStepAfter(long heldMilliseconds, std::span<const SIhmSpinStep> steps = kIhmSpinSteps);

/// Text 38121 "(%d...%d)" with the bounds.
std::string IhmSpinRangeLabel(int minimum, int maximum);
