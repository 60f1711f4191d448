#pragma once

// The table of block 409: tenths of the output unit, never decreasing.

#include <cstdint>

extern const int16_t k409Table[920];
