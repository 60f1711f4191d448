#pragma once

// The chain of blocks that feed a block on a sheet, for the dependency display.

#include "base/BaseTypes.h"

class CBaseGestObjet;
class CGfxObjet;

/// Every block frame of the view of that type that feeds the start frame, upstream through
/// the links of its input pins, depth first, each once; the start frame last when the set
/// lacks it. A frame already in the set is not visited again.
void FctCollectConnectedBlocks(CGfxObjet& start, CBaseGestObjet& set, u32 viewType);
