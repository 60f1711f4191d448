#pragma once

// The steps of block 422's weekly time program: 7 weekdays of 6 steps, each a 16-bit value of
// minute (bits 0-7), hour (bits 8-13) and state (bits 14-15: 0 OFF, 1 ON, 2 not used, 3 acting
// as ON), with the advance arithmetic and the order rule of a day.

#include <array>
#include <cstdint>

inline constexpr int k422Days = 7;
inline constexpr int k422StepsPerDay = 6;
inline constexpr int k422Steps = k422Days * k422StepsPerDay;
inline constexpr int k422LastStep = k422Steps - 1;
/// The parameter of the weekday the page shows (after the 42 steps).
inline constexpr int k422SelectedDay = k422Steps;

inline constexpr uint32_t k422Off = 0;
inline constexpr uint32_t k422On = 1;
inline constexpr uint32_t k422NotUsed = 2;
/// The minute of an advanced time earlier than the advance itself.
inline constexpr uint32_t k422EarlierMarker = 100;

inline uint32_t StepMinute(uint32_t step)
{
    return step & 0xFF;
}
inline uint32_t StepHour(uint32_t step)
{
    return (step >> 8) & 0x3F;
}
inline uint32_t StepState(uint32_t step)
{
    return (step >> 14) & 0x3;
}
inline uint32_t MakeStep(uint32_t hour, uint32_t minute, uint32_t state)
{
    return (state & 0x3) << 14 | (hour & 0x3F) << 8 | (minute & 0xFF);
}
/// The step's time for comparing two steps of a day: its low 14 bits.
inline uint32_t StepTime(uint32_t step)
{
    return step & 0x3FFF;
}

/// A step time moved earlier by the advance.
struct SAdvancedTime
{
    uint32_t hour;
    uint32_t minute; ///< k422EarlierMarker when the time is earlier than the advance
};

/// Whether the steps of one day, leaving out those not used, are in time order (equal times
/// are).
bool DayInOrder(const std::array<uint32_t, k422StepsPerDay>& day);
