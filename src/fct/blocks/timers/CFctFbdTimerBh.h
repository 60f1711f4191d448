#pragma once

// The one-shot timer, function B (parameter 0 = 0) or H, with its preset in setpoint output 0 in
// the unit of parameter 2.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdTimerBh : public CFctStandardFBD<24>
{
public:
    CFctFbdTimerBh() = default;
    ~CFctFbdTimerBh() override = default;

    /// The one-shot page.
    void OpenParameters(int line) override;
    /// The on-time and the function.
    void GetParamText(std::string& out) override;
    /// The parameter text's rectangle with a margin of 1 left and right and 2 at top and
    /// bottom.
    void MeasureParamText(IFctDrawSurface& dc, RECT& rect) override;
};
