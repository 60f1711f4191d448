/*
 * Holds the graphics of one view and keeps an occupancy mask in step with them. Adding a graphic
 * marks its cells and removing one releases them, after which the view is asked to repaint the
 * area. A geometry change is bracketed by ReleaseObjectCells and OccupyObjectCells, linked by the
 * rectangle and kind recorded in the object when it was marked. Clearing a kind can also strip it
 * from cells a neighbour covers, so FillOverlapSet must have gathered those neighbours beforehand
 * for them to be marked again. The view's type decides which of these calls touch the mask.
 */
#include "gfx/CGfxGestVue.h"

#include "gfx/CGfxLien.h"
#include "gfx/CGfxObjet.h"
#include "gfx/CIhmRect.h"
#include "gfx/CIhmZone.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxViewTypes.h"
#include "gfx/IGfxView.h"

#include <vector>

namespace
{

/// Kinds of a block bound to a terminal: its main rectangle stays occupied while dragged.
constexpr u32 kBoundInputKind = 0x40000;
constexpr u32 kBoundOutputKind = 0x80000;
/// The whole tree of subscribers.
constexpr u32 kWholeTree = 0xFFFF;

} // namespace

CGfxGestVue::CGfxGestVue()
{
    SetType(GfxClass::kGestVue);
}

CGfxGestVue::~CGfxGestVue()
{
    m_overlap.clear();
    m_mask.Reset();
}

u32 CGfxGestVue::GetViewType() const
{
    return m_view != nullptr ? m_view->GetViewType() : 0;
}

const std::vector<const CGfxLien*>& CGfxGestVue::GetLinks() const
{
    // An empty m_linksAt differs from every count, so the first call gathers even when the count
    // is still 0. Later calls reuse the vector while the membership count stands still.
    if (m_linksAt != GetMembershipChanges())
    {
        m_links.clear();
        // The class code is read before any cast.
        for (POSITION position = GetHeadPosition(); position != nullptr;)
        {
            const CBaseObjet* member = GetNext(position);
            if (member->GetType() == GfxClass::kLien)
            {
                m_links.push_back(static_cast<const CGfxLien*>(member));
            }
        }
        m_linksAt = GetMembershipChanges();
    }
    return m_links;
}

bool CGfxGestVue::HasMask() const
{
    const u32 type = GetViewType();
    return type != GfxViewType::kFrontPanel && type != GfxViewType::kPalette;
}

bool CGfxGestVue::MaskFollowsGeometry() const
{
    return HasMask() && GetViewType() != GfxViewType::kLadder;
}

POSITION CGfxGestVue::Add(CBaseObjet* object)
{
    CGfxObjet* graphic = GfxAsGraphic(object);
    // Marking comes before the duplicate test, so adding a graphic already held still refreshes
    // its cells and takes it out of the overlap set, although null is returned.
    if (m_maskUpkeep && graphic != nullptr)
    {
        MarkObject(*graphic);
    }
    if (object == nullptr || Find(object) != nullptr)
    {
        return nullptr;
    }
    if (graphic != nullptr)
    {
        graphic->SetOwner(this, nullptr);
    }
    const POSITION position = CGfxGestObjet::Add(object);
    if (m_autoInvalidate && graphic != nullptr)
    {
        InvalidateObject(*graphic);
    }
    return position;
}

void CGfxGestVue::RemoveAllOf(const CBaseGestObjet& other)
{
    // The pointers are copied first because Remove changes this list: if the other set is this
    // container itself, walking it while removing would leave the position stale.
    std::vector<CBaseObjet*> members;
    for (POSITION position = other.GetHeadPosition(); position != nullptr;)
    {
        members.push_back(other.GetNext(position));
    }
    for (CBaseObjet* member : members)
    {
        Remove(member);
    }
}

