// Guards the block manager's stream form: a file stores the counters, the blocks and (ladder)
// the links as CFctLien records, a payload only the link records its caller filled; a project
// read back and written again gives the same bytes with the links connected again; links that
// name a block the load dropped are counted and reported instead of vanishing silently; a
// block that the stream names where a container is expected still leaves with its message.
#include "../FctManagerTestSupport.h"

#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"
#include "base/BaseDeletedFunctions.h"
#include "base/BaseLoader.h"
#include "base/BaseObjectFactory.h"
#include "base/CBaseObjectIdMap.h"
#include "base/CBaseSerialiseList.h"
#include "fct/diagram/CFctLien.h"
#include "fct/diagram/FctNewBlock.h"
#include "fct/diagram/FctObjectTypes.h"
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace
{

constexpr u32 kFile = CBaseBuffer::kPurposeFile;
constexpr u32 kPayload = CBaseBuffer::kPurposePayload;

// Little-endian, put together byte by byte, so the result depends on neither the host's byte order
// nor alignment. The caller must keep at + 4 within the vector.
u32 ReadU32At(const std::vector<u8>& bytes, std::size_t at)
{
    return static_cast<u32>(bytes[at]) | static_cast<u32>(bytes[at + 1]) << 8 |
           static_cast<u32>(bytes[at + 2]) << 16 | static_cast<u32>(bytes[at + 3]) << 24;
}

u16 ReadU16At(const std::vector<u8>& bytes, std::size_t at)
{
    return static_cast<u16>(bytes[at] | bytes[at + 1] << 8);
}

// The original manager and its blocks stay alive while a load builds a second manager beside them,
// reached through loaded. Blocks a and b have different types, 2 and 3, so that a test can
// withdraw the class of one of them alone.
class FctManagerStream : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FctUseInstalledFrenchTexts();
        IhmSetMessageSink(&sink);
        BaseSetDeletedFunctionsDisplay({[this](const std::string& text)
                                        { reports.push_back(Cp1252ToUtf8(text)); },
                                        [this](const std::vector<std::string>& entries, bool)
                                        {
                                            for (const std::string& entry : entries)
                                            {
                                                reports.push_back(Cp1252ToUtf8(entry));
                                            }
                                        }});
        FctRegisterObjectTypes();
        SBaseObjectType row;
        // Supplies the object when the loader meets the manager's type code, with its document
        // already set. The fixture keeps the pointer and must delete the manager; a second load
        // overwrites the pointer, so the earlier manager has to be deleted first.
        row.obtain = [this](SBaseReadContext&) -> CBaseObjet*
        {
            loaded = new CFctGestFonction;
            loaded->SetOwner(&document);
            return loaded;
        };
        BaseRegisterObjectType(CFctGestFonction::kTypeCode, row);
        manager.SetOwner(&document);
        a = new CTestBlock(2, model.get());
        b = new CTestBlock(3, model.get());
        a->SetNumber(0);
        b->SetNumber(1);
        // AddPlain keeps the numbers set just above, and the counter is then set to 2, the value
        // the file test expects to find stored.
        manager.AddPlain(a);
        manager.AddPlain(b);
        manager.SetNextBlockNumber(2);
    }
    void TearDown() override
    {
        delete loaded;
        FctUnregisterObjectTypes();
        // The callbacks hold this fixture's address and the sink is its member, so both are
        // withdrawn before the fixture is destroyed.
        BaseSetDeletedFunctionsDisplay({});
        IhmSetMessageSink(nullptr);
        BaseClearDeletedFunctions();
    }

    /// Output 0 of a feeds input 1 of b, setpoint output 0 of a feeds input 0 of b.
    void Link()
    {
        // A link is held at both ends: the source's list holds the input's record, and that record
        // points back at the list. Each link therefore needs both calls. A failed assertion leaves
        // only this helper, not the test that called it.
        ASSERT_NE(a->AddOutputLink(b->GetInputSource(1), 0), 0);
        b->SetInputSourceOutput(a->GetOutputLinks(0), 1);
        ASSERT_NE(a->AddSetpointLink(b->GetInputSource(0), 0), 0);
        b->SetInputSourceSetpoint(a->GetSetpointLinks(0), 0);
    }

    void Load(const std::vector<u8>& bytes, u32 purpose)
    {
        CReadStream stream(bytes, purpose, 3, 32);
        BaseLoadObjects(stream.Get(), 0, nullptr);
        // The tests look at the loaded manager only after this call, since blocks that the load
        // refuses are expected to be gone by then.
        BaseEndLoad(stream.Get());
    }

    SDistinctObjectIds distinctIds; ///< before every object of the fixture
    CRecordingMessageSink sink;
    std::vector<std::string> reports;
    std::unique_ptr<SModeleLogique> model = MakeGateModel(2, "AND");
    CTestBlockClasses classes{{2, 3}, model.get()};
    CFakeProjectDocument document{IFctProjectDocument::kLanguageLadder};
    // Declared after the model, the classes and the document, so it is destroyed before the
    // objects that it and its blocks refer to.
    CFctGestFonction manager;
    CTestBlock* a = nullptr;
    CTestBlock* b = nullptr;
    CFctGestFonction* loaded = nullptr;
};

