#pragma once

// Which controls of the simulation bar a mode and a program language show and enable: the
// ladder programs' four simulation-button bars or the FBD analogue inputs; in monitoring no
// simulation step, and pause, one step and mains cut disabled; leaving monitoring unchecks the
// pause.

#include "base/BaseTypes.h"

#include <vector>

namespace IhmSimuBar
{
inline constexpr u32 kPeriodLabel = 1201;
inline constexpr u32 kPeriodEdit = 1203;
inline constexpr u32 kPeriodSpin = 1176;
inline constexpr u32 kStepLabel = 1202;
inline constexpr u32 kStepEdit = 1205;
inline constexpr u32 kStepSpin = 1177;
inline constexpr u32 kPause = 1295;
inline constexpr u32 kStep = 1296;
inline constexpr u32 kMainsCut = 1298;
inline constexpr u32 kTimeProgram = 2063;
inline constexpr u32 kSummary = 2065;
inline constexpr u32 kInputs = 32995;
inline constexpr u32 kAnalogue = 2064;
inline constexpr u32 kKeys = 32998;
inline constexpr u32 kCoils = 32996;
inline constexpr u32 kOutputs = 32997;
/// The packing order, left to right.
inline constexpr u32 kPackingOrder[] = {
    kPeriodLabel, kPeriodEdit,  kPeriodSpin, kStepLabel, kStepEdit, kStepSpin, kPause, kStep,
    kMainsCut,    kTimeProgram, kSummary,    kInputs,    kAnalogue, kKeys,     kCoils, kOutputs};
/// The monitoring mode of the project document.
inline constexpr int kModeMonitoring = 1;
/// The FBD program language.
inline constexpr int kLanguageFbd = 2;
} // namespace IhmSimuBar

struct SIhmControlChange
{
    u32 id;
    bool show;
};

struct SIhmSimulationBarState
{
    std::vector<SIhmControlChange> shown; ///< in the order they are applied
    bool pauseAndMainsEnabled = true;
    bool uncheckPause = false;
};

/// What SetState applies for that mode and program language.
SIhmSimulationBarState IhmSimulationBarState(int mode, int programLanguage);
