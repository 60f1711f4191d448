// Guards the kind and description that a type shares: the kind stored after a block and read
// back (an FBD type keeps its constant kind, a ladder type takes only the kinds the program gives
// it, a family-1 stream has none, the nine timer types are 0x1010 again), and a description
// loaded once per type, a failed load reported and leaving no description.
#include "FctTypeFixture.h"

#include "base/BaseSubscriptions.h"
#include "base/CBaseAbonne.h"
#include "base/CBaseBuffer.h"
#include "dll/CDllDC41.h"
#include "fct/templates/CFctStandardFBD.h"

#include <algorithm>

namespace
{

constexpr u32 kFile = CBaseBuffer::kPurposeFile;
constexpr u32 kPayload = CBaseBuffer::kPurposePayload;
/// The object header and the type number before a block's part of a stream.
constexpr std::ptrdiff_t kHeaderBytes = 10;

/// A ladder element type built on the layers alone.
class CLadderProbe : public CFctStandard<161>
{
};

u32 StoredKind(const std::vector<u8>& bytes)
{
    const std::size_t n = bytes.size();
    return bytes[n - 4] | bytes[n - 3] << 8 | bytes[n - 2] << 16 |
           static_cast<u32>(bytes[n - 1]) << 24;
}

/// The stored bytes with the kind replaced.
std::vector<u8> WithKind(std::vector<u8> bytes, u32 kind)
{
    const std::size_t n = bytes.size();
    for (int i = 0; i < 4; ++i)
    {
        bytes[n - 4 + static_cast<std::size_t>(i)] = static_cast<u8>(kind >> (8 * i));
    }
    return bytes;
}

void Read(CFctBase& block, const std::vector<u8>& stored, u32 purpose)
{
    CReadStream stream(std::vector<u8>(stored.begin() + kHeaderBytes, stored.end()), purpose, 3,
                       32);
    block.Serialize(stream.Get());
    EXPECT_TRUE(stream.Get().IsAtEnd());
}

/// A subscriber of a block, as its graphics are.
class CSubscriberProbe : public CBaseAbonne
{
public:
    CSubscriberProbe() { SetType(kTypeBlockGraphic); }
    int Notify(CBaseObjet*, u32, void*, u32) override { return 0; }
};

using FctKindTest = FctTypeTest;

TEST_F(FctKindTest, OnlyAPayloadCarriesTheSubscriptionsAfterTheKind)
{
    const std::unique_ptr<CFctBase> block = Make(35);
    const std::vector<u8> file = StoreBlock(*block, kFile);
    const std::vector<u8> payload = StoreBlock(*block, kPayload);
    CSubscriberProbe graphic;
    BaseSubscribe(block.get(), &graphic);
    const std::vector<u8> fileWithGraphic = StoreBlock(*block, kFile);
    const std::vector<u8> payloadWithGraphic = StoreBlock(*block, kPayload);
    BaseUnsubscribe(block.get(), &graphic);

    EXPECT_EQ(fileWithGraphic, file);
    ASSERT_GT(payloadWithGraphic.size(), payload.size());
    // The block part and the kind come first, the subscriber list after them.
    EXPECT_TRUE(std::equal(payload.begin(), payload.end(), payloadWithGraphic.begin()));
}

TEST_F(FctKindTest, AStoredBlockEndsWithItsKind)
{
    for (u16 type : {1, 6, 35, 38, 44})
    {
        SCOPED_TRACE(type);
        const std::unique_ptr<CFctBase> block = Make(type);
        for (u32 purpose : {kFile, kPayload})
        {
            const std::vector<u8> stored = StoreBlock(*block, purpose);
            EXPECT_EQ(StoredKind(stored), block->GetKind());
        }
    }
}

TEST_F(FctKindTest, AFileCannotChangeTheKindOfAnFbdType)
{
    // A corrupt kind would turn a function block into an input with picture choices.
    const std::unique_ptr<CFctBase> block = Make(1);
    const std::vector<u8> stored = WithKind(StoreBlock(*block, kFile), kKindFbdInput);
    const std::unique_ptr<CFctBase> read = Make(1);
    Read(*read, stored, kFile);
    EXPECT_EQ(read->GetKind(), kKindFbdFunction);
    EXPECT_EQ(read->GetPictureCount(), 0);
}

TEST_F(FctKindTest, TheNineTimerTypesAreTimersAgainAfterALoad)
{
    for (u16 type : {6, 8, 24, 26, 91, 92, 93})
    {
        SCOPED_TRACE(type);
        const std::unique_ptr<CFctBase> block = Make(type);
        const std::vector<u8> stored = WithKind(StoreBlock(*block, kFile), 0x1234);
        block->SetKind(0x1001);
        Read(*block, stored, kFile);
        EXPECT_EQ(block->GetKind(), kKindTimer);
    }
    // The totalisers 90 and 94 have no class here; their rows say the same.
    EXPECT_TRUE(FctFindTypeRow(90)->timerKind);
    EXPECT_TRUE(FctFindTypeRow(94)->timerKind);
    EXPECT_FALSE(FctFindTypeRow(0xFB41)->timerKind);
}

TEST_F(FctKindTest, ALadderTypeTakesOnlyTheKindsTheProgramGivesIt)
{
    CLadderProbe block;
    block.LoadModele();
    block.AllocBlocDiagramme();
    EXPECT_EQ(block.GetKind(), 0u);
    block.SetKind(0xFFFF);
    const std::vector<u8> stored = StoreBlock(block, kFile);
    EXPECT_EQ(StoredKind(stored), 0xFFFFu);

    // The file round trip keeps the stored kind.
    block.SetKind(0);
    Read(block, stored, kFile);
    EXPECT_EQ(block.GetKind(), 0xFFFFu);
    Read(block, WithKind(stored, 0), kFile);
    EXPECT_EQ(block.GetKind(), 0u);

    // Any other value is refused and the kind stays.
    for (u32 corrupt : {0x1000u, 0x1003u, 0xDEADBEEFu})
    {
        SCOPED_TRACE(corrupt);
        Read(block, WithKind(stored, corrupt), kFile);
        EXPECT_EQ(block.GetKind(), 0u);
    }
    block.FreeModele();
}

TEST_F(FctKindTest, AFamilyOneStreamHasNoKind)
{
    const std::unique_ptr<CFctBase> block = Make(35);
    u32 kind = 0x1000;
    CReadStream empty(std::vector<u8>(), kFile, 1, 0);
    FctSerializeTypeKind(empty.Get(), *block, *FctFindTypeRow(35), kind);
    EXPECT_EQ(kind, 0x1000u);
    EXPECT_TRUE(empty.Get().IsAtEnd());

    u32 ladderKind = 0;
    CReadStream withKind(CStreamBytes().U32(0xFFFF).Get(), kFile, 1, 0);
    FctSerializeTypeKind(withKind.Get(), *block, *FctFindTypeRow(161), ladderKind);
    EXPECT_EQ(ladderKind, 0u) << "nothing is read in family 1";
}

TEST_F(FctKindTest, AFailedDescriptionLoadIsReportedAndLeavesNone)
{
    ASSERT_TRUE(g_DllModLog.RemoveLogicModel(CDllDC41::kMacroOutputPinType));
    EXPECT_EQ(FctNewMacroPinBlock(CDllDC41::kMacroOutputPinType), nullptr);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("Modèle logique inconnu"), std::string::npos) << Messages()[0];
    CFctStandardFBD<CDllDC41::kMacroOutputPinType> probe;
    EXPECT_EQ(probe.GetModele(), nullptr);
    EXPECT_EQ(probe.GetInputCount(), 0);
    std::string name = "x";
    probe.GetModelName(name);
    EXPECT_EQ(name, "");
    sink.Clear();

