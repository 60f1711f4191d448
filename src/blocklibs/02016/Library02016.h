#pragma once

// J9DC1A02016, the OR of six bits (block 2016, version 1.0, plain variant); an
// unconnected input reads 0.

#include "blocklibs/framework/CMetierLibrary.h"

/// The library of block 2016: its data record, pictures and routine.
CMetierLibrary& Library02016();
