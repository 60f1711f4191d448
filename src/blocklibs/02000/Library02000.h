#pragma once

// J9DC1A02000, the bit copy (block 2000, version 1.0, plain variant): its output is its
// input.

#include "blocklibs/framework/CMetierLibrary.h"

/// The library of block 2000: its data record, pictures and routine.
CMetierLibrary& Library02000();
