#pragma once

// Front-panel key +.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdInBtPlus : public CFctStandardFBD<56>
{
public:
    CFctFbdInBtPlus() = default;
    ~CFctFbdInBtPlus() override = default;

    /// The common page alone.
    void OpenParameters(int line) override;
};
