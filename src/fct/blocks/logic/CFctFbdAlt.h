#pragma once

// The alternating (toggle) relay: each command edge changes its output; its retention is
// edited on the retention page.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdAlt : public CFctStandardFBD<1>
{
public:
    CFctFbdAlt() = default;
    ~CFctFbdAlt() override = default;

    /// The retention page.
    void OpenParameters(int line) override;
};
