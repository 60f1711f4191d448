#pragma once

// The earlier ladder timer element (code 153) with eleven modes: on and off delays, pulses,
// flashers, an accumulating timer and two-time sequences, counted in units of 10 ms, 100 ms,
// 1 s, 1 min or 1 h from the low byte of the millisecond counter.

#include "libs/simulator/fbd/SFbdPass.h"

#include <cstdint>

struct CLdTimerModes
{
    bool command = false;
    bool reset = false;
    int16_t presetA = 0;
    int16_t presetB = 0;
    int16_t unit = 0; ///< 1 10 ms, 2 100 ms, 3 1 s, 4 1 min, 5 1 h
    bool output = false;
    int16_t timeA = 0;
    int16_t timeB = 0;
    bool previousCommand = false;
    uint8_t reference = 0;
    int16_t subCounter = 0;
    bool running = false;
    bool previousReset = false;

    /// One pass; secondCycle is the pass after the very first, which the element skips.
    void Step(uint8_t mode, bool secondCycle, const SFbdPass& pass);

private:
    void Count(const SFbdPass& pass);
    void AddTime(int steps);
    void Restart(const SFbdPass& pass);
    void ClearAll(const SFbdPass& pass);
    bool ADone() const { return timeA >= presetA; }
    void Modes(uint8_t mode, const SFbdPass& pass);
};
