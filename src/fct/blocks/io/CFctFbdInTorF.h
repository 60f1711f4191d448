#pragma once

// A filtered discrete input of the controller: its filter duration (parameter 1) counts base
// cycles.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdInTorF : public CFctStandardFBD<36>
{
public:
    CFctFbdInTorF() = default;
    ~CFctFbdInTorF() override = default;

    void OpenParameters(int line) override;
    /// "Durée de filtrage : <n> x cycle de base (ms)".
    void GetParamText(std::string& out) override;
};
