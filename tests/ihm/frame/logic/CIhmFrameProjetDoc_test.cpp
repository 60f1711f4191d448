// Guards the project document as the main frame reaches it: a save that asks no path for a
// new project, a cancelled save prompt that still closes, undo allowed outside edition, an
// undo entry whose text does not name the action or names the wrong key for redo.
#include "ihm/frame/logic/CIhmFrameProjetDoc.h"
#include "ihm/frame/logic/IIhmFileDialogs.h"

#include "DocFixture.h"

#include "app/SAppSettings.h"
#include "fct/core/CFctBase.h"
#include "gfx/GfxLadderStyle.h"
#include "platform/Cp1252.h"

#include <filesystem>

namespace
{

// Stands in for the file dialogs: a test sets the answers beforehand and reads afterwards what was
// asked. The lengths of the two lists tell how often each dialog came up, so a question too many
// or too few is noticed.
class CScriptedFiles : public IIhmFileDialogs
{
public:
    std::string AskOpenPath() override { return openPath; }
    std::string AskSavePath(const std::string& suggested) override
    {
        suggestions.push_back(suggested);
        return savePath;
    }
    int AskSaveChanges(const std::string& title) override
    {
        questions.push_back(title);
        return answer;
    }

    std::string openPath;
    // An empty path acts as a cancelled dialog.
    std::string savePath;
    // As the tests below show, 2 cancels, 6 saves and 7 goes on without saving. The default
    // cancels, so a test that expects to go on has to say so.
    int answer = 2;
    std::vector<std::string> suggestions;
    std::vector<std::string> questions;
};

class FrameProjetDoc : public DocTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, then each test starts with a new document that has no
        // path yet.
        DocTest::SetUp();
        ASSERT_TRUE(harness.document->OnNewDocument());
    }
    CIhmProjetDoc& doc() { return *harness.document; }
    // Adds one block as a single undoable action under the given label. An action number of 0
    // means that none was opened; otherwise the number has to be passed back to close it.
    void Act(const std::string& label)
    {
        const int action = doc().BeginUndoableAction(label);
        ASSERT_NE(action, 0);
        ASSERT_NE(AddBlock(doc(), 2), nullptr);
        doc().EndUndoableAction(action, false);
    }
    // A situation in which undo is allowed as far as the frame is concerned. It is returned by
    // value, so a test can change one field and see the effect of that field alone.
    SFrameSituation Edition() const
    {
        SFrameSituation s;
        s.hasDocument = true;
        s.mode = 3;
        s.editMenu = true;
        return s;
    }

    SDocHarness harness;
    CScriptedFiles files;
    int closed = 0;
    // This must stay the last member: it is given the document, the dialogs and a callback that
    // uses the counter. Members are built in the order of their declaration and destroyed in
    // reverse, so all three exist for as long as it does.
    CIhmFrameProjetDoc project{*harness.document, files, [this] { ++closed; }};
};

TEST_F(FrameProjetDoc, SaveOfANewProjectAsksForAPathAndWritesThere)
{
    files.savePath = TempPath("saved.pj9");
    EXPECT_TRUE(project.OnCommand(57603));
    // A new project has no path, so exactly one dialog is expected before the file is written.
    EXPECT_EQ(files.suggestions.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(files.savePath));
    EXPECT_EQ(doc().GetPathName(), files.savePath);
    // Saved once, the next save writes to the same file without asking.
    EXPECT_TRUE(project.OnCommand(57603));
    EXPECT_EQ(files.suggestions.size(), 1u);
}

TEST_F(FrameProjetDoc, ACancelledPathSavesNothing)
{
    files.savePath.clear();
    // True means that the command was handled, not that a file was written; the path that stays
    // empty shows the cancellation.
    EXPECT_TRUE(project.OnCommand(57604));
    EXPECT_TRUE(doc().GetPathName().empty());
}

// SaveModified returns whether the caller may go on. Cancelling the question stops it, and so does
// answering yes and then cancelling the path.
TEST_F(FrameProjetDoc, SavePromptFollowsTheAnswer)
{
    EXPECT_TRUE(project.SaveModified()); // not modified: no question
    EXPECT_TRUE(files.questions.empty());
    doc().SetModifiedFlag(true);
    files.answer = 2;
    EXPECT_FALSE(project.SaveModified());
    files.answer = 7;
    // Going on without saving leaves the document modified, which is why the next call asks again.
    EXPECT_TRUE(project.SaveModified());
    files.answer = 6;
    files.savePath.clear(); // yes, then the path is cancelled
    EXPECT_FALSE(project.SaveModified());
    files.savePath = TempPath("answer.pj9");
    EXPECT_TRUE(project.SaveModified());
    EXPECT_TRUE(std::filesystem::exists(files.savePath));
    // One question for each call on the modified document: the answers 2, 7, 6 and 6. The first
    // call asked nothing.
    EXPECT_EQ(files.questions.size(), 4u);
}

