#pragma once

// The table of block 1010: tenths of the output unit, never decreasing.

#include <cstdint>

extern const int16_t k1010Table[972];
