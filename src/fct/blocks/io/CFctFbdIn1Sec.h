#pragma once

// The one-second blinker.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdIn1Sec : public CFctStandardFBD<50>
{
public:
    CFctFbdIn1Sec() = default;
    ~CFctFbdIn1Sec() override = default;

    /// The common page alone.
    void OpenParameters(int line) override;
};
