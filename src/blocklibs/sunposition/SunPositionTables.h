#pragma once

// The tables of the sun position blocks 1000 and 1003 (SunPositionTables.cpp, written by
// tools/gen_block_tables.py): angles in hundredths of a degree, sines and cosines x 10000.

#include <cstdint>

inline constexpr int kSunDays = 366;
inline constexpr int kSunCoarseEntries = 710;     ///< 0.125-degree steps, j = 0 .. 709
inline constexpr int kSunFineEntries = 140;       ///< 0.01-degree steps, a = 0 .. 139
inline constexpr int kSunArcsineEntries = 1001;   ///< i / 1000, i = 0 .. 1000
inline constexpr int kSunArccosineEntries = 2001; ///< i / 1000, i = -1000 .. 1000
inline constexpr int kSunNearOneEntries = 101;    ///< x / 10000, x = 9900 .. 10000

/// Equation of time in hundredths of a minute, by day of the year from 0.
extern const int16_t kSunEquationOfTime[kSunDays];
extern const int16_t kSunDeclinationCosine[kSunDays];
extern const int16_t kSunDeclinationSine[kSunDays];
extern const int16_t kSunCoarseCosine[kSunCoarseEntries];
extern const int16_t kSunFineSine[kSunFineEntries];
extern const int16_t kSunArcsine[kSunArcsineEntries];
/// Entry i + 1000 for arccosine(i / 1000).
extern const int16_t kSunArccosine[kSunArccosineEntries];
/// Entry x - 9900 for arcsine(x / 10000).
extern const int16_t kSunArcsineNearOne[kSunNearOneEntries];
