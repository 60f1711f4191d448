#pragma once

// The hit geometry of the drawn shapes in plain integers: an ellipse inscribed in a rectangle,
// and a convex polygon (the band around a line), each tested against a point (its pixel) or a
// rectangle, as the regions of the screen would be.

#include "base/BaseTypes.h"

#include <array>

/// The pixel lies inside the ellipse inscribed in the rectangle.
bool GfxEllipseHolds(const RECT& bounds, POINT point);
/// Some pixel of the rectangle lies inside that ellipse.
bool GfxEllipseMeets(const RECT& bounds, const RECT& rect);

/// A convex four-point polygon, its points in order around it.
using SGfxQuad = std::array<POINT, 4>;
/// The pixel's centre lies inside the polygon.
bool GfxQuadHolds(const SGfxQuad& quad, POINT point);
/// The rectangle and the polygon overlap.
bool GfxQuadMeets(const SGfxQuad& quad, const RECT& rect);
