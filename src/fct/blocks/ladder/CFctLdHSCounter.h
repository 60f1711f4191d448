#pragma once

// The high-speed counter element of a ladder program (H), with its count and timing outputs.

#include "fct/templates/CFctStandardLD.h"

#include <string>

class CFctLdHSCounter : public CFctStandardLD<173>
{
public:
    void OpenParameters(int line) override;
    /// The symbols of the preset, the count and the timing (letter K).
    int GetSymbol(const SDescES& pin, std::string& out) override;
    /// The high-speed counter's text.
    void GetParamText(std::string& out) override;
    /// The parameter text's rectangle with a margin of 1 left and right and 2 at top and
    /// bottom.
    void MeasureParamText(IFctDrawSurface& dc, RECT& rect) override;
    /// A column of the block lists.
    void GetColumnText(int column, std::string& out) override;
};
