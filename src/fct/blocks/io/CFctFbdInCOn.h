#pragma once

// The permanent level 1.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdInCOn : public CFctStandardFBD<39>
{
public:
    CFctFbdInCOn() = default;
    ~CFctFbdInCOn() override = default;

    /// The common page alone.
    void OpenParameters(int line) override;
};
