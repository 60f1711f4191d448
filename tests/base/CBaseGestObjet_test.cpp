// Guards the containers: order, duplicates and ownership behave as their users rely on, a
// member list read from a stream can never be walked as objects, and no record stores a count
// its u16 field cannot hold.
#include "BaseTestSupport.h"
#include "base/BaseByteOrder.h"
#include "base/CBaseArray.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseException.h"
#include "base/CBaseGestHisto.h"
#include "base/CBaseGestObjet.h"
#include "base/CBaseHisto.h"
#include "base/CBaseListAbonne.h"
#include "base/CBaseSerialiseList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace
{

// An element that counts the container hooks it receives and its destruction.
class CProbe : public CBaseObjet
{
public:
    // The defaults suit a probe whose end nobody counts: key 0 and no counter.
    explicit CProbe(int key = 0, int* destroyed = nullptr) : key(key), destroyed(destroyed) {}
    // The probe leaves its owner before it raises the counter, so a container that deletes its
    // elements sees Remove called on itself in the middle of the deletion. A probe with an owner
    // must therefore be destroyed while that container still exists.
    ~CProbe() override
    {
        if (owner != nullptr)
        {
            owner->Remove(this);
        }
        if (destroyed != nullptr)
        {
            ++*destroyed;
        }
    }
    // Add calls this hook once for each node it creates, while Append and AddFromSerialList do
    // not, so the count tells the two ways in apart.
    void OnAddedToContainer(CBaseGestObjet*) override { ++hookCalls; }

    int key;
    // Points to a counter of the test, not owned, because the count has to be read after the probe
    // is gone.
    int* destroyed;
    int hookCalls = 0;
    CBaseGestObjet* owner = nullptr; ///< removed from it on destruction, as graphics do
};

// Gives the keys from head to tail, so one comparison checks order, duplicates and count together.
// The cast requires that every element is a CProbe.
std::vector<int> KeysOf(const CBaseGestObjet& container)
{
    std::vector<int> keys;
    // The loop has no step of its own: GetNext returns the element at the position and moves the
    // position on, to null after the tail.
    for (POSITION position = container.GetHeadPosition(); position != nullptr;)
    {
        keys.push_back(static_cast<CProbe*>(container.GetNext(position))->key);
    }
    return keys;
}

// Answers 1 only when a belongs after b, and 0 both for smaller and for equal keys. Keys 3 and 1
// give 1, keys 1 and 3 give 0, so this is a test for an exchange and not a three-way comparison.
int CompareKeys(CBaseObjet* a, CBaseObjet* b)
{
    return static_cast<CProbe*>(a)->key > static_cast<CProbe*>(b)->key ? 1 : 0;
}

} // namespace

