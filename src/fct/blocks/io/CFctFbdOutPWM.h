#pragma once

// A PWM output of the controller.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdOutPWM : public CFctStandardFBD<37>
{
public:
    CFctFbdOutPWM() = default;
    ~CFctFbdOutPWM() override = default;

    /// The common page alone.
    void OpenParameters(int line) override;
};
