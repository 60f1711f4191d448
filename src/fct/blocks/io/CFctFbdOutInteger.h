#pragma once

// An integer output word of the controller.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdOutInteger : public CFctStandardFBD<61>
{
public:
    CFctFbdOutInteger() = default;
    ~CFctFbdOutInteger() override = default;

    /// The common page alone.
    void OpenParameters(int line) override;
};
