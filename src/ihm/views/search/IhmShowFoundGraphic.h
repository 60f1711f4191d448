#pragma once

// Shows a graphic of a view as found: scrolled into sight when it is not wholly visible, the
// main window's search marker placed around it at the view's zoom.

class CGfxObjet;
class CIhmBaseView;
class IIhmSearchMarkerHost;

/// False when the graphic is not among the view's graphics.
bool IhmShowFoundGraphic(CIhmBaseView& view, CGfxObjet& graphic, IIhmSearchMarkerHost& host);
