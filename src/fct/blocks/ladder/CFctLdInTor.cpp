/*
 * Checks whether a discrete input contact shares its input with an analogue comparator, and gives
 * the value range of its word output. The check gathers the project's inputs, asks the ladder
 * graph which of them comparators use, and looks for this contact's label among those.
 */
#include "fct/blocks/ladder/CFctLdInTor.h"

#include "app/IhmMessages.h"
#include "fct/diagram/CFctGestFonctionLd.h"
#include "fct/core/FctLabels.h"
#include "fct/templates/FctPageRequest.h"
#include "fct/templates/IFctActiveProject.h"
#include "fct/templates/IFctLadderProject.h"

#include <algorithm>

namespace
{
constexpr unsigned kTextUsedByComparator = 41021;
}

void CFctLdInTor::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}

int CFctLdInTor::CheckForCompile(std::vector<CWarning>& warnings)
{
    const IFctLadderProject* project = FctGetLadderProject();
    std::vector<std::string> inputs;
    if (project == nullptr || !project->CollectS16Inputs(inputs) || FctLdActiveGrid() == nullptr)
    {
        return 1;
    }
    auto* graph = dynamic_cast<CFctGestFonctionLd*>(FctGetActiveProject()->GetGraphe());
    std::vector<std::string> used;
    graph->CollectCompareInputNames(inputs, used);
    std::vector<SFctLdCell> cells;
    FctLdCollectCells(*this, cells);
    const std::string label = GetLabel(true);
    // The label must have at least two characters because its second one is changed below for the
    // message. Names are compared exactly as GetLabel(true) returns them.
    if (used.empty() || cells.empty() || label.size() < 2 ||
        std::find(used.begin(), used.end(), label) == used.end())
    {
        return 1;
    }
    // The verdict is the same with or without a list: the input is read twice either way.
    std::string shown = label;
    FctLowercaseSecondChar(shown);
    for (const SFctLdCell& cell : cells)
    {
        warnings.push_back(
            FctLdMakeWarning(cell, IhmFormat(kTextUsedByComparator, {label, shown})));
    }
    return 0;
}

void CFctLdInTor::GetValueRange(int index, s16* minimum, s16* maximum)
{
    // For other indices both targets keep what the caller put there.
    if (index == 1)
    {
        *minimum = 0;
        *maximum = 1023;
    }
}
