// Guards the end of a load: ResolveAfterLoad runs family by family (graph, views, macro
// definitions, blocks, the rest), a block hears of the definitions that destroyed themselves
// before it resolves, the blocks' pending messages are flushed last and reported for a file
// stream only, and a supervision sheet's subscriber lists go to the program's objects.
#include "BaseStreamBytes.h"
#include "BaseTestSupport.h"
#include "base/BaseDeletedFunctions.h"
#include "base/BaseLoader.h"
#include "base/BaseObjectFactory.h"
#include "base/BaseSubscriptions.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseListAbonne.h"
#include "base/CBaseObjectIdMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

constexpr TYPE_OBJET kTracedView = 0x1000F002;
constexpr TYPE_OBJET kTracedOther = 0x2000F002;
constexpr TYPE_OBJET kTracedSubscriber = 0x4000F002;

// Names of the objects in the order they resolve, mixed with the "detach" and "flush" notes of the
// block's hooks, so one comparison checks the whole sequence.
std::vector<std::string> s_trace;
// Kept for comparing addresses, never for access: the definition has deleted itself by the time
// the block's hook looks at it.
const CBaseObjet* s_definition = nullptr;
// Identifiers of the traced objects in construction order. They are the live ones, not those
// stored in the stream, and unlike pointers they can still be looked up after an object is gone.
std::vector<u32> s_made;

/// A record with an empty body that notes when it resolves; a definition destroys itself then.
class CTraced : public CBaseAbonne
{
public:
    CTraced(TYPE_OBJET type, std::string name) : m_name(std::move(name))
    {
        SetType(type);
        s_made.push_back(GetId());
    }
    void ResolveAfterLoad(CBaseBuffer&) override
    {
        s_trace.push_back(m_name);
        if (GetType() == kTypeMacroDef)
        {
            // The name is already in the trace and nothing touches a member after this, as the
            // object no longer exists.
            delete this;
        }
    }
    int Notify(CBaseObjet*, u32, void*, u32) override { return 0; }

private:
    std::string m_name;
};

// The row comes by value so that a caller can fill in hooks first, as SetUp does for the block;
// the factory function set here replaces any it brought.
void RegisterTraced(TYPE_OBJET type, const std::string& name, SBaseObjectType row = {})
{
    row.obtain = [type, name](SBaseReadContext&) -> CBaseObjet*
    {
        auto* const object = new CTraced(type, name);
        if (type == kTypeMacroDef)
        {
            s_definition = object;
        }
        return object;
    };
    BaseRegisterObjectType(type, row);
}

// CTraced adds nothing to the stream, so a record here is just its 8-byte header, type code then
// identifier.
std::vector<u8> Records(const std::vector<std::pair<TYPE_OBJET, u32>>& headers)
{
    Bytes bytes;
    for (const auto& [type, id] : headers)
    {
        bytes.U32(type).U32(id);
    }
    return bytes.Take();
}

class BaseLoaderEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_trace.clear();
        s_made.clear();
        s_definition = nullptr;
        RegisterTraced(kTypeProgramGraph, "graph");
        RegisterTraced(kTracedView, "view");
        RegisterTraced(kTypeMacroDef, "definition");
        RegisterTraced(kTracedOther, "other");
        RegisterTraced(kTracedSubscriber, "subscriber");
        SBaseObjectType block;
        block.beforeResolve = [](CBaseObjet*, const std::vector<const CBaseObjet*>& destroyed)
        {
            // The destroyed definitions are known by address alone, so the hook may search the
            // list but must not follow its pointers.
            if (std::find(destroyed.begin(), destroyed.end(), s_definition) != destroyed.end())
            {
                s_trace.push_back("detach");
            }
        };
        block.flushAfterLoad = [](CBaseObjet* object)
        {
            s_trace.push_back("flush");
            // The blanks around label and message check the trimming. The literal is split after
            // \xE9 because the following "e" is a hexadecimal digit and would be taken into the
            // escape.
            BaseAddDeletedFunction(" B07 \n Fonction TON (5) : supprim\xE9"
                                   "e ");
            // The flush ends the block's life here, so a test cannot expect to find the block
            // after the load.
            delete object;
        };
        // Subscribes the list to m_program in place of the loaded block and answers kBound, which
        // tells the loader that the list has been dealt with.
        block.bindSupervision = [this](CBaseObjet*, const CBaseListAbonne& list)
        {
            BaseSubscribeListTo(&m_program, list);
            return EBaseSupervisionBinding::kBound;
        };
        RegisterTraced(kTypeBlock, "block", block);
        SBaseDeletedFunctionsDisplay display;
        display.showError = [this](const std::string& text) { m_shown.push_back(text); };
        BaseSetDeletedFunctionsDisplay(display);
    }
    void TearDown() override
    {
        // Comes first, so that a load cut short by a failure is dropped while its types still have
        // their rows.
        BaseCancelLoad();
        for (TYPE_OBJET type : {kTypeProgramGraph, kTracedView, kTypeMacroDef, kTracedOther,
                                kTracedSubscriber, kTypeBlock})
        {
            BaseUnregisterObjectType(type);
        }
        BaseSetDeletedFunctionsDisplay({});
        for (u32 id : s_made)
        {
            // Definitions and blocks deleted themselves during the load; the lookup gives null for
            // them and the delete does nothing. The others belong to no container and would leak.
            delete g_ObjectsById.Find(id);
        }
    }

    // The bytes come by value because the stream is attached to writable memory, which must last
    // until BaseEndLoad returns. The purpose decides whether removed functions are reported at
    // once.
    void Load(std::vector<u8> bytes, u32 purpose, u32 loadKind = 0)
    {
        CBaseBuffer stream(false, purpose);
        stream.Attach(bytes.data(), static_cast<u32>(bytes.size()));
        BaseLoadObjects(stream, loadKind, nullptr);
        BaseEndLoad(stream);
    }

    CBaseObjet m_program;
    std::vector<std::string> m_shown;
};

} // namespace

