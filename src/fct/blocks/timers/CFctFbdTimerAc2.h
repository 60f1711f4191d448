#pragma once

// The second delay timer: its delays arrive on word inputs; parameter 1 is their unit.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdTimerAc2 : public CFctStandardFBD<91>
{
public:
    CFctFbdTimerAc2() = default;
    ~CFctFbdTimerAc2() override = default;

    /// The timer page of the delay-timer variant.
    void OpenParameters(int line) override;
    /// The unit line.
    void GetParamText(std::string& out) override;
    /// The parameter text's rectangle with a margin of 1 left and right and 2 at top and
    /// bottom.
    void MeasureParamText(IFctDrawSurface& dc, RECT& rect) override;
};
