#pragma once

// The flasher (codes 8 and 92, ladder timer kind 3): while commanded, alternates a high and a
// low time for a number of cycles (endless in mode 3), starting high or low.

#include "libs/simulator/fbd/CFbdTimeBase.h"

#include <cstdint>

struct CFbdFlasher
{
    enum Phase : uint8_t
    {
        kStart = 0,
        kRunning = 1,
        kEnded = 2
    };

    bool command = false;
    int16_t highTime = 0;       ///< in units
    int16_t lowTime = 0;        ///< in units
    int16_t numberOfCycles = 0; ///< cycles before the flasher ends (not in mode 3)
    bool output = false;
    int16_t highCount = 0;
    int16_t lowCount = 0;
    int16_t cycleNumber = 0;
    uint8_t phase = kStart;
    SFbdTimeRefs refs;

    /// mode 2 keeps the cycle number across starts, mode 3 runs endlessly; startLevel 1
    /// starts with the high time.
    void Step(uint8_t mode, uint8_t unit, uint8_t startLevel, const SFbdPass& pass);

private:
    void Clear();
    void CountPhase(uint8_t mode, uint8_t startLevel);
};
