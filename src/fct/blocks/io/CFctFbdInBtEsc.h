#pragma once

// Front-panel key ESC.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdInBtEsc : public CFctStandardFBD<54>
{
public:
    CFctFbdInBtEsc() = default;
    ~CFctFbdInBtEsc() override = default;

    /// The common page alone.
    void OpenParameters(int line) override;
};
