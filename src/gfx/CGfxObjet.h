#pragma once

// The root of every graphic object of a sheet: its place in logical units (zoom 1:1) and in
// device units at its zoom ratio, its visibility and tooltip, the container that holds it, and
// the virtual operations through which views, containers and the model move, scale, hit-test,
// draw, save and notify it. A graphic subscribes to what it shows and is told of its changes;
// its own subscribers (frames, labels, links) follow it.

#include "base/CBaseAbonne.h"
#include "gfx/GfxClassCodes.h"

#include <string>

class CBaseBuffer;
class CGfxDC;
class CGfxGestObjet;
class CGfxGestVue;
class CIhmRect;
class IGfxView;
class QRegion;

/// The selection-frame style an object asks for when it is framed.
struct SGfxFrameStyle
{
    u16 kind = 0;     ///< 0, 1: four corners; 3: two handles on a diagonal; 4: no margin
    u32 diagonal = 0; ///< kind 3: 1 top-left and bottom-right
    u32 handles = 0;  ///< 1: white handles with the side midpoints

    friend bool operator==(const SGfxFrameStyle&, const SGfxFrameStyle&) = default;
};

class CGfxObjet : public CBaseAbonne
{
public:
    CGfxObjet();
    /// Leaves the owner container.
    ~CGfxObjet() override;

    /// The root record after the header: device and logical rectangles, zoom bytes, visible.
    /// A zero zoom byte read is refused (CBaseLoadException naming its offset).
    bool Serialize(CBaseBuffer& stream) override;
    /// Both rectangles and both zoom bytes of another graphic.
    void CopyFrom(const CBaseObjet& other) override;
    int Notify(CBaseObjet* publisher, u32 event, void* payload, u32 size) override;

    /// Moves by a displacement in logical units, or device units when `logical` is false; the
    /// subscribers follow by the same logical amount.
    virtual void MoveBy(POINT displacement, bool logical);
    /// The point lies in the device rectangle (right and bottom excluded).
    virtual bool HitTest(POINT point);
    virtual bool IntersectsRect(const RECT& rect);
    /// One of the device rectangle (widened by 1 when flat) and the rectangle holds the other.
    virtual bool ContainsOrInside(const RECT& rect);
    /// Logical width and height.
    virtual void SetSize(POINT size);
    /// Moves the device top-left to the point; the subscribers follow.
    virtual void MoveTo(POINT point);
    virtual POINT GetTopLeft();
    /// Unites the area to repaint into rect, the subscribers' down to the depth.
    virtual void GetInvalidRect(RECT& rect, u32 depth);
    virtual void Draw(CGfxDC& dc);
    virtual void Rescale(u8 numerator, u8 denominator);
    virtual void SetZoom(u8 numerator, u8 denominator);
    /// Subscribes the object to this one.
    virtual void AddSubscriber(CBaseAbonne* subscriber);
    virtual void SetTooltipId(u32 id);
    /// The tooltip text, at most 80 bytes; null without tooltip.
    virtual const std::string* GetTooltip();
    virtual RECT GetRect();
    /// Overwrites the device rectangle only (no logical update, no mask upkeep).
    virtual void SetRect(const RECT& rect);
    /// Stores the owner container; the flag is the derived classes'.
    virtual void SetOwner(CGfxGestObjet* container, int* flag);
    /// The kind bits put into the occupancy mask; the root gives its class code.
    virtual u32 GetOccupancyKind();
    virtual void SetVisible(bool visible);
    virtual bool IsVisible();
    virtual void GetFrameStyle(SGfxFrameStyle& style);
    virtual void SetFrameStyle(const SGfxFrameStyle& style);
    virtual void UpdateState(int a, int mode);
    /// With a depth, in a view container with a view: notification 15 to the subscribers.
    virtual void Refresh(u32 depth, u32 value);
    virtual void Clear();

    CGfxGestObjet* GetOwner() const { return static_cast<CGfxGestObjet*>(m_extraWord); }
    /// The owner when it is a view's container, else null.
    CGfxGestVue* GetViewContainer() const;
    /// The view of the view container; null when none.
    IGfxView* GetView() const;
    u8 GetZoomNum() const { return m_zoomNum; }
    u8 GetZoomDen() const { return m_zoomDen; }
    const RECT& GetLogicalRect() const { return m_logical; }
    const RECT& GetDeviceRect() const { return m_device; }
    /// A logical length at the object's zoom (truncated).
    s32 Zoomed(s32 length) const;

    /// Before a geometry change: the cells lose the kind this object put in the view's mask.
    void ReleaseCells();
    /// After it: the cells of the device rectangle get the object's kind.
    void OccupyCells();
    /// The kind and device rectangle this object last put into its view's mask (kind 0:
    /// none), kept by the view container, so that its cells are released exactly even when its
    /// kind or rectangle changed meanwhile, or when it leaves the container while destroyed.
    u32 GetMarkedKind() const { return m_markedKind; }
    const RECT& GetMarkedRect() const { return m_markedRect; }
    void SetMarked(const RECT& rect, u32 kind)
    {
        m_markedRect = rect;
        m_markedKind = kind;
    }
    /// Forgets the owner when it is that container (it no longer holds the object).
    void ForgetOwner(const CGfxGestObjet* container)
    {
        if (m_extraWord == container)
        {
            m_extraWord = nullptr;
        }
    }
    /// Stores the logical rectangle as it is, without rescaling (the views place markers so).
    void SetLogicalRect(s32 left, s32 top, s32 right, s32 bottom)
    {
        m_logical = RECT{left, top, right, bottom};
    }
    /// MoveTo without notification: new top-left, same size; the subscribers stay.
    void PlaceAt(POINT point);
    /// Notification 16: the device rectangle combined into the region when visible, passed on
    /// to the subscribers with the depth when it is not 0.
    void CombineIntoRegion(QRegion& region, int mode, u32 depth);

protected:
    /// The device rectangle from the logical one at the object's ratio.
    void UpdateDeviceRect();
    /// Handles notification 3: the area into the payload's rectangle and collector.
    void CollectArea(const struct SGfxAreaPayload& payload);

    u8 m_zoomNum = 1;
    u8 m_zoomDen = 1;
    RECT m_device;
    RECT m_logical;
    u32 m_tooltipId = 0;
    std::string m_tooltip;
    bool m_visible = true;

private:
    u32 m_markedKind = 0;
    RECT m_markedRect;
};

/// The area to repaint for a graphic and what hangs on it: with depth 4094 each direct
/// subscriber is added to the collector and unites its area (depth 1); with another depth the
/// subscribers unite theirs with that depth; then the object's own device rectangle.
void GfxCollectInvalidRect(CGfxObjet* object, RECT& rect, CIhmRect* collector, u32 depth);
/// The first subscriber of an object; null when none.
CBaseAbonne* GfxGetFirstSubscriber(CBaseObjet* object);
/// The OR of the occupancy kinds of the object's direct graphic subscribers.
u32 GfxGetSubscriberKinds(CBaseObjet* object);
/// Unites the device rectangles of the subscribers down to the depth: lines, ellipses and
/// rectangles always, other graphics when their occupancy kind is not 0.
void GfxUnionSubscriberRects(CBaseObjet* object, RECT& rect, u32 depth);
/// The graphic, when the object is one; null otherwise.
CGfxObjet* GfxAsGraphic(CBaseObjet* object);
