#pragma once

// The minimum and maximum of a word input since the last reset, with retention.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdMinMax : public CFctStandardFBD<97>
{
public:
    CFctFbdMinMax() = default;
    ~CFctFbdMinMax() override = default;

    void OpenParameters(int line) override;
};
