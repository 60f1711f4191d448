#pragma once

// The process-wide subscription registry: at most one subscriber list per publisher, and a
// counter of removed entries that lets a walk notice that the registry changed under it.
// Constant-initialised; its storage exists only while it holds entries.

#include "base/BaseTypes.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

class CBaseListAbonne;
class CBaseObjet;

class CBaseSubscriptionRegistry
{
public:
    constexpr CBaseSubscriptionRegistry() = default;
    CBaseSubscriptionRegistry(const CBaseSubscriptionRegistry&) = delete;
    CBaseSubscriptionRegistry& operator=(const CBaseSubscriptionRegistry&) = delete;

    /// The publisher's list, null when it has none.
    CBaseListAbonne* Find(const CBaseObjet* publisher) const;
    void Set(CBaseObjet* publisher, CBaseListAbonne* list);
    /// Removes the publisher's entry (the list is not deleted) and counts one change.
    void Remove(const CBaseObjet* publisher);
    /// Grows by one each time an entry is removed.
    u32 GetChangeCount() const { return m_changeCount; }
    std::size_t GetCount() const;
    /// The publishers that have a list, in no particular order.
    std::vector<CBaseObjet*> GetPublishers() const;

private:
    std::unordered_map<CBaseObjet*, CBaseListAbonne*>* m_lists = nullptr;
    u32 m_changeCount = 0;
};

/// Every publisher's subscriber list.
extern CBaseSubscriptionRegistry g_Abonnements;
