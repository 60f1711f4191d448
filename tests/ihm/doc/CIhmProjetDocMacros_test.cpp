// Guards the macros of a project document: a macro made from blocks moves them into its
// definition and shows its view (control id 0xE900 plus the type's low byte); the 65th
// definition is refused with 37669 and a set holding a macro makes nothing, both leaving the
// sheet as it was; locked macros keep the macro frame hidden and show nothing; the macro the
// macro frame shows is the one a block inserted into the edited macro joins. A macro made
// from selected graphics moves them into its view and answers the instance's frame; an
// instance that gets no frame leaves blocks, definitions, type ids and views as they were. As
// the macros' services the document gives its controller and compile option for a check, keeps
// undo steps out while its mark is set and shows a definition's faulty blocks in its view.

#include "DocFixture.h"

#include "dev/CDevExtension.h"
#include "dev/CDevJ9.h"
#include "dll/CDllDC42.h"
#include "fct/core/FctServices.h"
#include "fct/macro/IFctMacroServices.h"

#include "base/CBaseGestObjet.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/core/IFctBlockGraphics.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/diagram/FctNewBlock.h"
#include "fct/macro/CFctMacro.h"
#include "fct/macro/CFctMacroDef.h"
#include "gfx/CGfxFonction.h"
#include "gfx/GfxBlockGraphics.h"
#include "ihm/doc/CIhmMacroViewObject.h"

#include <memory>
#include <utility>
#include <vector>

namespace
{

using Macros = DocTest;

// Taken before and after a refused macro, to show that no view was added for it.
std::size_t ViewCount(SDocHarness& harness)
{
    return harness.views->GetViews().size();
}

/// The drawing layer's block frames, or none when told to fail, and the hand-overs of
/// supervision graphics it was asked for; the rest does nothing.
class CFrameGraphics : public IFctBlockGraphics
{
public:
    // Installs itself as the global drawing layer for as long as it lives. The destructor leaves
    // none installed rather than putting an earlier one back, so one such object should exist at a
    // time.
    CFrameGraphics() { FctSetBlockGraphics(this); }
    ~CFrameGraphics() override { FctSetBlockGraphics(nullptr); }
    CGfxFonction* CreateGraphics(CFctBase& block) override
    {
        // Real frames come from the drawing library; the flag turns the same call into a failure.
        // The caller owns the frame it gets.
        return fail ? nullptr : GfxCreateGraphics(block);
    }
    bool CreateLabelGraphics(CFctBase&, CGfxFonction&) override { return false; }
    void RebuildPinGraphics(CFctBase&) override {}
    CBaseObjet* FindPinGraphic(CGfxFonction&, int, int) override { return nullptr; }
    CBaseObjet* FindPinGraphicInView(CBaseObjet&, u32) override { return nullptr; }
    CGfxFonction* FindGraphicInView(CFctBase&, u32) override { return nullptr; }
    void RefreshPinGraphic(CFctBase&, int, int) override {}
    CBaseObjet* CreateLinkGraphic(const CBaseGestObjet&, const SBlocLiens*,
                                  const SBlocLiensConsigne*, const SBlocSource*) override
    {
        return nullptr;
    }
    void RedrawGraphics(CFctBase&, int, int) override {}
    void RemoveMacroPinGraphic(CFctBase&, int, int) override {}
    void MoveSupervisionGraphics(CFctBase& from, CFctBase& to) override
    {
        // Notes the pair without touching either block, in the order of the calls.
        moves.emplace_back(&from, &to);
    }

    // Off at first, so a test can prepare its blocks normally and switch the failure on just
    // before the call it examines.
    bool fail = false;
    std::vector<std::pair<CFctBase*, CFctBase*>> moves;
};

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
    // Three blocks, less the two taken, plus the instance that replaces them: 2.
    EXPECT_EQ(document.GetGraphe()->GetBlockCount(), 2u);
    ASSERT_NE(macro->GetMacroDef(), nullptr);
    EXPECT_EQ(macro->GetMacroDef()->GetBlockCount(), 2u);
    auto* view = dynamic_cast<CIhmMacroViewObject*>(document.FindMacroView());
    ASSERT_NE(view, nullptr);
    // A macro type whose low byte is 0x05 would have its view under 0xE905.
    EXPECT_EQ(view->GetControlId(), 0xE900u + (macro->GetType() & 0xFF));
    EXPECT_EQ(view->GetShownMacro(), macro);
    EXPECT_EQ(harness.views->GetMacroFrameView(), view);
    // The state is worked out on request, so it is asked for before being read: 8 with a macro on
    // show, against 0 once macros are locked.
    document.UpdateMacroFrameState();
    EXPECT_EQ(harness.views->GetMacroFrameState(), 8);
}

