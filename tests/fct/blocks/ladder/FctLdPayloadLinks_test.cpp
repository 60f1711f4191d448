// Guards the copy of the ladder elements whose inputs read other elements (the counter
// comparison, the text element, the message element): the links to their inputs reach the
// clipboard payload once, with the program's link records that the payload carries after the
// elements, however often an element is copied or written into one payload; copying leaves the
// program's link records as they were; a project file or undo snapshot carries none of them;
// reading the payload back connects the inputs again.

#include "FctLdFixture.h"
#include "FctManagerTestSupport.h"

#include "base/BaseLoader.h"
#include "base/BaseObjectFactory.h"
#include "base/CBaseBuffer.h"
#include "fct/diagram/CFctLien.h"
#include "fct/diagram/FctNewBlock.h"
#include "fct/diagram/FctObjectTypes.h"
#include "fct/blocks/ladder/CFctLdCompareCount.h"
#include "fct/blocks/ladder/CFctLdCounter.h"
#include "fct/blocks/ladder/CFctLdN7Com.h"
#include "fct/blocks/ladder/CFctLdText.h"
#include "shared/SBlocDiagramme.h"

#include <algorithm>
#include <tuple>

namespace
{

constexpr u32 kPayload = CBaseBuffer::kPurposePayload;
constexpr u32 kFile = CBaseBuffer::kPurposeFile;

/// A link record as the payload holds it: source number, source pin, source kind, destination
/// number, destination input.
using Link = std::tuple<u16, u8, u8, u16, u8>;

u32 ReadU32At(const std::vector<u8>& bytes, std::size_t at)
{
    return static_cast<u32>(bytes[at]) | static_cast<u32>(bytes[at + 1]) << 8 |
           static_cast<u32>(bytes[at + 2]) << 16 | static_cast<u32>(bytes[at + 3]) << 24;
}

struct SPayload
{
    std::vector<u8> bytes;
    u32 firstId = 0; ///< ids given during the write are (firstId, lastId]
    u32 lastId = 0;
};

/// The link records written into the payload, in order: the records whose id the write gave.
std::vector<Link> LinkRecords(const SPayload& payload)
{
    std::vector<Link> links;
    const std::vector<u8>& bytes = payload.bytes;
    for (std::size_t at = 0; at + 15 <= bytes.size(); ++at)
    {
        const u32 id = ReadU32At(bytes, at + 4);
        if (ReadU32At(bytes, at) == CFctLien::kTypeCode && id > payload.firstId &&
            id <= payload.lastId)
        {
            links.emplace_back(static_cast<u16>(bytes[at + 8] | bytes[at + 9] << 8), bytes[at + 10],
                               bytes[at + 11],
                               static_cast<u16>(bytes[at + 12] | bytes[at + 13] << 8),
                               bytes[at + 14]);
            at += 14;
        }
    }
    return links;
}

class LdPayloadLinksTest : public LdGridTest
{
protected:
    void SetUp() override
    {
        LdGridTest::SetUp();
        FctRegisterObjectTypes();
        SBaseObjectType programGraph;
        programGraph.obtain = [this](SBaseReadContext&) -> CBaseObjet* { return &graph; };
        programGraph.createsObject = false;
        BaseRegisterObjectType(kTypeProgramGraph, programGraph);
        // The copies read from a payload: the document would merge them with its own elements
        // of the same number; here they are only kept until the test ends.
        SBaseObjectType block;
        block.obtain = [this](SBaseReadContext& context) -> CBaseObjet*
        {
            std::unique_ptr<CFctBase> read(FctNewBlock(BaseReadFunctionType(context.stream)));
            if (read == nullptr || read->AllocBlocDiagramme() == 0)
            {
                return nullptr;
            }
            readCopies.push_back(std::move(read));
            return readCopies.back().get();
        };
        BaseRegisterObjectType(kTypeFctBlock, block);

        grid->SetNumber(40);
        c1 = Add<CFctLdCounter>(152, 1);
        c2 = Add<CFctLdCounter>(152, 2);
        v1 = Add<CFctLdCompareCount>(157, 3);
        text = Add<CFctLdText>(154, 4);
        message = Add<CFctLdN7Com>(174, 5);
        // The comparison reads C1's current value and C2's preset.
        LinkOutput(*c1, 1, *v1, 0);
        LinkSetpoint(*c2, 0, *v1, 1);
        // The text shows both current values in its first and last field; its set input is
        // linked too.
        LinkOutput(*c1, 0, *text, 0);
        LinkOutput(*c1, 1, *text, 2);
        LinkOutput(*c2, 1, *text, 5);
        // The message sends C1's output and C2's current value; its trigger is linked too.
        LinkOutput(*c2, 0, *message, 0);
        LinkOutput(*c1, 0, *message, 1);
        LinkOutput(*c2, 1, *message, 2);
    }
    void TearDown() override
    {
        FctUnregisterObjectTypes();
        BaseUnregisterObjectType(kTypeProgramGraph);
        readCopies.clear();
        LdGridTest::TearDown();
    }

