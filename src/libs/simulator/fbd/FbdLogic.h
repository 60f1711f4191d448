#pragma once

// The stateless rules of the FBD logic, comparison and arithmetic blocks, on operand values.
// The byte-code handlers read the operands, call these and write the results back. They are
// defined here, inline, so that each handler compiles to its rule on the values it read (a
// gate's code known at the call, no call per block).

#include "libs/simulator/fbd/SFbdPass.h"

#include <cstdint>

namespace FbdLogic
{

/// Operation codes of the four-input gates.
enum GateCode : uint8_t
{
    kAnd = 2,
    kNand = 21,
    kNor = 22,
    kOr = 25
};

/// The gate that the operation code names; any other code is taken as AND.
inline bool Gate(uint8_t code, bool a, bool b, bool c, bool d)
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

/// Bit (a + 2b + 4c + 8d) of the truth table, kept when the polarity byte is 1, else inverted.
inline bool Boolean(bool a, bool b, bool c, bool d, uint16_t truthTable, uint8_t polarity)
{
    const unsigned row = (a ? 1u : 0u) + (b ? 2u : 0u) + (c ? 4u : 0u) + (d ? 8u : 0u);
    const bool t = ((truthTable >> row) & 1u) != 0;
    return polarity == 1 ? t : !t;
}

/// Toggle: reset gives 0, else a rising edge of the command inverts the output.
inline bool Toggle(bool command, bool reset, bool output, bool previousCommand)
{
    if (reset)
        return false;
    if (command && !previousCommand)
        return !output;
    return output;
}

/// Set/reset: changes only when set or reset is 1; priority byte 1 lets set win.
inline bool SetReset(bool set, bool reset, uint8_t priority, bool output)
{
    if (!set && !reset)
        return output;
    return priority == 1 ? set : !reset;
}

/// Edge pulse: 1 for the pass of a change; mode 2 rising edges only, mode 3 falling only.
inline bool EdgePulse(bool input, bool previous, uint8_t mode)
{
    if (input && !previous)
        return mode != 3;
    if (!input && previous)
        return mode != 2;
    return false;
}

/// Compare output while enabled: modes 1..6 are =, <, >, !=, <=, >=; another mode gives
/// (mode != 0), the mode byte itself written as a bit.
inline bool Compare(uint8_t mode, int16_t x, int16_t y)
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

/// Schmitt trigger output while enabled, from the held output between the thresholds.
inline bool Schmitt(int16_t x, int16_t onThreshold, int16_t offThreshold, bool output)
{
    if (onThreshold == offThreshold)
        return x == onThreshold;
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

/// Zone compare: inside [low, high] when the mode byte is 1, else outside.
inline bool Zone(int16_t x, int16_t low, int16_t high, uint8_t mode)
{
    const bool inside = low <= x && x <= high;
    return mode == 1 ? inside : !inside;
}

/// Min/max tracking; the option byte 0 keeps the stored values over a retained start.
inline void MinMax(bool reset, int16_t input, uint8_t retentionOption, const SFbdPass& pass,
                   int16_t& max, int16_t& min)
{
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

/// A 16-bit result and the block's error output.
struct SWordResult
{
    int16_t value;
    bool error;
};

/// r saturated to the signed 16-bit range, with the error flag set when it had to be.
inline SWordResult Saturate(int32_t r)
{
    if (r > 32767)
        return {32767, true};
    if (r < -32768)
        return {-32768, true};
    return {static_cast<int16_t>(r), false};
}

/// a + b - c saturated to the signed 16-bit range, error on saturation; error in gives 0.
inline SWordResult AddSub(bool errorIn, int16_t a, int16_t b, int16_t c)
{
    if (errorIn)
        return {0, true};
    return Saturate(int32_t{a} + int32_t{b} - int32_t{c});
}

/// a x b / c in 32 bits, truncated toward zero and saturated; c = 0 gives 0x7FFF with error.
inline SWordResult MulDiv(bool errorIn, int16_t a, int16_t b, int16_t c)
{
    if (errorIn)
        return {0, true};
    if (c == 0)
        return {32767, true};
    return Saturate(int32_t{a} * int32_t{b} / int32_t{c});
}

/// Gain: A x x / B + offset (B = 0 taken as 1), limited to [min, max] (max tested first).
inline int16_t Gain(int16_t x, int16_t a, int16_t b, int16_t offset, int16_t max, int16_t min)
{
    const int32_t divisor = b == 0 ? 1 : b;
    const int32_t m = int32_t{a} * int32_t{x} / divisor + offset;
    if (m > max)
        return max;
    return m >= min ? static_cast<int16_t>(m) : min;
}

} // namespace FbdLogic
