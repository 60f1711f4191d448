#pragma once

// The NOR gate of four bit inputs.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdLogiNOR : public CFctStandardFBD<22>
{
public:
    CFctFbdLogiNOR() = default;
    ~CFctFbdLogiNOR() override = default;

    /// The common page alone.
    void OpenParameters(int line) override;
};
