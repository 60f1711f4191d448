#pragma once

// The counter (code 5): counts the rising edges of up and down toward a preset (direction 0)
// or down to 0 from the preset (direction 1); in pulse mode it reloads at the target and gives
// an output pulse counted in tenths of seconds.

#include "libs/simulator/fbd/SFbdPass.h"

#include <cstdint>

struct CFbdCounter
{
    struct SParams
    {
        int16_t pulseLength = 0; ///< in tenths of seconds
        uint8_t direction = 0;   ///< 0 up to the preset, 1 down to 0, others never reach
        uint8_t pulseMode = 0;   ///< not 0: reload at the target and pulse the output
        uint8_t reload = 0;      ///< not 0: load the preset at every start, retained or not
    };

    bool up = false;
    bool down = false;
    bool reset = false;
    int16_t preset = 0;
    bool output = false;
    int16_t value = 0;
    int16_t pulseCounter = 0;
    bool previousUp = false;
    bool previousDown = false;
    uint8_t reference = 0; ///< millisecond byte of the pulse's tenths

    void Step(const SParams& params, const SFbdPass& pass);
};
