#pragma once

// The memory bit of a ladder program (M), with state, edge, set and reset coils.

#include "fct/templates/CFctStandardLD.h"

class CFctLdMemoireInterne : public CFctStandardLD<156>
{
public:
    void OpenParameters(int line) override;
    int CheckForCompile(std::vector<CWarning>& warnings) override;
    /// The parameter text's rectangle with a margin of 1 left and right and 2 at top and
    /// bottom.
    void MeasureParamText(IFctDrawSurface& dc, RECT& rect) override;
};
