#pragma once

// The flicker timer: on and off times and the flicker count or duration in setpoint outputs 0 to 2,
// the mode in parameter 0, the unit in parameter 2, the start (Li or L) in parameter 3.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdTimerLi : public CFctStandardFBD<8>
{
public:
    CFctFbdTimerLi() = default;
    ~CFctFbdTimerLi() override = default;

    /// The flicker page.
    void OpenParameters(int line) override;
    /// The times, the function and the flicker mode.
    void GetParamText(std::string& out) override;
    /// The parameter text's rectangle with a margin of 1 left and right and 2 at top and
    /// bottom.
    void MeasureParamText(IFctDrawSurface& dc, RECT& rect) override;
};
