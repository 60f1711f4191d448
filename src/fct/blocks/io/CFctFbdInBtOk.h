#pragma once

// Front-panel key OK.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdInBtOk : public CFctStandardFBD<55>
{
public:
    CFctFbdInBtOk() = default;
    ~CFctFbdInBtOk() override = default;

    /// The common page alone.
    void OpenParameters(int line) override;
};
