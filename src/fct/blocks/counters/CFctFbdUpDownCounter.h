#pragma once

// The up/down counter with a preset input; its summary is the default one.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdUpDownCounter : public CFctStandardFBD<30>
{
public:
    CFctFbdUpDownCounter() = default;
    ~CFctFbdUpDownCounter() override = default;

    void OpenParameters(int line) override;
};
