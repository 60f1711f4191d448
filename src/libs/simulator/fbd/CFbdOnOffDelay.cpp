/*
 * Handles the reset first, then the command's edges, and counts units only in passes without an
 * edge while command and output differ.
 */
#include "libs/simulator/fbd/CFbdOnOffDelay.h"

void CFbdOnOffDelay::Step(uint8_t unit, const SFbdPass& pass)
{
    if (pass.firstCycle)
    {
        // A command already on at the start is thus no edge and goes through the counted on-delay.
        previousCommand = command;
        CFbdTimeBase::Reload(refs, pass);
    }
    if (reset)
    {
        onCount = 0;
        offCount = 0;
        output = false;
        CFbdTimeBase::Reload(refs, pass);
    }
    else if (command && !previousCommand)
    {
        offCount = 0;
        // If the output is still on, the off-delay was running and is simply cancelled.
        if (!output)
        {
            onCount = 0;
            if (onDelay == 0)
                output = true;
        }
    }
    else if (!command && previousCommand)
    {
        if (!output)
        {
            onCount = 0;
            offCount = 0;
        }
        else if (offDelay == 0)
        {
            onCount = 0;
            offCount = 0;
            output = false;
        }
    }
    else if (command == output)
    {
        // Nothing is being timed, so the references follow the clock and a later delay starts from
        // its edge.
        CFbdTimeBase::Reload(refs, pass);
    }
    else if (CFbdTimeBase::Tick(unit, refs, pass))
    {
        if (output)
        {
            ++offCount;
            if (offCount >= offDelay)
            {
                onCount = 0;
                offCount = 0;
                output = false;
            }
        }
        else
        {
            ++onCount;
            if (onCount >= onDelay)
                output = true;
        }
    }
    previousCommand = command;
}
