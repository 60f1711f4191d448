#pragma once

// A discrete input of the controller.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdInTor : public CFctStandardFBD<35>
{
public:
    CFctFbdInTor() = default;
    ~CFctFbdInTor() override = default;

    /// The common page alone.
    void OpenParameters(int line) override;
};
