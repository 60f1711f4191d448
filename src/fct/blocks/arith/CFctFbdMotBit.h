#pragma once

// A word split into its sixteen bits; no page of its own.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdMotBit : public CFctStandardFBD<85>
{
public:
    CFctFbdMotBit() = default;
    ~CFctFbdMotBit() override = default;

    /// The parameter dialog with its common page alone.
    void OpenParameters(int line) override;
};
