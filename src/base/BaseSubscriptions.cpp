/*
 * Links publishers to subscribers through g_Abonnements and walks those links to notify, collect,
 * delete or store subscribers. Notify and the OnSubscriber hooks may change the lists or delete
 * objects, so the code keeps a subscriber's pointer together with its identifier and looks the
 * publisher's list up again after such calls. Walks with a depth run over a snapshot of the list,
 * taken anew at each level. There, depths 0 and 1 both stop at the direct subscribers, and 2 adds
 * the subscribers of those.
 */
#include "base/BaseSubscriptions.h"

#include "base/CBaseAbonne.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseListAbonne.h"
#include "base/CBaseObjectIdMap.h"
#include "base/CBaseSubscriptionRegistry.h"

#include <vector>

namespace
{

// A subscriber taken from a list before a walk calls anything. Identifiers are never reused,
// so the object is alive exactly when its identifier still names it.
struct SListedSubscriber
{
    CBaseAbonne* subscriber = nullptr;
    const CBaseObjet* object = nullptr;
    u32 id = 0;

    // Compares addresses without touching the object, so it may be asked after the subscriber was
    // deleted.
    bool IsAlive() const { return g_ObjectsById.Find(id) == object; }
};

SListedSubscriber Listed(CBaseAbonne* subscriber)
{
    // Reads the identifier from the object, so the entry has to be made while the subscriber is
    // alive, before any call that could delete it.
    return SListedSubscriber{subscriber, subscriber, subscriber->GetId()};
}

std::vector<SListedSubscriber> SnapshotSubscribers(const CBaseObjet* publisher)
{
    std::vector<SListedSubscriber> subscribers;
    const CBaseListAbonne* const list = g_Abonnements.Find(publisher);
    if (list == nullptr)
    {
        return subscribers;
    }
    subscribers.reserve(list->GetCount());
    for (POSITION position = list->GetHeadPosition(); position != nullptr;)
    {
        // List entries that are not CBaseAbonne objects cannot be notified and are left out.
        if (auto* const subscriber = dynamic_cast<CBaseAbonne*>(list->GetNext(position)))
        {
            subscribers.push_back(Listed(subscriber));
        }
    }
    return subscribers;
}

// Alive and still in the publisher's list: the only subscribers a walk may call.
bool IsStillListed(const CBaseObjet* publisher, const SListedSubscriber& entry)
{
    // Being in the list is not enough: a new object may have been allocated at the address of a
    // deleted one and subscribed in its turn. The identifier tells the two apart.
    if (!entry.IsAlive())
    {
        return false;
    }
    const CBaseListAbonne* const list = g_Abonnements.Find(publisher);
    return list != nullptr && list->Find(entry.subscriber) != nullptr;
}

void RemoveListIfEmpty(CBaseObjet* publisher)
{
    CBaseListAbonne* const list = g_Abonnements.Find(publisher);
    if (list != nullptr && list->IsEmpty())
    {
        BaseRemoveSubscriberList(publisher, list);
    }
}

void UnsubscribeFromOne(CBaseObjet* publisher, const SListedSubscriber& entry)
{
    if (!IsStillListed(publisher, entry))
    {
        // Telling a non-subscriber that it left would undo state it never had.
        return;
    }
    // The payload lives on the stack, so a subscriber may use it during the call but must not keep
    // its address.
    SNotifSender sender{publisher};
    // Sent before the removal: the subscriber is still in the list while it handles the event.
    entry.subscriber->Notify(publisher, kNotifyUnsubscribed, &sender, sizeof(sender));
    CBaseListAbonne* const list = g_Abonnements.Find(publisher);
    // Notify may already have removed the list, the subscriber or its membership. Remove answering
    // false then ends the work here, so the hook does not run for a removal that this call did not
    // make.
    if (list == nullptr || !entry.IsAlive() || !list->Remove(entry.subscriber))
    {
        return;
    }
    publisher->OnSubscriberRemoved(entry.subscriber);
    RemoveListIfEmpty(publisher);
}

bool PassesFilter(const CBaseObjet* object, TYPE_OBJET filter)
{
    return filter == 0 || object->GetType() == filter;
}

} // namespace

void BaseSubscribe(CBaseObjet* publisher, CBaseAbonne* subscriber)
{
    if (publisher == nullptr || subscriber == nullptr)
    {
        return;
    }
    CBaseListAbonne* const list = BaseCreateSubscriberList(publisher);
    // Asked before Add, after which the answer would be yes in both cases; the registry is told of
    // new memberships and not of repeated ones.
    const bool listed = list->Find(subscriber) != nullptr;
    list->Add(subscriber);
    if (!listed)
    {
        g_Abonnements.NoteSubscription(publisher, subscriber);
    }
    // Taken before the hook, which may delete the subscriber; the event is then not sent.
    const SListedSubscriber entry = Listed(subscriber);
    publisher->OnSubscriberAdded(subscriber);
    if (entry.IsAlive())
    {
        SNotifSender sender{publisher};
        subscriber->Notify(publisher, kNotifySubscribed, &sender, sizeof(sender));
    }
}

