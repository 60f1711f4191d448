#pragma once

// The second one-shot timer: its preset arrives on a word input; function B or H (parameter 0),
// unit in parameter 2.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdTimerBh2 : public CFctStandardFBD<93>
{
public:
    CFctFbdTimerBh2() = default;
    ~CFctFbdTimerBh2() override = default;

    /// The one-shot page of the variant without a stored preset.
    void OpenParameters(int line) override;
    /// The unit line and the function.
    void GetParamText(std::string& out) override;
    /// The parameter text's rectangle with a margin of 1 left and right and 2 at top and
    /// bottom.
    void MeasureParamText(IFctDrawSurface& dc, RECT& rect) override;
};
