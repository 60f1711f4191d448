#pragma once

// The occupancy mask of a sheet: for each grid cell of its zone, the OR of the occupancy kinds
// of the graphics that cover it. Only occupied cells are kept (a cleared cell is removed), so
// that a query costs one lookup per cell. The link router and the views' drop tests read it.

#include "base/BaseTypes.h"

#include <unordered_map>

class CIhmZone;

class CIhmMasque
{
public:
    /// The kind of notes, never marked.
    static constexpr u32 kUnmarkedKind = 0x40000008;

    /// The zone that defines the cells (not owned); null: every operation does nothing.
    void SetZone(CIhmZone* zone) { m_zone = zone; }
    CIhmZone* GetZone() const { return m_zone; }
    /// Both steps of the zone, when there is one.
    void SetStep(u16 step);
    /// Forgets every cell.
    void Reset() { m_cells.clear(); }

    /// Every cell from the rectangle's first to its last cell gets the kind; nothing for an
    /// empty rectangle, kind 0 or the note's kind.
    void OccupyRect(const RECT& rect, u32 kind);
    /// Every such cell loses the kind; a cell left with none is forgotten.
    void ClearKind(const RECT& rect, u32 kind);
    /// The OR of the kinds of the rectangle's cells; 0 when free.
    u32 QueryRect(const RECT& rect) const;
    /// The kinds of the first occupied cell met from `from` toward `to` on a vertical or
    /// horizontal segment (neither the end cell nor the one next to it examined); 0 when none
    /// or for another segment. `hit` takes the sheet point of that cell, or of the end cell.
    u32 FindOccupantOnSegment(POINT from, POINT to, POINT& hit) const;

    /// The kinds of one cell, 0 when free.
    u32 GetCell(u32 column, u32 row) const;
    /// The number of occupied cells.
    std::size_t GetCellCount() const { return m_cells.size(); }
    /// Cell key: column in the high 16 bits, row in the low.
    static u32 Key(u32 column, u32 row) { return (column & 0xFFFF) << 16 | (row & 0xFFFF); }

    template <typename Visitor> void ForEachCell(Visitor visit) const
    {
        for (const auto& [key, kinds] : m_cells)
        {
            visit(key >> 16, key & 0xFFFF, kinds);
        }
    }

private:
    CIhmZone* m_zone = nullptr;
    std::unordered_map<u32, u32> m_cells;
};
