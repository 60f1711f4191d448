/*
 * Runs one pass of a timer over its two accumulators, timeA and timeB. Step first lets Count turn
 * the elapsed milliseconds into units, which AddTime puts into A and then into B; after that Modes
 * applies the inputs and sets output and running. Counting thus depends on the running state left
 * by the pass before. Command and reset are remembered last, since Modes compares them with their
 * previous values to find edges.
 */
#include "libs/simulator/ladder/CLdTimerModes.h"

#include <algorithm>

namespace
{
uint8_t Now(const SFbdPass& pass)
{
    return static_cast<uint8_t>(pass.millisecond & 0xFF);
}
} // namespace

// Leaves timeB alone, so the modes that use both times must clear it themselves or call ClearAll.
void CLdTimerModes::Restart(const SFbdPass& pass)
{
    timeA = 0;
    subCounter = 0;
    reference = Now(pass);
}

void CLdTimerModes::ClearAll(const SFbdPass& pass)
{
    Restart(pass);
    timeB = 0;
    output = false;
    running = false;
}

// A fills completely before B gets anything, and steps beyond a preset are dropped: with timeA at
// 8, presetA at 10 and 5 steps, timeA becomes 10 and timeB does not move.
void CLdTimerModes::AddTime(int steps)
{
    if (timeA < presetA)
        timeA = static_cast<int16_t>(std::min<int>(timeA + steps, presetA));
    else if (timeB < presetB)
        timeB = static_cast<int16_t>(std::min<int>(timeB + steps, presetB));
}

void CLdTimerModes::Count(const SFbdPass& pass)
{
    // The byte subtraction wraps: a reference of 250 and a time of 5 give 11 ms. Gaps of 256 ms or
    // more lose their whole multiples of 256.
    const int elapsed = static_cast<uint8_t>(Now(pass) - reference);
    // Sub-steps of the slow units and how many make one unit.
    int step = 0;
    // Step times perUnit is the unit in milliseconds: 100 * 10 is 1 s, 120 * 500 is 1 min, 120 *
    // 30000 is 1 h. Each step must fit in the byte reference.
    int perUnit = 1;
    switch (unit)
    {
    case 1:
        if (elapsed >= 10)
        {
            AddTime(elapsed / 10);
            reference = static_cast<uint8_t>(reference + elapsed / 10 * 10);
        }
        return;
    case 2:
        step = 100;
        break;
    case 3:
        step = 100;
        perUnit = 10;
        break;
    case 4:
        step = 120;
        perUnit = 500;
        break;
    case 5:
        step = 120;
        perUnit = 30000;
        break;
    default:
        return;
    }
    if (elapsed <= step)
        return;
    reference = static_cast<uint8_t>(reference + step);
    if (perUnit == 1)
    {
        AddTime(1);
        return;
    }
    if (++subCounter >= perUnit)
    {
        subCounter = 0;
        AddTime(1);
    }
}

void CLdTimerModes::Modes(uint8_t mode, const SFbdPass& pass)
{
    const bool rising = command && !previousCommand;
    const bool falling = !command && previousCommand;
    switch (mode)
    {
    case 1:
        if (reset || !command)
        {
            Restart(pass);
            running = false;
            output = false;
        }
        else
        {
            running = true;
            output = ADone();
        }
        break;
    case 2:
    case 3:
        if (reset)
        {
            output = false;
            running = false;
            Restart(pass);
        }
        else if (mode == 2)
        {
            // Mode 2 latches on the rising edge; afterwards the command may drop and only reset
            // stops it.
            if (!running)
            {
                if (rising)
                {
                    running = true;
                }
                else
                {
                    Restart(pass);
                }
            }
            output = running && ADone();
        }
        else if (command)
        {
            output = true;
            running = false;
        }
        else
        {
            if (falling)
            {
                Restart(pass);
                running = true;
            }
            if (running)
            {
                output = !ADone();
                running = output;
            }
        }
        break;
    case 4:
    case 5:
        if (reset)
        {
            Restart(pass);
            output = false;
            running = false;
        }
        else if (mode == 4 ? rising : falling)
        {
            Restart(pass);
            output = true;
            running = true;
        }
        else if (mode == 5 && command)
        {
            output = false;
            running = false;
        }
        else if (running)
        {
            output = !ADone();
        }
        break;
    case 6:
    case 7:
        if (reset || (mode == 6 && !command))
        {
            if (mode == 7)
                timeB = 0;
            output = false;
            running = false;
            Restart(pass);
        }
        else if (rising)
        {
            if (mode == 7)
                Restart(pass);
            output = true;
            running = true;
        }
        else if (!running)
        {
            output = false;
        }
        else if (ADone())
        {
            output = !output;
            Restart(pass);
        }
        break;
    case 8:
        // Accumulating mode: reset acts on its rising edge only, and timeA stays as it was while
        // command is off.
        if (reset && !previousReset)
        {
            Restart(pass);
            output = false;
            running = false;
        }
        else
        {
            running = command;
            output = ADone();
        }
        break;
    case 9:
        if (reset)
        {
            ClearAll(pass);
        }
        else if (command)
        {
            timeB = 0;
            if (ADone())
            {
                output = true;
                running = false;
            }
            else
            {
                output = false;
                running = true;
            }
        }
        else if (output)
        {
            // timeA is still full here, so the time counted goes to timeB, which holds the output
            // on for presetB after command falls.
            running = timeB < presetB;
            output = running;
            if (!running)
                ClearAll(pass);
        }
        else
        {
            ClearAll(pass);
        }
        break;
    case 10:
    case 11:
        if (reset || (mode == 10 && !command))
        {
            ClearAll(pass);
            break;
        }
        if (mode == 10 || rising)
            running = true;
        if (!running)
        {
            output = false;
            break;
        }
        // With presetA 3 and presetB 2 the output is on for 3 units and off for 2, then both times
        // start again.
        if (timeA < presetA)
        {
            timeB = 0;
            output = true;
        }
        else if (timeB < presetB)
        {
            output = false;
        }
        else
        {
            Restart(pass);
            timeB = 0;
            output = true;
        }
        break;
    default:
        break;
    }
}

void CLdTimerModes::Step(uint8_t mode, bool secondCycle, const SFbdPass& pass)
{
    if (secondCycle)
    {
        reference = Now(pass);
        // Taking over the current command keeps an input that was already on from looking like an
        // edge; mode 6 takes false, so such a command starts the flasher.
        previousCommand = mode == 6 ? false : command;
        previousReset = reset;
    }
    // The reference follows the time while the timer is not running, so that a pause of the
    // accumulating modes is not counted when it runs again.
    if (running)
        Count(pass);
    else
        reference = Now(pass);
    Modes(mode, pass);
    previousCommand = command;
    previousReset = reset;
}
