#pragma once

// The permanent level 0.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdInCOff : public CFctStandardFBD<40>
{
public:
    CFctFbdInCOff() = default;
    ~CFctFbdInCOff() override = default;

    /// The common page alone.
    void OpenParameters(int line) override;
};
