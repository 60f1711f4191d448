/*
 * Turns the active project's cycle time, base cycle times factor, into one frequency per filter
 * coefficient and into a range label. A cycle of 10 ms gives 88.25 Hz for coefficient 1 and 0.06
 * Hz for 255.
 */
#include "fct/blocks/io/FctCutoffFrequencies.h"

#include "fct/blocks/FctBlockText.h"
#include "fct/templates/IFctActiveProject.h"

#include <cmath>

namespace
{

constexpr int kCoefficients = 255;

} // namespace

void FctBuildCutoffFrequencyList(std::vector<std::string>& list, double& minimum, double& maximum)
{
    minimum = 0;
    maximum = 0;
    const IFctActiveProject* project = FctGetActiveProject();
    if (project == nullptr)
    {
        return;
    }
    const double cycleMs =
        static_cast<double>(project->GetBaseCycleMs()) * project->GetCycleFactor();
    // A zero cycle would make the divisor w zero; both limits are already 0 at this exit.
    if (cycleMs == 0)
    {
        return;
    }
    const double w = 2 * (4 * std::atan(1.0)) * cycleMs;
    maximum = std::log(256.0) * 1000 / w;
    minimum = std::log(256.0 / 255.0) * 1000 / w;
    for (int i = 1; i <= kCoefficients; ++i)
    {
        list.push_back(FctPrintf("%#.2f", std::log(256.0 / i) * 1000 / w));
    }
}

std::string FctFormatCutoffRange(double minimum, double maximum)
{
    // The label's own text, in the program's Windows-1252 bytes ("à" is 0xE0).
    return FctPrintf("(%.2f \xE0 %.2f)", minimum, maximum);
}
