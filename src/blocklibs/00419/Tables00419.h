#pragma once

// The table of block 419: tenths of the output unit, never decreasing.

#include <cstdint>

extern const int16_t k419Table[976];
