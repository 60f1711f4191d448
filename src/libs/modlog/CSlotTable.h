#pragma once

#include <cassert>
#include <cstdint>
#include <vector>

/// A registry of the logic model library: a fixed array of slots and a slot count. The count
/// covers the slots from the first one up to the highest slot in use or freed since: an
/// addition takes the first free slot below the count, else the slot at the count (raising the
/// count), and freeing the slot just below the count lowers the count by one. A slot type
/// provides IsFree() and Clear().
template <class TSlot> class CSlotTable
{
public:
    explicit CSlotTable(uint16_t capacity) : m_slots(capacity) {}

    uint16_t Count() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }

    /// True once the count has reached the capacity, even when freed slots lie below it.
    bool IsFull() const { return m_count >= m_slots.size(); }

    /// The first slot in use, in slot order, for which match(slot) is true; null when none.
    template <class TMatch> TSlot* FindFirst(TMatch match)
    {
        for (uint16_t i = 0; i < m_count; ++i)
        {
            if (!m_slots[i].IsFree() && match(m_slots[i]))
                return &m_slots[i];
        }
        return nullptr;
    }

    /// The slot an addition fills: the first free one below the count, else the one at the
    /// count. Only when the table is not full.
    TSlot& Claim()
    {
        assert(!IsFull());
        for (uint16_t i = 0; i < m_count; ++i)
        {
            if (m_slots[i].IsFree())
                return m_slots[i];
        }
        return m_slots[m_count++];
    }

    /// Frees a slot of this table; the count drops by one only when it was the last slot.
    void Release(TSlot& slot)
    {
        slot.Clear();
        if (m_count > 0 && &slot == &m_slots[m_count - 1])
            --m_count;
    }

private:
    std::vector<TSlot> m_slots;
    uint16_t m_count = 0;
};
