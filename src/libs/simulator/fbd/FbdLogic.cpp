/*
 * Computes logic, comparison and arithmetic results from operand values alone, keeping nothing
 * between calls. Held outputs, previous inputs and stored extremes are passed in, so the caller
 * must store them for the next pass. AddSub and MulDiv work in 32 bits and share Saturate for
 * range and error, while Gain limits its result itself and reports no error.
 */
#include "libs/simulator/fbd/FbdLogic.h"

namespace FbdLogic
{

bool Gate(uint8_t code, bool a, bool b, bool c, bool d)
{
    switch (code)
    {
    case kNand:
        return !(a && b && c && d);
    case kOr:
        return a || b || c || d;
    case kNor:
        return !(a || b || c || d);
    default:
        return a && b && c && d;
    }
}

bool Boolean(bool a, bool b, bool c, bool d, uint16_t truthTable, uint8_t polarity)
{
    // a and c alone give row 5, so bit 5 of the table decides.
    const unsigned row = (a ? 1u : 0u) + (b ? 2u : 0u) + (c ? 4u : 0u) + (d ? 8u : 0u);
    const bool t = ((truthTable >> row) & 1u) != 0;
    return polarity == 1 ? t : !t;
}

bool Toggle(bool command, bool reset, bool output, bool previousCommand)
{
    if (reset)
        return false;
    // A command held at 1 inverts once, provided the caller passes the last pass's command.
    if (command && !previousCommand)
        return !output;
    return output;
}

bool SetReset(bool set, bool reset, uint8_t priority, bool output)
{
    if (!set && !reset)
        return output;
    // At least one input is 1 here, so the priority matters only when both are: set alone gives 1
    // and reset alone gives 0 either way.
    return priority == 1 ? set : !reset;
}

bool EdgePulse(bool input, bool previous, uint8_t mode)
{
    if (input && !previous)
        return mode != 3;
    // Modes other than 2 and 3 pulse on both edges.
    if (!input && previous)
        return mode != 2;
    return false;
}

bool Compare(uint8_t mode, int16_t x, int16_t y)
{
    switch (mode)
    {
    case 1:
        return x == y;
    case 2:
        return x < y;
    case 3:
        return x > y;
    case 4:
        return x != y;
    case 5:
        return x <= y;
    case 6:
        return x >= y;
    default:
        return mode != 0;
    }
}

bool Schmitt(int16_t x, int16_t onThreshold, int16_t offThreshold, bool output)
{
    if (onThreshold == offThreshold)
        return x == onThreshold;
    // With onThreshold 10 and offThreshold 20, x from 20 up gives 1, x down to 10 gives 0, and 11
    // to 19 holds the output.
    if (onThreshold < offThreshold)
    {
        if (x >= offThreshold)
            return true;
        if (x <= onThreshold)
            return false;
        return output;
    }
    if (x <= offThreshold)
        return true;
    if (x >= onThreshold)
        return false;
    return output;
}

bool Zone(int16_t x, int16_t low, int16_t high, uint8_t mode)
{
    const bool inside = low <= x && x <= high;
    return mode == 1 ? inside : !inside;
}

void MinMax(bool reset, int16_t input, uint8_t retentionOption, const SFbdPass& pass, int16_t& max,
            int16_t& min)
{
    // A retained start skips only the first-cycle seeding; reset still overwrites both extremes.
    const bool keepRetained = retentionOption == 0 && pass.retainedStart;
    if (reset || (pass.firstCycle && !keepRetained))
    {
        min = input;
        max = input;
        return;
    }
    if (input < min)
        min = input;
    else if (input > max)
        max = input;
}

namespace
{
SWordResult Saturate(int32_t r)
{
    if (r > 32767)
        return {32767, true};
    if (r < -32768)
        return {-32768, true};
    return {static_cast<int16_t>(r), false};
}
} // namespace

SWordResult AddSub(bool errorIn, int16_t a, int16_t b, int16_t c)
{
    if (errorIn)
        return {0, true};
    return Saturate(int32_t{a} + int32_t{b} - int32_t{c});
}

SWordResult MulDiv(bool errorIn, int16_t a, int16_t b, int16_t c)
{
    if (errorIn)
        return {0, true};
    if (c == 0)
        return {32767, true};
    // The largest product, 2^30, fits in 32 bits, so multiplying first keeps precision: 5 x 3 / 2
    // gives 7, where dividing first would give 5 or 3.
    return Saturate(int32_t{a} * int32_t{b} / int32_t{c});
}

int16_t Gain(int16_t x, int16_t a, int16_t b, int16_t offset, int16_t max, int16_t min)
{
    const int32_t divisor = b == 0 ? 1 : b;
    // The offset is added after the truncating division: x = 5, A = 3, B = 2, offset 10 gives 17.
    const int32_t m = int32_t{a} * int32_t{x} / divisor + offset;
    if (m > max)
        return max;
    return m >= min ? static_cast<int16_t>(m) : min;
}

} // namespace FbdLogic
