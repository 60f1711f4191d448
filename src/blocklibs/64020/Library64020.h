#pragma once

// J9DC1A64020, the two-channel selector (block 64020, version 1.1, plain variant): the bit
// and word of the one channel enabled.

#include "blocklibs/framework/CMetierLibrary.h"

/// The library of block 64020: its data record, pictures and routine.
CMetierLibrary& Library64020();
