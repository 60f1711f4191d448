#pragma once

// J9DC1A64010, the approach ramp (block 64010, version 1.1, plain variant): a ramp value
// raised while the position is far from its target, lowered within the approach distance.

#include "blocklibs/framework/CMetierLibrary.h"

/// The library of block 64010: its data record, pictures and routine.
CMetierLibrary& Library64010();
