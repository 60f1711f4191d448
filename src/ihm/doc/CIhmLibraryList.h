#pragma once

// The list of the block libraries a program uses, as the loader's library commands take it:
// each library's number and the slot values the simulators need.

#include "shared/SListeMetiers.h"

#include <memory>

class CFctGraphe;

/// One entry per block library whose blocks the program uses (inside macros too), in the order
/// of their first block, without controller binaries; null when there are more than the list
/// holds or a library cannot give its slot values.
std::unique_ptr<SListeMetiers> IhmBuildLibraryList(CFctGraphe& graph);
