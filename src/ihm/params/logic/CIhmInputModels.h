#pragma once

// What the pages of the FBD input blocks keep of a block's parameter record: the wiring of an
// analogue input (a 0 - 10 V signal or a potentiometer) and, for the filtered one, the position
// of its cut-off frequency in the list; the value of the analogue constant; the filter time of
// the filtered discrete input.

#include "shared/FCTMET_DES_PARAM.h"

class CIhmAnalogueInputModel
{
public:
    /// The wiring choices; kNone selects neither button.
    static constexpr int kNone = -1;
    static constexpr int kVoltage = 0;
    static constexpr int kPotentiometer = 1;
    /// Positions in the cut-off frequency list (coefficient position + 1).
    static constexpr int kLastFilter = 254;

    /// `filtered`: the filtered input, whose wiring is "P3" and whose "P2" is the filter.
    explicit CIhmAnalogueInputModel(bool filtered) : m_filtered(filtered) {}

    void Load(const FCTMET_DES_PARAM& record);
    void Store(FCTMET_DES_PARAM& record) const;
    /// The list position to select among `count` items: the filter's, the last one for none.
    int SelectedFilter(int count) const;

    int wiring = kNone;
    /// kNone until loaded; 255 in the block reads as the last position (and stays 255 while
    /// the last position shown is kept, so that OK without a change changes nothing).
    int filter = kNone;

private:
    bool m_filtered;
    bool m_stored255 = false;
};

class CIhmConstantModel
{
public:
    static constexpr int kMinimum = -32768;
    static constexpr int kMaximum = 32767;

    /// The constant is the first setpoint output, whatever its name.
    void Load(const FCTMET_DES_PARAM& record);
    void Store(FCTMET_DES_PARAM& record) const;

    int value = 0;
    bool modificationAllowed = false;
};

class CIhmFilterTimeModel
{
public:
    static constexpr int kMinimum = 1;
    static constexpr int kMaximum = 255;

    void Load(const FCTMET_DES_PARAM& record);
    void Store(FCTMET_DES_PARAM& record) const;
    /// The program's cycle time in ms (the controller's base cycle times the program's factor),
    /// 0 without an active project: the unit of the filter time.
    static int CycleTimeMs();

    int time = kMinimum; ///< in cycles
};
