#pragma once

// The plain container of graphics. Its order is the drawing order: the head is drawn first
// (behind), the tail last (in front), so hit tests walk from the tail. Members that leave it
// forget it as their owner, and so do the members left when it is destroyed.

#include "base/CBaseGestObjet.h"
#include "gfx/GfxClassCodes.h"

class CGfxDC;
class CGfxObjet;

class CGfxGestObjet : public CBaseGestObjet
{
public:
    CGfxGestObjet();
    explicit CGfxGestObjet(bool owning);
    ~CGfxGestObjet() override;

    /// Adds each member of the other through this container's own Add.
    void Append(const CBaseGestObjet& other) override;
    /// Removes the object; a graphic that this container owned as its owner forgets it.
    bool Remove(CBaseObjet* object) override;
    /// Empties the list; every graphic that had this container as its owner forgets it.
    void RemoveAll() override;

    /// MoveTo of every member, head to tail.
    virtual void MoveAllTo(POINT point);
    virtual void RescaleAll(u8 numerator, u8 denominator);
    /// Draws the visible members, head to tail.
    virtual void DrawAll(CGfxDC& dc);
    /// Draws the visible members whose drawing, with what hangs on them, meets the area (the
    /// part of a sheet a printed page shows), head to tail.
    void DrawWithin(CGfxDC& dc, const RECT& area);
    /// Puts the object at the tail (in front) or at the head (behind); nothing when absent.
    virtual void MoveToEnd(CBaseObjet* object, bool toTail);

    /// From the tail, the first member that the point hits; null if none.
    CGfxObjet* HitTest(POINT point) const;
    CGfxObjet* HitTestOfClass(POINT point, TYPE_OBJET type) const;
    /// From the tail, every member of that class hit by the point, added to the container.
    void CollectHitsOfClass(CBaseGestObjet& into, POINT point, TYPE_OBJET type) const;
    /// From the tail, the first selection frame with a handle under the point; the handle's
    /// code goes out.
    CGfxObjet* HitTestExtra(POINT point, u32& code) const;
    /// From the position toward the tail, the next member meeting (IntersectsRect) or holding
    /// or held by (ContainsOrInside) the rectangle; the position moves past it; null at the end.
    CGfxObjet* NextHitInRect(POSITION& position, const RECT& rect) const;
    CGfxObjet* NextContainedInRect(POSITION& position, const RECT& rect) const;
    /// Head to tail, each member's area (from an empty rectangle, with the depth) united in.
    void UnionInvalidRects(RECT& rect, u32 depth) const;
    /// The same for the members of one class; with `skip`, frames whose block has a physical
    /// output and every terminal are left out.
    void UnionInvalidRectsOfClass(RECT& rect, TYPE_OBJET type, u32 depth, bool skip) const;
    /// The subscribers of every member, head to tail.
    void CollectSubscribers(CBaseGestObjet& into, u32 depth, TYPE_OBJET filter) const;
    /// The first member among whose direct subscribers the graphic is; null if none.
    CBaseObjet* FindOwnerOfGraphic(const CBaseObjet* graphic) const;
    /// The same member, removed and deleted.
    void RemoveOwnerOfGraphic(const CBaseObjet* graphic);
    /// Every member without subscriber is removed and deleted.
    void PurgeOrphans();
};
