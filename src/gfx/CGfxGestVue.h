#pragma once

// The container of one view: everything drawn on the view's sheet. It knows its view, repaints
// the view when members come and go, and keeps the view's occupancy mask (the kinds of the
// objects covering each grid cell) and the overlap set (objects whose cells may be shared).
// Front-panel and palette views have no mask; in a ladder view members are marked when added
// and when the mask is rebuilt, but moves and removals leave the cells as they are.

#include "gfx/CGfxGestObjet.h"
#include "gfx/CIhmMasque.h"
#include "gfx/SGfxFont.h"

#include <map>
#include <optional>
#include <vector>

class CGfxLien;
class CIhmZone;
class IGfxView;

class CGfxGestVue : public CGfxGestObjet
{
public:
    CGfxGestVue();
    /// Empties the overlap set and the mask.
    ~CGfxGestVue() override;

    /// Marks the object's cells (mask upkeep); an object already held is not added again
    /// (null); else it takes this container as owner, joins the list and is repainted.
    POSITION Add(CBaseObjet* object) override;
    /// Each member of the other through Remove.
    void RemoveAllOf(const CBaseGestObjet& other) override;
    /// Graphics only: the cells released (mask upkeep, not for selection frames), the area
    /// repainted (auto-invalidate), the object out of the overlap set.
    bool Remove(CBaseObjet* object) override;
    /// The mask's zone takes the ratio (cell side numerator × 12 / denominator), then the
    /// members.
    void RescaleAll(u8 numerator, u8 denominator) override;

    void SetView(IGfxView* view) { m_view = view; }
    IGfxView* GetView() const { return m_view; }
    /// The mask's zone (a zone of the view, not owned), with both steps 12.
    void SetMaskZone(CIhmZone* zone);
    CIhmMasque& GetMask() { return m_mask; }
    const CIhmMasque& GetMask() const { return m_mask; }
    void SetAutoInvalidate(bool on) { m_autoInvalidate = on; }
    void SetMaskUpkeep(bool on) { m_maskUpkeep = on; }
    bool GetMaskUpkeep() const { return m_maskUpkeep; }

    /// Empties the mask and marks every member again; empties the overlap set.
    void RebuildMask();
    /// Unless front panel or palette: the object's cells get its kind; it leaves the overlap
    /// set.
    void MarkObject(CGfxObjet& object);
    /// The same through OccupyRect (which also skips ladder views).
    void MarkObjectRect(CGfxObjet& object);
    /// The object's cells lose the kind it marked.
    void UnmarkObject(CGfxObjet& object);
    /// Unless front panel, palette or ladder view: adds the kind to (removes it from) every
    /// cell of the rectangle.
    void OccupyRect(const RECT& rect, u32 kind);
    void ReleaseRect(const RECT& rect, u32 kind);
    /// The OR of the kinds of the rectangle's cells; always 0 for front panel and palette.
    u32 GetAreaKinds(const RECT& rect) const;
    /// The dragged rectangles (CIhmRect members of the set) occupied or released with their
    /// kinds; a block bound to a terminal keeps its main rectangle on release.
    void MarkRects(const CBaseGestObjet& dragged);
    void UnmarkRects(const CBaseGestObjet& dragged);
    /// Members meeting the rectangle, visible, with a kind, enter the overlap set.
    void FillOverlapSet(const RECT& rect);
    /// The object leaves the overlap set; the objects left mark their cells again.
    void RemoveFromOverlapSet(const CGfxObjet& object);
    bool IsInOverlapSet(const CGfxObjet& object) const;

    /// Before and after a member's geometry changes (the root's ReleaseCells, OccupyCells).
    void ReleaseObjectCells(CGfxObjet& object);
    void OccupyObjectCells(CGfxObjet& object);

    /// The object's whole area repainted, when the view exists and draws.
    void InvalidateObject(CGfxObjet& object);
    void InvalidateRectInView(const RECT& rect);
    /// The value × the view's zoom (truncated); unchanged without a view.
    s32 ScaleToView(s32 value) const;
    /// The view's fonts; false without a view.
    bool GetViewFont(SGfxFont& font) const;
    bool GetViewFontSmall(SGfxFont& font) const;
    /// The view's type id, 0 without a view.
    u32 GetViewType() const;
    /// The members that are links, in list order; kept until a member enters or leaves.
    const std::vector<const CGfxLien*>& GetLinks() const;

private:
    /// The view keeps an occupancy mask at all.
    bool HasMask() const;
    /// Moves and removals update the mask (not in ladder views).
    bool MaskFollowsGeometry() const;
    void Occupy(CGfxObjet& object, u32 kind);

    IGfxView* m_view = nullptr;
    bool m_autoInvalidate = true;
    bool m_maskUpkeep = true;
    CIhmMasque m_mask;
    std::map<u32, CGfxObjet*> m_overlap;
    mutable std::vector<const CGfxLien*> m_links;
    /// The membership count the links were gathered at; none gathered yet when empty.
    mutable std::optional<std::uint64_t> m_linksAt;
};
