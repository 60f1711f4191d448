#pragma once

// The mode line shared by the two totalisers.

#include <string>

/// "Mode : " then the mode's letters (0 T, 2 Tt, 7 Ht, any other At) and "\n".
std::string FctTotaliserModeLine(int mode);
/// "T : " and the setpoint in the unit (low byte): hours, minutes and seconds for seconds, else
/// "<n> x " and the unit's text (tenths, minutes, cycles) with a line feed; nothing more for
/// another unit.
std::string FctTotaliserSetpointText(int unit, int setpoint);
