#pragma once

// J9DC1A02002, the two-way bit selector (block 2002, version 1.0, plain variant): while
// enabled, one of two bits and its complement.

#include "blocklibs/framework/CMetierLibrary.h"

/// The library of block 2002: its data record, pictures and routine.
CMetierLibrary& Library02002();
