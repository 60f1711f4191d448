#pragma once

// J9DC1A02009, the time unit conversion (block 2009, version 1.0, plain variant): large
// units x 100 + small units to small units and back, 60 small units to one large.

#include "blocklibs/framework/CMetierLibrary.h"

/// The library of block 2009: its data record, pictures and routine.
CMetierLibrary& Library02009();
