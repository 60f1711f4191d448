/*
 * Applies the commands in rising priority, so set overrides coil and toggle, and reset overrides
 * all.
 */
#include "libs/simulator/ladder/CLdCoilState.h"

void CLdCoilState::Step()
{
    if (coil)
        state = kCoil;
    if (state == kCoil)
        value = coil;
    // A value latched by set ignores toggles until reset returns the state to idle.
    if (toggle && !previousToggle && (state <= 1 || state == kToggle))
    {
        value = !value;
        state = kToggle;
    }
    if (set)
    {
        state = kSet;
        value = true;
    }
    if (reset)
    {
        state = kIdle;
        value = false;
    }
    previousToggle = toggle;
}
