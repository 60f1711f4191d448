/*
 * Measures time by adding up, pass by pass, the difference of the millisecond byte, and turns each
 * full unit into one count. Step first derives from the mode and the input edge whether to clear
 * or to count, then updates the count, and last sets the output, which mode 2 reads back in the
 * next pass to know that it is running.
 */
#include "libs/simulator/fbd/CFbdTotaliser.h"

#include "libs/simulator/fbd/CFbdTimeBase.h"

#include <algorithm>

uint16_t CFbdTotaliser::UnitLength(uint8_t unit)
{
    switch (unit)
    {
    case kUnitTenth:
        return 100;
    case kUnitSecond:
        return 1000;
    default:
        return 60000;
    }
}

void CFbdTotaliser::Step(uint8_t mode, uint8_t unit, const SFbdPass& pass)
{
    const uint8_t now = static_cast<uint8_t>(pass.millisecond & 0xFF);
    if (pass.firstCycle)
    {
        // A held input must not look like a rising edge, nor old time count, on the first cycle.
        previousInput = input;
        reference = now;
    }
    bool stopped = stop;
    bool running = output;
    if (mode == 2 && input && !previousInput)
    {
        if (output)
        {
            stopped = true;
        }
        else
        {
            count = 0;
            running = true;
        }
    }
    if (!stopped && (input != ((mode & 1) != 0) || mode == 2))
    {
        if (mode == 2 && !running && count == 0)
        {
            stopped = true;
        }
        else
        {
            // The 8-bit difference survives the wrap: reference 250 and now 4 give 10 ms. A pass
            // of 256 ms or more loses multiples of 256.
            accumulator =
                static_cast<uint16_t>(accumulator + static_cast<uint8_t>(now - reference));
            const uint16_t length = UnitLength(unit);
            // The count saturates: a wrapped count would read as below every setpoint.
            if (unit == kUnitEachPass)
            {
                accumulator = 0;
                if (count != 0x7FFF)
                    ++count;
            }
            else if (accumulator > length)
            {
                // Keeping the remainder prevents drift: 105 ms at length 100 leaves 5 ms for the
                // next count.
                accumulator = static_cast<uint16_t>(accumulator - length);
                if (count != 0x7FFF)
                    ++count;
            }
        }
    }
    if (stopped)
    {
        count = 0;
        accumulator = 0;
        output = (mode & 0xFC) != 0;
    }
    else
    {
        count = std::min(count, setpoint);
        output = (count >= setpoint) != ((mode & 2) != 0);
    }
    previousInput = input;
    reference = now;
}
