#pragma once

// The numeric constant: its value is its setpoint output, a signed 16-bit word.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdInConst : public CFctStandardFBD<49>
{
public:
    CFctFbdInConst() = default;
    ~CFctFbdInConst() override = default;

    void OpenParameters(int line) override;
    /// "Valeur de la constante : <value>".
    void GetParamText(std::string& out) override;
};
