#pragma once

// J9DC1A02015, the AND of six bits (block 2015, version 1.0, plain variant); an
// unconnected input reads 1.

#include "blocklibs/framework/CMetierLibrary.h"

/// The library of block 2015: its data record, pictures and routine.
CMetierLibrary& Library02015();
