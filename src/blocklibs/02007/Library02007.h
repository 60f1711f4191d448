#pragma once

// J9DC1A02007, the OR of two bits (block 2007, version 1.0, plain variant); an
// unconnected input reads 0.

#include "blocklibs/framework/CMetierLibrary.h"

/// The library of block 2007: its data record, pictures and routine.
CMetierLibrary& Library02007();
