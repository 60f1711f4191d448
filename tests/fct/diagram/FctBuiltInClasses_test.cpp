// Guards the factory table against the block classes as they land: every class entered for a
// type builds a block of that type, never an unknown block by mistake, over a description the
// logic model library gives; the registry then offers each of them in palette order, with the
// fast counter 84 and the two macro pin blocks outside the palette, and the timer wizard; and a
// diagram of one block
// of every type, FBD and ladder, reads back with every block of its own class and writes the
// same bytes.
#include "../FctManagerTestSupport.h"

#include "base/BaseDeletedFunctions.h"
#include "base/BaseLoader.h"
#include "base/BaseObjectFactory.h"
#include "fct/diagram/FctObjectTypes.h"

#include "dll/CDllDC41.h"
#include "fct/blocks/FctRegisterBlockClasses.h"
#include "fct/core/CFctInconnue.h"
#include "fct/diagram/FctNewBlock.h"
#include "fct/registry/CFctGestModele.h"
#include "fct/wizard/CFctBaseWizard.h"
#include "platform/ProgramFolders.h"
#include "shared/ModLogEntries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

namespace
{

u32 U32At(const std::vector<u8>& bytes, std::size_t at)
{
    return static_cast<u32>(bytes[at]) | static_cast<u32>(bytes[at + 1]) << 8 |
           static_cast<u32>(bytes[at + 2]) << 16 | static_cast<u32>(bytes[at + 3]) << 24;
}

/// The ids the bytes hold (values at or above kDistinctIdFloor), in the order they first
/// appear: the blocks' own objects as well as the manager's, the blocks and those the write
/// made. From 0x01000000 on, bytes such as the u16 fields 1, 1, 1 of a block
/// (01 00 01 00 01 00) read as 0x01000100 once the ids had passed it.
constexpr u32 kFirstId = kDistinctIdFloor;
std::vector<u32> IdsInOrder(const std::vector<u8>& bytes)
{
    std::vector<u32> ids;
    for (std::size_t at = 0; at + 4 <= bytes.size();)
    {
        const u32 value = U32At(bytes, at);
        if (value < kFirstId || value > g_NextObjectId)
        {
            ++at;
            continue;
        }
        if (std::count(ids.begin(), ids.end(), value) == 0)
        {
            ids.push_back(value);
        }
        at += 4;
    }
    return ids;
}

class FctBuiltInClasses : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ProgramFolders::SetProgramFolder(std::string(J9_PROGRAM_DIR) + "/");
        ASSERT_TRUE(g_DllModLog.Load(kModLogFileName));
        FctRegisterBuiltInBlockClasses();
    }
    static void TearDownTestSuite()
    {
        g_GestModele.Clear();
        g_GestModele.ClearWizards();
        g_DllModLog.Unload();
        ProgramFolders::SetProgramFolder("");
    }
    void SetUp() override { FctUseInstalledFrenchTexts(); }
};

TEST_F(FctBuiltInClasses, EveryRegisteredClassBuildsABlockOfItsOwnTypeOverItsDescription)
{
    const std::vector<u16> registered = FctRegisteredBlockTypes();
    ASSERT_FALSE(registered.empty());
    for (u16 type : registered)
    {
        SCOPED_TRACE(type);
        SModeleLogique model{};
        EXPECT_TRUE(g_DllModLog.GetLogicModel(type, &model)) << "the logic model describes it";
        std::unique_ptr<CFctBase> block(FctNewBlock(type));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(dynamic_cast<CFctInconnue*>(block.get()), nullptr);
        EXPECT_EQ(block->GetType(), type);
        EXPECT_EQ(block->LoadModele(), 1);
    }
}

TEST_F(FctBuiltInClasses, EveryTypeTheLogicModelDescribesBuildsABlockOfItsOwnClass)
{
    // Every type of the factory table has its class now, and every type number the logic model
    // library answers for in the built-in range builds a block of its own class in the factory
    // and in the registry. The model also describes numbers the factory table does not list
    // (11 to 20, 41, 63 to 79, 153, 158) that have no class of their own: the factory gives an
    // unknown block that keeps the number for them, and no palette offers them.
    EXPECT_EQ(FctRegisteredBlockTypes(), FctBuiltInBlockTypes());
    g_GestModele.Clear();
    g_GestModele.RegisterFbdTypes();
    g_GestModele.RegisterLadderTypes();
    std::vector<u16> withoutBlock = {11, 41, 153, 158};
    for (u16 type = 12; type <= 20; ++type)
    {
        withoutBlock.push_back(type);
    }
    for (u16 type = 63; type <= 79; ++type)
    {
        withoutBlock.push_back(type);
    }
    std::size_t described = 0;
    for (u32 number = 1; number < 256; ++number)
    {
        const u16 type = static_cast<u16>(number);
        SModeleLogique model{};
        if (!g_DllModLog.GetLogicModel(type, &model, CDllDC41::OnFailure::Quiet))
        {
            continue;
        }
        ++described;
        SCOPED_TRACE(type);
        std::unique_ptr<CFctBase> block(FctNewBlock(type));
        ASSERT_NE(block, nullptr);
        CFctBase* prototype = g_GestModele.FindByType(type);
        if (std::count(withoutBlock.begin(), withoutBlock.end(), type) != 0)
        {
            EXPECT_NE(dynamic_cast<CFctInconnue*>(block.get()), nullptr);
            EXPECT_EQ(prototype, nullptr);
            continue;
        }
        EXPECT_EQ(dynamic_cast<CFctInconnue*>(block.get()), nullptr);
        EXPECT_EQ(block->GetType(), type);
        ASSERT_NE(prototype, nullptr) << "the registry holds it";
        EXPECT_EQ(dynamic_cast<CFctInconnue*>(prototype), nullptr);
        EXPECT_EQ(typeid(*prototype), typeid(*block));
    }
    EXPECT_GT(described, withoutBlock.size());
    g_GestModele.Clear();
}

