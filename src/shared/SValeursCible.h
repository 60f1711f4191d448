#pragma once

#include <cstddef>
#include <cstdint>

/// Entries of the bit and word value tables of the value image.
inline constexpr int kValeursBitCount = 2048;
inline constexpr int kValeursWordCount = 2048;
/// Entries of the setpoint and parameter table of the value image.
inline constexpr int kValeursParamCount = 32767;

/// The live values read from a target (184316 bytes): filled by the loader's parameter and value
/// reads, read by the monitoring library and by the main program. Each table is indexed by the
/// value's reference; a value counts only when its validity byte is 1.
struct SValeursCible
{
    uint32_t bitValues[kValeursBitCount]; ///< output bits, by bit reference
    uint8_t bitValid[kValeursBitCount];
    uint32_t wordValues[kValeursWordCount]; ///< output words, by byte offset in the word area
    uint8_t wordValid[kValeursWordCount];
    uint32_t paramValues[kValeursParamCount]; ///< setpoints and parameters, by byte offset
    uint8_t paramValid[kValeursParamCount];
    uint8_t unused; ///< the record's last byte
};

static_assert(sizeof(SValeursCible) == 184316);
static_assert(offsetof(SValeursCible, bitValues) == 0);
static_assert(offsetof(SValeursCible, bitValid) == 8192);
static_assert(offsetof(SValeursCible, wordValues) == 10240);
static_assert(offsetof(SValeursCible, wordValid) == 18432);
static_assert(offsetof(SValeursCible, paramValues) == 20480);
static_assert(offsetof(SValeursCible, paramValid) == 151548);
