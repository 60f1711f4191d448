// Guards the identifiers of a fresh run and the stored examples of the member list and the
// subscriber list. This file is its own test program, with a single test, so that the first
// object it builds is the first object of the process.
#include "BaseTestSupport.h"
#include "base/BaseSubscriptions.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseGestObjet.h"
#include "base/CBaseListAbonne.h"
#include "base/CBaseSerialiseList.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Builds objects until the next one gets the identifier wanted.
void SkipIdentifiersUpTo(u32 next, std::vector<std::unique_ptr<CBaseObjet>>& fillers)
{
    ASSERT_LT(g_NextObjectId, next);
    while (g_NextObjectId + 1 < next)
    {
        fillers.push_back(std::make_unique<CBaseObjet>());
    }
}

std::vector<u8> Le32(u32 value)
{
    return {static_cast<u8>(value), static_cast<u8>(value >> 8), static_cast<u8>(value >> 16),
            static_cast<u8>(value >> 24)};
}

} // namespace

TEST(FreshProcess, IdentifiersStartAtOneAndTheStoredExamplesComeOutExactly)
{
    ASSERT_EQ(g_NextObjectId, 0u) << "this test must run first in its own process";
    std::vector<std::unique_ptr<CBaseObjet>> fillers;
    CBaseObjet first;
    CBaseObjet second;
    EXPECT_EQ(first.GetId(), 1u);
    EXPECT_EQ(second.GetId(), 2u);

    // A block picture with identifier 7 subscribed to the block with identifier 5.
    SkipIdentifiersUpTo(5, fillers);
    CBaseObjet block;
    block.SetType(0x20000004);
    ASSERT_EQ(block.GetId(), 5u);
    SkipIdentifiersUpTo(7, fillers);
    CRecordingSubscriber picture(0x40000020);
    ASSERT_EQ(picture.GetId(), 7u);
    BaseSubscribe(&block, &picture);
    const u32 subscriberListId = g_NextObjectId;

    std::vector<u8> block1(64);
    CBaseBuffer subscriptions(true, CBaseBuffer::kPurposeFile);
    subscriptions.Attach(block1.data(), static_cast<u32>(block1.size()));
    BaseSerializeSubscriptions(subscriptions, &block, 1);
    std::vector<u8> expected{0x03, 0x00, 0x00, 0x80};
    for (u8 byte : Le32(subscriberListId))
    {
        expected.push_back(byte);
    }
    for (u8 byte : {0x05, 0x00, 0x00, 0x00, 0x01, 0x00, 0x07, 0x00, 0x00, 0x00})
    {
        expected.push_back(byte);
    }
    block1.resize(subscriptions.GetPosition());
    EXPECT_EQ(block1, expected);

    // A container with identifier 12 holding objects 40 and 41.
    SkipIdentifiersUpTo(12, fillers);
    CBaseGestObjet container;
    ASSERT_EQ(container.GetId(), 12u);
    SkipIdentifiersUpTo(40, fillers);
    CBaseObjet member40;
    CBaseObjet member41;
    ASSERT_EQ(member41.GetId(), 41u);
    container.Add(&member40);
    container.Add(&member41);

    std::vector<u8> block2(64);
    CBaseBuffer members(true, CBaseBuffer::kPurposeFile);
    members.Attach(block2.data(), static_cast<u32>(block2.size()));
    container.Serialize(members);
    const u32 memberListId = g_NextObjectId;
    expected = {0x00, 0x00, 0x00, 0x80, 0x0C, 0x00, 0x00, 0x00, 0x02, 0x00, // the container
                0x00, 0x00, 0x00, 0x20};                                    // its member list
    for (u8 byte : Le32(memberListId))
    {
        expected.push_back(byte);
    }
    for (u8 byte :
         {0x0C, 0x00, 0x00, 0x00, 0x02, 0x00, 0x28, 0x00, 0x00, 0x00, 0x29, 0x00, 0x00, 0x00})
    {
        expected.push_back(byte);
    }
    block2.resize(members.GetPosition());
    EXPECT_EQ(block2, expected);

    // Both read back to the same content, identifiers kept apart from any object.
    CBaseBuffer reader(false, CBaseBuffer::kPurposeFile);
    reader.Attach(block1.data(), static_cast<u32>(block1.size()));
    reader.Skip8();
    CBaseListAbonne subscriberList;
    subscriberList.Serialize(reader);
    EXPECT_EQ(subscriberList.GetPublisherId(), 5u);
    EXPECT_EQ(subscriberList.GetSubscriberIds(), std::vector<u32>{7});
    EXPECT_EQ(subscriberList.GetCount(), 0u);

    reader.Attach(block2.data(), static_cast<u32>(block2.size()));
    reader.Skip(10 + 8);
    CBaseSerialiseList memberList;
    memberList.Serialize(reader);
    EXPECT_EQ(memberList.GetOwnerId(), 12u);
    EXPECT_EQ(memberList.GetIds(), (std::vector<u32>{40, 41}));
    EXPECT_TRUE(reader.IsAtEnd());
}
