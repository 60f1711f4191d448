// Guards the hand-over of the supervision sheet's graphics when blocks become a macro: each
// panel (with the comment that follows it) leaves the definition's block for the instance's
// inner block of the same number low byte, so that it shows the instance's live values; the
// block's graphics in the other views stay where they are.
#include "FctManagerTestSupport.h"
#include "GfxFakes.h"
#include "GfxTestCanvas.h"
#include "templates/FctTypeFixture.h"

#include "base/BaseSubscriptions.h"
#include "base/CBaseGestObjet.h"
#include "fct/core/IFctBlockGraphics.h"
#include "fct/diagram/FctNewBlock.h"
#include "fct/macro/CFctLienExterne.h"
#include "fct/macro/CFctMacro.h"
#include "fct/macro/CFctMacroDef.h"
#include "gfx/CGfxComment.h"
#include "gfx/CGfxFctSupervision.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxGestVue.h"
#include "gfx/GfxBlockGraphics.h"
#include "gfx/GfxDeferredDelete.h"
#include "gfx/GfxViewTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

constexpr u16 kAnd = 2;
constexpr u8 kMacroNumber = 3;

class GfxMoveSupervisionTest : public FctTypeTest
{
protected:
    void SetUp() override
    {
        FctTypeTest::SetUp();
        GfxTestEnsureApplication();
        FctSetTypeGraphics(&m_typeGraphics);
        FctSetBlockGraphics(&m_blockGraphics);
        GfxSetActiveDocument(&m_document);
        ASSERT_EQ(m_project.graph.InitDiagramme(&m_project), 1);
        m_document.m_graphe = &m_project.graph;
        m_supervisionView.m_document = &m_document;
        m_supervision.SetView(&m_supervisionView);
        m_macroView.m_document = &m_document;
        m_macroSheet.SetView(&m_macroView);
    }
    void TearDown() override
    {
        m_supervision.RemoveAll();
        m_macroSheet.RemoveAll();
        m_panels.clear();
        m_frames.clear();
        m_instance.reset();
        GfxFlushDeferredDeletes();
        GfxSetActiveDocument(nullptr);
        FctSetBlockGraphics(nullptr);
        FctSetTypeGraphics(nullptr);
        FctTypeTest::TearDown();
    }

    /// A definition of two AND blocks numbered 0 and 1, the first one's output the macro's;
    /// entered in the graph, which owns it.
    CFctMacroDef& Definition()
    {
        auto* definition = new CFctMacroDef(1);
        definition->SetOwner(&m_project);
        for (u16 number : {0, 1})
        {
            CFctBase* const block = FctNewBlock(kAnd);
            EXPECT_NE(block->LoadModele(), 0);
            block->AllocBlocDiagramme();
            block->SetNumber(number);
            definition->AddPlain(block);
        }
        m_project.graph.GetMacroDefs().Add(definition);
        auto* link = new CFctLienExterne(definition);
        link->innerNumber = 0;
        link->pinIndex = 0;
        link->pinKind = kPinOutput;
        definition->AddExternalLink(link);
        return *definition;
    }

    /// A panel of the block on the supervision sheet, with its comment following it.
    CGfxFctSupervision& Panel(CFctBase& block)
    {
        auto& panel = *m_panels.emplace_back(std::make_unique<CGfxFctSupervision>());
        m_supervision.Add(&panel);
        BaseSubscribe(&block, &panel);
        auto* comment = new CGfxComment(POINT{}, POINT{});
        m_supervision.Add(comment);
        BaseSubscribe(&panel, comment);
        BaseSubscribe(&block, comment);
        return panel;
    }

    /// The block's frame in the macro view.
    CGfxFonction& Frame(CFctBase& block)
    {
        CGfxFonction* const frame = GfxCreateGraphics(block);
        m_macroSheet.Add(frame);
        m_frames.emplace_back(frame);
        return *frame;
    }

    static std::vector<CBaseObjet*> SubscribersOf(CBaseObjet& publisher, TYPE_OBJET type)
    {
        CBaseGestObjet collected(false);
        BaseCollectSubscribers(&publisher, &collected, 1, type);
        std::vector<CBaseObjet*> found;
        for (POSITION position = collected.GetHeadPosition(); position != nullptr;)
        {
            found.push_back(collected.GetNext(position));
        }
        return found;
    }

