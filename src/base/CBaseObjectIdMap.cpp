/*
 * Keeps the identifier map behind a pointer that is null while there are no entries: the first Set
 * allocates it and the Remove that empties it frees it, so each method tests the pointer before
 * use.
 */
#include "base/CBaseObjectIdMap.h"

constinit CBaseObjectIdMap g_ObjectsById;

CBaseObjet* CBaseObjectIdMap::Find(u32 id) const
{
    if (m_map == nullptr)
    {
        return nullptr;
    }
    const auto found = m_map->find(id);
    return found == m_map->end() ? nullptr : found->second;
}

void CBaseObjectIdMap::Set(u32 id, CBaseObjet* object)
{
    if (m_map == nullptr)
    {
        m_map = new std::unordered_map<u32, CBaseObjet*>();
    }
    (*m_map)[id] = object;
}

void CBaseObjectIdMap::Remove(u32 id)
{
    if (m_map == nullptr)
    {
        return;
    }
    m_map->erase(id);
    if (m_map->empty())
    {
        delete m_map;
        m_map = nullptr;
    }
}

std::size_t CBaseObjectIdMap::GetCount() const
{
    return m_map == nullptr ? 0 : m_map->size();
}
