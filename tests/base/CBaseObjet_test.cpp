// Guards object identity: identifiers are unique, consecutive, never reused, and a destroyed
// object leaves the registry only after its subscribers heard of it.
#include "BaseTestSupport.h"
#include "base/BaseLoader.h"
#include "base/BaseSubscriptions.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseObjectIdMap.h"
#include "base/CBaseObjet.h"

#include <gtest/gtest.h>

#include <memory>

TEST(CBaseObjet, IdentifiersAreConsecutiveAndNeverReused)
{
    // The counter holds the last identifier given out, not the next one: a new object gets this
    // value plus 1.
    const u32 before = g_NextObjectId;
    auto first = std::make_unique<CBaseObjet>();
    CBaseObjet second;
    EXPECT_EQ(first->GetId(), before + 1);
    EXPECT_EQ(second.GetId(), first->GetId() + 1);
    EXPECT_EQ(g_NextObjectId, second.GetId());
    EXPECT_EQ(g_ObjectsById.Find(first->GetId()), first.get());

    // The identifier is kept aside because the object cannot be asked for it after the reset.
    const u32 firstId = first->GetId();
    first.reset();
    EXPECT_EQ(g_ObjectsById.Find(firstId), nullptr);
    CBaseObjet later;
    // The freed identifier is not handed out again, so a lookup with the old number cannot reach a
    // newer object.
    EXPECT_GT(later.GetId(), second.GetId());
    EXPECT_EQ(g_ObjectsById.Find(firstId), nullptr);
}

TEST(CBaseObjet, ACopyHasItsOwnIdentityAndTheOriginalsType)
{
    CBaseObjet original;
    original.SetType(0x20000011);
    // Copying takes the type but not the identifier: the copy is registered under its own number,
    // and the original's entry still leads to the original.
    const CBaseObjet copy(original);
    EXPECT_NE(copy.GetId(), original.GetId());
    EXPECT_EQ(copy.GetType(), 0x20000011u);
    EXPECT_EQ(g_ObjectsById.Find(copy.GetId()), &copy);
    EXPECT_EQ(g_ObjectsById.Find(original.GetId()), &original);
}

TEST(CBaseObjet, SubscribersHearOfTheDestructionWhileThePublisherIsStillRegistered)
{
    auto publisher = std::make_unique<CBaseObjet>();
    const u32 publisherId = publisher->GetId();
    CRecordingSubscriber subscriber;
    bool registeredDuringEvent = false;
    subscriber.onNotify = [&](CBaseObjet*, u32 event)
    {
        // The registry is asked inside the callback, because after the reset the entry is gone and
        // the order of the two steps could no longer be seen.
        if (event == kNotifyUnsubscribed)
        {
            registeredDuringEvent = g_ObjectsById.Find(publisherId) != nullptr;
        }
    };
    BaseSubscribe(publisher.get(), &subscriber);
    publisher.reset();
    EXPECT_EQ(subscriber.CountOf(kNotifyUnsubscribed), 1u);
    EXPECT_TRUE(registeredDuringEvent);
    EXPECT_EQ(g_ObjectsById.Find(publisherId), nullptr);
    EXPECT_EQ(subscriber.GetSubscriptionCount(), 0u);
}

TEST(CBaseObjet, TheStreamLoaderForgetsADestroyedObject)
{
    auto object = std::make_unique<CBaseObjet>();
    // The same object is entered under two stream identifiers, so forgetting only the first match
    // would leave 71 pointing to a destroyed object.
    BasePutLoadedObject(70, object.get());
    BasePutLoadedObject(71, object.get());
    object.reset();
    EXPECT_FALSE(BaseHasLoadedObject(70));
    EXPECT_FALSE(BaseHasLoadedObject(71));
    // Ends the load that the two entries belong to, so that no loader state reaches a later test.
    BaseCancelLoad();
    EXPECT_FALSE(BaseIsLoading());
}

TEST(CBaseObjet, AReadingStreamReadsNoHeader)
{
    std::vector<u8> block(8, 0xEE);
    CBaseBuffer stream(false, CBaseBuffer::kPurposeFile);
    stream.Attach(block.data(), static_cast<u32>(block.size()));
    CBaseObjet object;
    EXPECT_TRUE(object.Serialize(stream));
    // The position stays at 0: whoever reads a record must skip its 8 byte header before calling
    // Serialize.
    EXPECT_EQ(stream.GetPosition(), 0u);
}
