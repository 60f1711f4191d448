#pragma once

// The up/down counter (code 30): rising edges of up and down count within the signed 16-bit
// range; reset gives 0, the preset command loads the preset value; output = value >= preset.

#include <cstdint>

struct CFbdUpDownCounter
{
    bool up = false;
    bool down = false;
    bool reset = false;
    bool presetCommand = false;
    int16_t presetValue = 0;
    bool output = false;
    int16_t value = 0;
    bool previousUp = false;
    bool previousDown = false;

    void Step();
};
