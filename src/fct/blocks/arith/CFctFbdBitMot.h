#pragma once

// Sixteen bits gathered into a word; no page of its own.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdBitMot : public CFctStandardFBD<86>
{
public:
    CFctFbdBitMot() = default;
    ~CFctFbdBitMot() override = default;

    /// The parameter dialog with its common page alone.
    void OpenParameters(int line) override;
};
