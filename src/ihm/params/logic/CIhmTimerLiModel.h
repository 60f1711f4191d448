#pragma once

// What the flasher's page keeps of its parameter record: the on and off times, how it blinks (a
// number of blinks, for a duration, or on and on) and how it starts (with a pulse, "Fonction Li",
// or a pause, "Fonction L"), the time unit, retention and whether the front panel may change
// them. The times are numbers in tenths or cycles, and hours, minutes and seconds in the seconds
// unit; the on and off times are never 0.

#include "ihm/params/logic/CIhmTimer2Model.h"

#include <array>

class CIhmTimerLiModel
{
public:
    static constexpr int kMaximum = 32767;
    /// The least on or off time: a flasher never holds a state for no time.
    static constexpr int kLeastTime = 1;
    /// The three times, as the arrays below hold them.
    static constexpr int kOn = 0;
    static constexpr int kOff = 1;
    static constexpr int kDuration = 2;

    /// `ladder`: the ladder timer element's keys, else the FBD flasher's.
    void Load(const FCTMET_DES_PARAM& record, bool ladder);
    void Store(FCTMET_DES_PARAM& record, bool ladder) const;
    /// The number of blinks is entered in its mode only, the duration likewise.
    bool CountEditable() const { return blink == CIhmTimer2Model::kBlinkCount; }
    bool DurationEditable() const { return blink == CIhmTimer2Model::kBlinkDuration; }

    EIhmTimeUnit unit = EIhmTimeUnit::kSeconds;
    int start = CIhmTimer2Model::kStartPulse;
    int blink = CIhmTimer2Model::kNone;
    std::array<int, 3> time{};    ///< in tenths or cycles
    std::array<SIhmHms, 3> hms{}; ///< in the seconds unit
    int count = 0;                ///< blinks
    bool retentive = true;
    bool modificationAllowed = false;
};
