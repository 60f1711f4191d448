// Guards the subscription registry: notifications reach the levels and types asked for, a
// destroyed subscriber can never be notified again, and walks survive subscribers that delete
// objects while they are notified.
#include "BaseTestSupport.h"
#include "base/BaseByteOrder.h"
#include "base/BaseSubscriptions.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseGestObjet.h"
#include "base/CBaseListAbonne.h"
#include "base/CBaseSubscriptionRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace
{

// Two distinct types let a filter split one tree. The calls in these tests that pass 0 as the
// filter reach subscribers of both types.
constexpr TYPE_OBJET kTypeA = 0x40000001;
constexpr TYPE_OBJET kTypeB = 0x40000002;

// A publisher that counts the registry's hooks.
class CCountingPublisher : public CBaseObjet
{
public:
    // Counts calls of the hook, not list entries: subscribing the same object twice raises this to
    // 2 although one entry is kept.
    void OnSubscriberAdded(CBaseAbonne*) override { ++added; }
    void OnSubscriberRemoved(CBaseAbonne*) override
    {
        // The count goes up before the callback runs, so a callback that changes the registry
        // again already finds this removal counted.
        ++removed;
        if (onRemoved)
        {
            onRemoved();
        }
    }

    int added = 0;
    int removed = 0;
    // Empty unless a test sets it. It runs in the middle of an unsubscription, which lets a test
    // change the registry while a walk over it is under way.
    std::function<void()> onRemoved;
};

// Publisher P with subscribers A (type A) and B (type B); A1 (type B) subscribed to A, A11
// (type A) subscribed to A1.
struct STree
{
    // Declared before the subscribers, so it is destroyed after them: members are destroyed in
    // reverse order, and each subscriber leaves while its publisher still exists.
    CBaseObjet publisher;
    CRecordingSubscriber a{kTypeA};
    CRecordingSubscriber b{kTypeB};
    CRecordingSubscriber a1{kTypeB};
    CRecordingSubscriber a11{kTypeA};

    STree()
    {
        BaseSubscribe(&publisher, &a);
        BaseSubscribe(&publisher, &b);
        BaseSubscribe(&a, &a1);
        BaseSubscribe(&a1, &a11);
        // Subscribing sends kNotifySubscribed to the subscriber. Clearing the events here lets a
        // test start from an empty record.
        for (CRecordingSubscriber* s : All())
        {
            s->events.clear();
        }
    }
    // The pointers lead into this object, so they are valid only while the tree lives and is not
    // moved.
    std::vector<CRecordingSubscriber*> All() { return {&a, &b, &a1, &a11}; }
    // Compares addresses. Any object that is not A, B or A1 is named "A11", so pass only
    // subscribers of this tree.
    std::string NameOf(const CBaseObjet* object) const
    {
        return object == &a ? "A" : object == &b ? "B" : object == &a1 ? "A1" : "A11";
    }
};

// Reads the u32 at offset 4 of each fixed-size record, just behind the u32 type. With length 24
// and recordSize 8 the records start at 0, 8 and 16, and the identifiers are read at 4, 12 and 20.
// An incomplete record at the end is ignored. recordSize must be at least 8, and 0 would never end
// the loop.
std::vector<u32> HeaderIdsOf(const std::vector<u8>& block, u32 length, std::size_t recordSize)
{
    std::vector<u32> ids;
    for (std::size_t offset = 0; offset + recordSize <= length; offset += recordSize)
    {
        ids.push_back(ReadLittleEndian32(block.data() + offset + 4));
    }
    return ids;
}

} // namespace

