#pragma once

// The on/off delay timer (codes 6 and 91, ladder timer kind 1): the output follows the command
// after the on-delay and drops after the off-delay, counted in the timer's unit.

#include "libs/simulator/fbd/CFbdTimeBase.h"

#include <cstdint>

struct CFbdOnOffDelay
{
    // Inputs of the pass.
    bool command = false;
    bool reset = false;
    int16_t onDelay = 0;  ///< in units, 0 = switch on at the rising edge
    int16_t offDelay = 0; ///< in units, 0 = switch off at the falling edge
    // State, read and written back.
    bool output = false;
    int16_t onCount = 0;
    int16_t offCount = 0;
    bool previousCommand = false;
    SFbdTimeRefs refs;

    void Step(uint8_t unit, const SFbdPass& pass);
};
