#pragma once

#include <chrono>

// Every wait and pause of the serial link passes through this scale, so that tests of
// time-outs run in a fraction of the protocol's own times. It is 100 % in the program.

/// Sets the scale in percent of the protocol's times (1 to 100); other values are ignored.
void SetCommTimeScale(int percent);
int GetCommTimeScale();

/// `ms` at the current scale; at least 1 ms when `ms` is positive.
int CommScaledMs(int ms);

/// `duration` at the current scale, to the microsecond (a short pause may scale to nothing).
std::chrono::microseconds CommScaled(std::chrono::microseconds duration);

/// Pauses for `ms` at the current scale.
void CommPause(int ms);

/// Milliseconds left until `deadline`, rounded up so that a wait never ends early; never
/// negative.
int CommMillisecondsLeft(std::chrono::steady_clock::time_point deadline);
