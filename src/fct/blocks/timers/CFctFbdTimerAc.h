#pragma once

// The delay timer: a switch-on and a switch-off delay (presets in setpoint outputs 0 and 1) in the
// unit of parameter 1.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdTimerAc : public CFctStandardFBD<6>
{
public:
    CFctFbdTimerAc() = default;
    ~CFctFbdTimerAc() override = default;

    /// The delay-timer page.
    void OpenParameters(int line) override;
    /// Both delays in units for tenths and cycles, else in hours, minutes and seconds.
    void GetParamText(std::string& out) override;
    /// The parameter text's rectangle with a margin of 1 left and right and 2 at top and
    /// bottom.
    void MeasureParamText(IFctDrawSurface& dc, RECT& rect) override;
};