TEST(CBaseGestObjet, AddOfAnElementAlreadyHeld)
{
    struct Case
    {
        const char* name;
        bool allowDuplicates;
        u32 count;
        int hookCalls;
        bool samePosition;
    };
    const Case cases[] = {
        {"without duplicates: the existing position, no second hook", false, 1, 1, true},
        {"with duplicates: appended again, hook again", true, 2, 2, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case takes a new probe, so that hookCalls starts from zero.
        CProbe probe;
        CBaseGestObjet container;
        container.SetAllowDuplicates(c.allowDuplicates);
        const POSITION first = container.Add(&probe);
        const POSITION second = container.Add(&probe);
        EXPECT_EQ(container.GetCount(), c.count);
        EXPECT_EQ(probe.hookCalls, c.hookCalls);
        EXPECT_EQ(first == second, c.samePosition);
        // Null is refused whether or not duplicates are allowed: no position comes back and the
        // count stays.
        EXPECT_EQ(container.Add(nullptr), nullptr);
        EXPECT_EQ(container.GetCount(), c.count);
    }
}

TEST(CBaseGestObjet, RemoveTakesTheFirstOccurrenceOnly)
{
    CProbe a(1);
    CProbe b(2);
    CProbe absent(9);
    CBaseGestObjet container;
    container.SetAllowDuplicates(true);
    container.Add(&a);
    container.Add(&b);
    container.Add(&a);
    // The absent probe was never added, so Remove answers false and leaves the three nodes alone.
    EXPECT_FALSE(container.Remove(&absent));
    EXPECT_EQ(KeysOf(container), (std::vector<int>{1, 2, 1}));
    // From 1 2 1 the head goes, which leaves 2 1. Taking the occurrence at the tail would leave 1
    // 2, so the expected order shows which node went.
    EXPECT_TRUE(container.Remove(&a));
    EXPECT_EQ(KeysOf(container), (std::vector<int>{2, 1}));
}

TEST(CBaseGestObjet, AppendsKeepDuplicatesAndCallNoHook)
{
    CProbe a(1);
    CProbe b(2);
    CBaseGestObjet source;
    source.Add(&a);
    source.Add(&b);
    CBaseGestObjet target;
    target.Add(&a);
    // Three hooks have run by now: two for a, held by both containers, and one for b. The total
    // must not move during the appends.
    const int hooksBefore = a.hookCalls + b.hookCalls;

    target.Append(source);
    EXPECT_EQ(KeysOf(target), (std::vector<int>{1, 1, 2}));
    // This list is built on a live container and not read from a stream, so it can hand over the
    // objects and AddFromSerialList adds 1 2 once more.
    CBaseSerialiseList writing(source, source.GetId());
    target.AddFromSerialList(&writing);
    EXPECT_EQ(KeysOf(target), (std::vector<int>{1, 1, 2, 1, 2}));
    EXPECT_EQ(a.hookCalls + b.hookCalls, hooksBefore);

    // Appending a list to itself must take only the five elements present at the start. A walk
    // that followed its own growing tail would never end.
    target.Append(target);
    EXPECT_EQ(target.GetCount(), 10u);
    // One occurrence goes for each element of the source, not all of them. The ten keys 1 1 2 1 2
    // 1 1 2 1 2 lose their first 1 and their first 2, and eight remain.
    target.RemoveAllOf(source);
    EXPECT_EQ(KeysOf(target), (std::vector<int>{1, 1, 2, 1, 1, 2, 1, 2}));
}

TEST(CBaseGestObjet, AMemberListReadFromAStreamHoldsIdentifiersNotObjects)
{
    std::vector<u8> block(64);
    {
        // The probe and its container end with this scope, before the block is read, so nothing
        // the reader finds could still be a usable object.
        CProbe a(1);
        CBaseGestObjet container;
        container.Add(&a);
        CBaseBuffer writer(true, CBaseBuffer::kPurposeFile);
        writer.Attach(block.data(), static_cast<u32>(block.size()));
        // The owner identifier is the one passed in, not the container's own, so finding it again
        // below proves that it came from the stream.
        CBaseSerialiseList(container, 0x0000BEEF).Serialize(writer);
    }
    CBaseBuffer reader(false, CBaseBuffer::kPurposeFile);
    reader.Attach(block.data(), static_cast<u32>(block.size()));
    // Writing puts a type code and an identifier, 4 bytes each, in front of the record, but
    // reading does not consume them. The caller has to skip these 8 bytes first.
    reader.Skip8();
    CBaseSerialiseList read;
    read.Serialize(reader);
    EXPECT_EQ(read.GetOwnerId(), 0x0000BEEFu);
    EXPECT_EQ(read.GetCount(), 1u);
    // The count is 1, yet there is no container behind it: the count alone does not mean that
    // there are objects to walk.
    EXPECT_EQ(read.GetContainer(), nullptr);

    CBaseGestObjet target;
    target.AddFromSerialList(&read);
    EXPECT_EQ(target.GetCount(), 0u) << "identifiers were planted as objects";
}

TEST(CBaseGestObjet, AnEmptyContainerStoresItsHeaderACountOfZeroAndAnEmptyList)
{
    // The filler differs from zero, so a count of zero found later was written and not just left
    // over.
    std::vector<u8> block(64, 0xEE);
    CBaseGestObjet container;
    CBaseBuffer stream(true, CBaseBuffer::kPurposeFile);
    stream.Attach(block.data(), static_cast<u32>(block.size()));
    container.Serialize(stream);
    // The container's header takes 8 bytes and its count 2, then the member list adds a header of
    // 8, an owner identifier of 4 and a count of 2, which makes 24.
    ASSERT_EQ(stream.GetPosition(), 8u + 2u + 8u + 4u + 2u);
    EXPECT_EQ(ReadLittleEndian32(block.data()), CBaseGestObjet::kTypeCode);
    EXPECT_EQ(ReadLittleEndian32(block.data() + 4), container.GetId());
    EXPECT_EQ(ReadLittleEndian16(block.data() + 8), 0u);
    EXPECT_EQ(ReadLittleEndian32(block.data() + 10), CBaseSerialiseList::kTypeCode);
    // The member list starts at 10, so its owner identifier follows its own 8 byte header at 18.
    // It names the container that wrote it.
    EXPECT_EQ(ReadLittleEndian32(block.data() + 18), container.GetId());
    EXPECT_EQ(ReadLittleEndian16(block.data() + 22), 0u);
}

TEST(CBaseGestObjet, ACountBeyondItsU16FieldIsRefusedBeforeAnythingIsWritten)
{
    // Each record stores `count` elements: a container repeating one element, its member list,
    // a subscriber list, a history repeating one entry.
    struct Case
    {
        const char* name;
        // The container's count follows its 8 byte header. The member and subscriber lists put an
        // identifier of 4 bytes in between, hence 12, and the history has only 4 bytes before its
        // count.
        std::size_t countOffset; ///< of the u16 count in the record
        // Builds a record of the given number of elements and writes it to the stream. It runs
        // twice for each case, so it must build everything afresh.
        std::function<void(CBaseBuffer&, u32 count)> store;
    };
    // One element fills every slot, so a count of 65536 needs no 65536 objects. It is declared
    // ahead of the containers that refer to it and outlives them.
    CProbe element;
    CBaseGestObjet one;
    one.Add(&element);
    // Append is used because it keeps duplicates without any setting, where Add could return the
    // existing position. The container called one holds a single element, so each pass raises the
    // count by exactly one.
    const auto repeated = [&one](CBaseGestObjet& container, u32 count)
    {
        for (u32 i = 0; i < count; ++i)
        {
            container.Append(one);
        }
    };
    const Case cases[] = {
        {"container", 8,
         [&](CBaseBuffer& stream, u32 count)
         {
             CBaseGestObjet container;
             repeated(container, count);
             container.Serialize(stream);
         }},
        {"member list", 12,
         [&](CBaseBuffer& stream, u32 count)
         {
             CBaseGestObjet container;
             repeated(container, count);
             CBaseSerialiseList(container, 7).Serialize(stream);
         }},
        {"subscriber list", 12,
         [&](CBaseBuffer& stream, u32 count)
         {
             CBaseListAbonne subscribers;
             repeated(subscribers, count);
             // The element serves as the publisher here as well as being the repeated subscriber.
             subscribers.SerializeFor(stream, element);
         }},
        {"history", 4,
         [](CBaseBuffer& stream, u32 count)
         {
             CBaseGestHisto entry;
             entry.AppendLoaded(new CBaseHisto(1));
             CBaseGestHisto history;
             // Every slot refers to the same CBaseHisto, so the history must not own its elements,
             // or it would delete that object once for each slot.
             history.SetOwnsObjects(false);
             for (u32 i = 0; i < count; ++i)
             {
                 history.Append(entry);
             }
             history.Serialize(stream);
         }},
    };
    constexpr u32 kLargest = 0xFFFF;
    // The block allows 32 bytes for each of 65536 elements, 2 MiB in all. A refused count raises
    // the same code as a lack of room, so a tight block could make the second half pass for the
    // wrong reason.
    std::vector<u8> block((kLargest + 1) * 32);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::fill(block.begin(), block.end(), 0xEE);
        CBaseBuffer stream(true, CBaseBuffer::kPurposeFile);
        stream.Attach(block.data(), static_cast<u32>(block.size()));
        // The largest count the field can hold, 65535, must still go through unchanged. Together
        // with the next attempt this fixes the limit exactly.
        c.store(stream, kLargest);
        EXPECT_EQ(ReadLittleEndian16(block.data() + c.countOffset), kLargest);

        std::fill(block.begin(), block.end(), 0xEE);
        // Attaching again starts the stream over on the refilled block, so the position checked
        // below belongs to the refused attempt alone.
        stream.Attach(block.data(), static_cast<u32>(block.size()));
        try
        {
            // Cut down to 16 bits, 65536 would be stored as 0, and a reader would take the record
            // for an empty one.
            c.store(stream, kLargest + 1);
            ADD_FAILURE() << "a count of 65536 was written";
        }
        catch (const CBaseException& e)
        {
            EXPECT_EQ(e.GetCode(), CBaseException::kNotEnoughRoom);
        }
        // The position is still 0 and no filler byte has changed, so the count is tested before
        // the header goes out and no half record is left behind.
        EXPECT_EQ(stream.GetPosition(), 0u);
        EXPECT_TRUE(std::all_of(block.begin(), block.end(), [](u8 b) { return b == 0xEE; }));
    }
}

