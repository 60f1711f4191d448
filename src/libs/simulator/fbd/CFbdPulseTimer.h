#pragma once

// The pulse timer (codes 24 and 93, ladder timer kind 4): a rising edge of the command starts
// a pulse of the given duration; in mode 1 the pulse also ends when the command drops.

#include "libs/simulator/fbd/CFbdTimeBase.h"

#include <cstdint>

struct CFbdPulseTimer
{
    bool command = false;
    bool reset = false;
    int16_t duration = 0; ///< in units
    bool output = false;
    int16_t count = 0;
    bool previousCommand = false;
    SFbdTimeRefs refs;

    void Step(uint8_t mode, uint8_t unit, const SFbdPass& pass);
};
