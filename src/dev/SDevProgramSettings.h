#pragma once

// What the printed parameters of a project's controller read of its program: the settings of
// the program's diagram header and the document's summer-time settings.

#include "base/BaseTypes.h"

#include <array>

struct SDevProgramSettings
{
    u16 cycleFactor = 0;   ///< the program's cycle is this times the base cycle (header 210)
    u8 watchdogAction = 0; ///< 0 off, 1 alarm, 2 error (header 212)
    u8 pwmFrequency = 0;   ///< index of the PWM frequency of the controller (header 213)
    u8 inputFilter = 0;    ///< 1 fast, 2 slow (header 214)
    u8 dateFormat = 0;     ///< 0 dd/mm/yyyy, 1 mm/dd/yyyy, 2 yyyy/mm/dd (header 215)
    /// Byte 1: the change of summer and winter time is active; 2 and 3: month (1 to 12) and
    /// Sunday (1 to 5, 5 the last) of the change to summer time; 4 and 5: those of the change
    /// to winter time.
    std::array<u8, 6> summerTime{};
};
