// Guards the stream loader: a stream reads back into the same connected objects, and a stream
// that cannot be read whole (a record without row, a truncated record, a member or publisher
// the stream does not hold) is cancelled with its reason, leaving nothing registered or leaked
// and reading nothing past the point where it lost its place.
#include "BaseLoadTestTypes.h"
#include "BaseStreamBytes.h"
#include "BaseTestSupport.h"
#include "base/BaseDeletedFunctions.h"
#include "base/BaseLoader.h"
#include "base/BaseObjectFactory.h"
#include "base/BaseSubscriptions.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseBufferTaille.h"
#include "base/CBaseListAbonne.h"
#include "base/CBaseLoadException.h"
#include "base/CBaseObjectIdMap.h"
#include "base/CBaseSerialiseList.h"
#include "base/CBaseSubscriptionRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr TYPE_OBJET kMemberList = CBaseSerialiseList::kTypeCode;
constexpr TYPE_OBJET kSubscriberList = CBaseListAbonne::kTypeCode;

// Runs the callback twice, first against a buffer that measures the size and then into memory of
// exactly that size. The callback must therefore write the same thing both times.
std::vector<u8> Write(const std::function<void(CBaseBuffer&)>& write)
{
    CBaseBufferTaille size(CBaseBuffer::kPurposeFile);
    write(size);
    std::vector<u8> bytes(size.GetPosition());
    CBaseBuffer stream(true, CBaseBuffer::kPurposeFile);
    stream.Attach(bytes.data(), static_cast<u32>(bytes.size()));
    write(stream);
    return bytes;
}

/// The records of a stream of test objects with every identifier replaced by the rank of its
/// first appearance: two streams of the same objects written from different live objects are
/// then equal byte for byte.
std::vector<u8> WithoutIdentities(const std::vector<u8>& bytes)
{
    // Maps a live identifier to its rank, counted from 1. Identifiers 900, 17, 900 become 1, 2, 1,
    // so references between records are still compared.
    std::map<u32, u32> ranks;
    std::vector<u8> out = bytes;
    std::size_t at = 0;
    const auto u32At = [&](std::size_t offset)
    {
        // Numbers are stored with the low byte first: the bytes 01 F0 00 20 give 0x2000F001.
        return u32(bytes[offset]) | u32(bytes[offset + 1]) << 8 | u32(bytes[offset + 2]) << 16 |
               u32(bytes[offset + 3]) << 24;
    };
    const auto rank = [&](std::size_t offset)
    {
        const u32 id = u32At(offset);
        // emplace leaves an identifier already known at its old rank. The new rank is computed
        // before the insertion, so the first one gets 0 + 1 = 1.
        const u32 r = ranks.emplace(id, static_cast<u32>(ranks.size() + 1)).first->second;
        for (int i = 0; i < 4; ++i)
        {
            out[offset + i] = static_cast<u8>(r >> (8 * i));
        }
    };
    while (at < bytes.size())
    {
        // The type code stays as it is, since it is the same in both streams; the identifier after
        // it is replaced, and at then points to the body.
        const u32 type = u32At(at);
        rank(at + 4);
        at += 8;
        if (type == CTestNode::kTypeCode)
        {
            // A node's body is a 4-byte value and a name ended by a zero byte. Both are left
            // unchanged, so a difference in them still shows.
            at += 4;
            while (bytes[at] != 0)
            {
                ++at;
            }
            ++at;
        }
        else if (type == kMemberList || type == kSubscriberList)
        {
            // A list's body is the identifier of its owner or publisher, a 2-byte count and 4
            // bytes for each member. With 3 members the walk moves on by 6 + 12 = 18 bytes.
            rank(at);
            const u16 count = static_cast<u16>(bytes[at + 4] | bytes[at + 5] << 8);
            at += 6;
            for (u16 i = 0; i < count; ++i, at += 4)
            {
                rank(at);
            }
        }
        else
        {
            // Any other type is taken for a plain container, so a test class with a body of its
            // own needs a branch here, or the walk loses its place.
            at += 2; // a container's count
        }
    }
    return out;
}

