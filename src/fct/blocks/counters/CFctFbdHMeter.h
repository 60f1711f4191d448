#pragma once

// The hour meter: preset hours and minutes in setpoint outputs 0 and 1.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdHMeter : public CFctStandardFBD<10>
{
public:
    CFctFbdHMeter() = default;
    ~CFctFbdHMeter() override = default;

    void OpenParameters(int line) override;
    /// The preset hours and minutes.
    void GetParamText(std::string& out) override;
    /// The parameter text's size grown by 1 left and right and 2 at top and bottom.
    void MeasureParamText(IFctDrawSurface& dc, RECT& rect) override;
};