    template <typename Element> Element* Add(u16 type, u16 number)
    {
        Element* element = Place<Element>(type, number);
        element->SetOwner(&graph);
        return element;
    }
    static void LinkOutput(CFctBase& from, int output, CFctBase& to, int input)
    {
        ASSERT_NE(from.AddOutputLink(to.GetInputSource(input), output), 0);
        to.SetInputSourceOutput(from.GetOutputLinks(output), input);
    }
    static void LinkSetpoint(CFctBase& from, int setpoint, CFctBase& to, int input)
    {
        ASSERT_NE(from.AddSetpointLink(to.GetInputSource(input), setpoint), 0);
        to.SetInputSourceSetpoint(from.GetSetpointLinks(setpoint), input);
    }

    /// The payload of a copy of the ladder view: the objects, then the program graph.
    SPayload Copy(const std::vector<CBaseObjet*>& objects)
    {
        SPayload payload;
        payload.bytes.resize(1 << 20);
        CBaseBuffer stream(true, kPayload);
        stream.Attach(payload.bytes.data(), static_cast<u32>(payload.bytes.size()));
        stream.SetVersionByte(2, 3);
        stream.SetVersionByte(3, 32);
        payload.firstId = g_NextObjectId;
        for (CBaseObjet* object : objects)
        {
            object->Serialize(stream);
        }
        graph.Serialize(stream);
        payload.lastId = g_NextObjectId;
        payload.bytes.resize(stream.GetPosition());
        return payload;
    }
    void Paste(const SPayload& payload)
    {
        CReadStream stream(payload.bytes, kPayload, 3, 32);
        BaseLoadObjects(stream.Get(), 0x10000040, nullptr);
        BaseEndLoad(stream.Get());
    }

