#include "libs/simulator/CSimuOperandCache.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

void CSimuOperandCache::Record(const uint8_t* code, uint32_t offset, uint32_t place)
{
    const std::size_t end = std::size_t{offset} + 4;
    if (end > m_places.size())
        return;
    Cover(code, static_cast<uint32_t>(end));
    m_places[offset] = place;
    if (m_forcedWords != nullptr)
        m_writePlaces[offset] = WritePlace(place);
}

// The entries stand for the code bytes below the decoded end: those are the ones to filter.
void CSimuOperandCache::FilterWrites(const SForcedByte* forcedWords, uint32_t version)
{
    if (forcedWords == m_forcedWords && version == m_filterVersion)
        return;
    m_forcedWords = forcedWords;
    m_filterVersion = version;
    if (forcedWords == nullptr)
        return;
    if (m_writePlaces.empty())
        m_writePlaces.assign(m_places.size(), kNone);
    for (std::size_t offset = 0; offset < m_decodedFrom.size(); ++offset)
        m_writePlaces[offset] = WritePlace(m_places[offset]);
}

// A write through an entry stores 1, 2 or 4 bytes from its place.
uint32_t CSimuOperandCache::WritePlace(uint32_t place) const
{
    const uint32_t byte = place - static_cast<uint32_t>(offsetof(SInterfVariables, IS161_Mots));
    for (uint32_t i = 0; i < 4; ++i)
        if (byte + i < CSimuForcings::kForcedWordBytes && m_forcedWords[byte + i].mask != 0)
            return kNone;
    return place;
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
    if (!m_writePlaces.empty())
        std::fill(m_writePlaces.begin(), m_writePlaces.begin() + m_decodedFrom.size(), kNone);
    m_decodedFrom.clear();
    ++m_generation;
}
