#pragma once

// J9DC1A01003, the sun position (block 1003, version 1.0, plain variant): the sun's
// elevation and azimuth, on supported models, from the clock, summer time, latitude, longitude and
// time offset.

#include "blocklibs/framework/CMetierLibrary.h"

/// The library of block 1003: its data record, pictures and routine.
CMetierLibrary& Library01003();
