#pragma once

// The totaliser: mode (parameter 0), unit (parameter 1) and the setpoint of setpoint output 0.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdTotalisateur : public CFctStandardFBD<90>
{
public:
    CFctFbdTotalisateur() = default;
    ~CFctFbdTotalisateur() override = default;

    void OpenParameters(int line) override;
    /// Mode, then the setpoint in its unit; appended to the string received.
    void GetParamText(std::string& out) override;
};
