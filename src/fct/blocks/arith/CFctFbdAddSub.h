#pragma once

// Addition and subtraction of three word inputs with an error output; no page of its own.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdAddSub : public CFctStandardFBD<80>
{
public:
    CFctFbdAddSub() = default;
    ~CFctFbdAddSub() override = default;

    /// The parameter dialog with its common page alone.
    void OpenParameters(int line) override;
};
