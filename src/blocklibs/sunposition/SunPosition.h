#pragma once

// Where the sun stands, in the fixed-point arithmetic of the controller: the routine shared by
// the sun position blocks 1000 (azimuth) and 1003 (elevation and azimuth), on the simulated
// clock and summer time, and its trigonometric and arcsine functions.

#include <cstdint>

enum class SunKind
{
    Sine,
    Cosine,
};

/// S(angle, kind): the sine or cosine x 10000 of an angle in hundredths of a degree, taken as
/// an unsigned 16-bit value; 0 above 36000.
int32_t SunTrigonometric(uint32_t angle, SunKind kind);
/// A(x): the arcsine in hundredths of a degree of a sine x 10000 in -10000 .. 10000.
int32_t SunArcsine(int32_t x);

/// The routine: with `elevation`, block 1003's two outputs (elevation, azimuth), else block
/// 1000's one (azimuth). Disabled, the outputs are written back as they are; a clock date
/// outside the calendar writes nothing.
void RunSunPosition(bool elevation);