TEST_F(FctBuiltInClasses, TheRegistryOffersTheRegisteredTypesInPaletteOrder)
{
    g_GestModele.Clear();
    EXPECT_EQ(g_GestModele.RegisterFbdTypes(), 1) << "the word pin block loads its model";
    const std::vector<u16> registered = FctRegisteredBlockTypes();
    std::vector<u16> expected;
    for (u16 type : CFctGestModele::FbdPaletteOrder())
    {
        if (std::binary_search(registered.begin(), registered.end(), type))
        {
            expected.push_back(type);
        }
    }
    std::vector<u16> offered;
    for (CFctBase* block : g_GestModele.GetBlocks())
    {
        offered.push_back(block->GetType());
    }
    EXPECT_EQ(offered, expected);
    if (std::binary_search(registered.begin(), registered.end(), u16{84}))
    {
        ASSERT_NE(g_GestModele.FindByType(84), nullptr);
        EXPECT_EQ(std::count(offered.begin(), offered.end(), 84), 0);
    }
    ASSERT_NE(g_GestModele.GetBitPinBlock(), nullptr);
    ASSERT_NE(g_GestModele.GetWordPinBlock(), nullptr);
    EXPECT_EQ(g_GestModele.GetWordPinBlock()->GetType(), 0xFB42);
    EXPECT_EQ(g_GestModele.FindByType(0xFB41), nullptr) << "the pin blocks are not in the list";
    ASSERT_NE(g_GestModele.FindWizard(1), nullptr) << "the palette offers the timer wizard";
    EXPECT_EQ(g_GestModele.FindWizard(1)->GetKind(), 4097u);
    g_GestModele.Clear();
    g_GestModele.ClearWizards();
    EXPECT_EQ(g_GestModele.GetBitPinBlock(), nullptr);
}

TEST_F(FctBuiltInClasses, ADiagramOfOneBlockOfEveryTypeReadsBackAndWritesTheSameBytes)
{
    struct Case
    {
        const char* name;
        u8 language;
    };
    const Case cases[] = {
        {"FBD", IFctProjectDocument::kLanguageFbd},
        {"ladder", IFctProjectDocument::kLanguageLadder},
    };
    // The ladder grid (159) is not a block of its own: the ladder document builds it with its
    // rungs, element records and base codes, and a grid from its description alone is not a
    // sound grid, which a load refuses by design. Its round trip is the grid's own test.
    const std::vector<u16> notAlone = {159};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const bool ladder = c.language == IFctProjectDocument::kLanguageLadder;
        CFakeProjectDocument document(c.language);
        CFctGestFonction* loaded = nullptr;
        FctRegisterObjectTypes();
        SBaseObjectType row;
        row.obtain = [&](SBaseReadContext&) -> CBaseObjet*
        {
            loaded = new CFctGestFonction;
            loaded->SetOwner(&document);
            return loaded;
        };
        BaseRegisterObjectType(CFctGestFonction::kTypeCode, row);

        // Ids whose bytes no value of a record has, so that no value passes for an id.
        const SDistinctObjectIds distinctIds;
        ASSERT_LT(g_NextObjectId, kFirstId + 0x7F0000u)
            << "the third byte of the ids stays below 7F";
        CFctGestFonction manager;
        manager.SetOwner(&document);
        u8 number = 0;
        for (u16 type : FctBuiltInBlockTypes())
        {
            if (FctIsLadderType(type) != ladder ||
                std::count(notAlone.begin(), notAlone.end(), type) != 0)
            {
                continue;
            }
            CFctBase* block = FctNewBlock(type);
            ASSERT_NE(block, nullptr) << type;
            ASSERT_EQ(block->LoadModele(), 1) << type;
            // With its compile record, as a block placed in a diagram or read from a file has
            // it: the record holds what the file stores, the names of the hidden "INV" pins
            // among them, which a block without one cannot write.
            ASSERT_EQ(block->AllocBlocDiagramme(), 1) << type;
            block->SetNumber(number++);
            manager.AddPlain(block);
        }
        manager.SetNextBlockNumber(number);

        const SStored first = Store(manager, CBaseBuffer::kPurposeFile);
        {
            CReadStream stream(first.bytes, CBaseBuffer::kPurposeFile, 3, 32);
            BaseLoadObjects(stream.Get(), 0, nullptr);
            BaseEndLoad(stream.Get());
        }
        ASSERT_NE(loaded, nullptr);
        const std::vector<CFctBase*> blocks = loaded->GetBlocks();
        ASSERT_EQ(blocks.size(), manager.GetBlocks().size()) << "no block was dropped";
        for (std::size_t i = 0; i < blocks.size(); ++i)
        {
            EXPECT_EQ(blocks[i]->GetType(), manager.GetBlocks()[i]->GetType());
            EXPECT_EQ(dynamic_cast<CFctInconnue*>(blocks[i]), nullptr) << blocks[i]->GetType();
        }
        const SStored second = Store(*loaded, CBaseBuffer::kPurposeFile);
        EXPECT_EQ(Normalized(second, IdsInOrder(second.bytes)),
                  Normalized(first, IdsInOrder(first.bytes)));
        delete loaded;
        FctUnregisterObjectTypes();
        BaseClearDeletedFunctions();
    }
}

} // namespace
