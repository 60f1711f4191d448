#pragma once

// The totaliser with its setpoint on an input: mode (parameter 0) and unit (parameter 1).

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdTotalisateur2 : public CFctStandardFBD<94>
{
public:
    CFctFbdTotalisateur2() = default;
    ~CFctFbdTotalisateur2() override = default;

    void OpenParameters(int line) override;
    /// Mode, then the unit; appended to the string received.
    void GetParamText(std::string& out) override;
};
