// Guards undo and redo of the project document: the 50-step limit, the current state saved by
// the first undo so that redo comes back to it, redo forgotten by a new action, the ring of ten
// snapshots spilled to and reloaded from its files, a cancelled action that leaves no trace,
// and a failing snapshot that turns undo off for good without stopping the edit.

#include "DocFixture.h"

#include "base/CBaseBuffer.h"
#include "base/CBaseException.h"
#include "fct/diagram/CFctGraphe.h"
#include "gfx/GfxViewTypes.h"

#include <sys/stat.h>

namespace
{

using Undo = DocTest;

/// A view whose record can be made to fail while it is written.
class CFailingView : public CIhmViewObject
{
public:
    CFailingView() : CIhmViewObject(GfxViewType::kSupervision) {}
    bool Serialize(CBaseBuffer& stream) override
    {
        // The throw comes before the base class writes its record, and only while storing, so
        // reading a stream back still works with the flag set.
        if (fail && stream.IsStoring())
        {
            BaseThrowBufferError(CBaseException::kNotEnoughRoom);
        }
        return CIhmViewObject::Serialize(stream);
    }
    // Starts off so that the view can be added and the new document made; the test sets it just
    // before the action it wants to break.
    bool fail = false;
};

// The block count identifies a state here: each Act adds one block, so a count of n means that n
// actions are in effect.
u32 Blocks(CIhmProjetDoc& document)
{
    return document.GetGraphe()->GetBlockCount();
}

} // namespace

class UndoDoc : public Undo
{
protected:
    void SetUp() override
    {
        Undo::SetUp();
        // A new document starts with no block, and the counts expected in the tests rest on that.
        ASSERT_TRUE(harness.document->OnNewDocument());
    }
    /// One undoable action that adds a block.
    void Act(const std::string& label)
    {
        const int action = doc().BeginUndoableAction(label);
        // Zero means that no action was opened. The assertion leaves Act alone, not the calling
        // test, but the failure is still recorded.
        ASSERT_NE(action, 0);
        ASSERT_NE(AddBlock(doc(), 2), nullptr);
        doc().EndUndoableAction(action, false);
    }
    CIhmProjetDoc& doc() { return *harness.document; }

    SDocHarness harness;
};

// With 51 actions and 50 steps kept, the state before "add 0" is the one lost, so the undos stop
// at one block instead of none.
TEST_F(UndoDoc, TheFiftyFirstUndoIsRefused)
{
    for (int i = 0; i < 51; ++i)
    {
        Act("add " + std::to_string(i));
    }
    for (int i = 0; i < 50; ++i)
    {
        ASSERT_TRUE(doc().Undo()) << i;
        // The first undo (i = 0) goes from 51 blocks to 50, the fiftieth (i = 49) from 2 to 1.
        EXPECT_EQ(Blocks(doc()), 50u - static_cast<u32>(i));
    }
    EXPECT_FALSE(doc().CanUndo());
    EXPECT_FALSE(doc().Undo());
    // A refused undo must also leave the document as it stands.
    EXPECT_EQ(Blocks(doc()), 1u);
}

TEST_F(UndoDoc, RedoComesBackToTheStateBeforeTheUndo)
{
    Act("first");
    Act("second");
    ASSERT_TRUE(doc().Undo());
    EXPECT_EQ(Blocks(doc()), 1u);
    EXPECT_EQ(doc().GetRedoLabel(), "second");
    EXPECT_EQ(doc().GetUndoLabel(), "first");
    ASSERT_TRUE(doc().Redo());
    // No action began with two blocks, so this state can only come from what was saved when undo
    // was called.
    EXPECT_EQ(Blocks(doc()), 2u);
    EXPECT_FALSE(doc().CanRedo());
    EXPECT_EQ(doc().GetUndoLabel(), "second");
}

TEST_F(UndoDoc, ANewActionForgetsWhatCouldBeRedone)
{
    Act("first");
    Act("second");
    ASSERT_TRUE(doc().Undo());
    // "third" starts from the one-block state, so the history becomes "first", "third" and
    // "second" can no longer be reached.
    Act("third");
    EXPECT_FALSE(doc().CanRedo());
    EXPECT_EQ(doc().GetRedoLabel(), "");
    EXPECT_FALSE(doc().Redo());
    ASSERT_TRUE(doc().Undo());
    EXPECT_EQ(Blocks(doc()), 1u);
    EXPECT_EQ(doc().GetUndoLabel(), "first");
}

TEST_F(UndoDoc, TenActionsSpillTheRingAndElevenUndosReloadIt)
{
    for (int i = 0; i < 10; ++i)
    {
        Act("add");
    }
    // The tenth action fills the ring, which is emptied at once, so the count is 0 and not 10; the
    // eleventh is then alone in it.
    EXPECT_EQ(doc().GetUndoHistory().CountRingSnapshots(), 0);
    Act("add");
    EXPECT_EQ(doc().GetUndoHistory().CountRingSnapshots(), 1);
    for (u32 i = 0; i < 11; ++i)
    {
        ASSERT_TRUE(doc().Undo()) << i;
        // The first undo leaves 10 blocks and the eleventh none, so the walk crosses from the ring
        // into the reloaded snapshots.
        EXPECT_EQ(Blocks(doc()), 10u - i);
    }
    EXPECT_FALSE(doc().Undo());
    for (u32 i = 0; i < 11; ++i)
    {
        ASSERT_TRUE(doc().Redo()) << i;
        EXPECT_EQ(Blocks(doc()), i + 1);
    }
    EXPECT_FALSE(doc().CanRedo());
}

