/*
 * Converts sheet coordinates to grid cells and snaps them to multiples of the step. The base step
 * is the grid at zoom 1 and the working step is derived from it, so the steps must be set before a
 * zoom can have effect.
 */
#include "gfx/CIhmZone.h"

namespace
{

s32 SnapSigned(s32 value, s32 step)
{
    if (step == 0)
    {
        return 0;
    }
    const s32 cells = value / step;
    // With step 12, 18 is exactly half-way and gives 12, while 19 gives 24.
    return value > step * cells + step / 2 ? step * (cells + 1) : step * cells;
}

s32 SnapUnsigned16(s32 value, s32 step)
{
    if (step == 0)
    {
        return 0;
    }
    const s32 cells = static_cast<s32>(static_cast<u16>(value)) / step;
    return value > step * cells + step / 2 ? step * (cells + 1) : step * cells;
}

} // namespace

SGfxCell CIhmZone::PointToCell(POINT point) const
{
    if (m_step == 0)
    {
        return SGfxCell{};
    }
    return SGfxCell{static_cast<u32>(static_cast<u16>(point.x) / m_step),
                    static_cast<u32>(static_cast<u16>(point.y) / m_step)};
}

void CIhmZone::RectToCells(const RECT& rect, SGfxCell& first, SGfxCell& last) const
{
    first = PointToCell(POINT{rect.left, rect.top});
    last = PointToCell(POINT{rect.right, rect.bottom});
}

s32 CIhmZone::SnapCoordinate(s32 value) const
{
    return SnapUnsigned16(value, m_step);
}

POINT CIhmZone::SnapPoint(POINT point) const
{
    return POINT{SnapSigned(point.x, m_step), SnapSigned(point.y, m_step)};
}

POINT CIhmZone::SnapPointBase(POINT point) const
{
    return POINT{SnapUnsigned16(point.x, m_baseStep), SnapUnsigned16(point.y, m_baseStep)};
}

void CIhmZone::SetZoom(u8 numerator, u8 denominator)
{
    if (denominator != 0)
    {
        // Derived from the base step, not the current one, so repeated zooming does not pile up
        // rounding. Base 12 at 3/2 gives 18; a ratio small enough to truncate to 0 switches the
        // grid off.
        SetStep(static_cast<u16>(numerator * m_baseStep / denominator));
    }
}

RECT CIhmZone::OffsetRectByCells(const RECT& rect, s32 dx, s32 dy, bool horizontally,
                                 bool vertically) const
{
    RECT moved = rect;
    if (m_step == 0)
    {
        return moved;
    }
    const s32 step = m_step;
    if (horizontally)
    {
        // Each edge is cut down to the grid separately, so the width can change: with step 12 and
        // dx 1, edges 30 and 50 become 36 and 60.
        moved.left = step * (dx + rect.left / step);
        moved.right = step * (dx + rect.right / step);
    }
    if (vertically)
    {
        moved.top = step * (dy + rect.top / step);
        moved.bottom = step * (dy + rect.bottom / step);
    }
    return moved;
}
