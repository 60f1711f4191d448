#pragma once

// The OR gate of four bit inputs.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdLogiOR : public CFctStandardFBD<25>
{
public:
    CFctFbdLogiOR() = default;
    ~CFctFbdLogiOR() override = default;

    /// The common page alone.
    void OpenParameters(int line) override;
};
