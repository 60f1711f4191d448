#pragma once

// J9DC1A02005, the word copy (block 2005, version 1.0, plain variant): its output is its
// input, all 16 bits.

#include "blocklibs/framework/CMetierLibrary.h"

/// The library of block 2005: its data record, pictures and routine.
CMetierLibrary& Library02005();
