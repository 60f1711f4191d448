#pragma once

// The memory bit of a ladder program (M), with state, edge, set and reset coils.

#include "fct/templates/CFctStandardLD.h"

class CFctLdMemoireInterne : public CFctStandardLD<156>
{
public:
    void OpenParameters(int line) override;
    int CheckForCompile(std::vector<CWarning>& warnings) override;
};