void BaseUnsubscribe(CBaseObjet* publisher, CBaseAbonne* subscriber)
{
    if (subscriber == nullptr)
    {
        return;
    }
    const SListedSubscriber entry = Listed(subscriber);
    if (publisher != nullptr)
    {
        UnsubscribeFromOne(publisher, entry);
        return;
    }
    // With no publisher given, the subscriber leaves its publishers one by one. The event sent for
    // one of them may delete the subscriber or drop another publisher's list, hence both tests on
    // each turn.
    for (CBaseObjet* each : g_Abonnements.GetPublishersOf(subscriber))
    {
        if (!entry.IsAlive())
        {
            return;
        }
        if (g_Abonnements.Find(each) != nullptr)
        {
            UnsubscribeFromOne(each, entry);
        }
    }
}

// The destructor of CBaseAbonne calls this when the derived part of the object is already gone.
// Notify is pure virtual at that point and must not be called, and an OnSubscriberRemoved hook
// gets a pointer that it can no longer use as the derived class.
void BaseUnsubscribeFromAll(CBaseAbonne* subscriber)
{
    if (subscriber == nullptr)
    {
        return;
    }
    bool restart = true;
    while (restart)
    {
        restart = false;
        for (CBaseObjet* publisher : g_Abonnements.GetPublishersOf(subscriber))
        {
            // A publisher whose entry is gone may be gone too: only listed ones are touched.
            CBaseListAbonne* const list = g_Abonnements.Find(publisher);
            if (list == nullptr || !list->Remove(subscriber))
            {
                continue;
            }
            // The count is read around the hook alone. The removal of an emptied list below comes
            // after the comparison, so it does not cause a restart by itself.
            const u32 changes = g_Abonnements.GetChangeCount();
            publisher->OnSubscriberRemoved(subscriber);
            const bool changed = g_Abonnements.GetChangeCount() != changes;
            // Looked up again: the hook may have removed the entry, or its publisher.
            RemoveListIfEmpty(publisher);
            // The hook changed subscriptions, so the publishers are asked for again. Those already
            // left are passed over on the new pass, because Remove answers false for them.
            if (changed)
            {
                restart = true;
                break;
            }
        }
    }
    g_Abonnements.ForgetLeftPublishers(subscriber);
}

void BaseUnsubscribeAllOf(CBaseObjet* publisher)
{
    // Takes the head each time instead of stepping through positions, since the event and the hook
    // may alter or delete the list between two turns.
    for (CBaseListAbonne* list = g_Abonnements.Find(publisher); list != nullptr;
         list = g_Abonnements.Find(publisher))
    {
        CBaseObjet* const head = list->GetHead();
        if (head == nullptr)
        {
            BaseRemoveSubscriberList(publisher, list);
            return;
        }
        if (auto* const subscriber = dynamic_cast<CBaseAbonne*>(head))
        {
            UnsubscribeFromOne(publisher, Listed(subscriber));
        }
        else
        {
            // An entry that is no CBaseAbonne gets neither event nor hook; it is just taken out.
            list->Remove(head);
            RemoveListIfEmpty(publisher);
        }
    }
}

void BaseNotifySubscribers(CBaseObjet* publisher, u32 event, void* payload, u32 size, u32 depth,
                           TYPE_OBJET filter)
{
    if (g_Abonnements.Find(publisher) == nullptr)
    {
        return;
    }
    // Depth 2 becomes 1 here, so the direct subscribers' own lists are walked with depth 1; that
    // becomes 0 there and the walk goes no deeper.
    if (depth != 0)
    {
        --depth;
    }
    for (const SListedSubscriber& entry : SnapshotSubscribers(publisher))
    {
        if (!IsStillListed(publisher, entry))
        {
            continue;
        }
        if (PassesFilter(entry.subscriber, filter))
        {
            entry.subscriber->Notify(publisher, event, payload, size);
        }
        // Being alive is enough to go down: a subscriber that left this publisher during Notify,
        // or that the filter passed over, still has its own subscribers notified.
        if (depth != 0 && entry.IsAlive())
        {
            BaseNotifySubscribers(entry.subscriber, event, payload, size, depth, 0);
        }
    }
}

void BaseCollectSubscribers(CBaseObjet* publisher, CBaseGestObjet* container, u32 depth,
                            TYPE_OBJET filter)
{
    if (container == nullptr || g_Abonnements.Find(publisher) == nullptr)
    {
        return;
    }
    if (depth != 0)
    {
        --depth;
    }
    for (const SListedSubscriber& entry : SnapshotSubscribers(publisher))
    {
        if (!entry.IsAlive())
        {
            continue;
        }
        if (PassesFilter(entry.subscriber, filter))
        {
            container->Add(entry.subscriber);
        }
        // A subscriber rejected by the filter is not collected, but the walk still goes through it
        // to those below.
        if (depth != 0 && entry.IsAlive())
        {
            BaseCollectSubscribers(entry.subscriber, container, depth, filter);
        }
    }
}

