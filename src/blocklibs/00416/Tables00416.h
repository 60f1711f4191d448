#pragma once

// The tables of block 416 (Tables00416.cpp, written by tools/gen_block_tables.py): by day of the
// year from 0, the correction of the solar noon in thousandths of a minute and the sine and
// cosine x 10000 of the declination; 10000 x cosine and sine at 0.125-degree steps (the cosine
// of 90 degrees held as 1); the arccosine of i / 1000 in hundredths of a degree.

#include <cstdint>

inline constexpr int k416Days = 366;
inline constexpr int k416StepEntries = 721;
inline constexpr int k416ArccosineEntries = 1001;

extern const int16_t k416NoonCorrection[k416Days];
extern const int16_t k416DeclinationSine[k416Days];
extern const int16_t k416DeclinationCosine[k416Days];
extern const int16_t k416Cosine[k416StepEntries];
extern const int16_t k416Sine[k416StepEntries];
extern const int16_t k416Arccosine[k416ArccosineEntries];
