/*
 * Opens the contact's parameters without pages and fails its compile check when the project's
 * summer-time mode is 0.
 */
#include "fct/blocks/ladder/CFctLdInEteHiver.h"

#include "app/IhmMessages.h"
#include "fct/templates/FctPageRequest.h"
#include "fct/templates/IFctLadderProject.h"

namespace
{
constexpr unsigned kTextNoSummerTime = 41017;
}

void CFctLdInEteHiver::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}

int CFctLdInEteHiver::CheckForCompile(std::vector<CWarning>& warnings)
{
    std::vector<SFctLdCell> cells;
    const IFctLadderProject* project = FctGetLadderProject();
    // The null test must stay first, since the mode is read through project. An element without
    // cells passes whatever the mode.
    if (project == nullptr || !FctLdCollectCells(*this, cells) || cells.empty() ||
        project->GetSummerTimeMode() != 0)
    {
        return 1;
    }
    for (const SFctLdCell& cell : cells)
    {
        warnings.push_back(FctLdMakeWarning(cell, IhmLoadString(kTextNoSummerTime)));
    }
    return 0;
}