TEST_F(UndoDoc, ACancelledActionLeavesTheHistoryAsItWas)
{
    struct Case
    {
        const char* name;
        int actionsBefore;
        int undosBefore;
    };
    // Nine actions make the cancelled one the tenth, the one that would empty the ring; an undo
    // beforehand leaves a redo that an ordinary action would forget.
    const Case cases[] = {
        {"after two actions", 2, 0},
        {"at the ring's last slot", 9, 0},
        {"after an undo", 3, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case needs an empty history, so it uses its own harness and not the fixture's.
        SDocHarness local;
        ASSERT_TRUE(local.document->OnNewDocument());
        CIhmProjetDoc& document = *local.document;
        for (int i = 0; i < c.actionsBefore; ++i)
        {
            const int action = document.BeginUndoableAction("add " + std::to_string(i));
            AddBlock(document, 2);
            document.EndUndoableAction(action, false);
        }
        for (int i = 0; i < c.undosBefore; ++i)
        {
            ASSERT_TRUE(document.Undo());
        }
        const int depth = document.GetUndoDepth();
        const std::string undoLabel = document.GetUndoLabel();
        const std::string redoLabel = document.GetRedoLabel();
        const int ring = document.GetUndoHistory().CountRingSnapshots();
        const u32 blocks = Blocks(document);

        const int cancelled = document.BeginUndoableAction("cancelled");
        ASSERT_NE(cancelled, 0);
        document.EndUndoableAction(cancelled, true);

        EXPECT_EQ(document.GetUndoDepth(), depth);
        EXPECT_EQ(document.GetUndoLabel(), undoLabel);
        EXPECT_EQ(document.GetRedoLabel(), redoLabel);
        EXPECT_EQ(document.GetUndoHistory().CountRingSnapshots(), ring);
        // Every step still leads where it led before.
        for (int i = 0; i < depth; ++i)
        {
            ASSERT_TRUE(document.Undo()) << i;
            // In the third case three actions and one undo leave 2 blocks, so the two remaining
            // undos must give 1 and then 0.
            EXPECT_EQ(Blocks(document), blocks - 1 - static_cast<u32>(i));
        }
        EXPECT_FALSE(document.Undo());
    }
}

// Uses the plain fixture because the failing view has to be added before OnNewDocument, which
// UndoDoc already calls in its set-up.
TEST_F(Undo, AFailingSnapshotTurnsUndoOffForGood)
{
    SDocHarness harness;
    auto& failing =
        static_cast<CFailingView&>(harness.views->AddView(std::make_unique<CFailingView>()));
    ASSERT_TRUE(harness.document->OnNewDocument());
    CIhmProjetDoc& document = *harness.document;
    failing.fail = true;
    // The exception must not reach the caller: the failure comes back as action 0, and the edit
    // that follows still goes through.
    EXPECT_EQ(document.BeginUndoableAction("add"), 0);
    ASSERT_NE(AddBlock(document, 2), nullptr);
    EXPECT_EQ(Blocks(document), 1u);
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), Text(37129));
    failing.fail = false;
    // The view can be written again, yet undo must stay off.
    EXPECT_EQ(document.BeginUndoableAction("again"), 0);
    EXPECT_FALSE(document.CanUndo());
    EXPECT_FALSE(document.Undo());
    EXPECT_EQ(Blocks(document), 1u);
}

TEST_F(Undo, TheSpillFilesArePrivateAndGoWithTheDocument)
{
    // Declared outside the inner block so that the paths outlive the document whose files they
    // name.
    std::vector<std::string> paths;
    {
        SDocHarness harness;
        ASSERT_TRUE(harness.document->OnNewDocument());
        paths = harness.document->GetUndoHistory().GetSpillFilePaths();
        ASSERT_EQ(paths.size(), 6u);
        for (const std::string& path : paths)
        {
            SCOPED_TRACE(path);
            // The struct keyword is needed because stat is also the name of the function.
            struct stat status
            {
            };
            ASSERT_EQ(stat(path.c_str(), &status), 0);
            // The mask keeps the permission bits alone; 0600 lets the owner read and write and
            // gives group and others nothing.
            EXPECT_EQ(status.st_mode & 0777, 0600u);
            EXPECT_EQ(path.substr(path.rfind('/') + 1, 3), "und");
        }
    }
    for (const std::string& path : paths)
    {
        struct stat status
        {
        };
        // The harness is gone here, so stat has to fail for each path.
        EXPECT_NE(stat(path.c_str(), &status), 0) << path;
    }
}
