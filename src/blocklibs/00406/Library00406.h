#pragma once

// J9DC1A00406, eight words of the supervision buffer on the outputs (block 406, version
// 1.1, plain variant), seeded from the outputs in the first cycle after a start.

#include "blocklibs/framework/CMetierLibrary.h"

/// The library of block 406: its data record, pictures and routine.
CMetierLibrary& Library00406();
