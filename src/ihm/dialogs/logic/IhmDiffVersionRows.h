#pragma once

// The rows of the version differences dialog: per library the workbench's name, its version and
// the controller's, "%d.%d"; a library the workbench does not have gives an empty row in its
// place.

#include "ihm/doc/IDocumentTransferHost.h"

#include <array>
#include <string>
#include <vector>

using SIhmDiffVersionRow = std::array<std::string, 3>;

std::vector<SIhmDiffVersionRow>
IhmDiffVersionRows(const std::vector<SIhmLibraryDifference>& differences);
