#pragma once

// The controller status: warning, run modes, start pulses, cycle and error number.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdInEtatModule : public CFctStandardFBD<62>
{
public:
    CFctFbdInEtatModule() = default;
    ~CFctFbdInEtatModule() override = default;

    /// The common page alone.
    void OpenParameters(int line) override;
};