// The offsets follow from the field sizes: an 8-byte header, three u16 counters from 8, then two
// u32 container ids at 14 and 18. The member list starts at 22, with its owner at 30, a u16 count
// at 34 and the block ids from 36. Two ids end at 44, where the first block's record begins. A
// field added to the stream shifts what follows, including the offsets 14 and 18 that other tests
// use.
TEST_F(FctManagerStream, AFileStoresTheCountersThenTheBlocks)
{
    const SStored stored = Store(manager, kFile);
    const std::vector<u8>& bytes = stored.bytes;
    ASSERT_GT(bytes.size(), 40u);
    EXPECT_EQ(ReadU32At(bytes, 0), CFctGestFonction::kTypeCode);
    EXPECT_EQ(ReadU32At(bytes, 4), manager.GetId());
    EXPECT_EQ(ReadU16At(bytes, 8), 2) << "next block number";
    EXPECT_EQ(ReadU16At(bytes, 10), 1) << "next macro number";
    EXPECT_EQ(ReadU16At(bytes, 12), 1) << "next link label";
    const u32 instanceId = ReadU32At(bytes, 14);
    const u32 linkId = ReadU32At(bytes, 18);
    EXPECT_NE(instanceId, linkId);
    // The member list of the blocks, owned by the manager.
    EXPECT_EQ(ReadU32At(bytes, 22), CBaseSerialiseList::kTypeCode);
    EXPECT_EQ(ReadU32At(bytes, 30), manager.GetId());
    EXPECT_EQ(ReadU16At(bytes, 34), 2);
    EXPECT_EQ(ReadU32At(bytes, 36), a->GetId());
    EXPECT_EQ(ReadU32At(bytes, 40), b->GetId());
    EXPECT_EQ(ReadU32At(bytes, 44), kTypeFctBlock);
    EXPECT_EQ(ReadU32At(bytes, 48), a->GetId());
}

