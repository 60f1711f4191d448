#pragma once

// The timer family run on operands: each timer's algorithm with the operand offsets of one
// block layout, so that the FBD blocks with bit or word inputs and the ladder timer element
// share one algorithm.

#include "libs/simulator/CSimuMachine.h"
#include "libs/simulator/fbd/SFbdPass.h"

#include <cstdint>

struct SOnOffDelayLayout
{
    uint8_t command, reset, output, onCount, offCount, onDelay, offDelay, previous, tenthRef,
        secondRef;
};
inline constexpr SOnOffDelayLayout kOnOffDelay = {0, 2, 4, 6, 10, 14, 18, 22, 24, 28};
inline constexpr SOnOffDelayLayout kOnOffDelayWordInputs = {0, 2, 12, 14, 18, 4, 8, 22, 24, 28};

struct SPulseTimerLayout
{
    uint8_t command, reset, output, count, duration, previous, tenthRef, secondRef;
};
inline constexpr SPulseTimerLayout kPulseTimer = {0, 2, 4, 6, 10, 14, 16, 20};
inline constexpr SPulseTimerLayout kPulseTimerWordInputs = {0, 2, 8, 10, 4, 14, 16, 20};

struct SFlasherLayout
{
    uint8_t command, output, highCount, lowCount, cycleNumber, highTime, lowTime, numberOfCycles,
        tenthRef, secondRef, phase;
};
inline constexpr SFlasherLayout kFlasher = {0, 2, 4, 8, 12, 16, 20, 24, 28, 32, 36};
inline constexpr SFlasherLayout kFlasherWordInputs = {0, 14, 16, 20, 24, 2, 6, 10, 28, 32, 36};

struct STotaliserLayout
{
    uint8_t input, stop, output, count, setpoint, previous, reference, accumulator;
};
inline constexpr STotaliserLayout kTotaliser = {0, 2, 4, 6, 10, 14, 16, 20};
inline constexpr STotaliserLayout kTotaliserWordSetpoint = {0, 2, 8, 10, 4, 14, 16, 20};

void FbdRunOnOffDelay(CSimuMachine& m, const SOnOffDelayLayout& at, uint8_t unit,
                      const SFbdPass& pass);
void FbdRunPulseTimer(CSimuMachine& m, const SPulseTimerLayout& at, uint8_t mode, uint8_t unit,
                      const SFbdPass& pass);
/// forceOff: the command is taken as 0 (the ladder flasher while its reset is 1).
void FbdRunFlasher(CSimuMachine& m, const SFlasherLayout& at, uint8_t mode, uint8_t unit,
                   uint8_t startLevel, const SFbdPass& pass, bool forceOff = false);
void FbdRunTotaliser(CSimuMachine& m, const STotaliserLayout& at, uint8_t mode, uint8_t unit,
                     const SFbdPass& pass);

/// The time switch: the event list of the parameter operand at eventsOff decides the bit
/// operand at outputOff.
void FbdTimeSwitchOutput(CSimuMachine& m, uint32_t eventsOff, uint32_t outputOff,
                         const SFbdPass& pass);
