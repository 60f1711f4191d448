#pragma once

// A discrete output of the controller.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdOutTor : public CFctStandardFBD<38>
{
public:
    CFctFbdOutTor() = default;
    ~CFctFbdOutTor() override = default;

    /// The common page alone.
    void OpenParameters(int line) override;
};
