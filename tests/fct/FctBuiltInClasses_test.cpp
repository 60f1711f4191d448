// Guards the factory table against the block classes as they land: every class entered for a
// type builds a block of that type, never an unknown block by mistake, over a description the
// logic model library gives; the registry then offers each of them in palette order, with the
// fast counter 84 and the two macro pin blocks outside the palette.
#include "FctTestBlock.h"

#include "dll/CDllDC41.h"
#include "fct/CFctGestModele.h"
#include "fct/CFctInconnue.h"
#include "fct/FctNewBlock.h"
#include "fct/blocks/FctRegisterBlockClasses.h"
#include "platform/ProgramFolders.h"
#include "shared/ModLogEntries.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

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
    g_GestModele.Clear();
    EXPECT_EQ(g_GestModele.GetBitPinBlock(), nullptr);
}

} // namespace
