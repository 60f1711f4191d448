#pragma once

// An analogue input of the controller (0 to 1023), connected as a 0 to 10 V input or a
// potentiometer (parameter 1).

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdInAna : public CFctStandardFBD<33>
{
public:
    CFctFbdInAna() = default;
    ~CFctFbdInAna() override = default;

    /// The connection page, handed the block.
    void OpenParameters(int line) override;
    /// Value 0 ranges over 0 to 1023; other values keep the caller's range.
    void GetValueRange(int index, s16* minimum, s16* maximum) override;
    /// The connection line.
    void GetParamText(std::string& out) override;
};
