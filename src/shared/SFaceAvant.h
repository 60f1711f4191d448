#pragma once

#include <cstddef>
#include <cstdint>

/// Characters of the front-panel screen: 4 lines of 18.
inline constexpr int kFaceAvantChars = 72;

/// The front panel of a target as the loader reads it and the monitoring library refreshes it
/// (84 bytes).
struct SFaceAvant
{
    char screen[kFaceAvantChars];
    uint8_t byte72;
    uint8_t runIndicator; ///< byte 73: the run indicator phase on the simulators
    uint8_t unused74[2];
    uint32_t icons; ///< icon bits
    uint32_t state; ///< 3 changed, 4 unchanged (the monitoring library's refresh)
};

static_assert(sizeof(SFaceAvant) == 84);
static_assert(offsetof(SFaceAvant, byte72) == 72);
static_assert(offsetof(SFaceAvant, runIndicator) == 73);
static_assert(offsetof(SFaceAvant, icons) == 76);
static_assert(offsetof(SFaceAvant, state) == 80);
