#pragma once

// The second flicker timer: times, count or duration arrive on word inputs; mode, unit and start as
// the flicker timer's parameters.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdTimerLi2 : public CFctStandardFBD<92>
{
public:
    CFctFbdTimerLi2() = default;
    ~CFctFbdTimerLi2() override = default;

    /// The timer page of the flicker variant.
    void OpenParameters(int line) override;
    /// The unit line, the flicker mode and the function.
    void GetParamText(std::string& out) override;
    /// The parameter text's rectangle with a margin of 1 left and right and 2 at top and
    /// bottom.
    void MeasureParamText(IFctDrawSurface& dc, RECT& rect) override;
};
