#pragma once

// Multiplication and division of three word inputs with an error output; no page of its own.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdMulDiv : public CFctStandardFBD<81>
{
public:
    CFctFbdMulDiv() = default;
    ~CFctFbdMulDiv() override = default;

    /// The parameter dialog with its common page alone.
    void OpenParameters(int line) override;
};
