#pragma once

// The NAND gate of four bit inputs.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdLogiNAND : public CFctStandardFBD<21>
{
public:
    CFctFbdLogiNAND() = default;
    ~CFctFbdLogiNAND() override = default;

    /// The common page alone.
    void OpenParameters(int line) override;
};
