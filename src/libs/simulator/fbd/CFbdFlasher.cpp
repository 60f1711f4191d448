/*
 * Runs a small state machine: the start sets the first level, each tick of the unit lengthens the
 * current phase, and the end holds the output off. Dropping the command clears everything, which
 * is the only way out of the ended state.
 */
#include "libs/simulator/fbd/CFbdFlasher.h"

void CFbdFlasher::Clear()
{
    output = false;
    highCount = 0;
    lowCount = 0;
    cycleNumber = 0;
    phase = kStart;
}

void CFbdFlasher::CountPhase(uint8_t mode, uint8_t startLevel)
{
    // In mode 2 each tick adds one to the number, not just each closed cycle: from 0 with
    // numberOfCycles 10, the eleventh tick ends the flasher.
    const bool grows = mode == 2 && cycleNumber <= numberOfCycles;
    const int16_t f = grows ? static_cast<int16_t>(cycleNumber + 1) : cycleNumber;
    // The level the flasher starts with ends a phase without closing the cycle; the other
    // level closes it and restarts both counts.
    const bool high = output;
    int16_t& count = high ? highCount : lowCount;
    const int16_t length = high ? highTime : lowTime;
    const bool closesCycle = high ? startLevel == 0 : startLevel == 1;
    ++count;
    if (count < length)
    {
        cycleNumber = f;
        return;
    }
    if (closesCycle)
    {
        lowCount = 0;
        highCount = 0;
        if (mode != 2 || cycleNumber <= numberOfCycles)
            ++cycleNumber;
    }
    else
    {
        cycleNumber = f;
    }
    output = !high;
}

void CFbdFlasher::Step(uint8_t mode, uint8_t unit, uint8_t startLevel, const SFbdPass& pass)
{
    if (pass.firstCycle)
        CFbdTimeBase::Reload(refs, pass);
    if (!command)
    {
        Clear();
        return;
    }
    if (phase == kStart)
    {
        if (mode != 2)
            cycleNumber = 1;
        output = startLevel == 1;
        CFbdTimeBase::Reload(refs, pass);
        phase = kRunning;
    }
    else if (phase == kRunning && CFbdTimeBase::Tick(unit, refs, pass))
    {
        CountPhase(mode, startLevel);
    }
    // Outside mode 2, with numberOfCycles 3, the third closed cycle makes the number 4; it is set
    // back to 3 and the output goes off.
    if (mode != 3 && cycleNumber > numberOfCycles)
    {
        cycleNumber = numberOfCycles;
        output = false;
        phase = kEnded;
    }
}
