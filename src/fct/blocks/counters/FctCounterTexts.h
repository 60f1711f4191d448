#pragma once

// The pieces of the counting blocks' summaries shared by the FBD and ladder counters: the
// direction line, the cycle line and the high-speed counter's text.

#include <string>

class CFctBase;

/// Counting down from the preset when the direction is not 0, else counting towards it.
std::string FctCounterDirectionText(int direction);
/// "Cycle " then single, or repetitive with the pulse duration (parameter 0) on its own line;
/// the cycle is parameter 2 as an unsigned byte.
std::string FctCounterCycleText(const CFctBase& block);
/// The name, parameters and outputs columns of the block lists that the ladder counters share:
/// the choice text, the direction (parameter 1 as an unsigned byte) and output 1's count. False,
/// out untouched, for any other column.
bool FctLdCounterColumnText(CFctBase& block, int column, std::string& out);
/// The high-speed counter: counting, direction (parameter 1), preset (setpoint output 0) and
/// the cycle text.
std::string FctHighSpeedCounterText(const CFctBase& block);
