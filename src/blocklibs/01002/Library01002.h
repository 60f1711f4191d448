#pragma once

// J9DC1A01002, sine and cosine (block 1002, version 1.1, plain variant): the sine and cosine of
// an angle from 0 to 90 degrees, scaled by 10000, interpolated in half-degree tables.

#include "blocklibs/framework/CMetierLibrary.h"

/// The library of block 1002: its data record, pictures and routine.
CMetierLibrary& Library01002();