TEST_F(Macros, TheBlocksTakenHandTheirSupervisionGraphicsToTheInstance)
{
    SDocHarness harness;
    CFrameGraphics drawing;
    ASSERT_TRUE(harness.document->OnNewDocument());
    CIhmProjetDoc& document = *harness.document;
    CFctBase* first = AddBlock(document, 3);
    CFctBase* second = AddBlock(document, 3);
    bool newDefinition = false;
    CFctMacro* macro = document.CreateMacroFromBlocks({first, second}, {}, 1, newDefinition);
    ASSERT_NE(macro, nullptr) << ::testing::PrintToString(Messages());
    // One hand-over for each block taken. The targets are the copies inside the instance, not the
    // blocks in the definition.
    ASSERT_EQ(drawing.moves.size(), 2u);
    for (const auto& [from, to] : drawing.moves)
    {
        EXPECT_TRUE(from == first || from == second);
        EXPECT_NE(macro->GetInnerBlocks().Find(to), nullptr) << "an inner block of the instance";
        // The low byte keeps the block's own number and the high byte becomes that of the macro:
        // block 2 turns into 0x0102.
        EXPECT_EQ(to->GetNumber() & 0xFF, from->GetNumber() & 0xFF);
        EXPECT_EQ(to->GetNumber() >> 8, 1) << "numbered in the instance's macro";
    }
    // With the check that each source is one of the two blocks, this proves that both were handed
    // over and neither twice.
    EXPECT_NE(drawing.moves[0].first, drawing.moves[1].first);
}

TEST_F(Macros, TheEditedMacroIsTheOneTheMacroFrameShows)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    CIhmProjetDoc& document = *harness.document;
    EXPECT_EQ(document.GetEditedMacroBlocks(), nullptr) << "no macro shown";
    CFctBase* first = AddBlock(document, 3);
    CFctBase* second = AddBlock(document, 3);
    bool newDefinition = false;
    // Takes the first block alone and leaves the second in the program, ready to be inserted into
    // the macro later.
    CFctMacro* macro = document.CreateMacroFromBlocks({first}, {}, 1, newDefinition);
    ASSERT_NE(macro, nullptr) << ::testing::PrintToString(Messages());
    CFctMacroDef* const definition = macro->GetMacroDef();
    ASSERT_NE(definition, nullptr);
    // What is edited is the definition, shared by type, and not the inner blocks of the instance
    // on show.
    EXPECT_EQ(document.GetEditedMacroBlocks(), definition);

    // Removing the block detaches it without destroying it: the same pointer is inserted again on
    // the next line.
    document.GetGraphe()->RemoveBlock(second);
    // Despite its name the function also takes an ordinary block. With a macro on show, the block
    // joins that definition, which goes from 1 to 2, and not the program.
    EXPECT_EQ(FctAddMacroToDocument(second, &document, true), second);
    EXPECT_EQ(definition->GetBlockCount(), 2u);
    EXPECT_EQ(document.GetGraphe()->GetBlockCount(), 1u) << "the macro instance alone";
}

TEST_F(Macros, TheSixtyFifthDefinitionIsRefused)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    CIhmProjetDoc& document = *harness.document;
    // Uses up every macro type from the first to the last, so the next definition finds no free
    // one.
    for (u16 type = CFctMacroDef::kFirstMacroType; type <= CFctMacroDef::kLastMacroType; ++type)
    {
        document.GetGraphe()->GetMacroDefs().Add(document.NewMacroDefinition(type));
    }
    CFctBase* block = AddBlock(document, 3);
    const std::size_t views = ViewCount(harness);
    // Starts as true, so that finding false afterwards proves the refused call wrote it.
    bool newDefinition = true;
    EXPECT_EQ(document.CreateMacroFromBlocks({block}, {}, 1, newDefinition), nullptr);
    EXPECT_FALSE(newDefinition);
    EXPECT_EQ(Messages(), std::vector<std::string>{Text(37669)});
    // The block is still in the program: the refusal comes before anything is moved, or the move
    // is undone.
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
    // The macro stands after an ordinary block, so the whole set has to be accepted before the
    // first block can be given up for good.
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
    // Making the macro has already put it on show. It is cleared here, or the last check could not
    // tell a refusal from a view that was never empty.
    view->SetShownMacro(nullptr);
    // The harness lets this request end with the macros locked, which the next line asserts before
    // anything relies on it.
    harness.document->AskMacroPassword(0x0101);
    ASSERT_TRUE(document.AreMacrosLocked());
    document.UpdateMacroFrameState();
    EXPECT_EQ(harness.views->GetMacroFrameState(), 0);
    // A valid instance is passed, so the lock alone explains why the view stays empty.
    document.ShowMacro(macro);
    EXPECT_EQ(view->GetShownMacro(), nullptr);
}