TEST(CBaseGestObjet, OwnershipDecidesWhatIsDeleted)
{
    int destroyed = 0;
    {
        SCOPED_TRACE("an owning container deletes its previous elements when copying");
        CBaseGestObjet owning(true);
        owning.Add(new CProbe(1, &destroyed));
        owning.Add(new CProbe(2, &destroyed));
        // This probe has no counter, so the total of 2 comes only from the elements that were
        // replaced.
        CProbe kept(3);
        CBaseGestObjet other;
        other.Add(&kept);
        // After the copy the container must stop owning: the probe it now refers to lives on the
        // stack, and deleting it at the end of the scope would be undefined behaviour.
        owning.CopyFrom(other);
        EXPECT_EQ(destroyed, 2);
        EXPECT_FALSE(owning.OwnsObjects());
        EXPECT_EQ(KeysOf(owning), std::vector<int>{3});
    }
    destroyed = 0;
    {
        SCOPED_TRACE("a copy of an owning container refers to the elements only");
        auto owning = std::make_unique<CBaseGestObjet>(true);
        owning->Add(new CProbe(1, &destroyed));
        {
            // The copy ends before the original does. Its end must delete nothing, which the count
            // of 0 after the scope shows, and only the reset of the owner raises it to 1.
            const CBaseGestObjet copy(*owning);
            EXPECT_NE(copy.GetId(), owning->GetId());
            EXPECT_FALSE(copy.OwnsObjects());
            EXPECT_EQ(KeysOf(copy), std::vector<int>{1});
        }
        EXPECT_EQ(destroyed, 0);
        owning.reset();
        EXPECT_EQ(destroyed, 1);
    }
    destroyed = 0;
    {
        SCOPED_TRACE("elements that leave their container when destroyed");
        CBaseGestObjet owning(true);
        for (int key = 0; key < 3; ++key)
        {
            auto* const probe = new CProbe(key, &destroyed);
            probe->owner = &owning;
            owning.Add(probe);
        }
        // Each probe calls Remove on this same container from its destructor, so the list changes
        // while DeleteAll works through it. Three deletions and an empty list show that no node is
        // deleted twice or skipped.
        owning.DeleteAll();
        EXPECT_EQ(destroyed, 3);
        EXPECT_EQ(owning.GetCount(), 0u);
    }
}

