#pragma once

// The zone comparison: the output state inside the zone between the minimum and maximum inputs
// is parameter 0 (1 on, else off).

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdZoneCmp : public CFctStandardFBD<32>
{
public:
    CFctFbdZoneCmp() = default;
    ~CFctFbdZoneCmp() override = default;

    void OpenParameters(int line) override;
    /// The output state inside the zone.
    void GetParamText(std::string& out) override;
};
