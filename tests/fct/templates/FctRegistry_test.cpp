// Guards the registration of the built-in classes: the block-type registry finds each class
// through the factory and keeps one prototype per type in palette order, each with its
// description, and frees the descriptions when it is emptied.
#include "FctTypeFixture.h"

#include "fct/registry/CFctGestModele.h"
#include "fct/diagram/FctNewBlock.h"

#include <algorithm>

namespace
{

using FctRegistryTest = FctTypeTest;

TEST_F(FctRegistryTest, ThePrototypesFollowThePaletteOrder)
{
    std::vector<u16> expected;
    for (u16 type : CFctGestModele::FbdPaletteOrder())
    {
        const std::vector<u16> registered = FctRegisteredBlockTypes();
        if (std::find(registered.begin(), registered.end(), type) != registered.end())
        {
            expected.push_back(type);
        }
    }
    // The logic, input and output, key, timer and chart step families (49 classes), the
    // comparison, arithmetic and word blocks (12), the counters of the palette (5; the
    // high-speed counter is not in it), the time switch, the display and text blocks (2) and
    // the message block.
    ASSERT_EQ(expected.size(), 70u);
    {
        CFctGestModele registry;
        registry.RegisterFbdTypes();
        std::vector<u16> types;
        for (CFctBase* prototype : registry.GetBlocks())
        {
            types.push_back(prototype->GetType());
            EXPECT_NE(prototype->GetModele(), nullptr) << prototype->GetType();
        }
        EXPECT_EQ(types, expected);
        ASSERT_NE(registry.FindByType(35), nullptr);
        EXPECT_EQ(registry.FindByType(35)->GetKind(), kKindFbdInput);
        registry.Clear();
    }
    // The registry freed the shared descriptions; the next block loads them again.
    const std::unique_ptr<CFctBase> block(FctNewBlock(35));
    EXPECT_EQ(block->GetModele(), nullptr);
    EXPECT_EQ(block->LoadModele(), 1);
    EXPECT_NE(block->GetModele(), nullptr);
}

TEST_F(FctRegistryTest, TheLadderTypesAreRegisteredInTheirOrder)
{
    std::vector<u16> expected;
    const std::vector<u16> registered = FctRegisteredBlockTypes();
    for (u16 type : CFctGestModele::LadderOrder())
    {
        if (std::find(registered.begin(), registered.end(), type) != registered.end())
        {
            expected.push_back(type);
        }
    }
    // The comparisons, counters and timer are among them.
    for (u16 type : {151, 152, 157, 173, 175})
    {
        EXPECT_NE(std::find(expected.begin(), expected.end(), type), expected.end()) << type;
    }
    CFctGestModele registry;
    registry.RegisterLadderTypes();
    std::vector<u16> types;
    for (CFctBase* prototype : registry.GetBlocks())
    {
        types.push_back(prototype->GetType());
        EXPECT_NE(prototype->GetModele(), nullptr) << prototype->GetType();
    }
    EXPECT_EQ(types, expected);
    registry.Clear();
}

} // namespace
