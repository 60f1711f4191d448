#pragma once

// What the page of the ladder counter keeps of its parameter record: the preset, counting up to
// it or down from it, retention and whether the front panel may change them.

#include "shared/FCTMET_DES_PARAM.h"

class CIhmLdCounterModel
{
public:
    static constexpr int kPresetMinimum = 0;
    static constexpr int kPresetMaximum = 32767;
    static constexpr int kCountUp = 0;
    static constexpr int kCountDown = 1;

    void Load(const FCTMET_DES_PARAM& record);
    void Store(FCTMET_DES_PARAM& record) const;
    /// The direction shown: counting down only for 1, counting up for anything else.
    int ShownDirection() const { return direction == kCountDown ? kCountDown : kCountUp; }

    int preset = 0;
    bool modificationAllowed = false;
    bool retentive = false;
    int direction = kCountUp; ///< as loaded until the page shows it
};