TEST_F(FctManagerStream, APayloadStoresOnlyTheLinkRecordsItsCallerFilled)
{
    Link();
    // Fills the list that the payload writes. The store empties it, so a further payload would
    // need this call again.
    manager.CollectLinks(nullptr, nullptr, false);
    ASSERT_EQ(manager.GetLinkRecords().GetCount(), 2u);
    const u32 linkId = manager.GetLinkRecords().GetId();
    const SStored stored = Store(manager, kPayload);
    const std::vector<u8>& bytes = stored.bytes;
    EXPECT_EQ(ReadU32At(bytes, 0), CFctGestFonction::kTypeCode);
    // The link container's id follows the 8-byte header directly: the counters and the instance
    // list id of the file form are not in a payload.
    EXPECT_EQ(ReadU32At(bytes, 8), linkId);
    EXPECT_EQ(ReadU32At(bytes, 12), CBaseGestObjet::kTypeCode);
    EXPECT_EQ(ReadU32At(bytes, 16), linkId);
    EXPECT_EQ(ReadU16At(bytes, 20), 2) << "the two link records";
    EXPECT_TRUE(manager.GetLinkRecords().IsEmpty()) << "written, then deleted";

    // Each record: u16 source, u8 pin, u8 kind, u16 destination, u8 input, after its header.
    const std::vector<u8> first = {0, 0, 0, kPinOutput, 1, 0, 1};
    const std::vector<u8> second = {0, 0, 0, kPinSetpoint, 1, 0, 0};
    std::vector<std::vector<u8>> records;
    // Records are found by their type code, tried at each byte offset because the fields share no
    // alignment. One takes 15 bytes, 8 of header and 7 of content, so at + 15 must fit. Offset 22
    // is the first after the count.
    for (std::size_t at = 22; at + 15 <= bytes.size(); ++at)
    {
        if (ReadU32At(bytes, at) == CFctLien::kTypeCode)
        {
            records.emplace_back(bytes.begin() + at + 8, bytes.begin() + at + 15);
        }
    }
    EXPECT_EQ(records, (std::vector<std::vector<u8>>{first, second}));
}

TEST_F(FctManagerStream, ALadderProjectReadBackConnectsItsLinksAndWritesTheSameBytes)
{
    Link();
    const SStored first = Store(manager, kFile);
    const u32 instanceId = ReadU32At(first.bytes, 14);
    const u32 linkId = ReadU32At(first.bytes, 18);
    Load(first.bytes, kFile);
    ASSERT_NE(loaded, nullptr);

    const std::vector<CFctBase*> blocks = loaded->GetBlocks();
    ASSERT_EQ(blocks.size(), 2u);
    CFctBase* const readA = blocks[0];
    CFctBase* const readB = blocks[1];
    EXPECT_EQ(readA->GetOwner(), loaded);
    EXPECT_EQ(readB->GetNumber(), 1);
    ASSERT_NE(readB->GetInputSource(1), nullptr);
    // This must be the record of the block that was read, not that of the original a, which is
    // still alive beside it.
    EXPECT_EQ(readB->GetInputSource(1)->output, readA->GetOutputLinks(0));
    EXPECT_EQ(readB->GetInputSource(0)->setpoint, readA->GetSetpointLinks(0));
    ASSERT_EQ(readA->GetOutputLinks(0)->count, 1);
    EXPECT_EQ(readA->GetOutputLinks(0)->links[0], readB->GetInputSource(1));
    EXPECT_EQ(loaded->GetMissingLinkCount(), 0u);
    EXPECT_EQ(loaded->GetNextBlockNumber(), 2);

    const SStored second = Store(*loaded, kFile);
    const u32 secondInstanceId = ReadU32At(second.bytes, 14);
    const u32 secondLinkId = ReadU32At(second.bytes, 18);
    // The two managers and their objects have different ids, so the raw bytes cannot match. Both
    // lists give the ids in the same order (manager, a, b, instance list, link list), so that each
    // object is paired with its counterpart.
    EXPECT_EQ(Normalized(second, {loaded->GetId(), readA->GetId(), readB->GetId(), secondInstanceId,
                                  secondLinkId}),
              Normalized(first, {manager.GetId(), a->GetId(), b->GetId(), instanceId, linkId}));
    EXPECT_TRUE(sink.GetMessages().empty());
}

TEST_F(FctManagerStream, AnFbdProjectKeepsItsLinksOutOfTheManager)
{
    Link();
    CFakeProjectDocument fbd;
    manager.SetOwner(&fbd);
    const SStored stored = Store(manager, kFile);
    for (std::size_t at = 0; at + 4 <= stored.bytes.size(); ++at)
    {
        ASSERT_NE(ReadU32At(stored.bytes, at), CFctLien::kTypeCode) << at;
    }
}

