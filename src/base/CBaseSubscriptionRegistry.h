#pragma once

// The process-wide subscription registry: at most one subscriber list per publisher, and a
// counter of removed entries that lets a walk notice that the registry changed under it.
// Beside the lists it keeps, for each subscriber, the publishers it was added to, so that a
// subscriber leaving every list (destroyed, say) visits its own publishers rather than every
// publisher of the process. Constant-initialised; its storage exists only while it holds
// entries.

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

    /// Records that the subscriber was added to the publisher's list (where it was not).
    void NoteSubscription(CBaseObjet* publisher, const CBaseObjet* subscriber);
    /// The publishers whose list holds the subscriber, in the order it was first added to them.
    /// Publishers it has left since are forgotten on the way.
    std::vector<CBaseObjet*> GetPublishersOf(const CBaseObjet* subscriber);
    /// Drops from the subscriber's record the publishers it has left, and the record once empty.
    void ForgetLeftPublishers(const CBaseObjet* subscriber);

private:
    struct SPublishersOf
    {
        std::vector<CBaseObjet*> publishers;
        /// The record is cleaned when it reaches this size.
        std::size_t cleanAt = kFirstClean;
    };
    static constexpr std::size_t kFirstClean = 8;

    /// True when the publisher has a list and the subscriber is in it.
    bool Lists(const CBaseObjet* publisher, const CBaseObjet* subscriber) const;
    /// Keeps the first occurrence of each publisher whose list holds the subscriber.
    void Clean(const CBaseObjet* subscriber, std::vector<CBaseObjet*>& publishers) const;

    std::unordered_map<CBaseObjet*, CBaseListAbonne*>* m_lists = nullptr;
    /// Per subscriber, the publishers it was added to: every publisher listing it is there,
    /// some it has left since may be too (each use checks the list itself).
    std::unordered_map<const CBaseObjet*, SPublishersOf>* m_publishersOf = nullptr;
    u32 m_changeCount = 0;
};

/// Every publisher's subscriber list.
extern CBaseSubscriptionRegistry g_Abonnements;
