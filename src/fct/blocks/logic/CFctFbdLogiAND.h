#pragma once

// The AND gate of four bit inputs.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdLogiAND : public CFctStandardFBD<2>
{
public:
    CFctFbdLogiAND() = default;
    ~CFctFbdLogiAND() override = default;

    /// The common page alone.
    void OpenParameters(int line) override;
};
