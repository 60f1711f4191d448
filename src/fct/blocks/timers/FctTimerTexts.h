#pragma once

// The text pieces of the timer summaries, shared by the FBD timers and the ladder timer: the
// labels, the unit texts of the time-unit codes and the hours-minutes-seconds form.

#include <string>

/// Time-unit codes as the timer pages store them.
inline constexpr int kFctUnitTenths = 2;
inline constexpr int kFctUnitSeconds = 3;
inline constexpr int kFctUnitMinutes = 4;
inline constexpr int kFctUnitCycles = 6;

/// Numbered texts of the summaries.
inline constexpr unsigned kFctTextOnDelay = 34010;
inline constexpr unsigned kFctTextOffDelay = 34011;
inline constexpr unsigned kFctTextOnTime = 34244;
inline constexpr unsigned kFctTextOffTime = 34245;
inline constexpr unsigned kFctTextUnit = 41373;
inline constexpr unsigned kFctTextFunctionB = 34055;
inline constexpr unsigned kFctTextFunctionH = 34056;
inline constexpr unsigned kFctTextFunctionLi = 41357;
inline constexpr unsigned kFctTextFunctionL = 41358;
inline constexpr unsigned kFctTextFlickerCount = 34046;
inline constexpr unsigned kFctTextFlickerDuration = 34048;
inline constexpr unsigned kFctTextFlickerContinuous = 34050;

/// The separator after every label.
inline constexpr const char* kFctLabelSeparator = " : ";

/// True for the units whose summaries count in units (tenths and cycles) rather than in the
/// hours-minutes-seconds form; the unit is compared on its low byte.
bool FctTimerCountsUnits(int unit);
/// "x 0,1 s" for tenths, "x durée du cycle" for cycles, "x 1 s" for any other unit.
std::string FctTimerUnitText(int unit);
/// The label, " : ", then " <h>H <m>M <s>S" of a value in seconds, and a line feed when asked.
std::string FctTimerHms(unsigned label, int seconds, bool lineFeed = true);

// The summaries of the timer functions from their values, as the FBD timers and the ladder timer
// write them.

/// The switch-on and switch-off delays.
std::string FctDelayTimerText(int unit, int onDelay, int offDelay);
/// The pulse and the edge it answers (1 both, 2 rising, 3 falling, any other nothing).
std::string FctPulseTimerText(int edge);
/// The on and off times of a flicker, each on its own line.
std::string FctFlickerTimesText(int unit, int onTime, int offTime);
/// The flicker mode (1 count, 2 duration, 3 continuous, any other nothing) with its count or
/// duration.
std::string FctFlickerModeText(int mode, int unit, int countOrDuration);
/// The on time and the one-shot function line.
std::string FctOneShotTimerText(int unit, int onTime, int function);
