#pragma once

// The blocks of a program that carry parameters worth listing, as the function-block bar and
// the parameters view show them. For a ladder program: the placed elements of the types with
// parameters, type by type (timers, counters, clocks, compares, counter compares, fast
// counters, texts, communication messages). For an FBD program: the blocks of the parameter
// kinds, kind by kind, macros' inner blocks included, less those without parameters and
// comment and those that a locked macro keeps hidden.

#include <vector>

class CFctBase;
class CIhmProjetDoc;

std::vector<CFctBase*> IhmCollectParamBlocks(CIhmProjetDoc& document);

/// True for a block inside a macro whose parameters are locked while the document's macros are
/// locked: the lists and the printout keep it hidden.
bool IhmIsHiddenByLockedMacro(const CFctBase& block, bool macrosLocked);
