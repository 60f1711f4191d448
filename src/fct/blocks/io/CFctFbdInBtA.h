#pragma once

// Front-panel key A.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdInBtA : public CFctStandardFBD<51>
{
public:
    CFctFbdInBtA() = default;
    ~CFctFbdInBtA() override = default;

    /// The common page alone.
    void OpenParameters(int line) override;
};