// The first object goes to the caller, who must delete it; firstId is the identifier it had in the
// stream, not its live one.
struct SLoaded
{
    CBaseObjet* first = nullptr;
    u32 firstId = 0;
};

/// Loads a whole stream as a project file is loaded: the first record, the others, the end.
SLoaded Load(const std::vector<u8>& bytes, u32 purpose = CBaseBuffer::kPurposeFile,
             u32 loadKind = 0)
{
    // Attaching needs writable memory, and the copy keeps the caller's bytes unchanged for a later
    // comparison.
    std::vector<u8> copy = bytes;
    CBaseBuffer stream(false, purpose);
    stream.Attach(copy.data(), static_cast<u32>(copy.size()));
    SLoaded loaded;
    // The first record is read apart because its object is handed back; the load stays open until
    // BaseEndLoad, which must follow the remaining records.
    loaded.first = BaseReadObject(stream, loaded.firstId);
    BaseLoadObjects(stream, loadKind, nullptr);
    BaseEndLoad(stream);
    return loaded;
}

class BaseLoader : public ::testing::Test
{
protected:
    // Runs before m_types is destroyed, so a load left open by a failed test is cancelled while
    // the rows of its types are still registered.
    void TearDown() override
    {
        BaseSetTestView(nullptr);
        BaseCancelLoad();
    }

    CTestTypesRegistration m_types;
};

std::vector<CBaseObjet*> Elements(const CBaseGestObjet& container)
{
    std::vector<CBaseObjet*> elements;
    for (POSITION position = container.GetHeadPosition(); position != nullptr;)
    {
        // GetNext returns the element and moves the position on, becoming null after the last one,
        // so the loop needs no step of its own.
        elements.push_back(container.GetNext(position));
    }
    return elements;
}

std::vector<CBaseObjet*> Subscribers(CBaseObjet* publisher)
{
    // A container made this way does not own its elements, so the subscribers survive when it goes
    // out of scope.
    CBaseGestObjet collected;
    BaseCollectSubscribers(publisher, &collected, 1, 0);
    return Elements(collected);
}

// Gives "?" for null and for an object that is not a node, so a wrong type shows up as a failed
// comparison and not as a crash.
std::string NameOf(CBaseObjet* object)
{
    auto* const node = dynamic_cast<CTestNode*>(object);
    return node != nullptr ? node->name : "?";
}

} // namespace

