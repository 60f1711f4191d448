#pragma once

// J9DC1A64000, the pulse generator (block 64000, version 1.1, plain variant): a one-cycle
// pulse after a number of 100 ms steps, repeated while started.

#include "blocklibs/framework/CMetierLibrary.h"

/// The library of block 64000: its data record, pictures and routine.
CMetierLibrary& Library64000();
