/*
 * Runs the common operations on an ordered list of graphics: moving, scaling, drawing, hit
 * testing, measuring and cleaning up. Members that are not graphics are passed over by the graphic
 * operations but still count for the subscription searches at the end. Drawing goes from head to
 * tail and hit testing from tail to head, so the object painted last is the first one found. A
 * graphic may remember its container as owner, and each way out of the list has to clear that link
 * before the pointer goes stale.
 */
#include "gfx/CGfxGestObjet.h"

#include "base/BaseSubscriptions.h"
#include "base/CBaseListAbonne.h"
#include "base/CBaseSubscriptionRegistry.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxObjet.h"
#include "gfx/CGfxSelection.h"
#include "gfx/GfxGeometry.h"

#include <vector>

CGfxGestObjet::CGfxGestObjet() : CGfxGestObjet(false) {}

CGfxGestObjet::CGfxGestObjet(bool owning) : CBaseGestObjet(owning)
{
    SetType(GfxClass::kGestObjet);
}

CGfxGestObjet::~CGfxGestObjet()
{
    // An owning container deletes its members here; a derived class's own DeleteAll no longer runs
    // at this point, because that part of the object is already destroyed. Members still listed
    // afterwards live on and are told to forget the container.
    if (OwnsObjects())
    {
        DeleteAll();
    }
    for (POSITION position = GetHeadPosition(); position != nullptr;)
    {
        if (CGfxObjet* graphic = GfxAsGraphic(GetNext(position)))
        {
            graphic->ForgetOwner(this);
        }
    }
}

void CGfxGestObjet::Append(const CBaseGestObjet& other)
{
    // The members are listed first, so the walk is over before Add changes any list, even if a
    // container is appended to itself.
    std::vector<CBaseObjet*> members;
    for (POSITION position = other.GetHeadPosition(); position != nullptr;)
    {
        members.push_back(other.GetNext(position));
    }
    for (CBaseObjet* member : members)
    {
        Add(member);
    }
}

bool CGfxGestObjet::Remove(CBaseObjet* object)
{
    const bool removed = CBaseGestObjet::Remove(object);
    // The same object may be listed more than once; it forgets its owner only when no occurrence
    // is left.
    if (removed && Find(object) == nullptr)
    {
        if (CGfxObjet* graphic = GfxAsGraphic(object))
        {
            graphic->ForgetOwner(this);
        }
    }
    return removed;
}

void CGfxGestObjet::RemoveAll()
{
    for (POSITION position = GetHeadPosition(); position != nullptr;)
    {
        if (CGfxObjet* graphic = GfxAsGraphic(GetNext(position)))
        {
            graphic->ForgetOwner(this);
        }
    }
    // The list is emptied last, because the loop above needs it to reach the members.
    CBaseGestObjet::RemoveAll();
}

void CGfxGestObjet::MoveAllTo(POINT point)
{
    for (POSITION position = GetHeadPosition(); position != nullptr;)
    {
        if (CGfxObjet* graphic = GfxAsGraphic(GetNext(position)))
        {
            graphic->MoveTo(point);
        }
    }
}

void CGfxGestObjet::RescaleAll(u8 numerator, u8 denominator)
{
    for (POSITION position = GetHeadPosition(); position != nullptr;)
    {
        if (CGfxObjet* graphic = GfxAsGraphic(GetNext(position)))
        {
            graphic->Rescale(numerator, denominator);
        }
    }
}

void CGfxGestObjet::DrawAll(CGfxDC& dc)
{
    for (POSITION position = GetHeadPosition(); position != nullptr;)
    {
        CGfxObjet* graphic = GfxAsGraphic(GetNext(position));
        if (graphic != nullptr && graphic->IsVisible())
        {
            graphic->Draw(dc);
        }
    }
}

void CGfxGestObjet::DrawWithin(CGfxDC& dc, const RECT& area)
{
    // A straight link's rectangle has no height: every drawing is taken a little wider.
    constexpr s32 kPenMargin = 4;
    constexpr u32 kWholeDepth = 0xFFFF;
    for (POSITION position = GetHeadPosition(); position != nullptr;)
    {
        CGfxObjet* graphic = GfxAsGraphic(GetNext(position));
        if (graphic == nullptr || !graphic->IsVisible())
        {
            continue;
        }
        // The test area starts as the graphic's own rectangle and is widened by what
        // GetInvalidRect adds. It is put in normal order before the margin is applied, as a
        // reversed rectangle would otherwise shrink. A horizontal link at y = 100 is tested as 96
        // to 104 and so can meet the area.
        RECT drawn = graphic->GetRect();
        graphic->GetInvalidRect(drawn, kWholeDepth);
        drawn = GfxInflateRect(GfxNormalizeRect(drawn), kPenMargin, kPenMargin);
        if (!GfxIsRectEmpty(GfxIntersectRect(drawn, area)))
        {
            graphic->Draw(dc);
        }
    }
}

void CGfxGestObjet::MoveToEnd(CBaseObjet* object, bool toTail)
{
    if (Find(object) == nullptr)
    {
        return;
    }
    if (toTail)
    {
        // The base Remove is called by name so that the graphic does not forget its owner: it only
        // changes place and is put back at once.
        CBaseGestObjet::Remove(object);
        AppendNode(object);
    }
    else if (GetHead() != object)
    {
        // When the object is already at the head there is nothing to move, and it would be placed
        // before itself.
        MoveBefore(object, GetHead());
    }
}

CGfxObjet* CGfxGestObjet::HitTest(POINT point) const
{
    // Type 0 lets every class through in HitTestOfClass.
    return HitTestOfClass(point, 0);
}

