#pragma once

// The LCD backlight coil of a ladder program (L).

#include "fct/templates/CFctStandardLD.h"

class CFctLdOutBacklight : public CFctStandardLD<167>
{
public:
    void OpenParameters(int line) override;
    int CheckForCompile(std::vector<CWarning>& warnings) override;
};
