#pragma once

// What the front-panel view asks of its widget beyond a view's window: to take the size of the
// picture at the zoom (the frame follows), the key pointers, and a repaint at once.

#include "base/BaseTypes.h"

class IIhmFaceAvantWindow
{
public:
    virtual ~IIhmFaceAvantWindow() = default;
    /// The client area becomes that size, device pixels; the panel never scrolls.
    virtual void FitToPicture(POINT size) = 0;
    /// The pointer of that cursor picture (305 over a key, 306 pressing one); 0 the arrow.
    virtual void SetPanelCursor(u32 cursorId) = 0;
    /// What is pending is painted now.
    virtual void RepaintNow() = 0;
};
