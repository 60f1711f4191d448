#pragma once

// J9DC1A01000, the sun position (block 1000, version 1.1, plain variant): the sun's
// azimuth, from the clock, summer time, latitude, longitude and time offset.

#include "blocklibs/framework/CMetierLibrary.h"

/// The library of block 1000: its data record, pictures and routine.
CMetierLibrary& Library01000();
