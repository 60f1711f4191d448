#pragma once

// One cycle of the call dispatcher of block 720 on its state: calls taken on
// their rising edges into two channels or a waiting list of five, channels
// freed and refilled on the next input, and the call number of each channel
// announced by flashes on the clock's seconds.

#include <array>
#include <cstdint>

inline constexpr int kDispatcherCalls = 10;
inline constexpr int kDispatcherWaiting = 5;

/// The state between two cycles, as the block's outputs and internal variables
/// hold it.
struct SCallDispatcherState
{
    uint32_t announcer = 0;             ///< OUT1
    std::array<uint32_t, 2> channels{}; ///< OUT2, OUT3: the call number on each, 0 when free
    std::array<uint8_t, kDispatcherWaiting> waiting{}; ///< entry count - 1 queued last
    uint8_t waitingCount = 0;                          ///< L, 0 .. 5
    uint8_t second = 0;                                ///< the clock second of the last cycle
    uint8_t flashTimer = 0;                            ///< A, in seconds
    uint8_t pauseTimer = 0;                            ///< B, in seconds
    uint8_t flashes = 0;                               ///< C, flashes still to give
    uint16_t inputs = 0;  ///< the call inputs of the last cycle, bit k - 1
    uint16_t taken = 0;   ///< the sum of the bits of the calls taken
    uint16_t pending = 0; ///< the bits of the calls risen and not released
    uint8_t lastAnnounced = 0;
    uint8_t nextMemory = 0;    ///< the next input of the last pulse
    uint8_t channelsTaken = 0; ///< S, 0 .. 2
    uint16_t lastTaken = 0;    ///< the bit of the call taken last
    uint8_t announced = 0;     ///< bit 0 channel 1 announced, bit 1 channel 2 announced
};

/// What a cycle reads besides the state.
struct SCallDispatcherInputs
{
    uint16_t calls = 0; ///< call k's input at bit k - 1
    bool reset = false;
    bool next = false;
    uint8_t second = 0; ///< the clock's second
};

/// One cycle. A waiting count above 5 is taken as 5, and it never goes below 0.
void CallDispatcherCycle(SCallDispatcherState& state, const SCallDispatcherInputs& in);