    static bool Subscribed(CBaseObjet& publisher, CBaseObjet& subscriber)
    {
        for (CBaseObjet* object : SubscribersOf(publisher, 0))
        {
            if (object == &subscriber)
            {
                return true;
            }
        }
        return false;
    }

    CFakeProjectDocument m_project;
    CGfxTypeGraphics m_typeGraphics;
    CGfxBlockGraphics m_blockGraphics;
    CFakeGfxDocument m_document;
    CFakeGfxView m_supervisionView{GfxViewType::kSupervision};
    CGfxGestVue m_supervision;
    CFakeGfxView m_macroView{GfxViewType::kMacro};
    CGfxGestVue m_macroSheet;
    std::vector<std::unique_ptr<CGfxFctSupervision>> m_panels;
    std::vector<std::unique_ptr<CGfxFonction>> m_frames;
    std::unique_ptr<CFctMacro> m_instance;
};

TEST_F(GfxMoveSupervisionTest, PanelsFollowTheInnerBlockOfTheSameLowByte)
{
    CFctMacroDef& definition = Definition();
    const std::vector<CFctBase*> blocks = definition.GetBlocks();
    ASSERT_EQ(blocks.size(), 2u);
    // Panels in the reverse order of the blocks: each must find its own block's copy.
    CGfxFctSupervision& second = Panel(*blocks[1]);
    CGfxFctSupervision& first = Panel(*blocks[0]);
    m_instance.reset(definition.CreateInstance(kMacroNumber));
    ASSERT_NE(m_instance, nullptr);

    definition.MoveSupervisionGraphics(*m_instance);

    const struct
    {
        CGfxFctSupervision* panel;
        CFctBase* definitionBlock;
        u16 innerNumber;
    } cases[] = {{&first, blocks[0], 0x0300}, {&second, blocks[1], 0x0301}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.innerNumber);
        CFctBase* const inner = c.panel->GetBlock();
        ASSERT_NE(inner, nullptr);
        EXPECT_NE(inner, c.definitionBlock);
        EXPECT_EQ(inner->GetNumber(), c.innerNumber);
        EXPECT_TRUE(Subscribed(*inner, *c.panel));
        // The comment moved with its panel and still follows it.
        const std::vector<CBaseObjet*> comments = SubscribersOf(*c.panel, GfxClass::kComment);
        ASSERT_EQ(comments.size(), 1u);
        EXPECT_TRUE(Subscribed(*inner, *comments[0]));
        EXPECT_TRUE(SubscribersOf(*c.definitionBlock, 0).empty());
    }
}

TEST_F(GfxMoveSupervisionTest, GraphicsOfOtherViewsStayWithTheDefinition)
{
    CFctMacroDef& definition = Definition();
    CFctBase& block = *definition.GetBlocks()[0];
    CGfxFonction& frame = Frame(block);
    const std::size_t before = SubscribersOf(block, 0).size();
    CGfxFctSupervision& panel = Panel(block);
    m_instance.reset(definition.CreateInstance(kMacroNumber));
    ASSERT_NE(m_instance, nullptr);

    definition.MoveSupervisionGraphics(*m_instance);

    // The frame of the macro view and its pins and labels (in no supervision sheet) stay.
    EXPECT_TRUE(Subscribed(block, frame));
    EXPECT_EQ(SubscribersOf(block, 0).size(), before);
    EXPECT_FALSE(Subscribed(block, panel));
    EXPECT_EQ(panel.GetBlock()->GetNumber(), 0x0300);
    EXPECT_EQ(frame.GetBlock(), &block);
}

TEST_F(GfxMoveSupervisionTest, NothingMovesWithoutTheDrawingLayer)
{
    CFctMacroDef& definition = Definition();
    CFctBase& block = *definition.GetBlocks()[0];
    CGfxFctSupervision& panel = Panel(block);
    m_instance.reset(definition.CreateInstance(kMacroNumber));
    ASSERT_NE(m_instance, nullptr);
    FctSetBlockGraphics(nullptr);

    definition.MoveSupervisionGraphics(*m_instance);

    EXPECT_EQ(panel.GetBlock(), &block);
}

} // namespace