bool CGfxGestVue::Remove(CBaseObjet* object)
{
    CGfxObjet* graphic = GfxAsGraphic(object);
    if (graphic == nullptr || (graphic->GetType() & GfxClass::kGraphicBit) == 0 ||
        Find(object) == nullptr)
    {
        return false;
    }
    // The cells go while the object is still a member. A selection frame skips this step, and its
    // overlap entry is dropped at the end of the method instead.
    if (m_maskUpkeep && graphic->GetType() != GfxClass::kSelection)
    {
        ReleaseObjectCells(*graphic);
    }
    // Read before the object leaves the list, so that the repaint covers the place it occupied as
    // a member.
    const RECT area = graphic->GetDeviceRect();
    const bool removed = CGfxGestObjet::Remove(object);
    if (m_autoInvalidate && m_view != nullptr)
    {
        m_view->InvalidateArea(area, true, true);
    }
    // The object is still read here, so taking it out of the list must not destroy it. The overlap
    // set holds raw pointers, and an entry left behind could outlive its graphic.
    m_overlap.erase(graphic->GetId());
    return removed;
}

void CGfxGestVue::RescaleAll(u8 numerator, u8 denominator)
{
    if (CIhmZone* zone = m_mask.GetZone())
    {
        // The zone changes first, so that any marking done while the members rescale already falls
        // on cells of the new size.
        zone->SetZoom(numerator, denominator);
    }
    CGfxGestObjet::RescaleAll(numerator, denominator);
}

void CGfxGestVue::SetMaskZone(CIhmZone* zone)
{
    m_mask.SetZone(zone);
    m_mask.SetStep(CIhmZone::kDefaultStep);
}

void CGfxGestVue::RebuildMask()
{
    if (!HasMask())
    {
        return;
    }
    m_mask.Reset();
    // Marking a full sheet takes a while: the wait cursor shows meanwhile.
    if (m_view != nullptr)
    {
        m_view->BeginWaitCursor();
    }
    for (POSITION position = GetHeadPosition(); position != nullptr;)
    {
        if (CGfxObjet* graphic = GfxAsGraphic(GetNext(position)))
        {
            // The old record is wiped because Occupy leaves it alone for an object without a kind;
            // a later UnmarkObject would then clear cells this object no longer marks.
            graphic->SetMarked(RECT{}, 0);
            MarkObject(*graphic);
        }
    }
    if (m_view != nullptr)
    {
        m_view->EndWaitCursor();
    }
    m_overlap.clear();
}

void CGfxGestVue::Occupy(CGfxObjet& object, u32 kind)
{
    // An object without a markable kind returns early and keeps whatever mark was recorded before.
    if (kind == 0 || kind == CIhmMasque::kUnmarkedKind)
    {
        return;
    }
    m_mask.OccupyRect(object.GetDeviceRect(), kind);
    // The rectangle and kind are remembered so that UnmarkObject clears exactly these cells, even
    // if the object has moved or changed kind since.
    object.SetMarked(object.GetDeviceRect(), kind);
}

void CGfxGestVue::MarkObject(CGfxObjet& object)
{
    if (!HasMask())
    {
        return;
    }
    Occupy(object, object.GetOccupancyKind());
    if (IsInOverlapSet(object))
    {
        RemoveFromOverlapSet(object);
    }
}

void CGfxGestVue::MarkObjectRect(CGfxObjet& object)
{
    if (MaskFollowsGeometry())
    {
        Occupy(object, object.GetOccupancyKind());
    }
    if (HasMask() && IsInOverlapSet(object))
    {
        RemoveFromOverlapSet(object);
    }
}

void CGfxGestVue::UnmarkObject(CGfxObjet& object)
{
    if (!MaskFollowsGeometry())
    {
        return;
    }
    // Uses the recorded mark, not the present geometry. Other objects of the same kind on these
    // cells lose it too, which is why ReleaseObjectCells continues with the overlap set.
    m_mask.ClearKind(object.GetMarkedRect(), object.GetMarkedKind());
    object.SetMarked(RECT{}, 0);
}

void CGfxGestVue::OccupyRect(const RECT& rect, u32 kind)
{
    if (MaskFollowsGeometry())
    {
        m_mask.OccupyRect(rect, kind);
    }
}

void CGfxGestVue::ReleaseRect(const RECT& rect, u32 kind)
{
    if (MaskFollowsGeometry())
    {
        m_mask.ClearKind(rect, kind);
    }
}

u32 CGfxGestVue::GetAreaKinds(const RECT& rect) const
{
    // Ladder views answer here too: their cells are filled by Add and RebuildMask even though
    // moves do not update them.
    return HasMask() ? m_mask.QueryRect(rect) : 0;
}

