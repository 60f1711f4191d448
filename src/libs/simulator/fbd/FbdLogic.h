#pragma once

// The stateless rules of the FBD logic, comparison and arithmetic blocks, on operand values.
// The byte-code handlers read the operands, call these and write the results back.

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
bool Gate(uint8_t code, bool a, bool b, bool c, bool d);

/// Bit (a + 2b + 4c + 8d) of the truth table, kept when the polarity byte is 1, else inverted.
bool Boolean(bool a, bool b, bool c, bool d, uint16_t truthTable, uint8_t polarity);

/// Toggle: reset gives 0, else a rising edge of the command inverts the output.
bool Toggle(bool command, bool reset, bool output, bool previousCommand);

/// Set/reset: changes only when set or reset is 1; priority byte 1 lets set win.
bool SetReset(bool set, bool reset, uint8_t priority, bool output);

/// Edge pulse: 1 for the pass of a change; mode 2 rising edges only, mode 3 falling only.
bool EdgePulse(bool input, bool previous, uint8_t mode);

/// Compare output while enabled: modes 1..6 are =, <, >, !=, <=, >=; another mode gives
/// (mode != 0), the mode byte itself written as a bit.
bool Compare(uint8_t mode, int16_t x, int16_t y);

/// Schmitt trigger output while enabled, from the held output between the thresholds.
bool Schmitt(int16_t x, int16_t onThreshold, int16_t offThreshold, bool output);

/// Zone compare: inside [low, high] when the mode byte is 1, else outside.
bool Zone(int16_t x, int16_t low, int16_t high, uint8_t mode);

/// Min/max tracking; the option byte 0 keeps the stored values over a retained start.
void MinMax(bool reset, int16_t input, uint8_t retentionOption, const SFbdPass& pass, int16_t& max,
            int16_t& min);

/// A 16-bit result and the block's error output.
struct SWordResult
{
    int16_t value;
    bool error;
};

/// a + b - c saturated to the signed 16-bit range, error on saturation; error in gives 0.
SWordResult AddSub(bool errorIn, int16_t a, int16_t b, int16_t c);

/// a x b / c in 32 bits, truncated toward zero and saturated; c = 0 gives 0x7FFF with error.
SWordResult MulDiv(bool errorIn, int16_t a, int16_t b, int16_t c);

/// Gain: A x x / B + offset (B = 0 taken as 1), limited to [min, max] (max tested first).
int16_t Gain(int16_t x, int16_t a, int16_t b, int16_t offset, int16_t max, int16_t min);

} // namespace FbdLogic
