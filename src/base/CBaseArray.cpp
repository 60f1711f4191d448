/*
 * Bubble sort of object pointers by one rectangle edge, which CompareSwap reads through the
 * function given at construction.
 */
#include "base/CBaseArray.h"

#include <utility>

CBaseArray::CBaseArray(RectOfFunction rectOf) : m_rectOf(std::move(rectOf)) {}

void CBaseArray::Sort(int flag, u32 command)
{
    if (flag != 0 || m_elements.size() < 2)
    {
        return;
    }
    bool exchanged = true;
    while (exchanged)
    {
        exchanged = false;
        for (std::size_t i = 0; i + 1 < m_elements.size(); ++i)
        {
            // CompareSwap stands first, or || would skip it after an exchange. Left edges 30, 10,
            // 20 become 10, 20, 30 in one pass; a second confirms it.
            exchanged = CompareSwap(i, command) || exchanged;
        }
    }
}

bool CBaseArray::CompareSwap(std::size_t i, u32 command)
{
    // A null element never moves, so the parts on either side are sorted separately.
    if (!m_rectOf || i + 1 >= m_elements.size() || m_elements[i] == nullptr ||
        m_elements[i + 1] == nullptr)
    {
        return false;
    }
    const RECT a = m_rectOf(*m_elements[i]);
    const RECT b = m_rectOf(*m_elements[i + 1]);
    bool greater = false;
    if (command == kDistributeHorizontally)
    {
        greater = a.left > b.left;
    }
    else if (command == kDistributeVertically)
    {
        greater = a.top > b.top;
    }
    if (greater)
    {
        std::swap(m_elements[i], m_elements[i + 1]);
    }
    return greater;
}

void CBaseArray::DeleteAll()
{
    for (CBaseObjet* object : m_elements)
    {
        // Requires each object to be in the array once.
        delete object;
    }
    m_elements.clear();
    m_elements.shrink_to_fit();
}
