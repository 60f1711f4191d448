/*
 * Turns a mouse drag on a ladder sheet into link bits of its cells. StartAt comes first: the zone
 * it hits fixes whether the drag is a wire or a join, and Reset drops that choice. Track only
 * computes a snapped segment and SetEnds stores it, so the caller hands the result of one to the
 * other before Draw can show the band and Apply can write it. Without a sheet no drag starts.
 */
#include "gfx/CGfxCxnPath.h"

#include "gfx/CGfxDC.h"
#include "gfx/CGfxLdCellule.h"
#include "gfx/CGfxLdFond.h"
#include "gfx/GfxColours.h"
#include "gfx/GfxGeometry.h"

#include <QPainter>

#include <vector>

namespace
{

// Both coordinates must be -1; a point with only one of them at -1 still counts as a position.
bool IsUnset(POINT point)
{
    return point.x == -1 && point.y == -1;
}

} // namespace

CGfxCxnPath::CGfxCxnPath()
{
    Reset();
}

void CGfxCxnPath::Reset()
{
    m_first = POINT{-1, -1};
    m_second = POINT{-1, -1};
    m_anchor = POINT{-1, -1};
    m_anchorKind = 0;
    m_valid = false;
}

// The ends stay unset until SetEnds is called, so an Apply straight after this call changes no
// cell.
POINT CGfxCxnPath::StartAt(POINT point)
{
    Reset();
    if (m_sheet == nullptr)
    {
        return m_anchor;
    }
    u32 zone = 0;
    const CGfxLdCellule* cell = m_sheet->HitLinkPoint(point, zone);
    if (cell == nullptr || zone == 0)
    {
        return m_anchor;
    }
    m_anchorKind = zone;
    // The lowest bit of the zone decides: an odd zone takes the left anchor, an even one the
    // right. IsHorizontal tests the same bit, so the two must stay in step.
    m_anchor = (zone & 1) == 0 ? cell->GetRightAnchor() : cell->GetLeftAnchor();
    m_valid = true;
    const s32 width = GfxWidth(m_device);
    const s32 height = GfxHeight(m_device);
    m_device = RECT{m_anchor.x, m_anchor.y, m_anchor.x + width, m_anchor.y + height};
    const s32 logicalWidth = GfxWidth(m_logical);
    const s32 logicalHeight = GfxHeight(m_logical);
    m_logical = RECT{m_anchor.x, m_anchor.y, m_anchor.x + logicalWidth, m_anchor.y + logicalHeight};
    return m_anchor;
}

bool CGfxCxnPath::Track(POINT start, POINT current, RECT& segment) const
{
    if (!m_valid || m_sheet == nullptr)
    {
        return false;
    }
    POINT a = m_sheet->ClampToRungs(start);
    POINT b = m_sheet->ClampToRungs(current);
    if (IsHorizontal())
    {
        // The direction is read before a is snapped, since snapping moves its x. The two heights
        // may still differ here; SetEnds levels the wire to the start.
        const bool leftToRight = a.x < b.x;
        a = m_sheet->AnchorAt(a);
        b = m_sheet->AnchorAtSide(b, leftToRight ? 1 : 0);
        segment = RECT{a.x, a.y, b.x, b.y};
        return true;
    }
    const bool downward = a.y < b.y;
    a = m_sheet->LinkAnchorAt(a);
    auto* cell =
        dynamic_cast<CGfxLdCellule*>(m_sheet->GetNeighbourCell(b, CGfxLdFond::kMoveNone, 0));
    const int half = cell != nullptr ? cell->GetHalf(b) : 0;
    // A join takes in the half cell the pointer has crossed: going down, half 2 moves on to the
    // next cell's anchor and half 1 stays; going up, half 1 moves on and half 2 stays. With no
    // cell under the point, half is 0 and b keeps its clamped position.
    if (half == 2)
    {
        b = m_sheet->NeighbourAnchor(b, downward ? CGfxLdFond::kMoveDown : CGfxLdFond::kMoveNone);
    }
    else if (half == 1)
    {
        b = m_sheet->NeighbourAnchor(b, downward ? CGfxLdFond::kMoveNone : CGfxLdFond::kMoveUp);
    }
    // Both ends can snap to the same height although the pointer moved, and such a join has
    // nothing to draw.
    const RECT normalised = GfxNormalizeRect(RECT{a.x, a.y, b.x, b.y});
    if (normalised.top == normalised.bottom)
    {
        return false;
    }
    segment = RECT{a.x, a.y, b.x, b.y};
    return true;
}

void CGfxCxnPath::SetEnds(const RECT& segment, RECT* area)
{
    m_first = POINT{segment.left, segment.top};
    m_second =
        IsHorizontal() ? POINT{segment.right, segment.top} : POINT{segment.left, segment.bottom};
    if (area != nullptr)
    {
        *area = GfxInflateRect(GfxNormalizeRect(RECT{m_first.x, m_first.y, m_second.x, m_second.y}),
                               1, 1);
    }
}

void CGfxCxnPath::Draw(CGfxDC& dc)
{
    if (!m_valid || m_sheet == nullptr)
    {
        return;
    }
    QPainter& painter = dc.Painter();
    painter.save();
    QPen pen(GfxColour(kColour));
    pen.setWidth(1);
    painter.setPen(pen);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.drawLine(m_first.x, m_first.y, m_second.x, m_second.y);
    painter.restore();
}

void CGfxCxnPath::Apply(bool on, RECT* area)
{
    // Tests the ends and not m_valid, because a started drag may not have received its ends yet.
    if (m_sheet == nullptr || IsUnset(m_first) || IsUnset(m_second))
    {
        return;
    }
    std::vector<CGfxLdCellule*> cells;
    const bool horizontal = IsHorizontal();
    m_sheet->CollectCellsBetween(cells, m_first, m_second, horizontal);
    for (std::size_t i = 0; i < cells.size(); ++i)
    {
        CGfxLdCellule* cell = cells[i];
        if (area != nullptr)
        {
            RECT strip{};
            cell->GetInvalidRect(strip, 0xFFFF);
            const s32 y = cell->GetRightAnchor().y;
            if (horizontal)
            {
                // The strip is united with what the caller's rectangle already holds, unlike
                // SetEnds, which overwrites it. A wire needs only 2 units above and below the
                // anchor's height.
                strip.top = y - 2;
                strip.bottom = y + 2;
            }
            else
            {
                strip.left = strip.right - 2;
            }
            *area = GfxUnionRect(*area, strip);
        }
        if (horizontal)
        {
            // A cell that holds an element keeps its own link bits; the wire is written only into
            // the empty cells around it.
            if (!cell->HasElement())
            {
                cell->SetOwnLinkBits(CGfxLdCellule::kLinkWire, on);
            }
            continue;
        }
        // The end cells link only inwards, so the join does not run past them. Three cells get
        // down, up and down, up; a single cell gets down alone. This relies on the cells being
        // collected from top to bottom.
        u32 bits = CGfxLdCellule::kLinkUp | CGfxLdCellule::kLinkDown;
        if (i == 0)
        {
            bits = CGfxLdCellule::kLinkDown;
        }
        else if (i + 1 == cells.size())
        {
            bits = CGfxLdCellule::kLinkUp;
        }
        cell->SetOwnLinkBits(bits, on);
    }
}