CGfxObjet* CGfxGestObjet::HitTestOfClass(POINT point, TYPE_OBJET type) const
{
    for (POSITION position = GetTailPosition(); position != nullptr;)
    {
        CGfxObjet* graphic = GfxAsGraphic(GetPrev(position));
        if (graphic != nullptr && (type == 0 || graphic->GetType() == type) &&
            graphic->HitTest(point))
        {
            return graphic;
        }
    }
    return nullptr;
}

void CGfxGestObjet::CollectHitsOfClass(CBaseGestObjet& into, POINT point, TYPE_OBJET type) const
{
    for (POSITION position = GetTailPosition(); position != nullptr;)
    {
        CGfxObjet* graphic = GfxAsGraphic(GetPrev(position));
        // Unlike in HitTestOfClass, 0 is no wildcard here: the type must match exactly. The hits
        // are added from front to back.
        if (graphic != nullptr && graphic->GetType() == type && graphic->HitTest(point))
        {
            into.Add(graphic);
        }
    }
}

CGfxObjet* CGfxGestObjet::HitTestExtra(POINT point, u32& code) const
{
    for (POSITION position = GetTailPosition(); position != nullptr;)
    {
        auto* frame = dynamic_cast<CGfxSelection*>(GetPrev(position));
        if (frame == nullptr)
        {
            continue;
        }
        // The code is written only on a hit, so the caller's value stays as it was when null is
        // returned.
        if (const u32 handle = frame->HitHandle(point); handle != 0)
        {
            code = handle;
            return frame;
        }
    }
    return nullptr;
}

CGfxObjet* CGfxGestObjet::NextHitInRect(POSITION& position, const RECT& rect) const
{
    // GetNext moves the position on before the test, so a caller can pass the same variable again
    // to continue after the last hit. A null result means that the walk is finished, and the
    // position is then null too.
    while (position != nullptr)
    {
        CGfxObjet* graphic = GfxAsGraphic(GetNext(position));
        if (graphic != nullptr && graphic->IntersectsRect(rect))
        {
            return graphic;
        }
    }
    return nullptr;
}

CGfxObjet* CGfxGestObjet::NextContainedInRect(POSITION& position, const RECT& rect) const
{
    while (position != nullptr)
    {
        CGfxObjet* graphic = GfxAsGraphic(GetNext(position));
        if (graphic != nullptr && graphic->ContainsOrInside(rect))
        {
            return graphic;
        }
    }
    return nullptr;
}

void CGfxGestObjet::UnionInvalidRects(RECT& rect, u32 depth) const
{
    for (POSITION position = GetHeadPosition(); position != nullptr;)
    {
        if (CGfxObjet* graphic = GfxAsGraphic(GetNext(position)))
        {
            // Each member fills a fresh rectangle, so what it does with the value passed in cannot
            // disturb the union gathered so far.
            RECT area{};
            graphic->GetInvalidRect(area, depth);
            rect = GfxUnionRect(rect, area);
        }
    }
}

void CGfxGestObjet::UnionInvalidRectsOfClass(RECT& rect, TYPE_OBJET type, u32 depth,
                                             bool skip) const
{
    for (POSITION position = GetHeadPosition(); position != nullptr;)
    {
        CGfxObjet* graphic = GfxAsGraphic(GetNext(position));
        if (graphic == nullptr || graphic->GetType() != type)
        {
            continue;
        }
        // With skip set, asking for kPlotES adds nothing at all. The cast to CGfxFonction rests on
        // the type code just compared, not on a run-time check.
        if (skip && (type == GfxClass::kPlotES ||
                     (type == GfxClass::kFonction &&
                      static_cast<CGfxFonction*>(graphic)->HasPhysicalOutput())))
        {
            continue;
        }
        RECT area{};
        graphic->GetInvalidRect(area, depth);
        rect = GfxUnionRect(rect, area);
    }
}

void CGfxGestObjet::CollectSubscribers(CBaseGestObjet& into, u32 depth, TYPE_OBJET filter) const
{
    for (POSITION position = GetHeadPosition(); position != nullptr;)
    {
        BaseCollectSubscribers(GetNext(position), &into, depth, filter);
    }
}

CBaseObjet* CGfxGestObjet::FindOwnerOfGraphic(const CBaseObjet* graphic) const
{
    for (POSITION position = GetHeadPosition(); position != nullptr;)
    {
        CBaseObjet* member = GetNext(position);
        const CBaseListAbonne* list = g_Abonnements.Find(member);
        // A member without any subscription has no list, hence the null test. Only direct
        // subscribers are looked at, not subscribers of subscribers.
        if (list != nullptr && list->Find(graphic) != nullptr)
        {
            return member;
        }
    }
    return nullptr;
}

void CGfxGestObjet::RemoveOwnerOfGraphic(const CBaseObjet* graphic)
{
    if (CBaseObjet* member = FindOwnerOfGraphic(graphic))
    {
        // The member leaves the list before it is deleted, so that Remove still works on a live
        // object. It is deleted whether or not the container owns its members.
        Remove(member);
        delete member;
    }
}

void CGfxGestObjet::PurgeOrphans()
{
    // Orphans are gathered first, because removing a member during the walk would invalidate the
    // position. Here too the deletion does not depend on ownership, so no one else may still hold
    // such a member.
    std::vector<CBaseObjet*> orphans;
    for (POSITION position = GetHeadPosition(); position != nullptr;)
    {
        CBaseObjet* member = GetNext(position);
        if (BaseGetFirstSubscriber(member) == nullptr)
        {
            orphans.push_back(member);
        }
    }
    for (CBaseObjet* orphan : orphans)
    {
        Remove(orphan);
        delete orphan;
    }
}
