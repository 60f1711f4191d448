/*
 * Starts a pulse on a rising edge and counts it down by ticks; further edges during the pulse do
 * not restart it.
 */
#include "libs/simulator/fbd/CFbdPulseTimer.h"

void CFbdPulseTimer::Step(uint8_t mode, uint8_t unit, const SFbdPass& pass)
{
    if (pass.firstCycle)
    {
        // A command already on at the start gives no edge and so no pulse.
        previousCommand = command;
        CFbdTimeBase::Reload(refs, pass);
    }
    if (reset)
    {
        output = false;
    }
    else if (output)
    {
        if (mode == 1 && !command)
        {
            count = 0;
            output = false;
        }
        else if (CFbdTimeBase::Tick(unit, refs, pass))
        {
            ++count;
            if (count >= duration)
                output = false;
        }
    }
    else if (command && !previousCommand)
    {
        count = 0;
        CFbdTimeBase::Reload(refs, pass);
        output = true;
    }
    previousCommand = command;
}
