#pragma once

// The block and parameter names of the parameter browser, built from pieces of text: each
// language gives the pieces and, for each name, the pieces it is made of in its word order.

#include <cstdint>
#include <string>

enum PanelPiece : uint8_t
{
    kPcNone, ///< ends a name shorter than kPanelNamePieces
    kPcTimer,
    kPcOnOff,
    kPcPulse,
    kPcFlasher,
    kPcCounter,
    kPcFast,
    kPcGain,
    kPcHours,
    kPcMinutes,
    kPcTrigger,
    kPcZone,
    kPcTotaliser,
    kPcTimeSwitch,
    kPcCam,
    kPcCompare,
    kPcDelay,
    kPcOn,
    kPcOff,
    kPcTime,
    kPcHigh,
    kPcLow,
    kPcCycles,
    kPcPreset,
    kPcOffset,
    kPcMaximum,
    kPcMinimum,
    kPcSetpoint,
    kPcEvent,
    kPcStep,
    kPcA,
    kPcB,
    kPcDelta,
    kPcDuration,
    kPcLength,
    kPanelPieceCount
};

enum PanelName : uint8_t
{
    kNmNone, ///< no name: nothing is drawn
    // Blocks.
    kNmCounter,
    kNmTimerOnOff,
    kNmPulseTimer,
    kNmFlasher,
    kNmGain,
    kNmHourMeter,
    kNmTrigger,
    kNmZoneCompare,
    kNmTotaliser,
    kNmTimeSwitch,
    kNmCam,
    kNmCompare,
    kNmFastCounter,
    kNmTimer,
    // Parameters.
    kNmOnDelay,
    kNmOffDelay,
    kNmDuration,
    kNmHighTime,
    kNmLowTime,
    kNmCycles,
    kNmPreset,
    kNmPulseLength,
    kNmGainA,
    kNmGainB,
    kNmOffset,
    kNmMaximum,
    kNmMinimum,
    kNmHours,
    kNmMinutes,
    kNmOnThreshold,
    kNmOffThreshold,
    kNmLow,
    kNmHigh,
    kNmSetpoint,
    kNmEvent,
    kNmStep,
    kNmDelta,
    kPanelNameCount
};

inline constexpr int kPanelNamePieces = 3;

/// One language's pieces and the composition of every name; pieces are joined by one space.
struct SPanelNames
{
    const char* pieces[kPanelPieceCount]; ///< entry kPcNone unused
    PanelPiece names[kPanelNameCount][kPanelNamePieces];
};

/// The text of a name: its pieces joined by one space (empty for kNmNone or a number outside
/// the table).
std::string PanelComposeName(const SPanelNames& names, PanelName name);
