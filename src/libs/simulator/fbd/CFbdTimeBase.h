#pragma once

// The time bases of the timers: tenths of seconds counted on the low byte of the millisecond
// counter, seconds on the clock's seconds, or one step per pass.

#include "libs/simulator/fbd/SFbdPass.h"

#include <cstdint>

/// The unit byte of a timer's parameters.
enum FbdTimeUnit : uint8_t
{
    kUnitTenth = 2,   ///< 100 ms
    kUnitSecond = 3,  ///< 1 s
    kUnitEachPass = 6 ///< one step per program pass
};

/// The two reference bytes a timer keeps in its state.
struct SFbdTimeRefs
{
    uint8_t tenth = 0;  ///< low byte of the millisecond counter at the last tenth counted
    uint8_t second = 0; ///< clock seconds at the last second counted
};

class CFbdTimeBase
{
public:
    /// Takes the current millisecond byte and second as the references (nothing to count yet).
    static void Reload(SFbdTimeRefs& refs, const SFbdPass& pass);

    /// True when one step of the unit has passed; moves the reference by that step. A tenth
    /// behind by several steps is caught up one step per call. Other units never tick.
    static bool Tick(uint8_t unit, SFbdTimeRefs& refs, const SFbdPass& pass);

    /// Tenth-of-second step on one reference byte only.
    static bool TenthTick(uint8_t& reference, const SFbdPass& pass);
};
