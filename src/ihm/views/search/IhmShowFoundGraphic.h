#pragma once

// Shows a graphic of a view as found: scrolled into sight when it is not wholly visible, the
// main window's search marker placed around it at the view's zoom.

#include "base/BaseTypes.h"

class CGfxObjFound;
class CGfxObjet;
class CIhmBaseView;
class IIhmSearchMarkerHost;

/// False when the graphic is not among the view's graphics. Without `intoSight` the view
/// keeps its scroll (the marker placed again after a zoom or a resize).
bool IhmShowFoundGraphic(CIhmBaseView& view, CGfxObjet& graphic, IIhmSearchMarkerHost& host,
                         bool intoSight = true);

/// The marker placed over a rectangle of the sheet at that zoom (device units), `inset` logical
/// units inside it, at that zoom.
void IhmFitMarker(CGfxObjFound& marker, const RECT& device, s32 inset, u8 numerator,
                  u8 denominator);
