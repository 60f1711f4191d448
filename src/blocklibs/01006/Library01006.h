#pragma once

// J9DC1A01006, the piecewise-linear conversion (block 1006, version 1.0, plain variant): a raw
// value 0..1023 onto 0..8000 along 18 straight segments, on supported models.

#include "blocklibs/framework/CMetierLibrary.h"

/// The library of block 1006: its data record, pictures and routine.
CMetierLibrary& Library01006();