void BaseDeleteSubscribers(CBaseObjet* publisher, u32 depth, TYPE_OBJET filter)
{
    // Filled before anything is unsubscribed, because the collection needs the lists that the next
    // step takes apart. With a type filter, the direct subscribers of other types are unsubscribed
    // too but not deleted.
    std::vector<SListedSubscriber> doomed;
    {
        CBaseGestObjet collected(false);
        BaseCollectSubscribers(publisher, &collected, depth, filter);
        for (POSITION position = collected.GetHeadPosition(); position != nullptr;)
        {
            if (auto* const subscriber = dynamic_cast<CBaseAbonne*>(collected.GetNext(position)))
            {
                doomed.push_back(Listed(subscriber));
            }
        }
    }
    BaseUnsubscribeAllOf(publisher);
    for (const SListedSubscriber& entry : doomed)
    {
        // One deletion may take others with it: each is deleted once, while still alive.
        if (entry.IsAlive())
        {
            // The destructor takes the object out of the lists it is still in, such as those of
            // other publishers or of deeper levels.
            delete entry.subscriber;
        }
    }
}

CBaseAbonne* BaseGetFirstSubscriber(const CBaseObjet* publisher)
{
    if (publisher == nullptr)
    {
        return nullptr;
    }
    const CBaseListAbonne* const list = g_Abonnements.Find(publisher);
    // Also null when the first entry is not a CBaseAbonne; later entries are not tried.
    return list == nullptr ? nullptr : dynamic_cast<CBaseAbonne*>(list->GetHead());
}

u32 BaseCountSubscribers(const CBaseObjet* publisher, TYPE_OBJET type)
{
    if (publisher == nullptr)
    {
        return 0;
    }
    const CBaseListAbonne* const list = g_Abonnements.Find(publisher);
    if (list == nullptr)
    {
        return 0;
    }
    if (type == 0)
    {
        return list->GetCount();
    }
    // Counts entries by type code without a cast, so it needs no CBaseAbonne.
    u32 count = 0;
    for (POSITION position = list->GetHeadPosition(); position != nullptr;)
    {
        if (list->GetNext(position)->GetType() == type)
        {
            ++count;
        }
    }
    return count;
}

CBaseListAbonne* BaseCreateSubscriberList(CBaseObjet* publisher)
{
    if (publisher == nullptr)
    {
        return nullptr;
    }
    // An existing list is kept: replacing it would drop its subscribers and leak it.
    if (CBaseListAbonne* const existing = g_Abonnements.Find(publisher))
    {
        return existing;
    }
    auto* const list = new CBaseListAbonne();
    // From here the registry entry is how the list is found again; BaseRemoveSubscriberList
    // deletes it.
    g_Abonnements.Set(publisher, list);
    return list;
}

void BaseRemoveSubscriberList(CBaseObjet* publisher, CBaseListAbonne* list)
{
    // The entry goes first, so that the registry does not point to a deleted list. The list passed
    // must be the one entered for this publisher.
    g_Abonnements.Remove(publisher);
    delete list;
}

void BaseClearSubscriptions()
{
    for (CBaseObjet* publisher : g_Abonnements.GetPublishers())
    {
        if (CBaseListAbonne* const list = g_Abonnements.Find(publisher))
        {
            BaseRemoveSubscriberList(publisher, list);
        }
    }
}

bool BaseSerializeSubscriptions(CBaseBuffer& stream, CBaseObjet* publisher, u32 depth)
{
    CBaseListAbonne* const list = g_Abonnements.Find(publisher);
    // Loading does nothing here and still answers true, as does a publisher without a list.
    if (!stream.IsStoring() || list == nullptr)
    {
        return true;
    }
    // The publisher's own list precedes those of its subscribers in the stream. Depth 1 writes
    // this one alone, depth 2 also the lists one level down.
    list->SerializeFor(stream, *publisher);
    if (depth != 0)
    {
        --depth;
    }
    if (depth != 0)
    {
        for (const SListedSubscriber& entry : SnapshotSubscribers(publisher))
        {
            BaseSerializeSubscriptions(stream, entry.subscriber, depth);
        }
    }
    return true;
}

bool BaseSerializeSubscribers(CBaseBuffer& stream, CBaseObjet* publisher, u32 depth)
{
    if (!stream.IsStoring() || g_Abonnements.Find(publisher) == nullptr)
    {
        return true;
    }
    // The whole-tree value is handed down undiminished, so the descent ends where lists end. At a
    // block picture it becomes 1: its subscribers are written, the call for each of them brings 1
    // down to 0, and theirs are the last level.
    if (depth == kSerializeWholeTree)
    {
        if (publisher->GetType() == kTypeBlockPicture)
        {
            depth = 1;
        }
    }
    else if (depth != 0)
    {
        --depth;
    }
    for (const SListedSubscriber& entry : SnapshotSubscribers(publisher))
    {
        entry.subscriber->Serialize(stream);
        if (depth != 0)
        {
            BaseSerializeSubscribers(stream, entry.subscriber, depth);
        }
    }
    return true;
}
