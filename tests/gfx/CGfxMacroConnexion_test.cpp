// Guards the deletion of the link of a bound macro pin in the macro view: the macro loses that
// input in its definition and on every instance (its pin graphic gone from each instance's
// frame, the other input numbered 0 in its place), and the macro pin deletes itself only once
// the unsubscription that told it has ended, or stays while it is the view's start pin. The
// block that fed the other input on the sheet still feeds it, in the program and on the sheet:
// the instances' pins were once all made again, and the renumbered pin's link, deleted with it,
// took the program's link to that input along.
#include "FctManagerTestSupport.h"
#include "GfxFakes.h"
#include "GfxTestCanvas.h"
#include "templates/FctTypeFixture.h"

#include "base/BaseSubscriptions.h"
#include "base/CBaseObjectIdMap.h"
#include "fct/core/IFctBlockGraphics.h"
#include "fct/diagram/FctNewBlock.h"
#include "fct/macro/CFctLienExterne.h"
#include "fct/macro/CFctMacro.h"
#include "fct/macro/CFctMacroDef.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxGestVue.h"
#include "gfx/CGfxLien.h"
#include "gfx/CGfxMacroConnexion.h"
#include "gfx/GfxBlockGraphics.h"
#include "gfx/GfxDeferredDelete.h"
#include "gfx/GfxViewTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{

constexpr u16 kAnd = 2;

class GfxMacroPinTest : public FctTypeTest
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
        m_sheetView.m_document = &m_document;
        m_sheet.SetView(&m_sheetView);
        m_macroView.m_document = &m_document;
        m_macroSheet.SetView(&m_macroView);
    }
    void TearDown() override
    {
        m_sheet.RemoveAll();
        m_macroSheet.RemoveAll();
        m_frames.clear();
        GfxFlushDeferredDeletes();
        GfxSetActiveDocument(nullptr);
        FctSetBlockGraphics(nullptr);
        FctSetTypeGraphics(nullptr);
        FctTypeTest::TearDown();
    }

    /// A definition of one AND block whose inputs 0 and 1 are the macro's inputs 0 and 1 and
    /// whose output is the macro's output; entered in the graph, which owns it.
    CFctMacroDef* Definition()
    {
        auto* definition = new CFctMacroDef(1);
        definition->SetOwner(&m_project);
        CFctBase* const inner = FctNewBlock(kAnd);
        EXPECT_NE(inner->LoadModele(), 0);
        inner->AllocBlocDiagramme();
        inner->SetNumber(0);
        definition->AddPlain(inner);
        m_project.graph.GetMacroDefs().Add(definition);
        for (auto [kind, index] :
             {std::pair<u32, u8>{kPinInput, 0}, {kPinInput, 1}, {kPinOutput, 0}})
        {
            auto* link = new CFctLienExterne(definition);
            link->innerNumber = 0;
            link->pinIndex = index;
            link->pinKind = kind;
            definition->AddExternalLink(link);
        }
        m_macroView.m_shownDefinition = definition;
        return definition;
    }

    /// An instance placed in the graph, its frame shown on the sheet with its pins.
    CFctMacro* Place(CFctMacroDef& definition)
    {
        CFctMacro* const instance = definition.CreateInstance(0);
        EXPECT_NE(instance, nullptr);
        Show(*instance);
        return instance;
    }

    /// The block added to the graph, its frame shown on the sheet with its pins.
    void Show(CFctBase& block)
    {
        EXPECT_NE(m_project.graph.AddBlock(&block, true), 0);
        CGfxFonction* const frame = GfxCreateGraphics(block);
        m_sheet.Add(frame);
        for (CGfxConnexion* pin : Pins(*frame))
        {
            m_sheet.Add(pin);
        }
        m_frames.emplace_back(frame);
    }

    static std::vector<CGfxConnexion*> Pins(CBaseObjet& frame)
    {
        CBaseGestObjet collected(false);
        BaseCollectSubscribers(&frame, &collected, 1, GfxClass::kConnexion);
        std::vector<CGfxConnexion*> pins;
        for (POSITION position = collected.GetHeadPosition(); position != nullptr;)
        {
            pins.push_back(dynamic_cast<CGfxConnexion*>(collected.GetNext(position)));
        }
        return pins;
    }

    static CGfxConnexion* PinOf(CGfxFonction& frame, u32 kind, u32 index)
    {
        for (CGfxConnexion* pin : Pins(frame))
        {
            if (pin->GetKind() == kind && pin->GetIndex() == index)
            {
                return pin;
            }
        }
        return nullptr;
    }

    /// The numbers of the frame's input pin graphics, ascending.
    static std::vector<u32> InputNumbers(CGfxFonction& frame)
    {
        std::vector<u32> numbers;
        for (CGfxConnexion* pin : Pins(frame))
        {
            if (pin->GetKind() == CGfxConnexion::kInput)
            {
                numbers.push_back(pin->GetIndex());
            }
        }
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }

    CFakeProjectDocument m_project;
    CGfxTypeGraphics m_typeGraphics;
    CGfxBlockGraphics m_blockGraphics;
    CFakeGfxDocument m_document;
    CFakeGfxView m_sheetView{GfxViewType::kFbd};
    CGfxGestVue m_sheet;
    CFakeGfxView m_macroView{GfxViewType::kMacro};
    CGfxGestVue m_macroSheet;
    std::vector<std::unique_ptr<CGfxFonction>> m_frames;
};

