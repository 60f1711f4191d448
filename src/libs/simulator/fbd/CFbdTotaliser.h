#pragma once

// The totaliser (codes 90 and 94, ladder timer kind 5): counts the time its input is on (or
// off, mode bit 0) in units of 100 ms, 1 s or 1 min, or passes; mode 2 counts from a rising
// edge; the output compares the count with the setpoint.

#include "libs/simulator/fbd/SFbdPass.h"

#include <cstdint>

struct CFbdTotaliser
{
    bool input = false;
    bool stop = false;
    int16_t setpoint = 0;
    bool output = false;
    int16_t count = 0;
    bool previousInput = false;
    uint8_t reference = 0;    ///< millisecond byte of the previous pass
    uint16_t accumulator = 0; ///< milliseconds not yet counted

    void Step(uint8_t mode, uint8_t unit, const SFbdPass& pass);

    /// Length of one count in milliseconds: 100 for unit 2, 1000 for unit 3, else 60000.
    static uint16_t UnitLength(uint8_t unit);
};
