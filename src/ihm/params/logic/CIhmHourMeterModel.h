#pragma once

// What the page of the hour meter keeps of its parameter record: the preset in hours and
// minutes (two setpoint outputs), retention and whether the front panel may change them.

#include "shared/FCTMET_DES_PARAM.h"

class CIhmHourMeterModel
{
public:
    static constexpr int kMostHours = 32767;
    static constexpr int kMostMinutes = 59;

    void Load(const FCTMET_DES_PARAM& record);
    void Store(FCTMET_DES_PARAM& record) const;

    bool retentive = true;
    int hours = 0;
    int minutes = 0;
    bool modificationAllowed = false;
};
