#pragma once

// What the page of the timers whose times come from inputs keeps of the block's record: for the
// flasher, its blinking mode and how it starts (with a pulse, "Fonction Li", or a pause,
// "Fonction L"); for both, the time unit, retention and whether the front panel may change them.

#include "ihm/params/logic/CIhmTimerAcModel.h"

class CIhmTimer2Model
{
public:
    static constexpr int kNone = -1;
    /// The blinking modes, as the radio buttons list them (codes 1 to 3 in "P1").
    static constexpr int kBlinkCount = 0;
    static constexpr int kBlinkDuration = 1;
    static constexpr int kBlinkContinuous = 2;
    /// The start: 1 in "P4_DEMARRAGE" for a pulse first, 0 for a pause first.
    static constexpr int kStartPulse = 0;
    static constexpr int kStartPause = 1;
    /// The flasher (mode 0) or the on-delay and off-delay timer (mode 1).
    static constexpr int kFlasher = 0;
    static constexpr int kDelay = 1;

    explicit CIhmTimer2Model(int mode = kFlasher) : m_mode(mode) {}

    /// Codes that select no button leave the choice as it is.
    void Load(const FCTMET_DES_PARAM& record);
    /// A group with no button selected writes nothing.
    void Store(FCTMET_DES_PARAM& record) const;
    bool IsFlasher() const { return m_mode == kFlasher; }

    EIhmTimeUnit unit = EIhmTimeUnit::kSeconds;
    int blink = kNone;
    int start = kNone;
    bool retentive = true;
    bool modificationAllowed = false;

private:
    int m_mode;
};
