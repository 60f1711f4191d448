#pragma once

// What the page of the timed output started by its input ("Fonction B" / "Fonction H") keeps of
// the block's parameter record: the function, the time unit, the output time (as a number, or as
// hours, minutes and seconds in the seconds unit), retention and whether the front panel may
// change them. The block whose time comes from an input keeps no time on the page.

#include "ihm/params/logic/CIhmTimerAcModel.h"

class CIhmTimerBhModel
{
public:
    static constexpr int kMinimum = 0;
    static constexpr int kMaximum = 32767;
    static constexpr int kNone = -1;
    static constexpr int kFunctionB = 0;
    static constexpr int kFunctionH = 1;
    /// The time is on the page (mode 0) or comes from an input of the block (mode 1).
    static constexpr int kTimeOnPage = 0;
    static constexpr int kTimeFromInput = 1;

    explicit CIhmTimerBhModel(int mode = kTimeOnPage) : m_mode(mode) {}

    /// `fbd`: the keys of an FBD program, else the ladder timer's.
    void Load(const FCTMET_DES_PARAM& record, bool fbd);
    void Store(FCTMET_DES_PARAM& record, bool fbd) const;
    bool HasTime() const { return m_mode == kTimeOnPage; }

    int function = kNone; ///< kFunctionB or kFunctionH
    EIhmTimeUnit unit = EIhmTimeUnit::kSeconds;
    int time = 0; ///< in tenths or cycles
    SIhmHms hms;  ///< in the seconds unit
    bool retentive = true;
    bool modificationAllowed = false;

private:
    int m_mode;
};
