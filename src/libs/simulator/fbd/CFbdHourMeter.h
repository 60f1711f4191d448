#pragma once

// The hour meter (code 10): counts the seconds, minutes and hours its run input is on, from
// the clock's seconds; the output comes on at the hour and minute setpoint.

#include "libs/simulator/fbd/SFbdPass.h"

#include <cstdint>

struct CFbdHourMeter
{
    bool run = false;
    bool reset = false;
    int16_t hourSetpoint = 0;
    int16_t minuteSetpoint = 0;
    bool output = false;
    int16_t hours = 0; ///< stops at 0x7FFF
    int16_t minutes = 0;
    uint8_t lastSecond = 0;
    uint8_t seconds = 0;
    bool previousRun = false;

    void Step(const SFbdPass& pass);
};
