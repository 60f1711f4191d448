#pragma once

// The summer-time contact of a ladder program (S); warned when the project has no summer-time rule.

#include "fct/templates/CFctStandardLD.h"

class CFctLdInEteHiver : public CFctStandardLD<168>
{
public:
    void OpenParameters(int line) override;
    /// 41017 on every cell when the summer-time mode is 0.
    int CheckForCompile(std::vector<CWarning>& warnings) override;
};
