#pragma once

// Front-panel key -.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdInBtMoins : public CFctStandardFBD<57>
{
public:
    CFctFbdInBtMoins() = default;
    ~CFctFbdInBtMoins() override = default;

    /// The common page alone.
    void OpenParameters(int line) override;
};