TEST(CBaseGestObjet, OrderOperations)
{
    struct Case
    {
        const char* name;
        // The operation receives both lists and the probes p, where p[0] has key 1 and p[5] key 6.
        // The expected orders below are compared after it has run.
        std::function<void(CBaseGestObjet& list, CBaseGestObjet& other, std::vector<CProbe*>& p)>
            operation;
        // MoveBefore(p[3], p[1]) puts key 4 in front of key 2, so 1 2 3 4 becomes 1 4 2 3. With
        // p[4] as reference, key 5, which this list does not hold, the call gives null and the
        // order stays.
        std::vector<int> list;
        // ReorderLike changes the container it is given, not the one it is called on. Keys 3 and 1
        // are common, so they leave 5 3 6 1 and return at the tail in the order of the first list,
        // giving 5 6 1 3.
        std::vector<int> other;
    };
    // The list holds probes 1 2 3 4, the other container 5 3 6 1.
    const Case cases[] = {
        {"sort ascending",
         [](auto& l, auto&, auto&) { l.Sort(0, CompareKeys); },
         {1, 2, 3, 4},
         {5, 3, 6, 1}},
        {"sort descending",
         [](auto& l, auto&, auto&) { l.Sort(1, CompareKeys); },
         {4, 3, 2, 1},
         {5, 3, 6, 1}},
        {"sort with another flag",
         [](auto& l, auto&, auto&) { l.Sort(2, CompareKeys); },
         {1, 2, 3, 4},
         {5, 3, 6, 1}},
        {"reorder like: common elements to the tail in this order",
         [](auto& l, auto& o, auto&) { l.ReorderLike(o); },
         {1, 2, 3, 4},
         {5, 6, 1, 3}},
        {"reorder like without common element",
         [](auto& l, auto& o, auto& p)
         {
             // The list is cut down to key 2, which the other container lacks, so there is nothing
             // to move.
             l.RemoveAll();
             l.Add(p[1]);
             l.ReorderLike(o);
         },
         {2},
         {5, 3, 6, 1}},
        {"move before",
         [](auto& l, auto&, auto& p) { EXPECT_NE(l.MoveBefore(p[3], p[1]), nullptr); },
         {1, 4, 2, 3},
         {5, 3, 6, 1}},
        {"move before a missing reference",
         [](auto& l, auto&, auto& p) { EXPECT_EQ(l.MoveBefore(p[0], p[4]), nullptr); },
         {1, 2, 3, 4},
         {5, 3, 6, 1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The probes are declared ahead of both lists, which only refer to them, and so outlive
        // them.
        std::vector<std::unique_ptr<CProbe>> owned;
        std::vector<CProbe*> p;
        for (int key = 1; key <= 6; ++key)
        {
            owned.push_back(std::make_unique<CProbe>(key));
            p.push_back(owned.back().get());
        }
        CBaseGestObjet list;
        // The keys go in out of order and are then sorted, so even the case that sorts ascending
        // rests on a list that needed real exchanges.
        for (int key : {3, 1, 4, 2})
        {
            list.Add(p[key - 1]);
        }
        list.Sort(0, CompareKeys);
        CBaseGestObjet other;
        for (int key : {5, 3, 6, 1})
        {
            other.Add(p[key - 1]);
        }
        c.operation(list, other, p);
        EXPECT_EQ(KeysOf(list), c.list);
        EXPECT_EQ(KeysOf(other), c.other);
    }
}

TEST(CBaseGestObjet, TypedWalks)
{
    CProbe a(1);
    CProbe b(2);
    CProbe c(3);
    // Only a and c get the type searched for. The probe b between them keeps its default type and
    // has to be passed over.
    a.SetType(0x40000020);
    c.SetType(0x40000020);
    CBaseGestObjet container;
    container.Add(&a);
    container.Add(&b);
    container.Add(&c);
    CBaseGestObjet pictures;
    container.CollectOfType(&pictures, 0x40000020);
    EXPECT_EQ(KeysOf(pictures), (std::vector<int>{1, 3}));
    // A null target must simply be tolerated; there is no result to compare.
    container.CollectOfType(nullptr, 0x40000020);

    POSITION position = container.GetHeadPosition();
    // The position is left behind the match, so repeated calls continue from there: first a, then
    // c past b, then null at the end.
    EXPECT_EQ(container.GetNextOfType(position, 0x40000020), &a);
    EXPECT_EQ(container.GetNextOfType(position, 0x40000020), &c);
    EXPECT_EQ(container.GetNextOfType(position, 0x40000020), nullptr);
    position = container.GetTailPosition();
    // GetPrev mirrors GetNext: it returns the element at the position and then steps towards the
    // head, so the tail itself comes first.
    EXPECT_EQ(container.GetPrev(position), &c);
    EXPECT_EQ(container.GetPrev(position), &b);
}

TEST(CBaseArray, SortsByTheEdgeOfTheCommand)
{
    struct Case
    {
        const char* name;
        int flag;
        u32 command;
        std::vector<int> order;
    };
    // Probe keys 1..4 with rectangles (left, top): (30, 5) (10, 5) (20, 1) (10, 9).
    const Case cases[] = {
        {"horizontally, equal left edges keep their order",
         0,
         CBaseArray::kDistributeHorizontally,
         {2, 4, 3, 1}},
        {"vertically, equal top edges keep their order",
         0,
         CBaseArray::kDistributeVertically,
         {3, 1, 2, 4}},
        {"another command exchanges nothing", 0, 32807, {1, 2, 3, 4}},
        {"another flag exchanges nothing", 1, CBaseArray::kDistributeHorizontally, {1, 2, 3, 4}},
    };
    // Key k has its rectangle at index k - 1. The left edges are 30 10 20 10, so keys 2 and 4 tie
    // and stay in that order, giving 2 4 3 1. The top edges are 5 5 1 9, so 1 and 2 tie, giving 3
    // 1 2 4.
    const RECT rects[] = {{30, 5, 40, 15}, {10, 5, 20, 15}, {20, 1, 30, 11}, {10, 9, 20, 19}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<CProbe>> probes;
        // The array learns each rectangle through this function, which refers to rects and casts
        // to CProbe, so the array may hold nothing but probes with keys 1 to 4.
        CBaseArray array([&rects](const CBaseObjet& object)
                         { return rects[static_cast<const CProbe&>(object).key - 1]; });
        for (int key = 1; key <= 4; ++key)
        {
            probes.push_back(std::make_unique<CProbe>(key));
            array.Add(probes.back().get());
        }
        array.Sort(c.flag, c.command);
        std::vector<int> order;
        for (std::size_t i = 0; i < array.GetSize(); ++i)
        {
            order.push_back(static_cast<CProbe*>(array.GetAt(i))->key);
        }
        EXPECT_EQ(order, c.order);
    }
    int destroyed = 0;
    CBaseArray owning([](const CBaseObjet&) { return RECT{}; });
    owning.Add(new CProbe(1, &destroyed));
    // Adding a null must not upset DeleteAll, which still deletes the one probe and ends empty.
    owning.Add(nullptr);
    owning.DeleteAll();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(owning.GetSize(), 0u);
}

// A long list answers Find from its index: whatever mix of appends, duplicates, moves, removals,
// sorts and deletions it went through, Find gives the first node holding the element, as a walk
// from the head does, and nothing for an element it no longer holds.
TEST(CBaseGestObjet, ALongListFindsTheFirstOccurrenceAfterEveryKindOfChange)
{
    // The number has to exceed the length from which the list uses its index, otherwise the test
    // would exercise only the plain walk.
    constexpr int kElements = 40;
    std::vector<std::unique_ptr<CProbe>> probes;
    for (int i = 0; i < kElements; ++i)
    {
        probes.push_back(std::make_unique<CProbe>(i));
    }
    CBaseGestObjet list;
    list.SetAllowDuplicates(true);
    // Compares Find with a walk from the head for all 40 probes. For an element no longer held the
    // walk runs off the end and leaves null, which Find must give too. A failed ASSERT leaves only
    // this lambda, so the rounds go on.
    auto check = [&](const char* step)
    {
        SCOPED_TRACE(step);
        for (const auto& probe : probes)
        {
            POSITION walked = list.GetHeadPosition();
            while (walked != nullptr && list.GetAt(walked) != probe.get())
            {
                list.GetNext(walked);
            }
            ASSERT_EQ(list.Find(probe.get()), walked) << "element " << probe->key;
        }
    };
    // The fixed seed gives the same sequence of changes in every run, so a failure can be
    // repeated.
    std::uint32_t seed = 12345;
    auto next = [&seed](int bound)
    {
        // The unsigned product wraps modulo 2^32, which is well defined. The result comes from the
        // upper 16 bits because the low bits of such a generator repeat after short periods.
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<std::uint32_t>(bound));
    };
    for (int i = 0; i < kElements; ++i)
    {
        list.Add(probes[static_cast<std::size_t>(i)].get());
    }
    check("appended past the indexed length");
    for (int round = 0; round < 400; ++round)
    {
        CProbe* a = probes[static_cast<std::size_t>(next(kElements))].get();
        CProbe* b = probes[static_cast<std::size_t>(next(kElements))].get();
        switch (next(5))
        {
        case 0:
            list.Add(a); // a duplicate at the tail
            break;
        case 1:
            // The draws may name the same element twice, or one that is no longer held. The
            // outcome is left open, and only the agreement of Find with the walk counts.
            list.MoveBefore(a, b);
            break;
        case 2:
            list.Remove(a);
            break;
        case 3:
            // Adding first makes sure that the list has a head to move in front of.
            list.Add(a);
            list.MoveBefore(a, list.GetHead()); // a first occurrence moved to the front
            break;
        default:
            // This branch takes the draw 4 and sorts only in rounds divisible by 50, so at most
            // eight of the 400 rounds sort and the order stays mixed between them.
            if (round % 50 == 0)
            {
                list.Sort(0, CompareKeys);
            }
            break;
        }
        check("mixed changes");
    }
    // Once the list is empty every Find must give null, so an entry left behind in the index would
    // show here.
    list.RemoveAll();
    check("emptied");
    for (int i = 0; i < kElements; ++i)
    {
        list.Add(probes[static_cast<std::size_t>(i)].get());
    }
    check("refilled");

    // Without duplicates, an element deleted while held leaves the list through its own
    // destructor; the index forgets it and keeps every other.
    CBaseGestObjet owning(true);
    std::vector<CProbe*> owned;
    for (int i = 0; i < kElements; ++i)
    {
        auto* probe = new CProbe(i);
        probe->owner = &owning;
        owning.Add(probe);
        owned.push_back(probe);
    }
    // The pointer owned[5] dangles from here on, which is why the loop below leaves out index 5.
    delete owned[5];
    EXPECT_EQ(owning.GetCount(), static_cast<u32>(kElements - 1));
    std::vector<int> expected;
    for (int i = 0; i < kElements; ++i)
    {
        if (i != 5)
        {
            expected.push_back(i);
            EXPECT_EQ(owning.GetAt(owning.Find(owned[static_cast<std::size_t>(i)])),
                      owned[static_cast<std::size_t>(i)]);
        }
    }
    EXPECT_EQ(KeysOf(owning), expected);
    // Adding a held element gives back its existing node, so the count stays at 39.
    POSITION again = owning.Add(owned[7]);
    EXPECT_EQ(owning.GetAt(again), owned[7]) << "already held: its own position";
    EXPECT_EQ(owning.GetCount(), static_cast<u32>(kElements - 1));
}
