#pragma once

// The exclusive OR of two bit inputs.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdLogiXOR : public CFctStandardFBD<31>
{
public:
    CFctFbdLogiXOR() = default;
    ~CFctFbdLogiXOR() override = default;

    /// The common page alone.
    void OpenParameters(int line) override;
};
