#pragma once

// An integer input word of the controller.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdInInteger : public CFctStandardFBD<60>
{
public:
    CFctFbdInInteger() = default;
    ~CFctFbdInInteger() override = default;

    /// The common page alone.
    void OpenParameters(int line) override;
};
