#pragma once

// J9DC1A00402, a word split into its four 4-bit digits (block 402, version 1.1, plain
// variant), on supported models.

#include "blocklibs/framework/CMetierLibrary.h"

/// The library of block 402: its data record, pictures and routine.
CMetierLibrary& Library00402();
