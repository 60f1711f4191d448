/*
 * Answers in both directions who is subscribed to whom. m_lists is the authority and maps a
 * publisher to its list. m_publishersOf is only a hint for the other direction: it may name
 * publishers the subscriber has left, or one publisher twice, so Clean checks it against the lists
 * before it is handed out. NoteSubscription adds to the hint, and stale entries stay until a
 * cleaning. Both maps are allocated on demand and freed once the last list is removed.
 */
#include "base/CBaseSubscriptionRegistry.h"

#include "base/CBaseListAbonne.h"

#include <algorithm>
#include <unordered_set>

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
    // Counted before the lookup, so a call that finds no entry raises the counter too.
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
        // With no list left, nothing recorded of any subscriber can still hold.
        delete m_publishersOf;
        m_publishersOf = nullptr;
    }
}

std::size_t CBaseSubscriptionRegistry::GetCount() const
{
    return m_lists == nullptr ? 0 : m_lists->size();
}

std::vector<CBaseObjet*> CBaseSubscriptionRegistry::GetPublishers() const
{
    // The keys are copied out, so the caller may change the registry while going through them.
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

bool CBaseSubscriptionRegistry::Lists(const CBaseObjet* publisher,
                                      const CBaseObjet* subscriber) const
{
    const CBaseListAbonne* const list = Find(publisher);
    return list != nullptr && list->Find(subscriber) != nullptr;
}

void CBaseSubscriptionRegistry::Clean(const CBaseObjet* subscriber,
                                      std::vector<CBaseObjet*>& publishers) const
{
    // Short records, the usual ones, look back over what they keep; long ones use a set.
    constexpr std::size_t kShort = 16;
    std::unordered_set<const CBaseObjet*> seen;
    std::size_t kept = 0;
    // Compacts in place: kept never passes the entry being read, so no unread entry is
    // overwritten. A subscriber that left A and joined it again can have A, B, A on record; if
    // both still list it, A, B remains.
    for (CBaseObjet* each : publishers)
    {
        if (!Lists(each, subscriber))
        {
            continue;
        }
        const bool repeated =
            publishers.size() <= kShort
                ? std::find(publishers.begin(),
                            publishers.begin() + static_cast<std::ptrdiff_t>(kept),
                            each) != publishers.begin() + static_cast<std::ptrdiff_t>(kept)
                : !seen.insert(each).second;
        if (!repeated)
        {
            publishers[kept++] = each;
        }
    }
    publishers.resize(kept);
}

void CBaseSubscriptionRegistry::NoteSubscription(CBaseObjet* publisher,
                                                 const CBaseObjet* subscriber)
{
    if (m_publishersOf == nullptr)
    {
        m_publishersOf = new std::unordered_map<const CBaseObjet*, SPublishersOf>();
    }
    SPublishersOf& record = (*m_publishersOf)[subscriber];
    // A subscriber that keeps joining and leaving publishers would grow its record without
    // bound: what no longer holds is dropped each time the record doubles.
    if (record.publishers.size() >= record.cleanAt)
    {
        Clean(subscriber, record.publishers);
        // The limit follows what survived: with 8 recorded and 3 still valid the next cleaning
        // comes at 8, with all 8 valid at 16. The new publisher is pushed after the cleaning and
        // so is not checked by it.
        record.cleanAt = std::max(kFirstClean, 2 * record.publishers.size());
    }
    record.publishers.push_back(publisher);
}

std::vector<CBaseObjet*> CBaseSubscriptionRegistry::GetPublishersOf(const CBaseObjet* subscriber)
{
    if (m_publishersOf == nullptr)
    {
        return {};
    }
    const auto found = m_publishersOf->find(subscriber);
    if (found == m_publishersOf->end())
    {
        return {};
    }
    std::vector<CBaseObjet*>& publishers = found->second.publishers;
    Clean(subscriber, publishers);
    if (publishers.empty())
    {
        m_publishersOf->erase(found);
        return {};
    }
    found->second.cleanAt = std::max(kFirstClean, 2 * publishers.size());
    // Returned by copy, so the caller can unsubscribe while walking the result.
    return publishers;
}

void CBaseSubscriptionRegistry::ForgetLeftPublishers(const CBaseObjet* subscriber)
{
    // Called for its cleaning alone; the returned copy is dropped.
    GetPublishersOf(subscriber);
}
