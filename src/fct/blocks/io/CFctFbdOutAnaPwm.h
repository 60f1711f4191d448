#pragma once

// A 10-bit analogue output of the controller.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdOutAnaPwm : public CFctStandardFBD<89>
{
public:
    CFctFbdOutAnaPwm() = default;
    ~CFctFbdOutAnaPwm() override = default;

    /// The common page alone.
    void OpenParameters(int line) override;
};
