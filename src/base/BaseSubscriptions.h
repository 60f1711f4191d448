#pragma once

// Operations on the subscription registry g_Abonnements: a publisher (any object) keeps an
// ordered list of subscribers, which it notifies of its changes. Notifications and hooks may
// subscribe, unsubscribe or delete objects: every walk re-checks that a subscriber is still
// alive and still listed before it calls it.

#include "base/BaseTypes.h"
#include "base/CBaseObjet.h"

class CBaseAbonne;
class CBaseBuffer;
class CBaseGestObjet;
class CBaseListAbonne;

/// Payload of the subscription events: the publisher.
struct SNotifSender
{
    CBaseObjet* publisher = nullptr;
};

/// Sent to a subscriber once it is in the publisher's list.
constexpr u32 kNotifySubscribed = 4;
/// Sent to a subscriber that is leaving the publisher's list.
constexpr u32 kNotifyUnsubscribed = 5;
/// BaseSerializeSubscribers depth meaning the whole tree (two levels below a block picture).
constexpr u32 kSerializeWholeTree = 4094;
/// Type code of the block picture graphic, below which the whole tree stops two levels down.
constexpr TYPE_OBJET kTypeBlockPicture = 0x40000020;

/// Adds the subscriber to the publisher's list (once), then calls the publisher's
/// OnSubscriberAdded and sends the subscriber event 4; hook and event come again for a
/// subscriber already listed. Nothing when either is null.
void BaseSubscribe(CBaseObjet* publisher, CBaseAbonne* subscriber);
/// Takes the subscriber out of the publisher's list: event 5 to the subscriber, removal, the
/// publisher's OnSubscriberRemoved; an emptied list is removed. Only a listed subscriber gets
/// the event and the hook. A null publisher does this for every publisher.
void BaseUnsubscribe(CBaseObjet* publisher, CBaseAbonne* subscriber);
/// Takes the subscriber out of every list without notifying it (it is being destroyed).
void BaseUnsubscribeFromAll(CBaseAbonne* subscriber);
/// BaseUnsubscribe of every subscriber of the publisher, in list order.
void BaseUnsubscribeAllOf(CBaseObjet* publisher);
/// Notifies each subscriber that passes the type filter (0: every type); with a depth above
/// 1, the subscribers' own subscribers too, to that many levels, whatever their type.
void BaseNotifySubscribers(CBaseObjet* publisher, u32 event, void* payload, u32 size, u32 depth,
                           TYPE_OBJET filter);
/// Adds to the container the subscribers that pass the filter, to the depth given; the filter
/// holds at every level.
void BaseCollectSubscribers(CBaseObjet* publisher, CBaseGestObjet* container, u32 depth,
                            TYPE_OBJET filter);
/// Collects the subscribers as BaseCollectSubscribers, unsubscribes every subscriber of the
/// publisher, then deletes the collected objects that are still alive.
void BaseDeleteSubscribers(CBaseObjet* publisher, u32 depth, TYPE_OBJET filter);
/// The first subscriber, null when none or when the publisher is null.
CBaseAbonne* BaseGetFirstSubscriber(const CBaseObjet* publisher);
/// The number of direct subscribers (type 0) or of those of that type code.
u32 BaseCountSubscribers(const CBaseObjet* publisher, TYPE_OBJET type);
/// The publisher's list, made and entered when it has none.
CBaseListAbonne* BaseCreateSubscriberList(CBaseObjet* publisher);
/// Removes the publisher's entry, counts the change, and deletes the list when one is given.
void BaseRemoveSubscriberList(CBaseObjet* publisher, CBaseListAbonne* list);
/// Removes and deletes every list (at program exit).
void BaseClearSubscriptions();
/// Storing: writes the publisher's list record, then, while the depth lasts, those of its
/// subscribers. Returns true.
bool BaseSerializeSubscriptions(CBaseBuffer& stream, CBaseObjet* publisher, u32 depth);
/// Storing: writes the record of each subscriber and, while the depth lasts, of their own
/// subscribers (kSerializeWholeTree: every level). Returns true.
bool BaseSerializeSubscribers(CBaseBuffer& stream, CBaseObjet* publisher, u32 depth);