TEST_F(BaseLoader, AStreamReadsBackIntoTheSameConnectedObjectsAndWritesTheSameRecords)
{
    // Other tests share these counters and the subscription registry, so the checks below work on
    // the difference from here.
    const int aliveBefore = TestObjectsAlive();
    const std::size_t subscriptionsBefore = g_Abonnements.GetCount();
    std::vector<u8> written;
    {
        // The scope destroys the originals before the stream is loaded, so what is found
        // afterwards can come from the load alone.
        CTestGroup group;
        auto* const third = new CTestNode(3, "third");
        auto* const first = new CTestNode(1, "first");
        auto* const second = new CTestNode(2, "second");
        auto* const referring = new CBaseGestObjet();
        // The order of adding differs from both the order of creation and the order of the values,
        // so a load that sorted the members in either way would fail.
        group.Add(third);
        group.Add(first);
        group.Add(second);
        group.Add(referring);
        // These two nodes are owned by the outer group; this container merely refers to them, and
        // must come back without ownership or they would be deleted twice.
        referring->Add(first);
        referring->Add(third);
        CTestNode watcher(10, "watcher");
        CTestNode listener(11, "listener");
        // The two subscribers are in no container, so they reach the stream only through the
        // subscriptions of "first".
        BaseSubscribe(first, &watcher);
        BaseSubscribe(first, &listener);
        written = Write(
            [&](CBaseBuffer& stream)
            {
                group.Serialize(stream);
                group.SerializeMembers(stream, 1);
            });
    }
    // The group has deleted its members and the two subscribers have left the scope, so no
    // original is alive.
    ASSERT_EQ(TestObjectsAlive(), aliveBefore);

    const SLoaded loaded = Load(written);
    EXPECT_FALSE(BaseIsLoading());
    auto* const group = dynamic_cast<CTestGroup*>(loaded.first);
    ASSERT_NE(group, nullptr);
    // Owns the group from here on, and through it the four members, even if a later assertion
    // leaves the test early.
    const std::unique_ptr<CTestGroup> owner(group);
    const std::vector<CBaseObjet*> members = Elements(*group);
    ASSERT_EQ(members.size(), 4u);
    EXPECT_EQ(NameOf(members[0]), "third");
    EXPECT_EQ(NameOf(members[1]), "first");
    EXPECT_EQ(NameOf(members[2]), "second");
    auto* const referring = dynamic_cast<CBaseGestObjet*>(members[3]);
    ASSERT_NE(referring, nullptr);
    EXPECT_FALSE(referring->OwnsObjects());
    // Compares pointers, not names: the referring container must hold the very objects that the
    // group owns, in its own order of first, then third.
    EXPECT_EQ(Elements(*referring), (std::vector<CBaseObjet*>{members[1], members[0]}));
    const std::vector<CBaseObjet*> subscribers = Subscribers(members[1]);
    ASSERT_EQ(subscribers.size(), 2u);
    EXPECT_EQ(NameOf(subscribers[0]), "watcher");
    EXPECT_EQ(NameOf(subscribers[1]), "listener");
    EXPECT_EQ(static_cast<CTestNode*>(members[1])->value, 1u);
    // Nothing else has subscribers; the two subscribers belong to no container.
    EXPECT_EQ(g_Abonnements.GetCount(), subscriptionsBefore + 1);
    // The load created these two but no container owns them, so the test has to delete them. They
    // go before the group, as locals are destroyed in reverse order.
    const std::unique_ptr<CBaseObjet> watcher(subscribers[0]);
    const std::unique_ptr<CBaseObjet> listener(subscribers[1]);

    const std::vector<u8> again = Write(
        [&](CBaseBuffer& stream)
        {
            group->Serialize(stream);
            group->SerializeMembers(stream, 1);
        });
    // The loaded objects have new live identifiers, so the raw bytes differ; after ranking, the
    // same order and the same links give equal streams.
    EXPECT_EQ(WithoutIdentities(again), WithoutIdentities(written));
}

