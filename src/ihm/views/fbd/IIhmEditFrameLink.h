#pragma once

// What the FBD program view asks of the frame that holds it: the frame's part of a mode change,
// whether it is maximised, its placement for the view record, and bringing the macro frame
// forward. The FBD frame implements it; a view without frame has none.

#include "app/SWindowPlacement.h"

class IIhmEditFrameLink
{
public:
    virtual ~IIhmEditFrameLink() = default;
    /// The frame's bars and lists follow the document's new mode (3 edition, 2 simulation,
    /// 1 monitoring).
    virtual void OnModeChanged(int mode) = 0;
    virtual bool IsMaximised() const = 0;
    /// Where the frame stands in the work area: its state and its rectangle when restored.
    virtual SWindowPlacement GetPlacement() const = 0;
    /// The macro frame comes forward, maximised or restored.
    virtual void ActivateMacroFrame(bool maximised) = 0;
};