TEST_F(GfxMacroPinTest, DeletingTheLinkOfABoundPinRemovesThatInputFromEveryInstance)
{
    struct Case
    {
        const char* name;
        bool startPin; ///< the view holds the macro pin as the start of a link being drawn
    };
    const Case cases[] = {
        {"a pin at rest goes once the walk has ended", false},
        {"the view's start pin stays", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFctMacroDef* const definition = Definition();
        CFctMacro* const first = Place(*definition);
        CFctMacro* const second = Place(*definition);
        ASSERT_EQ(first->GetInputCount(), 2);
        for (const auto& frame : m_frames)
        {
            ASSERT_EQ(InputNumbers(*frame), (std::vector<u32>{0, 1}));
        }
        const std::vector<CGfxFonction*> instanceFrames = {m_frames[0].get(), m_frames[1].get()};
        // A block of the sheet feeds input 1 of the first instance.
        CFctBase* const feeder = FctNewBlock(kAnd);
        ASSERT_NE(feeder->LoadModele(), 0);
        feeder->AllocBlocDiagramme();
        Show(*feeder);
        CGfxConnexion* const feederOutput = PinOf(*m_frames.back(), CGfxConnexion::kOutput, 0);
        CGfxConnexion* const fedInput = PinOf(*instanceFrames[0], CGfxConnexion::kInput, 1);
        ASSERT_NE(feederOutput, nullptr);
        ASSERT_NE(fedInput, nullptr);
        CGfxLien* const sheetLink = GfxNewLink(feederOutput, fedInput, true);
        ASSERT_NE(sheetLink, nullptr);
        const u32 sheetLinkId = sheetLink->GetId();
        ASSERT_EQ(first->GetInputSource(1)->output, feeder->GetOutputLinks(0));
        // The macro's input 0 on the macro view's edge, linked to the inner block's input 0.
        CFctLienExterne* const bound = definition->FindExternalLinkByPin(kPinInput, 0);
        ASSERT_NE(bound, nullptr);
        CGfxMacroConnexion* const pin =
            GfxNewMacroConnexion(CGfxConnexion::kOutput, 0, POINT{6, 11}, POINT{400, 20});
        m_macroSheet.Add(pin);
        pin->AttachExternalLink(bound);
        const u32 pinId = pin->GetId();
        auto innerInput = std::make_unique<CGfxConnexion>();
        innerInput->SetKind(CGfxConnexion::kInput);
        m_macroSheet.Add(innerInput.get());
        CGfxLien* const link = GfxNewLink(pin, innerInput.get(), false);
        ASSERT_NE(link, nullptr);
        m_macroView.m_startPin = c.startPin ? pin : nullptr;

        delete link;

        // The macro has lost input 0; its input 1 is now input 0, on the definition and on
        // both instances.
        const std::vector<CFctLienExterne*> left = definition->GetExternalLinks();
        ASSERT_EQ(left.size(), 2u);
        EXPECT_EQ(std::count(left.begin(), left.end(), bound), 0);
        CFctLienExterne* const other = definition->FindExternalLinkByPin(kPinInput, 0);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(other->pinIndex, 1) << "the inner block's input 1";
        for (CFctMacro* instance : {first, second})
        {
            EXPECT_EQ(instance->GetInputCount(), 1);
            EXPECT_EQ(instance->GetOutputCount(), 1);
        }
        for (CGfxFonction* frame : instanceFrames)
        {
            EXPECT_EQ(InputNumbers(*frame), (std::vector<u32>{0}));
        }
        // The feeder still feeds the same input, now input 0, in the program and on the sheet.
        ASSERT_NE(first->GetInputSource(0), nullptr);
        EXPECT_EQ(first->GetInputSource(0)->output, feeder->GetOutputLinks(0));
        EXPECT_EQ(feeder->GetOutputLinks(0)->count, 1);
        ASSERT_EQ(g_ObjectsById.Find(sheetLinkId), sheetLink);
        EXPECT_EQ(sheetLink->GetDestination(), PinOf(*instanceFrames[0], CGfxConnexion::kInput, 0));
        // The pin is unbound, and still there until the walk that told it has ended.
        ASSERT_EQ(g_ObjectsById.Find(pinId), pin);
        EXPECT_EQ(pin->GetExternalLink(), nullptr);
        EXPECT_EQ(GfxFlushDeferredDeletes(), c.startPin ? 0 : 1);
        EXPECT_EQ(g_ObjectsById.Find(pinId) != nullptr, c.startPin);
        EXPECT_EQ(m_macroSheet.Find(pin) != nullptr, c.startPin);

        m_macroSheet.RemoveAll();
        if (c.startPin)
        {
            delete pin;
        }
        m_macroView.m_startPin = nullptr;
        m_sheet.RemoveAll();
        m_frames.clear();
        m_project.graph.DeleteAll();
        // The last instance may have taken its definition along.
        if (m_project.graph.GetMacroDefs().Find(definition) != nullptr)
        {
            m_project.graph.GetMacroDefs().Remove(definition);
            delete definition;
        }
        m_macroView.m_shownDefinition = nullptr;
    }
}

} // namespace
