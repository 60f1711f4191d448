// Guards the copies of a block. A clone (the copies of a macro's blocks into its instances and
// back, copy and paste) holds the whole content of its block for every type: each parameter
// and the parameter count, a time program's entries, the programmed setpoints, the lock word,
// the comment, both flags and a message; with or without an editing document, and without a
// single undo step. The editors' copy records one step when it changes something, none when it
// does not.
#include "../blocks/FctPageFakes.h"

#include "app/IhmSimulationSettings.h"
#include "fct/core/FctServices.h"
#include "fct/diagram/CFctGestFonction.h"
#include "fct/diagram/FctNewBlock.h"
#include "fct/mixins/CFctMessageBase.h"
#include "shared/SBlocDiagramme.h"

namespace
{

/// Gives every parameter the block names, every setpoint output and the lock word a value of
/// its own, and a time program one dated and two weekly events.
void Fill(CFctBase& block)
{
    if (FctIsTimeProgramType(block.GetType()))
    {
        ASSERT_TRUE(block.ResizeTimeProgramParams(1, 2));
    }
    for (int i = 0; i < block.GetParamSpan(); ++i)
    {
        block.SetStoredParam(i, (i * 5 + 1) % 100);
    }
    for (int i = 0; i < block.GetSetpointCount(); ++i)
    {
        ASSERT_NE(block.GetSetpointLinks(i), nullptr);
        block.GetSetpointLinks(i)->programmed = 30 + i;
    }
    SBlocDiagramme* const record = block.GetBlocDiagramme();
    record->lockState = record->lockState == 1 ? 0 : 1;
    block.SetComment("Pompe 2");
    block.SetCommentVisible(true);
    block.SetNumberVisible(false);
    block.SetNumber(7);
    if (auto* message = dynamic_cast<CFctMessageBase*>(&block))
    {
        message->SetMessageText("Niveau haut");
    }
}

void ExpectSameContent(const CFctBase& copy, const CFctBase& block)
{
    ASSERT_EQ(copy.GetType(), block.GetType());
    EXPECT_EQ(copy.GetParamCount(), block.GetParamCount());
    for (int i = 0; i < block.GetParamSpan(); ++i)
    {
        EXPECT_EQ(copy.GetStoredParamValue(i) != nullptr, block.GetStoredParamValue(i) != nullptr)
            << "parameter " << i;
        if (copy.GetStoredParamValue(i) != nullptr && block.GetStoredParamValue(i) != nullptr)
        {
            EXPECT_EQ(copy.GetStoredParamValue(i)->programmed,
                      block.GetStoredParamValue(i)->programmed)
                << "parameter " << i;
        }
    }
    ASSERT_EQ(copy.GetSetpointCount(), block.GetSetpointCount());
    for (int i = 0; i < block.GetSetpointCount(); ++i)
    {
        EXPECT_EQ(copy.GetSetpointProgrammed(i), block.GetSetpointProgrammed(i))
            << "setpoint " << i;
    }
    EXPECT_EQ(copy.GetBlocDiagramme()->lockState, block.GetBlocDiagramme()->lockState);
    EXPECT_EQ(copy.GetComment(), block.GetComment());
    EXPECT_EQ(copy.IsCommentVisible(), block.IsCommentVisible());
    EXPECT_EQ(copy.IsNumberVisible(), block.IsNumberVisible());
    const auto* message = dynamic_cast<const CFctMessageBase*>(&block);
    const auto* copied = dynamic_cast<const CFctMessageBase*>(&copy);
    ASSERT_EQ(copied != nullptr, message != nullptr);
    if (message != nullptr)
    {
        EXPECT_EQ(copied->GetMessageText(), message->GetMessageText());
    }
}

class FctBlockCopies : public FctTypeTest
{
protected:
    void SetUp() override
    {
        FctTypeTest::SetUp();
        editing.stores = &stores;
    }
    void TearDown() override
    {
        FctSetEditingDocument(nullptr);
        FctTypeTest::TearDown();
    }
    /// The editing document in edition, or none at all.
    void Open(bool withDocument)
    {
        IhmSetActiveDocumentSource(withDocument ? &document : nullptr);
        FctSetEditingDocument(withDocument ? &editing : nullptr);
    }

    CUndoRecordingDocument editing;
    int stores = 0;
};

TEST_F(FctBlockCopies, ACloneHoldsTheWholeBlockWithOrWithoutADocumentAndRecordsNoStep)
{
    for (bool withDocument : {false, true})
    {
        SCOPED_TRACE(withDocument ? "an editing document in edition" : "no document");
        for (u16 type : FctBuiltInBlockTypes())
        {
            SCOPED_TRACE(type);
            Open(true);
            const std::unique_ptr<CFctBase> block = Make(type);
            ASSERT_NE(block, nullptr);
            ASSERT_NE(block->GetBlocDiagramme(), nullptr);
            Fill(*block);
            Open(withDocument);
            editing.actions.clear();
            const std::unique_ptr<CFctBase> clone(CFctGestFonction::CloneBlock(*block));
            ASSERT_NE(clone, nullptr);
            ExpectSameContent(*clone, *block);
            EXPECT_EQ(clone->GetNumber(), 7);
            EXPECT_TRUE(editing.actions.empty());
            EXPECT_EQ(editing.open, 0);
        }
    }
}

TEST_F(FctBlockCopies, TheEditorsCopyRecordsOneStepWhenItChangesSomething)
{
    Open(true);
    for (u16 type : FctBuiltInBlockTypes())
    {
        SCOPED_TRACE(type);
        const std::unique_ptr<CFctBase> block = Make(type);
        const std::unique_ptr<CFctBase> target = Make(type);
        ASSERT_NE(block, nullptr);
        ASSERT_NE(target, nullptr);
        Fill(*block);
        editing.actions.clear();
        target->CopyFrom(*block);
        ExpectSameContent(*target, *block);
        ASSERT_EQ(editing.actions.size(), 1u);
        EXPECT_EQ(Utf8(editing.actions.front()), "Paramètres");
        target->CopyFrom(*block);
        EXPECT_EQ(editing.actions.size(), 1u) << "nothing left to change";
        EXPECT_EQ(editing.open, 0);
    }
}

} // namespace
