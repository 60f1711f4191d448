#pragma once

// The gain: y = (A / B) x + C bounded to [lower, upper], parameters 0 to 4 as signed words.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdGain : public CFctStandardFBD<9>
{
public:
    CFctFbdGain() = default;
    ~CFctFbdGain() override = default;

    void OpenParameters(int line) override;
    /// The formula line, then the range of y.
    void GetParamText(std::string& out) override;
};
