#pragma once

// The inverter of one bit input.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdLogiNot : public CFctStandardFBD<23>
{
public:
    CFctFbdLogiNot() = default;
    ~CFctFbdLogiNot() override = default;

    /// The common page alone.
    void OpenParameters(int line) override;
};
