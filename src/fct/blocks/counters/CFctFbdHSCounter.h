#pragma once

// The high-speed counter: its settings are written inside its face, a pointer to them beside it.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdHSCounter : public CFctStandardFBD<84>
{
public:
    CFctFbdHSCounter() = default;
    ~CFctFbdHSCounter() override = default;

    void OpenParameters(int line) override;
    /// "See the details further on".
    void GetParamText(std::string& out) override;
    /// The text drawn inside the face: counting, direction, preset and cycle.
    void GetPreviewText(std::string& out) override;
    /// That text's size grown by 1 left and right and 2 at top and bottom.
    void MeasurePreview(IFctDrawSurface& dc, RECT& rect) override;
    /// That text in the place.
    void DrawPreview(IFctDrawSurface& dc, const RECT& place) override;
};
