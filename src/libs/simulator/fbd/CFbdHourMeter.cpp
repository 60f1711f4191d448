/*
 * Adds one second per change of the clock's second while the run input stays on, carries into
 * minutes and hours, then compares with the setpoint.
 */
#include "libs/simulator/fbd/CFbdHourMeter.h"

void CFbdHourMeter::Step(const SFbdPass& pass)
{
    if (reset)
    {
        hours = 0;
        minutes = 0;
        seconds = 0;
        lastSecond = pass.second;
    }
    else if (run && previousRun && pass.second != lastSecond)
    {
        lastSecond = pass.second;
        if (seconds >= 59)
        {
            seconds = 0;
            if (minutes >= 59)
            {
                minutes = 0;
                if (hours != 0x7FFF)
                    ++hours;
            }
            else
            {
                ++minutes;
            }
        }
        else
        {
            ++seconds;
        }
    }
    else
    {
        // Following the clock while stopped keeps the second in which the run input comes on from
        // being counted at once.
        lastSecond = pass.second;
    }
    output = hours > hourSetpoint || (hours == hourSetpoint && minutes >= minuteSetpoint);
    previousRun = run;
}