// Runs notification and collection over the same tree, because they apply the filter differently.
// With depth 3 and kTypeA, B fails the filter at level 1. A1 has type B, yet it is notified, since
// notification does not filter below level 1. Collection leaves A1 out but still walks through it
// to reach A11.
TEST(BaseSubscriptions, NotifyAndCollectReachTheDepthAndTypesAskedFor)
{
    struct Case
    {
        const char* name;
        u32 depth;
        TYPE_OBJET filter;
        std::set<std::string> notified;
        std::set<std::string> collected;
    };
    // Depths 0 and 1 give the same result, and 0xFFFF stands for all levels. The sets compare who
    // was reached, not in which order.
    const Case cases[] = {
        {"depth 0 reaches the direct subscribers", 0, 0, {"A", "B"}, {"A", "B"}},
        {"depth 1 reaches the direct subscribers", 1, 0, {"A", "B"}, {"A", "B"}},
        {"depth 2 reaches two levels", 2, 0, {"A", "B", "A1"}, {"A", "B", "A1"}},
        {"depth 3 reaches three levels", 3, 0, {"A", "B", "A1", "A11"}, {"A", "B", "A1", "A11"}},
        {"all levels", 0xFFFF, 0, {"A", "B", "A1", "A11"}, {"A", "B", "A1", "A11"}},
        {"a filter at depth 1", 1, kTypeB, {"B"}, {"B"}},
        {"notify filters level 1 only; collect filters every level",
         2,
         kTypeB,
         {"B", "A1"},
         {"B", "A1"}},
        {"a filter below a filtered subscriber", 3, kTypeA, {"A", "A1", "A11"}, {"A", "A11"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new tree for each case keeps events of one case from counting in the next.
        STree tree;
        u32 payload = 0;
        BaseNotifySubscribers(&tree.publisher, 15, &payload, sizeof(payload), c.depth, c.filter);
        std::set<std::string> notified;
        for (CRecordingSubscriber* s : tree.All())
        {
            if (s->CountOf(15) > 0)
            {
                // The set would hide a second notification, so the count is checked before the
                // name goes in.
                EXPECT_EQ(s->CountOf(15), 1u);
                notified.insert(tree.NameOf(s));
            }
        }
        EXPECT_EQ(notified, c.notified);

        CBaseGestObjet container;
        BaseCollectSubscribers(&tree.publisher, &container, c.depth, c.filter);
        std::set<std::string> collected;
        // GetNext returns the element at p and moves p on, which is why the loop header has no
        // step of its own.
        for (POSITION p = container.GetHeadPosition(); p != nullptr;)
        {
            collected.insert(tree.NameOf(container.GetNext(p)));
        }
        EXPECT_EQ(collected, c.collected);
    }
}

// A second subscription adds no entry and leaves the subscription count at 1, but the publisher's
// hook and the subscriber's event both happen again.
TEST(BaseSubscriptions, SubscribingTwiceKeepsOneEntryButRepeatsHookAndEvent)
{
    CCountingPublisher publisher;
    CRecordingSubscriber subscriber;
    BaseSubscribe(&publisher, &subscriber);
    BaseSubscribe(&publisher, &subscriber);
    EXPECT_EQ(BaseCountSubscribers(&publisher, 0), 1u);
    EXPECT_EQ(subscriber.CountOf(kNotifySubscribed), 2u);
    EXPECT_EQ(publisher.added, 2);
    EXPECT_EQ(subscriber.GetSubscriptionCount(), 1u);

    // One call undoes both subscriptions, as there is a single entry: two additions were reported,
    // but one removal.
    BaseUnsubscribe(&publisher, &subscriber);
    EXPECT_EQ(subscriber.CountOf(kNotifyUnsubscribed), 1u);
    EXPECT_EQ(publisher.removed, 1);
    // The registry drops a list when its last subscriber leaves, so Find returns null instead of
    // an empty list. The text is printed only if the check fails.
    EXPECT_EQ(g_Abonnements.Find(&publisher), nullptr) << "an emptied list stays";
    EXPECT_EQ(BaseGetFirstSubscriber(&publisher), nullptr);
    EXPECT_EQ(BaseCountSubscribers(&publisher, 0), 0u);
    EXPECT_EQ(subscriber.GetSubscriptionCount(), 0u);
}

TEST(BaseSubscriptions, OnlyListedSubscribersHearThatTheyLeave)
{
    CCountingPublisher subscribedTo;
    CCountingPublisher other;
    CCountingPublisher third;
    CRecordingSubscriber subscriber;
    CRecordingSubscriber someoneElse;
    BaseSubscribe(&subscribedTo, &subscriber);
    BaseSubscribe(&third, &subscriber);
    BaseSubscribe(&other, &someoneElse);
    subscriber.events.clear();

    // The publisher has a list, but this subscriber is not in it: no event is sent, no hook runs
    // and the other subscriber stays.
    BaseUnsubscribe(&other, &subscriber);
    EXPECT_TRUE(subscriber.events.empty());
    EXPECT_EQ(other.removed, 0);
    EXPECT_EQ(BaseCountSubscribers(&other, 0), 1u);

    // A null publisher means every publisher the subscriber belongs to.
    BaseUnsubscribe(nullptr, &subscriber);
    std::vector<u32> leftFrom;
    for (const SReceivedEvent& e : subscriber.events)
    {
        EXPECT_EQ(e.event, kNotifyUnsubscribed);
        leftFrom.push_back(e.publisherId);
    }
    // Sorting makes the check independent of the order in which the publishers are left. The
    // expected identifiers are not sorted, so subscribedTo must have the lower one.
    std::sort(leftFrom.begin(), leftFrom.end());
    EXPECT_EQ(leftFrom, (std::vector<u32>{subscribedTo.GetId(), third.GetId()}));
    EXPECT_EQ(subscribedTo.removed + third.removed + other.removed, 2);
    EXPECT_EQ(subscriber.GetSubscriptionCount(), 0u);
    EXPECT_EQ(someoneElse.GetSubscriptionCount(), 1u);
}

TEST(BaseSubscriptions, ADestroyedSubscriberLeavesEveryListWhateverItHeard)
{
    // Unsubscribing a non-member, then subscribing twice, once drove the count to 0 while the
    // subscriber was still listed, and its destruction left it behind: a use after free at the
    // next notification.
    CBaseObjet publisher;
    CBaseObjet other;
    CRecordingSubscriber keeper;
    // The keeper holds the list of this publisher open, so the calls below work on an existing
    // list in which the subscriber is not yet a member.
    BaseSubscribe(&other, &keeper);
    auto subscriber = std::make_unique<CRecordingSubscriber>();
    BaseSubscribe(&publisher, subscriber.get());
    BaseUnsubscribe(&other, subscriber.get());
    BaseSubscribe(&other, subscriber.get());
    BaseSubscribe(&other, subscriber.get());
    BaseUnsubscribe(&other, subscriber.get());
    // The count follows real membership: 1 after joining publisher, still 1 after leaving a list
    // it was not in, 2 after joining other, still 2 after the repeated join, and 1 after leaving
    // other.
    EXPECT_EQ(subscriber->GetSubscriptionCount(), 1u);

    // Kept for comparison only. The object is gone when it is used, so it must not be
    // dereferenced.
    const CBaseAbonne* const address = subscriber.get();
    subscriber.reset();
    EXPECT_EQ(g_Abonnements.Find(&publisher), nullptr);
    EXPECT_EQ(BaseCountSubscribers(&other, 0), 1u);
    EXPECT_NE(BaseGetFirstSubscriber(&other), address);
    // An entry left behind would be called here after its object was destroyed. The first
    // publisher has no list any more, and notifying it must simply do nothing.
    BaseNotifySubscribers(&publisher, 11, nullptr, 0, 0xFFFF, 0);
    BaseNotifySubscribers(&other, 11, nullptr, 0, 0xFFFF, 0);
    EXPECT_EQ(keeper.CountOf(11), 1u);
}

TEST(BaseSubscriptions, WalksSurviveSubscribersThatDeleteObjects)
{
    CBaseObjet publisher;
    auto first = std::make_unique<CRecordingSubscriber>();
    // Held by a plain pointer because a callback deletes it during the walk; an owning pointer
    // would delete it again.
    auto second = new CRecordingSubscriber();
    auto* const third = new CRecordingSubscriber();
    CRecordingSubscriber last;
    int destroyed = 0;
    second->destroyed = &destroyed;
    third->destroyed = &destroyed;
    BaseSubscribe(&publisher, first.get());
    BaseSubscribe(&publisher, second);
    BaseSubscribe(&publisher, third);
    BaseSubscribe(&publisher, &last);
    // The first deletes the next one in the list; the third deletes itself.
    first->onNotify = [&](CBaseObjet*, u32 event)
    {
        // The callback also receives other events, such as the one for leaving a publisher.
        // Without this test a later event would delete the same object twice.
        if (event == 11)
        {
            delete second;
        }
    };
    third->onNotify = [&](CBaseObjet*, u32 event)
    {
        if (event == 11)
        {
            // Must stay the last statement: the callback belongs to the object that is deleted
            // here.
            delete third;
        }
    };
    BaseNotifySubscribers(&publisher, 11, nullptr, 0, 2, 0);
    EXPECT_EQ(destroyed, 2);
    // The walk has to get past a deleted neighbour and a subscriber that deleted itself, and still
    // notify the last one exactly once.
    EXPECT_EQ(last.CountOf(11), 1u);
    // Four subscribed and two were deleted, which leaves first and last.
    EXPECT_EQ(BaseCountSubscribers(&publisher, 0), 2u);
}

TEST(BaseSubscriptions, DeleteSubscribersDeletesEachCollectedObjectOnce)
{
    CBaseObjet publisher;
    // Lives on the stack, so it must not be deleted. Its type keeps it out of the kTypeA filter
    // used below.
    CRecordingSubscriber bystander(kTypeB);
    int destroyed = 0;
    // Allocated with new because BaseDeleteSubscribers deletes what it collects.
    auto* const pin = new CRecordingSubscriber(kTypeA);
    auto* const link = new CRecordingSubscriber(kTypeA);
    pin->destroyed = &destroyed;
    link->destroyed = &destroyed;
    BaseSubscribe(&publisher, pin);
    BaseSubscribe(&publisher, &bystander);
    BaseSubscribe(pin, link);
    // The pin deletes its link when it is destroyed; the link was collected too.
    pin->onNotify = [&](CBaseObjet*, u32 event)
    {
        if (event == kNotifyUnsubscribed)
        {
            pin->onNotify = nullptr;
            BaseDeleteSubscribers(pin, 1, 0);
        }
    };
    // Depth 2 collects both pin and link. Deleting pin already deletes link through the callback,
    // so the collected link must be passed over when its turn comes. A second deletion would use
    // freed memory.
    BaseDeleteSubscribers(&publisher, 2, kTypeA);
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(bystander.GetSubscriptionCount(), 0u) << "every subscriber is unsubscribed";
    EXPECT_EQ(bystander.CountOf(kNotifyUnsubscribed), 1u);
    EXPECT_EQ(g_Abonnements.Find(&publisher), nullptr);
}

TEST(BaseSubscriptions, UnsubscribeFromAllStartsAgainWhenAHookChangesTheRegistry)
{
    CCountingPublisher first;
    CCountingPublisher second;
    CCountingPublisher third;
    CBaseObjet elsewhere;
    CRecordingSubscriber lonely;
    // Gives the registry one more list with a single subscriber. When the hook removes it, that
    // list disappears while the registry is being walked for another subscriber.
    BaseSubscribe(&elsewhere, &lonely);
    auto subscriber = std::make_unique<CRecordingSubscriber>();
    bool fired = false;
    // All three publishers get the same hook, so the test does not depend on which one is left
    // first. The flag lets the change happen once.
    for (CCountingPublisher* p : {&first, &second, &third})
    {
        BaseSubscribe(p, subscriber.get());
        // Whichever hook runs first empties another publisher's list.
        p->onRemoved = [&]
        {
            if (!fired)
            {
                fired = true;
                BaseUnsubscribe(&elsewhere, &lonely);
            }
        };
    }
    subscriber->events.clear();
    // Destruction makes the subscriber leave its three publishers, which runs the hooks.
    subscriber.reset();
    EXPECT_TRUE(fired);
    // Three removals in total: starting again must neither miss a publisher nor report one twice.
    EXPECT_EQ(first.removed + second.removed + third.removed, 3);
    // The registry is shared by the whole process, so this also needs earlier tests to have left
    // no list behind.
    EXPECT_EQ(g_Abonnements.GetCount(), 0u);
}

// Stores part of a chain and compares the identifiers found in the stream. For kSerializeWholeTree
// the limit is counted from the block picture: two levels below it are written, whether the walk
// starts there or at the block above.
TEST(BaseSubscriptions, StoredSubscribersStopAtTheDepthAsked)
{
    struct Case
    {
        const char* name;
        bool fromPicture; ///< start at the block picture, else at its publisher
        u32 depth;
        std::vector<const char*> written;
    };
    // Block -> Picture (a block picture) -> S1 -> S2 -> S3.
    const Case cases[] = {
        {"whole tree below a block picture: two levels", true, kSerializeWholeTree, {"S1", "S2"}},
        {"whole tree above the picture: two levels below it",
         false,
         kSerializeWholeTree,
         {"Picture", "S1", "S2"}},
        {"depth 0: the direct subscribers", false, 0, {"Picture"}},
        {"depth 1: the direct subscribers", false, 1, {"Picture"}},
        {"depth 2: two levels", false, 2, {"Picture", "S1"}},
        {"depth 3: three levels", false, 3, {"Picture", "S1", "S2"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CBaseObjet block;
        // The type matters here, because the whole-tree limit depends on meeting a block picture.
        CRecordingSubscriber picture(kTypeBlockPicture);
        CRecordingSubscriber s1;
        CRecordingSubscriber s2;
        CRecordingSubscriber s3;
        BaseSubscribe(&block, &picture);
        BaseSubscribe(&picture, &s1);
        BaseSubscribe(&s1, &s2);
        BaseSubscribe(&s2, &s3);
        // Any name other than the first three gives the identifier of S3, so a misspelt name in
        // the table would not be reported as such.
        auto idOf = [&](const std::string& name)
        {
            return name == "Picture" ? picture.GetId()
                   : name == "S1"    ? s1.GetId()
                   : name == "S2"    ? s2.GetId()
                                     : s3.GetId();
        };
        std::vector<u8> block1(256);
        CBaseBuffer stream(true, CBaseBuffer::kPurposeFile);
        stream.Attach(block1.data(), static_cast<u32>(block1.size()));
        BaseSerializeSubscribers(
            stream, c.fromPicture ? static_cast<CBaseObjet*>(&picture) : &block, c.depth);
        std::vector<u32> expected;
        for (const char* name : c.written)
        {
            expected.push_back(idOf(name));
        }
        // Each record here is just a type and an identifier, 8 bytes. Three subscribers therefore
        // end at position 24, and the unused rest of the block is not read. Comparing vectors
        // checks the order as well.
        EXPECT_EQ(HeaderIdsOf(block1, stream.GetPosition(), 8), expected);
    }
}

// At depth 0 a member is followed by its subscriber list, but not by the subscribers themselves.
// Depth 1 adds the direct ones. The label sits one level lower and is expected in neither case.
TEST(BaseSubscriptions, MembersAreStoredWithTheirSubscriberListsAndSubscribers)
{
    CBaseGestObjet container;
    CBaseObjet member;
    member.SetType(0x20000004);
    CRecordingSubscriber picture(kTypeBlockPicture);
    CRecordingSubscriber label;
    container.Add(&member);
    BaseSubscribe(&member, &picture);
    BaseSubscribe(&picture, &label);

    struct Case
    {
        const char* name;
        u32 depth;
        std::vector<std::pair<TYPE_OBJET, u32>> headers; ///< record type, then its first u32
    };
    const Case cases[] = {
        {"depth 0: the member and its list",
         0,
         {{0x20000004, member.GetId()}, {CBaseListAbonne::kTypeCode, 0}}},
        {"depth 1: and its subscribers",
         1,
         {{0x20000004, member.GetId()},
          {CBaseListAbonne::kTypeCode, 0},
          {kTypeBlockPicture, picture.GetId()}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<u8> block(256);
        CBaseBuffer stream(true, CBaseBuffer::kPurposeFile);
        stream.Attach(block.data(), static_cast<u32>(block.size()));
        container.SerializeMembers(stream, c.depth);
        std::size_t offset = 0;
        for (const auto& [type, id] : c.headers)
        {
            // Stops the test if the stream ends before the next expected header.
            ASSERT_LE(offset + 8, stream.GetPosition());
            EXPECT_EQ(ReadLittleEndian32(block.data() + offset), type);
            if (type == CBaseListAbonne::kTypeCode)
            {
                // The list record holds its type at 0, an identifier at 4, the publisher at 8, a
                // u16 count at 12 and the subscribers from 14. With one subscriber it takes 14 + 4
                // = 18 bytes. The 0 given for it in the table is not compared.
                EXPECT_EQ(ReadLittleEndian32(block.data() + offset + 8), member.GetId());
                EXPECT_EQ(ReadLittleEndian16(block.data() + offset + 12), 1u);
                EXPECT_EQ(ReadLittleEndian32(block.data() + offset + 14), picture.GetId());
                offset += 18;
            }
            else
            {
                EXPECT_EQ(ReadLittleEndian32(block.data() + offset + 4), id);
                offset += 8;
            }
        }
        // Nothing may follow the expected records: depth 0 ends at 8 + 18 = 26 and depth 1 at 34.
        EXPECT_EQ(offset, stream.GetPosition());
    }
}

TEST(BaseSubscriptions, ContainersSubscribeTheirElementsAndTheRegistryEmptiesAtExit)
{
    CBaseObjet publisher;
    CBaseObjet notASubscriber;
    CRecordingSubscriber a;
    CRecordingSubscriber b;
    CBaseGestObjet elements;
    elements.Add(&a);
    elements.Add(&notASubscriber);
    elements.Add(&b);
    // The element that is not a subscriber is passed over, so three elements give two entries.
    // They keep the container's order, which makes a the first.
    elements.SubscribeAllTo(&publisher, true);
    EXPECT_EQ(BaseCountSubscribers(&publisher, 0), 2u);
    EXPECT_EQ(BaseGetFirstSubscriber(&publisher), &a);
    elements.SubscribeAllTo(&publisher, false);
    EXPECT_EQ(BaseCountSubscribers(&publisher, 0), 0u);

    elements.SubscribeAllTo(&publisher, true);
    BaseSubscribe(&a, &b);
    // At this point b belongs to two publishers and a to one. Clearing must reset the subscribers'
    // own counts too, not just drop the lists.
    BaseClearSubscriptions();
    EXPECT_EQ(g_Abonnements.GetCount(), 0u);
    EXPECT_EQ(a.GetSubscriptionCount() + b.GetSubscriptionCount(), 0u);
}

TEST(BaseSubscriptions, ASubscriberLeavesExactlyThePublishersItStillBelongsTo)
{
    // Joins, leaves and joins again across enough publishers that the registry's record of
    // the subscriber's publishers is cleaned several times, short and long.
    for (const std::size_t publisherCount : {std::size_t{3}, std::size_t{40}})
    {
        std::vector<std::unique_ptr<CCountingPublisher>> publishers;
        for (std::size_t i = 0; i < publisherCount; ++i)
        {
            publishers.push_back(std::make_unique<CCountingPublisher>());
        }
        CRecordingSubscriber subscriber;
        std::set<u32> expected;
        for (int round = 0; round < 5; ++round)
        {
            for (std::size_t i = 0; i < publisherCount; ++i)
            {
                BaseSubscribe(publishers[i].get(), &subscriber);
                // Publisher i is left again in the rounds where i + round is a multiple of 3.
                // Publisher 2, for example, is left in rounds 1 and 4 and joined again in between.
                // In the other rounds the subscription repeats an existing one or renews one that
                // ended.
                if ((i + static_cast<std::size_t>(round)) % 3 == 0)
                {
                    BaseUnsubscribe(publishers[i].get(), &subscriber);
                }
            }
        }
        for (std::size_t i = 0; i < publisherCount; ++i)
        {
            // Last round: i + 4 is a multiple of 3 for the ones left.
            if ((i + 4) % 3 != 0)
            {
                expected.insert(publishers[i]->GetId());
            }
        }
        // Only the last round decides: of 3 publishers 2 remain, and of 40 the 13 with i = 2, 5,
        // ... 38 are left, so 27 remain.
        EXPECT_EQ(subscriber.GetSubscriptionCount(), expected.size()) << publisherCount;

        subscriber.events.clear();
        BaseUnsubscribe(nullptr, &subscriber);
        std::set<u32> leftFrom;
        for (const SReceivedEvent& e : subscriber.events)
        {
            EXPECT_EQ(e.event, kNotifyUnsubscribed);
            // insert reports false for an identifier already in the set, which catches a publisher
            // that is left twice.
            EXPECT_TRUE(leftFrom.insert(e.publisherId).second) << "left twice: " << e.publisherId;
        }
        EXPECT_EQ(leftFrom, expected) << publisherCount;
        EXPECT_EQ(subscriber.GetSubscriptionCount(), 0u);
        EXPECT_EQ(g_Abonnements.GetCount(), 0u);
    }
}

TEST(BaseSubscriptions, ASubscriberTakenBackByAHookWhileLeavingIsStillRemovedWhenDestroyed)
{
    CCountingPublisher first;
    CBaseObjet second;
    CRecordingSubscriber keeper;
    BaseSubscribe(&second, &keeper);
    auto subscriber = std::make_unique<CRecordingSubscriber>();
    BaseSubscribe(&first, subscriber.get());
    bool taken = false;
    first.onRemoved = [&]
    {
        if (!taken)
        {
            taken = true;
            // Joins a new publisher while BaseUnsubscribeFromAll is still removing this same
            // subscriber from its old one.
            BaseSubscribe(&second, subscriber.get());
        }
    };
    BaseUnsubscribeFromAll(subscriber.get());
    EXPECT_EQ(BaseCountSubscribers(&first, 0), 0u);
    // The keeper and the subscriber: a subscription made during the removal stays. The count of 1
    // below must agree, or destruction could leave the entry behind.
    EXPECT_EQ(BaseCountSubscribers(&second, 0), 2u);
    EXPECT_EQ(subscriber->GetSubscriptionCount(), 1u);

    subscriber.reset();
    EXPECT_EQ(BaseCountSubscribers(&second, 0), 1u);
    EXPECT_EQ(BaseGetFirstSubscriber(&second), &keeper);
}

TEST(BaseSubscriptions, ASubscriberOutlivesAPublisherWhoseListWentAway)
{
    CRecordingSubscriber subscriber;
    CBaseObjet kept;
    BaseSubscribe(&kept, &subscriber);
    for (int i = 0; i < 20; ++i)
    {
        auto passing = std::make_unique<CBaseObjet>();
        BaseSubscribe(passing.get(), &subscriber);
        // Drops the whole list from the publisher's side, before the publisher is destroyed at the
        // end of the round. The subscriber's own record has to follow, or it would grow with
        // publishers that no longer exist.
        BaseUnsubscribeAllOf(passing.get());
    }
    EXPECT_EQ(subscriber.GetSubscriptionCount(), 1u);
    subscriber.events.clear();
    BaseUnsubscribe(nullptr, &subscriber);
    // Stops the test here if the size is wrong, because the next line reads element 0. One event
    // means that none of the twenty destroyed publishers was left a second time.
    ASSERT_EQ(subscriber.events.size(), 1u);
    EXPECT_EQ(subscriber.events[0].publisherId, kept.GetId());
    EXPECT_EQ(g_Abonnements.GetCount(), 0u);
}
