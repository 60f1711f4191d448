/*
 * Compares up and down with their levels from the pass before, which are stored even under reset
 * or preset, so an input held through either does not count afterwards.
 */
#include "libs/simulator/fbd/CFbdUpDownCounter.h"

void CFbdUpDownCounter::Step()
{
    if (reset)
    {
        value = 0;
    }
    else if (presetCommand)
    {
        value = presetValue;
    }
    else
    {
        if (up && !previousUp && value != 0x7FFF)
            ++value;
        if (down && !previousDown && value != -32768)
            --value;
    }
    output = value >= presetValue;
    previousUp = up;
    previousDown = down;
}