TEST_F(BaseLoader, AContainerAndItsMemberListAloneGiveTheMembersInTheStoredOrder)
{
    // The member list comes before its nodes and names them as 44, 42, 43 while they are stored as
    // 42, 43, 44. The names a, b, c come out only if the list decides the order and is resolved
    // after the nodes have been read.
    const std::vector<u8> bytes = Bytes()
                                      .Container(CTestGroup::kTypeCode, 40, 3)
                                      .List(kMemberList, 41, 40, {44, 42, 43})
                                      .Node(42, 2, "b")
                                      .Node(43, 3, "c")
                                      .Node(44, 1, "a")
                                      .Take();
    const SLoaded loaded = Load(bytes);
    const std::unique_ptr<CBaseObjet> group(loaded.first);
    EXPECT_EQ(loaded.firstId, 40u);
    ASSERT_NE(dynamic_cast<CTestGroup*>(group.get()), nullptr);
    std::vector<std::string> names;
    for (CBaseObjet* member : Elements(*static_cast<CTestGroup*>(group.get())))
    {
        names.push_back(NameOf(member));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(BaseLoader, ALaterRecordOfTheSameIdentifierReplacesTheEarlierObjectWhichIsDeleted)
{
    const int aliveBefore = TestObjectsAlive();
    // Identifier 42 is used twice. The member list must resolve to the second node, and the first
    // one must be deleted.
    const std::vector<u8> bytes = Bytes()
                                      .Container(CTestGroup::kTypeCode, 40, 1)
                                      .List(kMemberList, 41, 40, {42})
                                      .Node(42, 1, "earlier")
                                      .Node(42, 2, "later")
                                      .Take();
    const SLoaded loaded = Load(bytes);
    const std::unique_ptr<CBaseObjet> group(loaded.first);
    const std::vector<CBaseObjet*> members = Elements(*static_cast<CTestGroup*>(group.get()));
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(NameOf(members[0]), "later");
    // Three objects were built, the group and two nodes; two are left, as the earlier node is
    // gone.
    EXPECT_EQ(TestObjectsAlive(), aliveBefore + 2);
}

TEST_F(BaseLoader, TheObjectHandedToTheCallerOutlivesALaterRecordOfItsIdentifier)
{
    // The first node was already returned to the caller when the second record with identifier 12
    // arrives, so the load may no longer delete it.
    const SLoaded loaded = Load(Bytes().Node(12, 1, "first").Node(12, 2, "later").Take());
    ASSERT_NE(loaded.first, nullptr);
    const std::unique_ptr<CBaseObjet> first(loaded.first);
    EXPECT_EQ(NameOf(first.get()), "first");
    // Live identifiers are given out in sequence, so the later node, built right after the first,
    // has the next one. No container owns it, hence the lookup and the owning pointer.
    const std::unique_ptr<CBaseObjet> later(g_ObjectsById.Find(first->GetId() + 1));
    EXPECT_EQ(NameOf(later.get()), "later");
}

TEST_F(BaseLoader, AStreamThatCannotBeReadWholeIsCancelledWithItsReason)
{
    struct Case
    {
        const char* what;
        std::vector<u8> bytes;
        unsigned reason;       ///< 37202, 37206, or 0 for the stream's own read error
        // Shows how far the load got: a record after the failing one must not have been built.
        int constructed;       ///< test objects built before the load stopped
        bool withView = false; ///< the document has the test view
    };
    const std::vector<u8> node = Bytes().Node(3, 30, "after").Take();
    // An unknown type or an absent view stops at its record, so the "after" node is never built. A
    // missing member, owner or publisher shows only once the records have been read, so the
    // objects count in full. A truncated node counts too, because it is constructed before its
    // body is read: "before" plus the broken one gives 2. The fix-up row also gives 2, the node
    // read and its replacement.
    const Case cases[] = {
        {"unknown type code",
         Bytes().Node(1, 10, "before").U32(0x4000F0FF).U32(2).Node(3, 30, "after").Take(),
         CBaseLoadException::kTextUnreadableObject, 1},
        {"a view the document does not have",
         Bytes().Container(kTestViewType, 4, 0).Node(3, 30, "after").Take(),
         CBaseLoadException::kTextUnreadableObject, 0},
        {"a member missing",
         Bytes()
             .Container(CTestGroup::kTypeCode, 10, 2)
             .List(kMemberList, 11, 10, {12, 13})
             .Node(12, 1, "present")
             .Take(),
         CBaseLoadException::kTextInconsistentData, 2},
        {"the owner of a member list missing",
         Bytes().List(kMemberList, 11, 99, {12}).Node(12, 1, "orphan").Take(),
         CBaseLoadException::kTextInconsistentData, 1},
        {"a member list of an object that is no container",
         Bytes().Node(12, 1, "node").List(kMemberList, 11, 12, {}).Take(),
         CBaseLoadException::kTextInconsistentData, 1},
        {"the publisher missing",
         Bytes().Node(12, 1, "subscriber").List(kSubscriberList, 20, 77, {12}).Take(),
         CBaseLoadException::kTextInconsistentData, 1},
        {"a subscriber that cannot subscribe",
         Bytes()
             .Node(12, 1, "publisher")
             .Container(CTestGroup::kTypeCode, 10, 0)
             .List(kMemberList, 11, 10, {})
             .List(kSubscriberList, 20, 12, {10})
             .Take(),
         CBaseLoadException::kTextInconsistentData, 2},
        {"a truncated name",
         Bytes().Node(1, 10, "before").U32(CTestNode::kTypeCode).U32(2).U32(5).U16(0x4141).Take(),
         0, 2},
        {"a truncated value",
         Bytes().Node(1, 10, "before").U32(CTestNode::kTypeCode).U32(2).U16(5).Take(), 0, 2},
        {"a truncated member list",
         Bytes()
             .Container(CTestGroup::kTypeCode, 10, 3)
             .U32(kMemberList)
             .U32(11)
             .U32(10)
             .U16(3)
             .U32(12)
             .Take(),
         0, 1},
        {"a member owned by two groups",
         Bytes()
             .Container(CTestGroup::kTypeCode, 10, 1)
             .List(kMemberList, 11, 10, {12})
             .Container(CTestGroup::kTypeCode, 14, 1)
             .List(kMemberList, 15, 14, {12})
             .Node(12, 1, "shared")
             .Take(),
         CBaseLoadException::kTextInconsistentData, 3},
        {"two groups that own each other",
         Bytes()
             .Container(CTestGroup::kTypeCode, 10, 1)
             .List(kMemberList, 11, 10, {14})
             .Container(CTestGroup::kTypeCode, 14, 1)
             .List(kMemberList, 15, 14, {10})
             .Take(),
         CBaseLoadException::kTextInconsistentData, 2},
        {"a group that holds itself",
         Bytes().Container(CTestGroup::kTypeCode, 10, 1).List(kMemberList, 11, 10, {10}).Take(),
         CBaseLoadException::kTextInconsistentData, 1},
        {"a replacement made by a fix-up, then an unknown type",
         Bytes()
             .U32(kTestReplacedNodeType)
             .U32(30)
             .U32(7)
             .Str("read")
             .U32(0x2000F0FF)
             .U32(31)
             .Take(),
         CBaseLoadException::kTextUnreadableObject, 2},
        {"members given to the document's view, then a missing publisher",
         Bytes()
             .Container(kTestViewType, 4, 1)
             .List(kMemberList, 5, 4, {12})
             .Node(12, 1, "pasted")
             .List(kSubscriberList, 20, 77, {12})
             .Take(),
         CBaseLoadException::kTextInconsistentData, 1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The view already has a member and a subscriber before the load, so the checks at the end
        // can tell what the load added from what was there.
        CBaseGestObjet view;
        view.SetType(kTestViewType);
        CBaseObjet kept;
        view.Add(&kept);
        CRecordingSubscriber viewer;
        BaseSubscribe(&view, &viewer);
        // Without a view the factory function returns null, which is what the second row relies
        // on.
        BaseSetTestView(c.withView ? &view : nullptr);

        std::vector<u8> bytes = c.bytes;
        CBaseBuffer stream(false, CBaseBuffer::kPurposePayload);
        stream.Attach(bytes.data(), static_cast<u32>(bytes.size()));
        // The counts are taken after the view, its member and its subscriber exist, so a complete
        // clean-up must come back to exactly these numbers.
        const int constructedBefore = TestObjectsConstructed();
        const int aliveBefore = TestObjectsAlive();
        const std::size_t registeredBefore = g_ObjectsById.GetCount();
        const std::size_t subscriptionsBefore = g_Abonnements.GetCount();
        // An entry from an earlier load must not survive a cancelled one, or it would turn up in
        // the next report.
        BaseAddDeletedFunction("B01\nleft from an earlier load");
        try
        {
            BaseLoadObjects(stream, 0, nullptr);
            ADD_FAILURE() << "the load went through";
            // ADD_FAILURE does not leave the function, so a load that wrongly went through is
            // ended here before the next row starts.
            BaseEndLoad(stream);
        }
        catch (const CBaseException& error)
        {
            EXPECT_EQ(error.GetCode(), CBaseException::kUnexpectedData);
            const auto* const loadError = dynamic_cast<const CBaseLoadException*>(&error);
            // Both kinds of failure carry the same code; the reason exists on CBaseLoadException
            // alone, and a read error of the stream itself counts as 0.
            EXPECT_EQ(loadError != nullptr ? loadError->GetReason() : 0u, c.reason);
            // rfind with position 0 can match only at the start, so this checks that the message
            // begins with the text. The literal is split because the "e" after \xE9 would be read
            // as part of the escape.
            EXPECT_EQ(std::string(error.what())
                          .rfind("Donn\xE9"
                                 "es inattendues",
                                 0),
                      0u)
                << error.what();
        }
        EXPECT_EQ(TestObjectsConstructed() - constructedBefore, c.constructed);
        EXPECT_FALSE(BaseIsLoading());
        EXPECT_TRUE(BaseGetDeletedFunctions().empty());
        EXPECT_EQ(TestObjectsAlive(), aliveBefore);
        EXPECT_EQ(g_ObjectsById.GetCount(), registeredBefore);
        EXPECT_EQ(g_Abonnements.GetCount(), subscriptionsBefore);
        // The view must hold its old member alone: in the last row the load was to give it the
        // node "pasted", and the cancelling must take that back without touching "kept" or the
        // viewer's subscription.
        EXPECT_EQ(Elements(view), std::vector<CBaseObjet*>{&kept});
        EXPECT_EQ(Subscribers(&view), std::vector<CBaseObjet*>{&viewer});
        // The failed load has cancelled itself, so this second call finds nothing to do and must
        // change nothing.
        BaseCancelLoad();
        EXPECT_FALSE(BaseIsLoading());
        // The view is a local of this pass of the loop, so its address must not stay behind when
        // it is destroyed.
        BaseSetTestView(nullptr);
    }
}

TEST_F(BaseLoader, AnUnknownTypeCodeSaysWhichRecordAndWhere)
{
    std::vector<u8> bytes = Bytes().Node(1, 10, "before").U32(0x4000F0FF).U32(2).Take();
    CBaseBuffer stream(false, CBaseBuffer::kPurposeFile);
    stream.Attach(bytes.data(), static_cast<u32>(bytes.size()));
    try
    {
        BaseLoadObjects(stream, 0, nullptr);
        FAIL() << "the load went through";
    }
    catch (const CBaseLoadException& error)
    {
        // Type code in hexadecimal, and the record's offset: 8 + 4 + 7 bytes of the node before.
        EXPECT_EQ(std::string(error.what()),
                  "Donn\xE9"
                  "es inattendues\nL'objet lu ne peut pas \xEAtre construit : la suite "
                  "des donn\xE9"
                  "es ne peut pas \xEAtre lue.\n(type 0x4000F0FF @ 19)");
    }
}

TEST(BaseLoaderRenumbering, FunctionTypesOfThePreviousGenerationTakeTheirNumbersOfToday)
{
    struct Case
    {
        u16 stored;
        u16 expected;
    };
    // Many rows pair the ends of a range. Up to 256, and from 64256 (0xFB00) on, the number is
    // kept. Between them it is rounded down to a multiple of ten, so 257 gives 250 and 369 gives
    // 360, and certain tens are then mapped to another number: 300 to 309 give 80, 370 to 379 give
    // 30.
    const Case cases[] = {
        {0, 0},     {1, 1},     {99, 99},       {256, 256},     {257, 250},       {299, 290},
        {300, 80},  {305, 80},  {309, 80},      {310, 81},      {319, 81},        {320, 83},
        {329, 83},  {330, 82},  {339, 82},      {340, 340},     {369, 360},       {370, 30},
        {379, 30},  {380, 82},  {389, 82},      {390, 83},      {399, 83},        {400, 400},
        {451, 450}, {559, 550}, {560, 90},      {569, 90},      {570, 570},       {600, 85},
        {609, 85},  {610, 86},  {619, 86},      {620, 85},      {629, 85},        {630, 86},
        {639, 86},  {640, 640}, {64255, 64250}, {64256, 64256}, {0xFB01, 0xFB01}, {65535, 65535},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(BaseRenumberJ8Type(c.stored), c.expected);
    }
}

TEST(BaseLoaderRenumbering, OnlyAStreamOfThePreviousGenerationIsRenumbered)
{
    struct Case
    {
        u8 family;
        u16 stored;
        u16 expected;
    };
    // Family 1 is the one that is renumbered: 305 becomes 80 there and stays 305 in family 2. The
    // number 256 is unchanged even in family 1, as it lies below the renumbered range.
    const Case cases[] = {{1, 305, 80}, {1, 451, 450}, {1, 256, 256}, {2, 305, 305}, {3, 451, 451}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << int(c.family) << " " << c.stored);
        // The second number is there to catch a read that goes too far; the position must stop at
        // 2, right after the first.
        std::vector<u8> bytes = Bytes().U16(c.stored).U16(0xBEEF).Take();
        CBaseBuffer stream(false, CBaseBuffer::kPurposeFile);
        stream.Attach(bytes.data(), static_cast<u32>(bytes.size()));
        // Must be set before the read, since the family byte decides whether the number is
        // converted.
        stream.SetVersionByte(2, c.family);
        EXPECT_EQ(BaseReadFunctionType(stream), c.expected);
        EXPECT_EQ(stream.GetPosition(), 2u);
    }
}

TEST(BaseLoaderFactory, TheObjectModelsOwnRowsCannotBeReplaced)
{
    SBaseObjectType row;
    // The row has a factory function, so it is refused because of its type code and not because it
    // is incomplete.
    row.obtain = [](SBaseReadContext&) -> CBaseObjet* { return nullptr; };
    for (TYPE_OBJET own : {kMemberList, kSubscriberList, CBaseGestObjet::kTypeCode})
    {
        EXPECT_FALSE(BaseRegisterObjectType(own, row));
        EXPECT_NE(BaseFindObjectType(own), nullptr);
    }
    // This code is free, but a row without a factory function is refused too, and the lookup
    // confirms that nothing was left behind.
    EXPECT_FALSE(BaseRegisterObjectType(0x2000F0AA, SBaseObjectType{}));
    EXPECT_EQ(BaseFindObjectType(0x2000F0AA), nullptr);
}

TEST(BaseLoaderState, MacroDefinitionsAreFiledUnderTheirStoredNumberAndForgottenWhenDestroyed)
{
    // The keys fit a 16-bit subtraction of 0xFB00: 0xFB40 gives 0x40 = 64, and 0 wraps round to
    // 0x10000 - 0xFB00 = 0x500.
    EXPECT_EQ(BaseMacroDefKey(0xFB01), 1u);
    EXPECT_EQ(BaseMacroDefKey(0xFB40), 64u);
    EXPECT_EQ(BaseMacroDefKey(0xFB43), 0x43u);
    EXPECT_EQ(BaseMacroDefKey(0), 0x500u);

    CBaseObjet temporary;
    auto program = std::make_unique<CBaseObjet>();
    // The same object is filed under two numbers, so the replacement below has to change both
    // entries and not stop at the first.
    BasePutLoadedMacroDef(0xFB05, &temporary);
    BasePutLoadedMacroDef(0xFB06, &temporary);
    EXPECT_EQ(BaseFindLoadedMacroDef(0xFB05), &temporary);
    EXPECT_EQ(BaseFindLoadedMacroDef(0xFB07), nullptr);
    BaseReplaceLoadedMacroDef(&temporary, program.get());
    EXPECT_EQ(BaseLoadedMacroDefs(), (std::vector<CBaseObjet*>{program.get(), program.get()}));
    // No call removes the entries; destroying the object is enough, so the load never keeps a
    // pointer to a definition that is gone.
    program.reset();
    EXPECT_EQ(BaseFindLoadedMacroDef(0xFB05), nullptr);
    EXPECT_TRUE(BaseLoadedMacroDefs().empty());
    BaseCancelLoad();
    EXPECT_FALSE(BaseIsLoading());
}

TEST(BaseLoaderState, ATakenObjectLeavesTheLoadAndANullEntryCountsAsFiled)
{
    CBaseObjet object;
    BasePutLoadedObject(5, &object);
    // A null entry means that the identifier was read but has no object. Looking for the pointer
    // cannot tell this from an identifier never filed, which is why BaseHasLoadedObject exists.
    BasePutLoadedObject(6, nullptr);
    EXPECT_TRUE(BaseHasLoadedObject(6));
    EXPECT_EQ(BaseFindLoadedObject(5), &object);
    // Taking hands the object over without deleting it, which matters here because it is a local
    // variable. A second take of the same identifier gives null.
    EXPECT_EQ(BaseTakeLoadedObject(5), &object);
    EXPECT_FALSE(BaseHasLoadedObject(5));
    EXPECT_EQ(BaseTakeLoadedObject(5), nullptr);
    // Cancelling also forgets the null entry, so identifier 6 is free for the next load.
    BaseCancelLoad();
    EXPECT_FALSE(BaseHasLoadedObject(6));
}