TEST_F(FrameProjetDoc, CloseRefusedByTheSavePromptKeepsTheProject)
{
    doc().SetModifiedFlag(true);
    files.answer = 2;
    // The command counts as handled even when the prompt refuses it. Only the counter tells
    // whether the project was really closed.
    EXPECT_TRUE(project.OnCommand(57602));
    EXPECT_EQ(closed, 0);
    files.answer = 7;
    EXPECT_TRUE(project.OnCommand(57602));
    EXPECT_EQ(closed, 1);
    // Closing must also clear the host's active project, so that it does not go on pointing to the
    // closed one.
    EXPECT_EQ(harness.host.activeProject, nullptr);
}

TEST_F(FrameProjetDoc, UndoAndRedoNameTheActionAndTheirKeys)
{
    Act("ajout");
    auto undo = project.OnUpdateCommand(57643, Edition());
    ASSERT_TRUE(undo.has_value());
    EXPECT_TRUE(undo->enabled);
    // The text is the verb, the action's label, a tab and the key, so the menu shows which action
    // would be undone.
    EXPECT_EQ(undo->text, "&Annuler ajout\tCtrl+Z");
    // Nothing has been undone yet, so there is nothing to redo.
    EXPECT_FALSE(project.OnUpdateCommand(57644, Edition())->enabled);

    EXPECT_TRUE(project.OnCommand(57643));
    EXPECT_EQ(doc().GetGraphe()->GetBlockCount(), 0u);
    // The undone action moves to redo with its label, now shown with the redo key; redoing it
    // brings the block back.
    const auto redo = project.OnUpdateCommand(57644, Edition());
    EXPECT_TRUE(redo->enabled);
    EXPECT_EQ(redo->text, "Retablir ajout\tCtrl+Y");
    EXPECT_TRUE(project.OnCommand(57644));
    EXPECT_EQ(doc().GetGraphe()->GetBlockCount(), 1u);
}

// An action is there to undo throughout, so a refusal can only come from the menu flag or the
// mode. The situation is built afresh between the two, so that each is tested alone.
TEST_F(FrameProjetDoc, UndoNeedsTheEditMenuAndEdition)
{
    Act("ajout");
    SFrameSituation s = Edition();
    s.editMenu = false;
    EXPECT_FALSE(project.OnUpdateCommand(57643, s)->enabled);
    s = Edition();
    s.mode = 2;
    EXPECT_FALSE(project.OnUpdateCommand(57643, s)->enabled);
    // Redo is refused in simulation only.
    ASSERT_TRUE(doc().Undo());
    s.mode = 1;
    EXPECT_TRUE(project.OnUpdateCommand(57644, s)->enabled);
    s.mode = 2;
    EXPECT_FALSE(project.OnUpdateCommand(57644, s)->enabled);
}

TEST_F(FrameProjetDoc, ReadsTheDocument)
{
    EXPECT_EQ(project.GetMode(), 3);
    EXPECT_EQ(project.GetLanguage(), doc().GetLanguage());
    EXPECT_FALSE(project.IsImportDocument());
    EXPECT_EQ(project.GetTotalLibrarySlots(), doc().GetModelLibrarySlots());
    EXPECT_FALSE(project.OnCommand(32842)); // the controller write is not the document adapter's
    // An empty result means that the command is not handled here, which differs from a command
    // that is known but disabled.
    EXPECT_FALSE(project.OnUpdateCommand(32842, Edition()).has_value());
}

TEST(FrameUndoText, IsCutAt256Bytes)
{
    // The 300 letters alone exceed the limit, so the cut is needed whatever words and key are put
    // around them.
    const std::string text = CIhmFrameProjetDoc::UndoRedoText(false, std::string(300, 'x'));
    EXPECT_EQ(text.size(), 256u);
}

} // namespace

