#pragma once

#include "shared/SModeleControleur.h"

class CBaseBuffer;

/// Reads the controller model of a file of minor 18: u32 size 27804, of which only the name, key
/// and reference, the versions, mode text and firmware, the base cycle, both cycle factor
/// bounds, the unavailable cycle and the performance table are taken; the default cycle
/// factor becomes 5.
void FctReadController18(CBaseBuffer& stream, SModeleControleur& model);
