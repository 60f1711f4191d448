#pragma once

// The outlines of every object of one drag (one CIhmRect each) in the zoom ratio they are
// expressed in: rescaled to a view's ratio, placed where the pointer is, tested object by
// object, and painted last over the sheet (allowed outlines in a dense pattern, refused ones in
// red). The set travels inside the drag payload.

#include "base/CBaseGestObjet.h"

#include <vector>

class CGfxGestVue;
class CIhmGrille;
class CIhmRect;
class QPainter;

/// One outline to paint, client coordinates.
struct SIhmOutline
{
    RECT rect;
    bool refused = false;
    bool main = true; ///< 3-pixel outline of a main rectangle, else 2 pixels
};

class CIhmDragRect : public CBaseGestObjet
{
public:
    CIhmDragRect();

    /// Stores the ratio without touching the rectangles.
    void SetZoomBytes(u8 numerator, u8 denominator);
    u8 GetZoomNum() const { return m_numerator; }
    u8 GetZoomDen() const { return m_denominator; }
    /// Every item from the stored ratio to this one, which is then stored.
    void Rescale(u8 numerator, u8 denominator);
    /// Deletes every item.
    void Clear() { DeleteAll(); }
    CIhmRect* AddItem();

    /// Places every outline at the pointer: each main rectangle is moved by the displacement
    /// (in: pointer − drag origin; out: what the first item actually moved by) and by `origin`
    /// (the scroll position), terminals held to their side of the page, other objects snapped
    /// to the grid unless `noSnap`; each is tested for placement. The outlines to paint go to
    /// `outlines` in client coordinates; true when every outline may be placed.
    bool Place(CGfxGestVue* graphics, POINT& displacement, POINT origin, const CIhmGrille* sheet,
               bool noSnap, std::vector<SIhmOutline>& outlines);
    /// The outlines are gone from the screen.
    void Erase();

    /// Type 0 and id, u16 item count, the items, the zoom bytes. Reading starts after the
    /// set's own header, which the payload reader has consumed.
    bool Serialize(CBaseBuffer& stream) override;

    /// Paints outlines over the sheet: allowed ones in Qt::Dense4Pattern, refused ones red.
    static void PaintOutlines(QPainter& painter, const std::vector<SIhmOutline>& outlines);

private:
    u8 m_numerator = 1;
    u8 m_denominator = 1;
};