TEST_F(FctManagerStream, LinksToABlockTheLoadDroppedAreCountedAndReported)
{
    Link();
    const SStored stored = Store(manager, kFile);
    // The class of b's type is gone: b is read as an unknown block and leaves.
    FctUnregisterBlockClass(3);
    Load(stored.bytes, kFile);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetBlockCount(), 1u);
    // Both links end at b, so both records name a missing block. The warning below shows the same
    // number.
    EXPECT_EQ(loaded->GetMissingLinkCount(), 2u);
    std::vector<std::string> texts;
    for (const auto& message : sink.GetMessages())
    {
        texts.push_back(Cp1252ToUtf8(message.text));
    }
    const std::string warning = "2 liaison(s) du fichier n'ont pas pu être rétablies : un bloc "
                                "ou une entrée qu'elles relient manque.";
    EXPECT_NE(std::find(texts.begin(), texts.end(), warning), texts.end());
    bool reported = false;
    for (const std::string& text : reports)
    {
        reported = reported || text.find("La fonction n°3 n'est pas disponible dans le contrôleur "
                                         "sélectionné.") != std::string::npos;
    }
    EXPECT_TRUE(reported) << "the unknown block is reported as it goes";
}

TEST_F(FctManagerStream, UnknownBlocksNamedAsTheManagersContainersLeaveAtTheEndOfTheLoad)
{
    // The instance list id is stored at 14 and the link list id at 18: a stream may give a
    // block's id there. That block is not a container and must still be flushed, like any block
    // of the load, instead of staying alive pointing at its manager.
    struct Case
    {
        const char* name;
        std::size_t idOffset;
        bool second;
    };
    const Case cases[] = {
        {"link list names the second block", 18, true},
        {"instance list names the second block", 14, true},
        {"link list names the first block", 18, false},
    };
    const SStored stored = Store(manager, kFile);
    // With both classes withdrawn neither block can be built as its own type, which is why each
    // case expects no block left and two reports.
    FctUnregisterBlockClass(2);
    FctUnregisterBlockClass(3);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<u8> bytes = stored.bytes;
        const u32 named = c.second ? b->GetId() : a->GetId();
        for (int k = 0; k < 4; ++k)
        {
            // Little-endian, as ReadU32At reads it: an id of 0x0102 is stored as 02 01 00 00.
            bytes[c.idOffset + k] = static_cast<u8>(named >> (8 * k));
        }
        reports.clear();
        // Objects created by the load take ids above this one, so the range from lastBefore + 1 to
        // g_NextObjectId inclusive covers them and leaves out the fixture's own blocks.
        const u32 lastBefore = g_NextObjectId;
        Load(bytes, kFile);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->GetBlockCount(), 0u);
        EXPECT_EQ(reports.size(), 2u) << "both unknown blocks are reported";
        for (u32 id = lastBefore + 1; id <= g_NextObjectId; ++id)
        {
            // The lookup may give nothing or an object that is not a block; the cast is null in
            // both cases, so only a block that outlived the flush fails.
            EXPECT_EQ(dynamic_cast<CFctBase*>(g_ObjectsById.Find(id)), nullptr)
                << "a block of the load is still alive";
        }
        // Must come before the sweep below: the manager's id lies in the same range, and the sweep
        // would delete it while loaded still pointed at it. Clearing the pointer keeps TearDown
        // from deleting it again.
        delete loaded;
        loaded = nullptr;
        // The container the changed id no longer names is the load's leftover.
        for (u32 id = lastBefore + 1; id <= g_NextObjectId; ++id)
        {
            delete g_ObjectsById.Find(id);
        }
    }
}

TEST_F(FctManagerStream, ApplyingRecordsCountsThoseNamingAMissingBlockOrInput)
{
    CBaseGestObjet records(true);
    records.Add(new CFctLien(0, 0, kPinOutput, 1, 1));
    records.Add(new CFctLien(0, 0, kPinOutput, 7, 0));  // no block 7
    records.Add(new CFctLien(0, 0, kPinOutput, 1, 19)); // b has no input 19
    // The two bad records are counted and do not stop the good one, which still connects output 0
    // of a to input 1 of b.
    manager.ApplyLinkRecords(records, true, 32);
    EXPECT_EQ(manager.GetMissingLinkCount(), 2u);
    EXPECT_EQ(b->GetInputSource(1)->output, a->GetOutputLinks(0));
}

} // namespace
