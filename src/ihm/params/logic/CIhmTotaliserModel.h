#pragma once

// What the totalising timer's page keeps of the block's record: the totalising mode, the time
// unit (minutes offered besides the timer units), the setpoint (as a number, or as hours,
// minutes and seconds in the seconds unit) unless it comes from an input, retention and whether
// the front panel may change them.

#include "ihm/params/logic/CIhmTimerAcModel.h"

class CIhmTotaliserModel
{
public:
    static constexpr int kMinimum = 0;
    static constexpr int kMaximum = 32767;
    /// The modes in the order of their buttons: "At", "Ht", "T", "Tt".
    static constexpr int kModeCount = 4;
    /// The setpoint is on the page (0) or comes from an input of the block (1).
    static constexpr int kSetpointOnPage = 0;
    static constexpr int kSetpointFromInput = 1;

    explicit CIhmTotaliserModel(int pageMode = kSetpointOnPage) : m_pageMode(pageMode) {}

    /// The button of a stored mode code: 0 "T", 2 "Tt", 7 "Ht", any other "At".
    static int ModeOfCode(int code);
    /// The code stored for a button: 1, 7, 0, 2.
    static int CodeOfMode(int mode);

    /// `fbd`: the keys of an FBD program, else the ladder timer's.
    void Load(const FCTMET_DES_PARAM& record, bool fbd);
    void Store(FCTMET_DES_PARAM& record, bool fbd) const;
    bool HasSetpoint() const { return m_pageMode == kSetpointOnPage; }

    int mode = 0;
    EIhmTimeUnit unit = EIhmTimeUnit::kSeconds;
    int setpoint = 0; ///< in tenths, cycles or minutes
    SIhmHms hms;      ///< in the seconds unit
    bool retentive = true;
    bool modificationAllowed = false;

private:
    int m_pageMode;
};