    CFctLdCounter* c1 = nullptr;
    CFctLdCounter* c2 = nullptr;
    CFctLdCompareCount* v1 = nullptr;
    CFctLdText* text = nullptr;
    CFctLdN7Com* message = nullptr;
    std::vector<std::unique_ptr<CFctBase>> readCopies;
};

struct SCopyCase
{
    const char* name;
    CFctBase* element;
    std::vector<Link> links;
};

TEST_F(LdPayloadLinksTest, CopyingTwiceCarriesEachLinkOnceAndLeavesTheProgramAsItWas)
{
    // Hand-worked from the links of SetUp: (source, pin, kind 0 output or 2 setpoint,
    // destination, input), inputs in order.
    const SCopyCase cases[] = {
        {"counter comparison: inputs 0 and 1", v1, {Link{1, 1, 0, 3, 0}, Link{2, 0, 2, 3, 1}}},
        {"text element: value inputs 2 to 9 only",
         text,
         {Link{1, 1, 0, 4, 2}, Link{2, 1, 0, 4, 5}}},
        {"message element: value inputs 1 and 2 only",
         message,
         {Link{1, 0, 0, 5, 1}, Link{2, 1, 0, 5, 2}}},
    };
    for (const SCopyCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFctBase* const element = c.element;
        const SPayload first = Copy({element});
        EXPECT_EQ(LinkRecords(first), c.links);
        EXPECT_TRUE(graph.GetLinkRecords().IsEmpty()) << "the program's records are unchanged";
        // A second copy, with the element shown in two cells: written twice, its links once.
        const SPayload second = Copy({element, element});
        EXPECT_EQ(LinkRecords(second), c.links);
        EXPECT_TRUE(graph.GetLinkRecords().IsEmpty());
    }
}

TEST_F(LdPayloadLinksTest, RecordsTheCallerFilledAreNotRepeated)
{
    // Every link of the program, as the caller may fill them before writing the graph.
    const u32 beforeFill = g_NextObjectId;
    graph.CollectLinks(nullptr, nullptr, false);
    ASSERT_EQ(graph.GetLinkRecords().GetCount(), 8u);
    SPayload payload = Copy({v1, text, message});
    payload.firstId = beforeFill;
    const std::vector<Link> links = LinkRecords(payload);
    EXPECT_EQ(links.size(), 8u);
    for (const Link& link :
         {Link{1, 1, 0, 3, 0}, Link{2, 0, 2, 3, 1}, Link{1, 1, 0, 4, 2}, Link{2, 1, 0, 4, 5},
          Link{1, 0, 0, 5, 1}, Link{2, 1, 0, 5, 2}, Link{1, 0, 0, 4, 0}, Link{2, 0, 0, 5, 0}})
    {
        EXPECT_EQ(std::count(links.begin(), links.end(), link), 1);
    }
    EXPECT_TRUE(graph.GetLinkRecords().IsEmpty()) << "lent to the write, then deleted";
}

TEST_F(LdPayloadLinksTest, AStreamWithoutTheProgramsRecordLeavesTheProgramAsItWas)
{
    // A payload that ends before the program graph's record (a drag of the element alone, a
    // write that failed half-way): the links it was handed go with the stream.
    {
        std::vector<u8> bytes(1 << 20);
        CBaseBuffer stream(true, kPayload);
        stream.Attach(bytes.data(), static_cast<u32>(bytes.size()));
        static_cast<CBaseObjet*>(v1)->Serialize(stream);
        EXPECT_TRUE(graph.GetLinkRecords().IsEmpty());
    }
    EXPECT_TRUE(graph.GetLinkRecords().IsEmpty());
    const SPayload next = Copy({v1});
    EXPECT_EQ(LinkRecords(next), (std::vector<Link>{Link{1, 1, 0, 3, 0}, Link{2, 0, 2, 3, 1}}))
        << "the next copy holds each link once";
}

TEST_F(LdPayloadLinksTest, AProjectFileOrUndoSnapshotCarriesNone)
{
    std::vector<u8> bytes(1 << 20);
    CBaseBuffer stream(true, kFile);
    stream.Attach(bytes.data(), static_cast<u32>(bytes.size()));
    for (CFctBase* element : std::vector<CFctBase*>{v1, text, message})
    {
        element->Serialize(stream);
    }
    EXPECT_TRUE(stream.TakeCarriedRecords(graph.GetId()).empty());
    EXPECT_TRUE(graph.GetLinkRecords().IsEmpty());
}

TEST_F(LdPayloadLinksTest, AnElementOutsideAManagerCarriesNone)
{
    v1->SetOwner(nullptr);
    const SPayload payload = Copy({v1});
    EXPECT_TRUE(LinkRecords(payload).empty());
}

TEST_F(LdPayloadLinksTest, PastingConnectsTheInputsAgain)
{
    const SPayload payload = Copy({v1, text, message});
    // The user unlinks the inputs after the copy.
    CBaseGestObjet links(true);
    graph.CollectLinks(nullptr, &links, false);
    graph.ApplyLinkRecords(links, false, 32);
    ASSERT_EQ(v1->GetInputSource(0)->output, nullptr);
    ASSERT_EQ(message->GetInputSource(2)->output, nullptr);

    Paste(payload);
    EXPECT_EQ(graph.GetMissingLinkCount(), 0u);
    EXPECT_EQ(v1->GetInputSource(0)->output, c1->GetOutputLinks(1));
    EXPECT_EQ(v1->GetInputSource(1)->setpoint, c2->GetSetpointLinks(0));
    EXPECT_EQ(text->GetInputSource(2)->output, c1->GetOutputLinks(1));
    EXPECT_EQ(text->GetInputSource(5)->output, c2->GetOutputLinks(1));
    EXPECT_EQ(message->GetInputSource(1)->output, c1->GetOutputLinks(0));
    EXPECT_EQ(message->GetInputSource(2)->output, c2->GetOutputLinks(1));
    ASSERT_NE(c1->GetOutputLinks(1), nullptr);
    EXPECT_EQ(c1->GetOutputLinks(1)->count, 2) << "the comparison's and the text's, once each";
    EXPECT_TRUE(graph.GetLinkRecords().IsEmpty());
}

} // namespace
