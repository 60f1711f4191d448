#pragma once

// The tables of block 1002: 10000 x cosine and 10000 x sine of k x 0.5 degree, k = 0 .. 180.

#include <cstdint>

inline constexpr int k1002TableEntries = 181;

extern const uint16_t k1002Cosine[k1002TableEntries];
extern const uint16_t k1002Sine[k1002TableEntries];