    const auto model = CDllDC41::MakeMacroPinModel(CDllDC41::kMacroOutputPinType, 5);
    ASSERT_TRUE(g_DllModLog.AddLogicModel(CDllDC41::kMacroOutputPinType, model.get()));
    EXPECT_EQ(probe.LoadModele(), 1);
    EXPECT_NE(probe.GetModele(), nullptr);
    probe.FreeModele();
    EXPECT_EQ(probe.GetModele(), nullptr);
}

TEST_F(FctKindTest, ASecondLoadAsksTheLibraryNothing)
{
    CFctStandardFBD<CDllDC41::kMacroInputPinType> first;
    ASSERT_EQ(first.LoadModele(), 1);
    const SModeleLogique* loaded = first.GetModele();
    ASSERT_TRUE(g_DllModLog.RemoveLogicModel(CDllDC41::kMacroInputPinType));

    CFctStandardFBD<CDllDC41::kMacroInputPinType> second;
    EXPECT_EQ(second.LoadModele(), 1);
    EXPECT_EQ(second.GetModele(), loaded) << "one description shared by the type";
    EXPECT_TRUE(sink.GetMessages().empty());

    first.FreeModele();
    const auto model = CDllDC41::MakeMacroPinModel(CDllDC41::kMacroInputPinType, 2);
    ASSERT_TRUE(g_DllModLog.AddLogicModel(CDllDC41::kMacroInputPinType, model.get()));
}

} // namespace
