/*
 * Holds one load's objects in paired indexes, so that a lookup works from either side. m_objects
 * goes from identifier to object and m_keysOf from object to its identifiers; Put, Take and Forget
 * change both together. m_created and m_createdAt pair creation numbers with objects in the same
 * way. Nothing here deletes an object, so one destroyed during the load has to be passed to
 * Forget.
 */
#include "base/CBaseLoadState.h"

#include <algorithm>

CBaseObjet* CBaseLoadState::Find(u32 streamId) const
{
    const auto found = m_objects.find(streamId);
    return found != m_objects.end() ? found->second : nullptr;
}

void CBaseLoadState::Put(u32 streamId, CBaseObjet* object)
{
    if (const auto found = m_objects.find(streamId); found != m_objects.end())
    {
        // The old object must lose this key first; otherwise a later Forget of it would erase the
        // entry of its replacement.
        Unindex(streamId, found->second);
        found->second = object;
    }
    else
    {
        m_objects.emplace(streamId, object);
    }
    if (object != nullptr)
    {
        m_keysOf[object].push_back(streamId);
    }
}

CBaseObjet* CBaseLoadState::Take(u32 streamId)
{
    const auto found = m_objects.find(streamId);
    if (found == m_objects.end())
    {
        return nullptr;
    }
    CBaseObjet* const object = found->second;
    Unindex(streamId, object);
    m_objects.erase(found);
    return object;
}

std::vector<u32> CBaseLoadState::Keys() const
{
    std::vector<u32> keys;
    keys.reserve(m_objects.size());
    for (const auto& [key, object] : m_objects)
    {
        keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

void CBaseLoadState::Forget(CBaseObjet* object)
{
    if (const auto found = m_keysOf.find(object); found != m_keysOf.end())
    {
        // One object may be filed under several identifiers, and each of those entries goes.
        for (u32 key : found->second)
        {
            m_objects.erase(key);
        }
        m_keysOf.erase(found);
    }
    DropCreated(object);
    handedOut.erase(object);
    ownerOf.erase(object);
    std::erase_if(macroDefs, [object](const auto& entry) { return entry.second == object; });
}

void CBaseLoadState::Unindex(u32 streamId, CBaseObjet* object)
{
    if (object == nullptr)
    {
        return;
    }
    const auto found = m_keysOf.find(object);
    if (found == m_keysOf.end())
    {
        return;
    }
    std::erase(found->second, streamId);
    // An object with no key left must leave the index, because IsFiled tests only for presence.
    if (found->second.empty())
    {
        m_keysOf.erase(found);
    }
}

void CBaseLoadState::NoteCreated(CBaseObjet* object)
{
    // An object noted twice keeps its first number. Numbers are not reused: after 1, 2, 3 with 2
    // dropped, the next is 4, so the order of m_created stays the order of creation.
    if (m_createdAt.emplace(object, m_createdCount + 1).second)
    {
        ++m_createdCount;
        m_created.emplace(m_createdCount, object);
    }
}

void CBaseLoadState::DropCreated(const CBaseObjet* object)
{
    if (const auto found = m_createdAt.find(object); found != m_createdAt.end())
    {
        m_created.erase(found->second);
        m_createdAt.erase(found);
    }
}

std::vector<CBaseObjet*> CBaseLoadState::CreatedNewestFirst() const
{
    std::vector<CBaseObjet*> objects;
    objects.reserve(m_created.size());
    for (auto entry = m_created.rbegin(); entry != m_created.rend(); ++entry)
    {
        objects.push_back(entry->second);
    }
    return objects;
}
