// Guards the macros of a project document: a macro made from blocks moves them into its
// definition and shows its view (control id 0xE900 plus the type's low byte); the 65th
// definition is refused with 37669 and a set holding a macro makes nothing, both leaving the
// sheet as it was; locked macros keep the macro frame hidden and show nothing.

#include "DocFixture.h"

#include "fct/diagram/CFctGraphe.h"
#include "fct/macro/CFctMacro.h"
#include "fct/macro/CFctMacroDef.h"
#include "ihm/doc/CIhmMacroViewObject.h"

namespace
{

using Macros = DocTest;

std::size_t ViewCount(SDocHarness& harness)
{
    return harness.views->GetViews().size();
}

} // namespace

TEST_F(Macros, AMacroMadeFromBlocksTakesThemAndShowsItsView)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    CIhmProjetDoc& document = *harness.document;
    CFctBase* first = AddBlock(document, 3);
    CFctBase* second = AddBlock(document, 3);
    ASSERT_NE(AddBlock(document, 2), nullptr);
    bool newDefinition = false;
    CFctMacro* macro = document.CreateMacroFromBlocks({first, second}, {}, 1, newDefinition);
    ASSERT_NE(macro, nullptr) << ::testing::PrintToString(Messages());
    EXPECT_TRUE(newDefinition);
    EXPECT_EQ(document.GetGraphe()->GetBlockCount(), 2u);
    ASSERT_NE(macro->GetMacroDef(), nullptr);
    EXPECT_EQ(macro->GetMacroDef()->GetBlockCount(), 2u);
    auto* view = dynamic_cast<CIhmMacroViewObject*>(document.FindMacroView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetControlId(), 0xE900u + (macro->GetType() & 0xFF));
    EXPECT_EQ(view->GetShownMacro(), macro);
    EXPECT_EQ(harness.views->GetMacroFrameView(), view);
    document.UpdateMacroFrameState();
    EXPECT_EQ(harness.views->GetMacroFrameState(), 8);
}

TEST_F(Macros, TheSixtyFifthDefinitionIsRefused)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    CIhmProjetDoc& document = *harness.document;
    for (u16 type = CFctMacroDef::kFirstMacroType; type <= CFctMacroDef::kLastMacroType; ++type)
    {
        document.GetGraphe()->GetMacroDefs().Add(document.NewMacroDefinition(type));
    }
    CFctBase* block = AddBlock(document, 3);
    const std::size_t views = ViewCount(harness);
    bool newDefinition = true;
    EXPECT_EQ(document.CreateMacroFromBlocks({block}, {}, 1, newDefinition), nullptr);
    EXPECT_FALSE(newDefinition);
    EXPECT_EQ(Messages(), std::vector<std::string>{Text(37669)});
    EXPECT_EQ(document.GetGraphe()->GetBlockCount(), 1u);
    EXPECT_EQ(ViewCount(harness), views);
}

TEST_F(Macros, ASetHoldingAMacroMakesNothing)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    CIhmProjetDoc& document = *harness.document;
    CFctBase* block = AddBlock(document, 3);
    bool newDefinition = false;
    CFctMacro* macro = document.CreateMacroFromBlocks({block}, {}, 1, newDefinition);
    ASSERT_NE(macro, nullptr);
    CFctBase* other = AddBlock(document, 2);
    const std::size_t views = ViewCount(harness);
    EXPECT_EQ(document.CreateMacroFromBlocks({other, macro}, {}, 2, newDefinition), nullptr);
    EXPECT_EQ(document.GetGraphe()->GetBlockCount(), 2u);
    EXPECT_EQ(ViewCount(harness), views);
}

TEST_F(Macros, LockedMacrosStayHidden)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    CIhmProjetDoc& document = *harness.document;
    CFctBase* block = AddBlock(document, 3);
    bool newDefinition = false;
    CFctMacro* macro = document.CreateMacroFromBlocks({block}, {}, 1, newDefinition);
    ASSERT_NE(macro, nullptr);
    auto* view = dynamic_cast<CIhmMacroViewObject*>(document.FindMacroView());
    ASSERT_NE(view, nullptr);
    view->SetShownMacro(nullptr);
    harness.document->AskMacroPassword(0x0101);
    ASSERT_TRUE(document.AreMacrosLocked());
    document.UpdateMacroFrameState();
    EXPECT_EQ(harness.views->GetMacroFrameState(), 0);
    document.ShowMacro(macro);
    EXPECT_EQ(view->GetShownMacro(), nullptr);
}
