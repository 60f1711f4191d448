#pragma once

// The coil state machine shared by the ladder memory bit and output elements: a normal coil
// makes the value follow it, a rising toggle command inverts it, set and reset latch it
// (reset wins).

#include <cstdint>

struct CLdCoilState
{
    enum State : uint8_t
    {
        kIdle = 0,
        kCoil = 2,
        kToggle = 3,
        kSet = 4
    };

    bool coil = false;
    bool toggle = false;
    bool set = false;
    bool reset = false;
    bool value = false;
    bool previousToggle = false;
    uint8_t state = kIdle;

    void Step();
};