void CGfxGestVue::MarkRects(const CBaseGestObjet& dragged)
{
    if (!MaskFollowsGeometry())
    {
        return;
    }
    for (POSITION position = dragged.GetHeadPosition(); position != nullptr;)
    {
        const auto* outline = dynamic_cast<const CIhmRect*>(dragged.GetNext(position));
        if (outline == nullptr)
        {
            continue;
        }
        m_mask.OccupyRect(outline->GetRect(), outline->GetKind());
        for (u32 i = 0; i < outline->GetExtraCount(); ++i)
        {
            m_mask.OccupyRect(*outline->GetExtraRect(i), outline->GetExtraKind(i));
        }
    }
}

void CGfxGestVue::UnmarkRects(const CBaseGestObjet& dragged)
{
    for (POSITION position = dragged.GetHeadPosition(); position != nullptr;)
    {
        const auto* outline = dynamic_cast<const CIhmRect*>(dragged.GetNext(position));
        if (outline == nullptr)
        {
            continue;
        }
        // A bound block's main rectangle is skipped, but its extra rectangles are still released
        // below.
        if (outline->GetKind() != kBoundInputKind && outline->GetKind() != kBoundOutputKind)
        {
            ReleaseRect(outline->GetRect(), outline->GetKind());
        }
        for (u32 i = 0; i < outline->GetExtraCount(); ++i)
        {
            ReleaseRect(*outline->GetExtraRect(i), outline->GetExtraKind(i));
        }
    }
}

void CGfxGestVue::FillOverlapSet(const RECT& rect)
{
    // Entries are added to those already present; nothing is cleared first. Keying by id keeps a
    // graphic found twice from being stored twice.
    for (POSITION position = GetHeadPosition(); position != nullptr;)
    {
        CGfxObjet* graphic = GfxAsGraphic(GetNext(position));
        if (graphic != nullptr && graphic->IntersectsRect(rect) && graphic->IsVisible() &&
            graphic->GetOccupancyKind() != 0)
        {
            m_overlap[graphic->GetId()] = graphic;
        }
    }
}

bool CGfxGestVue::IsInOverlapSet(const CGfxObjet& object) const
{
    return m_overlap.count(object.GetId()) != 0;
}

void CGfxGestVue::RemoveFromOverlapSet(const CGfxObjet& object)
{
    m_overlap.erase(object.GetId());
    for (const auto& [id, graphic] : m_overlap)
    {
        if (MaskFollowsGeometry())
        {
            Occupy(*graphic, graphic->GetOccupancyKind());
        }
    }
}

void CGfxGestVue::ReleaseObjectCells(CGfxObjet& object)
{
    // Unmarking must come first: the neighbours then mark their cells again and restore what was
    // cleared. In the reverse order their shared cells would stay empty.
    UnmarkObject(object);
    if (IsInOverlapSet(object))
    {
        RemoveFromOverlapSet(object);
    }
}

void CGfxGestVue::OccupyObjectCells(CGfxObjet& object)
{
    if (MaskFollowsGeometry())
    {
        Occupy(object, object.GetOccupancyKind());
    }
}

void CGfxGestVue::InvalidateObject(CGfxObjet& object)
{
    if (m_view == nullptr || !m_view->IsDrawEnabled() || !m_view->HasWindow())
    {
        return;
    }
    RECT area{};
    object.GetInvalidRect(area, kWholeTree);
    m_view->InvalidateArea(area, true, true);
}

void CGfxGestVue::InvalidateRectInView(const RECT& rect)
{
    if (m_view != nullptr)
    {
        m_view->InvalidateArea(rect, true, true);
    }
}

s32 CGfxGestVue::ScaleToView(s32 value) const
{
    if (m_view == nullptr)
    {
        return value;
    }
    u8 numerator = 1;
    u8 denominator = 1;
    m_view->GetZoom(numerator, denominator);
    // At a zoom of 3/2, for example, 15 becomes 22.
    return GfxZoomed(value, numerator, denominator);
}

bool CGfxGestVue::GetViewFont(SGfxFont& font) const
{
    // On false the caller's font is left as it was.
    if (m_view == nullptr)
    {
        return false;
    }
    font = m_view->GetFontNormal();
    return true;
}

bool CGfxGestVue::GetViewFontSmall(SGfxFont& font) const
{
    if (m_view == nullptr)
    {
        return false;
    }
    font = m_view->GetFontSmall();
    return true;
}