TEST_F(Macros, ASelectionsFramesMakeAMacroAndGoToItsView)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    CIhmProjetDoc& document = *harness.document;
    CFrameGraphics drawing;
    CFctBase* first = AddBlock(document, 3);
    CFctBase* second = AddBlock(document, 3);
    ASSERT_NE(AddBlock(document, 2), nullptr);
    // The test owns these frames throughout; the selection below receives plain pointers to them.
    std::unique_ptr<CGfxFonction> frames[] = {
        std::unique_ptr<CGfxFonction>(GfxCreateGraphics(*first)),
        std::unique_ptr<CGfxFonction>(GfxCreateGraphics(*second))};
    CBaseGestObjet selection(false);
    for (const auto& frame : frames)
    {
        selection.Add(frame.get());
    }

    bool newDefinition = false;
    // The instance's frame belongs to the caller, hence the smart pointer around the result.
    std::unique_ptr<CGfxFonction> made(
        document.CreateMacroFromSelection(selection, {}, 1, newDefinition));
    ASSERT_NE(made, nullptr) << ::testing::PrintToString(Messages());
    EXPECT_TRUE(newDefinition);
    auto* macro = dynamic_cast<CFctMacro*>(made->GetBlock());
    ASSERT_NE(macro, nullptr);
    EXPECT_EQ(macro->GetKind(), kKindMacro);
    EXPECT_EQ(document.GetGraphe()->GetBlockCount(), 2u);
    EXPECT_EQ(macro->GetMacroDef()->GetBlockCount(), 2u);
    CIhmViewObject* view = document.FindMacroView();
    ASSERT_NE(view, nullptr);
    // Pairs of view and frame, in the order of the selection. They are the very frames selected,
    // moved and not made again.
    const auto& held = harness.views->GetMacroViewGraphics();
    ASSERT_EQ(held.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
    {
        EXPECT_EQ(held[i].first, view);
        EXPECT_EQ(held[i].second, frames[i].get());
    }
    // The contents on show are the instance's own inner blocks, whereas the blocks to edit come
    // from the definition.
    EXPECT_EQ(document.GetShownMacroContents(), &macro->GetInnerBlocks());

    // A selection holding the macro's frame makes nothing.
    CFctBase* third = document.GetGraphe()->GetBlocks()[0];
    // The program now holds the untouched block and the instance; this makes sure the first entry
    // is the ordinary one.
    ASSERT_NE(third, macro);
    std::unique_ptr<CGfxFonction> thirdFrame(GfxCreateGraphics(*third));
    CBaseGestObjet nested(false);
    nested.Add(made.get());
    nested.Add(thirdFrame.get());
    const std::size_t views = ViewCount(harness);
    EXPECT_EQ(document.CreateMacroFromSelection(nested, {}, 2, newDefinition), nullptr);
    EXPECT_EQ(document.GetGraphe()->GetBlockCount(), 2u);
    EXPECT_EQ(ViewCount(harness), views);
    // Still the two frames of the first macro: the refused selection handed nothing to a view.
    EXPECT_EQ(harness.views->GetMacroViewGraphics().size(), 2u);
}

TEST_F(Macros, AnInstanceWithoutAFrameLeavesTheProgramAsItWas)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    CIhmProjetDoc& document = *harness.document;
    CFrameGraphics drawing;
    CFctBase* first = AddBlock(document, 3);
    CFctBase* second = AddBlock(document, 2);
    std::unique_ptr<CGfxFonction> frame(GfxCreateGraphics(*first));
    CBaseGestObjet selection(false);
    selection.Add(frame.get());
    const std::size_t views = ViewCount(harness);
    // Asking for a free type does not reserve it, so the same question after the failure must give
    // the same answer unless a type was left taken.
    const u16 freeType = FctAllocMacroTypeId(&document, nullptr);

    // Switched on after the blocks and the selected frame exist, so the first thing to fail is the
    // frame of the new instance.
    drawing.fail = true;
    bool newDefinition = true;
    EXPECT_EQ(document.CreateMacroFromSelection(selection, {}, 1, newDefinition), nullptr);
    EXPECT_FALSE(newDefinition);
    const std::vector<CFctBase*> blocks = document.GetGraphe()->GetBlocks();
    ASSERT_EQ(blocks.size(), 2u);
    // Each block is looked up wherever it stands, so its place in the list after the return is not
    // part of the rule.
    EXPECT_NE(std::find(blocks.begin(), blocks.end(), first), blocks.end());
    EXPECT_NE(std::find(blocks.begin(), blocks.end(), second), blocks.end());
    // Being in the list is not enough: the block must also name the program as its owner again,
    // not the abandoned definition.
    EXPECT_EQ(first->GetOwner(), document.GetGraphe());
    EXPECT_EQ(document.GetGraphe()->GetMacroDefs().GetCount(), 0u);
    EXPECT_EQ(FctAllocMacroTypeId(&document, nullptr), freeType);
    EXPECT_EQ(ViewCount(harness), views);
    EXPECT_TRUE(harness.views->GetMacroViewGraphics().empty());
    // The selection keeps its frame, so the user's selected graphics are still there after the
    // failure.
    EXPECT_EQ(selection.GetCount(), 1u);
    EXPECT_EQ(document.GetShownMacroContents(), nullptr);
}

