#pragma once

// The front-panel key contact of a ladder program (Z).

#include "fct/templates/CFctStandardLD.h"

class CFctLdInBtZ : public CFctStandardLD<162>
{
public:
    void OpenParameters(int line) override;
};
