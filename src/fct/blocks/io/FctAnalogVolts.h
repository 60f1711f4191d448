#pragma once

// The analogue scale of the ladder analogue comparison: a raw value 0 .. 255 is 0 .. 9.9 V,
// counted in tenths of a volt (255 reads 9.9 V).

#include "base/BaseTypes.h"

#include <string>

/// floor(99 x raw / 255).
u8 FctAnalogRawToTenths(u8 raw);
/// The smallest raw value whose tenths are those given; tenths past 99 count as 99.
u8 FctAnalogTenthsToRaw(u8 tenths);
/// The raw value in volts with one decimal ("4.9" for 128).
std::string FctFormatAnalogVolts(u8 raw);
