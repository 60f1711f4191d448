#pragma once

// The time switch (code 29, ladder clock element 155): the output takes the level of the most
// recent event at or before the current minute among its date events (with year and month
// wildcards) and its weekly events (week-of-month and weekday masks).

#include "libs/simulator/fbd/SFbdPass.h"

#include <cstdint>
#include <span>

class CFbdTimeSwitch
{
public:
    /// Bytes of the event list: byte 1 the number of date events, the date events of 6 bytes
    /// from byte 2, then the number of weekly events and the weekly events of 5 bytes. An event
    /// that does not lie wholly inside the bytes given is not read.
    static bool Level(std::span<const uint8_t> events, const SFbdPass& pass);

    /// Number of bytes that the event list's counts announce (possibly more than are there).
    static unsigned ListLength(std::span<const uint8_t> events);

    /// Days of the month; February has 29 days when (year - 2000) is a multiple of 4.
    static uint8_t MonthLength(uint8_t month, uint8_t year);
};