namespace
{

// Adds nothing to its base; it only groups the display tests under a name of their own.
class FrameProjetDocDisplay : public FrameProjetDoc
{
};

TEST_F(FrameProjetDocDisplay, BlockNumbersHiddenAsOneUndoableAction)
{
    CFctBase* block = AddBlock(doc(), 2);
    ASSERT_NE(block, nullptr);
    block->SetNumberVisible(true);
    // The depth is read after the block has been added and its number shown, so the difference
    // below comes from the command alone.
    const int depth = doc().GetUndoDepth();
    EXPECT_TRUE(project.OnCommand(33110));
    // The block is fetched from the graph each time instead of through the earlier pointer,
    // because an undo can replace the objects.
    EXPECT_FALSE(doc().GetGraphe()->GetBlocks().front()->IsNumberVisible());
    EXPECT_EQ(doc().GetUndoDepth(), depth + 1);
    // The label is held in Windows-1252, where the accented letter is one byte, and the literal
    // here has two for it. Without the conversion the texts would differ.
    EXPECT_EQ(Cp1252ToUtf8(doc().GetUndoLabel()), "Paramètres");
    ASSERT_TRUE(doc().Undo());
    EXPECT_TRUE(doc().GetGraphe()->GetBlocks().front()->IsNumberVisible());
    EXPECT_TRUE(project.OnCommand(33109));
    EXPECT_TRUE(doc().GetGraphe()->GetBlocks().front()->IsNumberVisible());
}

// Showing or hiding comments changes the blocks directly: after both commands the undo depth is
// what it was before them.
TEST_F(FrameProjetDocDisplay, CommentsShownWithoutAnUndoStep)
{
    ASSERT_NE(AddBlock(doc(), 2), nullptr);
    const int depth = doc().GetUndoDepth();
    EXPECT_TRUE(project.OnCommand(32941));
    EXPECT_TRUE(doc().GetGraphe()->GetBlocks().front()->IsCommentVisible());
    EXPECT_TRUE(project.OnCommand(32940));
    EXPECT_FALSE(doc().GetGraphe()->GetBlocks().front()->IsCommentVisible());
    EXPECT_EQ(doc().GetUndoDepth(), depth);
    // A default situation is enough, so this command does not depend on the mode or menu fields
    // that undo needs.
    EXPECT_TRUE(project.OnUpdateCommand(32941, SFrameSituation{})->enabled);
}

} // namespace

namespace
{

TEST_F(FrameProjetDocDisplay, ProgramViewInEditionOnlyOrForAnImport)
{
    SFrameSituation s = Edition();
    s.viewType = 0x10000001; // the FBD program view
    auto ui = project.OnUpdateCommand(36137, s);
    ASSERT_TRUE(ui.has_value());
    EXPECT_TRUE(ui->enabled);
    EXPECT_TRUE(ui->checked);
    // Another view type removes the check mark only; whether the command is enabled depends on the
    // mode and the import flag.
    s.viewType = 0x10000002;
    EXPECT_FALSE(project.OnUpdateCommand(36137, s)->checked);
    s.mode = 2;
    EXPECT_FALSE(project.OnUpdateCommand(36137, s)->enabled);
    // The mode is still 2, so the import flag alone enables the command again.
    doc().SetImportDocument(true);
    EXPECT_TRUE(project.OnUpdateCommand(36137, s)->enabled);
    EXPECT_TRUE(project.OnCommand(36137));
}

} // namespace

namespace
{

// Each command sets its style and shows it checked, the two others unchecked; no undo step.
TEST_F(FrameProjetDocDisplay, TheLadderSymbolCommandsSetTheWorkbenchsStyle)
{
    // The style is global to the process, so it is kept here and put back at the end for the tests
    // that follow.
    const u32 before = GfxGetLadderSymbolStyle();
    const int depth = doc().GetUndoDepth();
    const struct
    {
        uint32_t command;
        u32 style;
    } cases[] = {{32933, 1}, {32934, 2}, {32935, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.command);
        EXPECT_TRUE(project.OnCommand(c.command));
        EXPECT_EQ(GfxGetLadderSymbolStyle(), c.style);
        EXPECT_EQ(g_AppSettings.ladderCursorStyle, c.style) << "not kept with the settings";
        // After each command all three are asked, nine answers in total, so a check mark left on
        // the previous style would be noticed.
        for (const auto& other : cases)
        {
            const auto ui = project.OnUpdateCommand(other.command, Edition());
            ASSERT_TRUE(ui.has_value());
            EXPECT_TRUE(ui->enabled);
            EXPECT_TRUE(ui->checkable);
            EXPECT_EQ(ui->checked, other.command == c.command) << other.command;
        }
    }
    EXPECT_EQ(doc().GetUndoDepth(), depth);
    GfxSetLadderSymbolStyle(before);
}

} // namespace
