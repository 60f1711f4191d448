#pragma once

// The multiplexer: the command input chooses word channel A or B; no page of its own.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdMultiplex : public CFctStandardFBD<58>
{
public:
    CFctFbdMultiplex() = default;
    ~CFctFbdMultiplex() override = default;

    /// The parameter dialog with its common page alone.
    void OpenParameters(int line) override;
};
