#pragma once

// The counter: direction (parameter 1), cycle (parameter 2) and pulse duration (parameter 0)
// around the preset of setpoint output 0.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdCounter : public CFctStandardFBD<5>
{
public:
    CFctFbdCounter() = default;
    ~CFctFbdCounter() override = default;

    void OpenParameters(int line) override;
    /// Direction and preset, then the cycle; appended to the string received.
    void GetParamText(std::string& out) override;
};
