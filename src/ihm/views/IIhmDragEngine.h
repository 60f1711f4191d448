#pragma once

// What runs a drag of a payload out of a canvas: Qt's drag and drop in the program, a scripted
// sequence of enter, move and drop in tests (an offscreen QDrag ends at once).

#include "base/BaseTypes.h"

#include <vector>

class CIhmCanvasWidget;

class IIhmDragEngine
{
public:
    virtual ~IIhmDragEngine() = default;
    /// Runs the drag until it is dropped or cancelled; the drop effect (0 cancelled, 1 copy,
    /// 2 move).
    virtual int Run(CIhmCanvasWidget& source, const std::vector<u8>& payload) = 0;
};
