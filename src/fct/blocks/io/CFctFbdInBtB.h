#pragma once

// Front-panel key B.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdInBtB : public CFctStandardFBD<52>
{
public:
    CFctFbdInBtB() = default;
    ~CFctFbdInBtB() override = default;

    /// The common page alone.
    void OpenParameters(int line) override;
};
