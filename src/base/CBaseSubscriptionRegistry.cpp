#include "base/CBaseSubscriptionRegistry.h"

constinit CBaseSubscriptionRegistry g_Abonnements;

CBaseListAbonne* CBaseSubscriptionRegistry::Find(const CBaseObjet* publisher) const
{
    if (m_lists == nullptr)
    {
        return nullptr;
    }
    // The key is only compared, never followed: a lookup with a dead publisher finds nothing.
    const auto found = m_lists->find(const_cast<CBaseObjet*>(publisher));
    return found == m_lists->end() ? nullptr : found->second;
}

void CBaseSubscriptionRegistry::Set(CBaseObjet* publisher, CBaseListAbonne* list)
{
    if (m_lists == nullptr)
    {
        m_lists = new std::unordered_map<CBaseObjet*, CBaseListAbonne*>();
    }
    (*m_lists)[publisher] = list;
}

void CBaseSubscriptionRegistry::Remove(const CBaseObjet* publisher)
{
    ++m_changeCount;
    if (m_lists == nullptr)
    {
        return;
    }
    m_lists->erase(const_cast<CBaseObjet*>(publisher));
    if (m_lists->empty())
    {
        delete m_lists;
        m_lists = nullptr;
    }
}

std::size_t CBaseSubscriptionRegistry::GetCount() const
{
    return m_lists == nullptr ? 0 : m_lists->size();
}

std::vector<CBaseObjet*> CBaseSubscriptionRegistry::GetPublishers() const
{
    std::vector<CBaseObjet*> publishers;
    if (m_lists != nullptr)
    {
        publishers.reserve(m_lists->size());
        for (const auto& entry : *m_lists)
        {
            publishers.push_back(entry.first);
        }
    }
    return publishers;
}