TEST_F(BaseLoaderEnd, ObjectsResolveFamilyByFamilyAndTheBlocksFlushLast)
{
    // The records stand almost in the reverse of the expected order, so the trace cannot come out
    // right by following the stream. "detach" must precede "block", and "flush" must come after
    // "other".
    Load(Records({{kTracedOther, 1},
                  {kTypeBlock, 2},
                  {kTypeMacroDef, 3},
                  {kTracedView, 4},
                  {kTypeProgramGraph, 5}}),
         CBaseBuffer::kPurposeFile);
    EXPECT_EQ(s_trace, (std::vector<std::string>{"graph", "view", "definition", "detach", "block",
                                                 "other", "flush"}));
    EXPECT_FALSE(BaseIsLoading());
    EXPECT_EQ(g_LoadKind, 0u);
    // A file stream reports the removed function at once, label and message trimmed.
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(m_shown[0], "Fonction TON (5) : supprim\xE9"
                          "e\nNum\xE9ro de bloc B07\nCette fonction "
                          "ainsi que toutes ses liaisons va \xEAtre d\xE9truite.");
    EXPECT_TRUE(BaseGetDeletedFunctions().empty());
}

TEST_F(BaseLoaderEnd, APayloadLeavesTheRemovedFunctionsToItsCaller)
{
    Load(Records({{kTypeBlock, 2}}), CBaseBuffer::kPurposePayload);
    EXPECT_TRUE(m_shown.empty());
    ASSERT_EQ(BaseGetDeletedFunctions().size(), 1u);
    // The entry is still waiting, so the caller chooses the form: with false the box has no line
    // for block B07.
    BaseReportDeletedFunctions(false);
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(m_shown[0], "Fonction TON (5) : supprim\xE9"
                          "e\nCette fonction ainsi que toutes ses "
                          "liaisons va \xEAtre d\xE9truite.");
    EXPECT_TRUE(BaseGetDeletedFunctions().empty());
}

TEST_F(BaseLoaderEnd, ASupervisionSheetsBlockListsGoToTheProgramAndTheOthersToTheLoadedObjects)
{
    // Block 2 and the other object 1 each publish to subscriber 6.
    const std::vector<u8> bytes = Bytes()
                                      .U32(kTracedSubscriber)
                                      .U32(6)
                                      .U32(kTypeBlock)
                                      .U32(2)
                                      .U32(kTracedOther)
                                      .U32(1)
                                      .List(CBaseListAbonne::kTypeCode, 7, 2, {6})
                                      .List(CBaseListAbonne::kTypeCode, 8, 1, {6})
                                      .Take();
    Load(bytes, CBaseBuffer::kPurposePayload, kLoadKindSupervision);
    // The block's flush left an entry that a payload does not report; it is dropped here because
    // this test does not look at it.
    BaseClearDeletedFunctions();

    // Index 0 is the subscriber (record 6) and index 2 the other object (record 1). Index 1 was
    // the block, which its flush has deleted.
    CBaseObjet* const subscriber = g_ObjectsById.Find(s_made[0]);
    CBaseObjet* const other = g_ObjectsById.Find(s_made[2]);
    ASSERT_NE(subscriber, nullptr);
    ASSERT_NE(other, nullptr);
    // Block 2's list went to the program object through bindSupervision, while the list of object
    // 1 was bound to the loaded object itself.
    EXPECT_EQ(BaseGetFirstSubscriber(&m_program), subscriber);
    EXPECT_EQ(BaseGetFirstSubscriber(other), subscriber);
}
