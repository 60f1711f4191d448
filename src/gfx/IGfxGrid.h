#pragma once

// What the graphics ask of a view's sheet background: the page rectangle at the current zoom,
// the snapping grid, and the snapping of terminals to the page's left or right edge. The views
// own the sheet background and implement it.

#include "base/BaseTypes.h"

class IGfxGrid
{
public:
    virtual ~IGfxGrid() = default;
    /// The page at the current zoom, device units.
    virtual RECT GetRect() const = 0;
    /// The snapping step at the current zoom; 0 without a grid.
    virtual s32 GetSnapStep() const = 0;
    /// The point moved to the nearest grid point (half-way rounds down); unchanged without a grid.
    virtual POINT SnapPoint(POINT point) const = 0;
    /// The coordinate moved to the nearest grid line (half-way rounds down); 0 without a grid.
    virtual s32 SnapCoordinate(s32 value) const = 0;
    /// For an object of that rectangle moved by the offset: dx takes it to the nearer of the
    /// page's left (result 1) or right (result 2) edge, dy keeps its top within the page.
    virtual int SnapToSide(POINT& offset, const RECT& rect) const = 0;
};
