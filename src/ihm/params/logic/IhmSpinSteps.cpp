/*
 * Picks the spin step for a hold time and formats the range label.
 */
#include "ihm/params/logic/IhmSpinSteps.h"

#include "app/IhmMessages.h"

namespace
{

constexpr unsigned kTextRange = 38121; ///< "(%d...%d)"

} // namespace

int IhmSpinStepAfter(long heldMilliseconds, std::span<const SIhmSpinStep> steps)
{
    // The last row reached wins, so rows must ascend: 4500 ms with the default steps gives 100.
    int step = 1;
    for (const SIhmSpinStep& row : steps)
    {
        if (heldMilliseconds >= row.fromSeconds * 1000L)
        {
            step = row.step;
        }
    }
    return step;
}

std::string IhmSpinRangeLabel(int minimum, int maximum)
{
    return IhmFormat(kTextRange, {minimum, maximum});
}