TEST_F(Macros, TheDocumentGivesItsControllerAndCompileOptionToACheck)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    CIhmProjetDoc& document = *harness.document;
    // A document registers itself as the macros' global services, with no call from the test.
    EXPECT_EQ(FctGetMacroServices(), &document);
    for (s32 position : {1, 2})
    {
        auto extension = std::make_unique<CDevExtension>();
        extension->GetModel().positionCode = position;
        // The controller takes over the extension, which is why the pointer is released here.
        document.GetController()->Add(extension.release());
    }
    document.SetCompileOption(1);

    SMacroCompileTarget target;
    ASSERT_TRUE(document.GetCompileTarget(document, target));
    const CDevJ9& controller = *document.GetController();
    // The target points at the document's own models instead of copies, so it is valid while the
    // controller and its extensions exist.
    EXPECT_EQ(target.controller, &controller.GetModel());
    EXPECT_EQ(target.extensions[0], &controller.GetExtensionPos1()->GetModel());
    EXPECT_EQ(target.extensions[1], &controller.GetExtensionPos2()->GetModel());
    // Two extensions were added, and the unused third place must be null.
    EXPECT_EQ(target.extensions[2], nullptr);
    EXPECT_EQ(target.programMode, 1);

    // This document never received a new project, so it has no controller. The answer depends on
    // the document passed in, not on the one that is asked.
    CIhmProjetDoc withoutController;
    EXPECT_FALSE(document.GetCompileTarget(withoutController, target));
}

TEST_F(Macros, WhileTheUndoMarkIsSetTheBlocksRecordNoUndoStep)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    CIhmProjetDoc& document = *harness.document;
    const int depth = document.GetUndoDepth();
    document.SetUndoActionInProgress(document, true);
    EXPECT_TRUE(document.IsUndoActionInProgress(document));
    // A complete pair of calls while the mark is set: neither the beginning nor the end may leave
    // a step.
    document.BeginUndoAction("marked");
    document.EndUndoAction();
    EXPECT_EQ(document.GetUndoDepth(), depth);
    document.SetUndoActionInProgress(document, false);
    // The same pair once the mark is cleared adds exactly one step, which shows that the mark
    // alone held back the first.
    document.BeginUndoAction("recorded");
    document.EndUndoAction();
    EXPECT_EQ(document.GetUndoDepth(), depth + 1);
}

TEST_F(Macros, ACheckShowsItsFaultyBlocksInTheMacroViewOrIsGivenUp)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    CIhmProjetDoc& document = *harness.document;
    CFctBase* block = AddBlock(document, 3);
    bool newDefinition = false;
    CFctMacro* macro = document.CreateMacroFromBlocks({block}, {}, 1, newDefinition);
    ASSERT_NE(macro, nullptr);
    CIhmViewObject* view = document.FindMacroView();
    // Emptied so that the macro seen afterwards was put there by the call under test and not by
    // its creation.
    view->SetShownMacro(nullptr);
    // The definition says which blocks are faulty, while the instance is what the view goes on to
    // show.
    document.ShowFaultyBlocks(*macro->GetMacroDef(), *macro);
    EXPECT_EQ(view->GetShownMacro(), macro);
    EXPECT_EQ(harness.views->GetFaultyBlocksView(), view);

    // Makes the harness's dialogs give up the check; the document must pass that on as false,
    // after a single dialog with the text it was given.
    harness.dialogs.giveUpCheck = true;
    CDllDC42 compiler;
    EXPECT_FALSE(document.RunCheckProgress("check M01", compiler));
    EXPECT_EQ(harness.dialogs.checksShown, std::vector<std::string>{"check M01"});
}
