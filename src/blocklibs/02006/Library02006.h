#pragma once

// J9DC1A02006, the AND of two bits (block 2006, version 1.0, plain variant); an
// unconnected input reads 1.

#include "blocklibs/framework/CMetierLibrary.h"

/// The library of block 2006: its data record, pictures and routine.
CMetierLibrary& Library02006();
