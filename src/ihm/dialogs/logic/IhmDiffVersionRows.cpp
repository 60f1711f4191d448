/*
 * Turns library differences into rows of three display texts, one row per difference in the same
 * order, so a row's index is also that of its difference.
 */
#include "ihm/dialogs/logic/IhmDiffVersionRows.h"

namespace
{

std::string Version(u8 major, u8 minor)
{
    // The bytes print as numbers without padding: 2 and 7 give "2.7".
    return std::to_string(major) + "." + std::to_string(minor);
}

} // namespace

std::vector<SIhmDiffVersionRow>
IhmDiffVersionRows(const std::vector<SIhmLibraryDifference>& differences)
{
    std::vector<SIhmDiffVersionRow> rows;
    for (const SIhmLibraryDifference& difference : differences)
    {
        // The document names only the libraries the workbench has installed.
        if (difference.name.empty())
            rows.push_back({});
        else
            rows.push_back({difference.name,
                            Version(difference.workbenchMajor, difference.workbenchMinor),
                            Version(difference.controllerMajor, difference.controllerMinor)});
    }
    return rows;
}
