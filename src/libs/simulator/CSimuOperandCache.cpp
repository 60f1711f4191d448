#include "libs/simulator/CSimuOperandCache.h"

#include <algorithm>
#include <cstring>

void CSimuOperandCache::Record(const uint8_t* code, uint32_t offset, uint32_t place)
{
    const std::size_t end = std::size_t{offset} + 4;
    if (end > m_places.size())
        return;
    Cover(code, static_cast<uint32_t>(end));
    m_places[offset] = place;
}

// The bytes up to `end` are kept as they are now; those before the earlier end are the ones
// decoded before.
void CSimuOperandCache::Cover(const uint8_t* code, uint32_t end)
{
    if (end > m_decodedFrom.size() && end <= m_places.size())
        m_decodedFrom.insert(m_decodedFrom.end(), code + m_decodedFrom.size(), code + end);
}

void CSimuOperandCache::Check(const uint8_t* code)
{
    if (!m_decodedFrom.empty() &&
        std::memcmp(m_decodedFrom.data(), code, m_decodedFrom.size()) != 0)
        Clear();
}

void CSimuOperandCache::Clear()
{
    std::fill(m_places.begin(), m_places.begin() + m_decodedFrom.size(), kNone);
    m_decodedFrom.clear();
    ++m_generation;
}
