/*
 * Keeps a sparse map from grid cell to the OR of the kinds covering it, and answers rectangle and
 * segment queries from that map. The zone turns sheet coordinates into cells; without one, marking
 * and clearing do nothing and those queries give 0. Marking creates entries, clearing drops an
 * entry once no kind bit is left, and lookups do not insert, so the map holds occupied cells
 * alone.
 */
#include "gfx/CIhmMasque.h"

#include "gfx/CIhmZone.h"
#include "gfx/GfxGeometry.h"

#include <cstdlib>

void CIhmMasque::SetStep(u16 step)
{
    if (m_zone != nullptr)
    {
        m_zone->SetSteps(step);
    }
}

void CIhmMasque::OccupyRect(const RECT& rect, u32 kind)
{
    if (m_zone == nullptr || GfxIsRectEmpty(rect) || kind == 0 || kind == kUnmarkedKind)
    {
        return;
    }
    SGfxCell first;
    SGfxCell last;
    m_zone->RectToCells(rect, first, last);
    // The last cell is included, so an edge lying on a grid line takes in the cell that starts
    // there: with a plain zone of step 12, a rectangle from 0 to 36 marks columns 0 to 3.
    for (u32 column = first.column; column <= last.column; ++column)
    {
        for (u32 row = first.row; row <= last.row; ++row)
        {
            m_cells[Key(column, row)] |= kind;
        }
    }
}

void CIhmMasque::ClearKind(const RECT& rect, u32 kind)
{
    if (m_zone == nullptr || kind == 0)
    {
        return;
    }
    SGfxCell first;
    SGfxCell last;
    m_zone->RectToCells(rect, first, last);
    for (u32 column = first.column; column <= last.column; ++column)
    {
        for (u32 row = first.row; row <= last.row; ++row)
        {
            const auto found = m_cells.find(Key(column, row));
            // No count is kept per kind, so the kind goes even when another graphic of that kind
            // still covers the cell. A cell holding 5 and cleared of 4 stays with 1.
            if (found != m_cells.end() && (found->second &= ~kind) == 0)
            {
                m_cells.erase(found);
            }
        }
    }
}

u32 CIhmMasque::QueryRect(const RECT& rect) const
{
    if (m_zone == nullptr || m_cells.empty())
    {
        return 0;
    }
    SGfxCell first;
    SGfxCell last;
    m_zone->RectToCells(rect, first, last);
    u32 kinds = 0;
    for (u32 column = first.column; column <= last.column; ++column)
    {
        for (u32 row = first.row; row <= last.row; ++row)
        {
            kinds |= GetCell(column, row);
        }
    }
    return kinds;
}

u32 CIhmMasque::GetCell(u32 column, u32 row) const
{
    const auto found = m_cells.find(Key(column, row));
    return found != m_cells.end() ? found->second : 0;
}

u32 CIhmMasque::FindOccupantOnSegment(POINT from, POINT to, POINT& hit) const
{
    if (m_zone == nullptr)
    {
        return 0;
    }
    const SGfxCell start = m_zone->PointToCell(from);
    const SGfxCell end = m_zone->PointToCell(to);
    const s32 step = m_zone->GetStep();
    s32 column = static_cast<s32>(end.column);
    s32 row = static_cast<s32>(end.row);
    u32 result = 0;
    if (start.column == end.column || start.row == end.row)
    {
        const bool vertical = start.column == end.column;
        const s32 fixed = vertical ? static_cast<s32>(start.column) : static_cast<s32>(start.row);
        const s32 first = vertical ? static_cast<s32>(start.row) : static_cast<s32>(start.column);
        const s32 last = vertical ? static_cast<s32>(end.row) : static_cast<s32>(end.column);
        const s32 direction = last >= first ? 1 : -1;
        // From row 3 to row 7 this looks at 3, 4 and 5, then stops; ends less than two cells apart
        // examine nothing.
        for (s32 moving = first; std::abs(moving - last) >= 2; moving += direction)
        {
            const u32 kinds = vertical ? GetCell(fixed, moving) : GetCell(moving, fixed);
            if (kinds != 0)
            {
                result = kinds;
                column = vertical ? fixed : moving;
                row = vertical ? moving : fixed;
                break;
            }
        }
        // Without an occupant, column and row still hold the end cell. A slanted segment never
        // gets here and leaves the caller's point as it was.
        hit = POINT{column * step, row * step};
    }
    return result;
}
