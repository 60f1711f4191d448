#pragma once

// A 12-bit analogue input of the controller.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdInAna12Bit : public CFctStandardFBD<99>
{
public:
    CFctFbdInAna12Bit() = default;
    ~CFctFbdInAna12Bit() override = default;

    /// The common page alone.
    void OpenParameters(int line) override;
    /// Value 0 ranges over 0 to 4095; other values keep the caller's range.
    void GetValueRange(int index, s16* minimum, s16* maximum) override;
};
