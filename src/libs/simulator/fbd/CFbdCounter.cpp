/*
 * Turns input edges into a count, compares it with the target, then lets a reset override the
 * result and finally times the output pulse. The order matters, since each step works on what the
 * one before left.
 */
#include "libs/simulator/fbd/CFbdCounter.h"

#include "libs/simulator/fbd/CFbdTimeBase.h"

void CFbdCounter::Step(const SParams& params, const SFbdPass& pass)
{
    int16_t v = value;
    if (pass.firstCycle && params.direction != 0 && (params.reload != 0 || !pass.retainedStart))
        v = preset;
    int32_t d = v;
    if (up && !previousUp)
        ++d;
    if (down && !previousDown)
        --d;
    v = static_cast<int16_t>(d);

    const bool met = params.direction == 0 ? v >= preset : params.direction == 1 && v <= 0;
    const int16_t reloaded = params.direction == 1 ? preset : 0;
    if (!met)
    {
        // Without pulse mode the output follows the comparison; in pulse mode only the pulse
        // timing or a reset ends it.
        if (params.pulseMode == 0)
            output = false;
    }
    else
    {
        reference = static_cast<uint8_t>(pass.millisecond & 0xFF);
        pulseCounter = 0;
        output = true;
        if (params.pulseMode != 0)
            v = reloaded;
    }
    // Coming after the counting, a reset also cancels an edge of the same pass.
    if (reset)
    {
        v = reloaded;
        output = false;
    }
    if (output)
    {
        if (pulseCounter >= params.pulseLength)
        {
            pulseCounter = 0;
            output = false;
        }
        else if (CFbdTimeBase::TenthTick(reference, pass))
        {
            ++pulseCounter;
        }
    }
    previousUp = up;
    previousDown = down;
    value = v;
}
