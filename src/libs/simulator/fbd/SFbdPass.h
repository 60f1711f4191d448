#pragma once

// What a block handler sees of the simulated controller during one program pass: the first-cycle
// and retained-start flags and the two time sources the timers count on.

#include <cstdint>

struct SFbdPass
{
    bool firstCycle = false;    ///< bit 0 of DC27_Ctrl (the ladder elements: bit 0 or bit 1)
    bool retainedStart = false; ///< bit 5 of IS163_EtatJ9: start with retained values
    uint16_t millisecond = 0;   ///< milliseconde, wrapping
    /// IS133_Horloge: second, minute, hour, weekday (0 Monday), day, month, year - 2000.
    uint8_t second = 0;
    uint8_t minute = 0;
    uint8_t hour = 0;
    uint8_t weekday = 0;
    uint8_t day = 1;
    uint8_t month = 1;
    uint8_t year = 1;
};
