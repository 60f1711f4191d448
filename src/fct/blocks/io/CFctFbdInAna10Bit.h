#pragma once

// A 10-bit analogue input of the controller.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdInAna10Bit : public CFctStandardFBD<88>
{
public:
    CFctFbdInAna10Bit() = default;
    ~CFctFbdInAna10Bit() override = default;

    /// The common page alone.
    void OpenParameters(int line) override;
    /// Value 0 ranges over 0 to 1023; other values keep the caller's range.
    void GetValueRange(int index, s16* minimum, s16* maximum) override;
};
