#pragma once

// The discrete output of a ladder program (O), with state, edge, set and reset coils.

#include "fct/templates/CFctStandardLD.h"

class CFctLdOutTor : public CFctStandardLD<166>
{
public:
    void OpenParameters(int line) override;
    int CheckForCompile(std::vector<CWarning>& warnings) override;
};
