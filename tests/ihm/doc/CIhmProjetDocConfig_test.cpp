// Guards the program configuration and the macro password: an unchanged sheet leaves no undo
// step, a change leaves one, the date format is kept within its values, a page the controller
// lacks opens nothing, recipients are replaced or removed everywhere they stand, and the
// macro password's three tries lock the macros.

#include "DocFixture.h"

#include "app/IhmMessages.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/mixins/CFctMessageBase.h"
#include "ihm/doc/IhmMacroPassword.h"
#include "ihm/doc/SIhmProgramSettings.h"

#include <cstring>

namespace
{

using Configuration = DocTest;
using MacroPassword = DocTest;
using EPage = IDocumentDialogs::EConfigurationPage;

// Builds a recipient by value from the three fields the tests vary. The type matters as much as
// the name here, since a block entry and an alarm entry for the same person can differ in it
// alone.
CBaseDestinataire Recipient(const std::string& name, const std::string& address, u32 type)
{
    CBaseDestinataire recipient;
    recipient.name = name;
    recipient.address = address;
    recipient.recipientType = type;
    return recipient;
}

// The book takes ownership of a heap entry, so each call makes a new one with CopyFrom. The
// caller's recipient stays independent and can go into several books, as anne does with both alarm
// lists.
void AddTo(CBaseAnnuaireDestinataire& book, const CBaseDestinataire& recipient)
{
    auto entry = std::make_unique<CBaseDestinataire>();
    entry->CopyFrom(recipient);
    book.Add(std::move(entry));
}

// Flattens a book into "name/type" strings in book order, for example "ANNA/3". One vector
// comparison then checks count, order, names and types together. The address is not part of the
// string.
std::vector<std::string> Names(const CBaseAnnuaireDestinataire& book)
{
    std::vector<std::string> names;
    for (int i = 0; i < book.GetCount(); ++i)
    {
        names.push_back(book.GetAt(i).name + "/" + std::to_string(book.GetAt(i).recipientType));
    }
    return names;
}

} // namespace

TEST_F(Configuration, AnUnchangedSheetLeavesNoUndoStep)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    // The sheet answers true, just as it does in the tests that edit a setting, but leaves the
    // settings alone. The missing undo step must therefore come from finding no difference, not
    // from the answer.
    harness.dialogs.configurationSheet = [](SIhmProgramSettings&, EPage) { return true; };
    EXPECT_TRUE(harness.document->OnProgramConfiguration(32915));
    EXPECT_EQ(harness.dialogs.sheetsShown, std::vector<EPage>{EPage::kProperties});
    EXPECT_EQ(harness.document->GetUndoDepth(), 0);
    EXPECT_FALSE(harness.document->IsModified());
}

TEST_F(Configuration, AChangeIsOneUndoStep)
{
    struct Case
    {
        const char* name;
        u32 command;
        EPage page;
        std::function<void(SIhmProgramSettings&)> edit;
        // Ids of the texts expected in the sink, in order. An empty list means the change must
        // report nothing.
        std::vector<unsigned> messages;
    };
    // The title case copies 6 bytes, the five letters of "POMPE" and the closing zero, so nothing
    // of a longer title stays attached. Only the cycle factor is expected to report a text, 36170.
    const Case cases[] = {
        {"title",
         32915,
         EPage::kProperties,
         [](SIhmProgramSettings& s) { std::memcpy(s.title.data(), "POMPE", 6); },
         {}},
        {"cycle factor",
         33134,
         EPage::kConfiguration,
         [](SIhmProgramSettings& s) { s.cycleFactor = 4; },
         {36170}},
        {"date format", 33135, EPage::kDate, [](SIhmProgramSettings& s) { s.dateFormat = 2; }, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new harness for each case makes an undo depth of exactly 1 attributable to this case's
        // edit.
        SDocHarness harness;
        ASSERT_TRUE(harness.document->OnNewDocument());
        // The sink outlives the harness of each pass, so it is emptied once the new document
        // exists. What remains afterwards comes from the configuration command.
        sink.Clear();
        // The callback refers to c by reference. That holds because the harness storing it is
        // destroyed in the same pass of the loop.
        harness.dialogs.configurationSheet = [&](SIhmProgramSettings& s, EPage)
        {
            c.edit(s);
            return true;
        };
        EXPECT_TRUE(harness.document->OnProgramConfiguration(c.command));
        EXPECT_EQ(harness.dialogs.sheetsShown, std::vector<EPage>{c.page});
        EXPECT_EQ(harness.document->GetUndoDepth(), 1);
        EXPECT_EQ(harness.document->GetUndoLabel(), IhmLoadString(39020));
        std::vector<std::string> expected;
        for (unsigned text : c.messages)
        {
            expected.push_back(Text(text));
        }
        // Comparing the whole list makes an additional message fail as well as a missing one.
        EXPECT_EQ(Messages(), expected);
        EXPECT_TRUE(harness.document->IsModified());
        ASSERT_TRUE(harness.document->Undo());
    }
}

TEST_F(Configuration, ADateFormatOutOfRangeIsStoredAsZero)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    EXPECT_EQ(harness.document->SetDateFormat(2), 2);
    // The stored value is 2 at this point, so the 0 shows that 7 is replaced by zero and not
    // merely ignored. The setter returns the value actually stored, and the getter must agree with
    // it.
    EXPECT_EQ(harness.document->SetDateFormat(7), 0);
    EXPECT_EQ(harness.document->GetDateFormat(), 0);
}

TEST_F(Configuration, APageTheControllerLacksOpensNothing)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    for (u32 command : {32977u, 32978u, 32979u})
    {
        SCOPED_TRACE(command);
        // The command still returns true although no page opens, so a caller can't use the result
        // to tell whether a sheet was shown. Only the list of shown sheets, checked after the
        // loop, tells that.
        EXPECT_TRUE(harness.document->OnProgramConfiguration(command));
    }
    EXPECT_TRUE(harness.dialogs.sheetsShown.empty());
}

TEST_F(Configuration, RecipientsAreReplacedOrRemovedWhereverTheyStand)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    CIhmProjetDoc& document = *harness.document;
    CFctBase* block = AddBlock(document, 87);
    ASSERT_NE(block, nullptr);
    // The recipient book is reached through the message base class, so the test depends on type 87
    // creating a block derived from it. The assertion stops the test before a null pointer is
    // used.
    auto* message = dynamic_cast<CFctMessageBase*>(block);
    ASSERT_NE(message, nullptr);
    const CBaseDestinataire anne = Recipient("ANNE", "0601", 2);
    const CBaseDestinataire paul = Recipient("PAUL", "0602", 2);
    AddTo(message->GetRecipientBook(), Recipient("ANNE", "0601", 2));
    AddTo(message->GetRecipientBook(), paul);
    // The block's entry keeps its own type: it equals the old recipient but for the type.
    message->GetRecipientBook().GetAt(0).recipientType = 1;
    AddTo(document.GetCommSettings().alarm1Recipients, anne);
    AddTo(document.GetCommSettings().alarm2Recipients, paul);
    AddTo(document.GetCommSettings().alarm2Recipients, anne);

    // ANNE is listed twice, with type 1 as the block holds the entry and with type 2 as the alarm
    // lists hold it. Both changes lead to the same new recipient of type 3.
    CBaseDestinataire blockAnne = Recipient("ANNE", "0601", 1);
    document.GetRecipientChanges().emplace_back(blockAnne, Recipient("ANNA", "0611", 3));
    document.GetRecipientChanges().emplace_back(anne, Recipient("ANNA", "0611", 3));
    // A new recipient with empty name and address stands for removal. PAUL must vanish from the
    // block and from the second alarm list.
    document.GetRecipientChanges().emplace_back(paul, Recipient("", "", 0));
    document.ApplyRecipientChanges();

    // The block takes the new name but keeps its own type 1, whereas the alarm lists below take
    // type 3 from the new recipient.
    EXPECT_EQ(Names(message->GetRecipientBook()), std::vector<std::string>{"ANNA/1"});
    EXPECT_EQ(Names(document.GetCommSettings().alarm1Recipients),
              std::vector<std::string>{"ANNA/3"});
    // This list held PAUL before ANNE, so the entry behind a removed one must be replaced too.
    EXPECT_EQ(Names(document.GetCommSettings().alarm2Recipients),
              std::vector<std::string>{"ANNA/3"});
}

// Applying the code twice must give back the number, so one function serves for both storing and
// checking. It also follows that two numbers never share a word. As 0 maps to 0, no other number
// can produce the word 0, which AskMacroPassword takes as no password.
TEST_F(MacroPassword, TheCodeIsItsOwnInverseAndKeepsZero)
{
    EXPECT_EQ(IhmMacroPasswordCode(0), 0);
    for (u16 number = 0; number <= 9999; ++number)
    {
        const u16 word = IhmMacroPasswordCode(number);
        // An assertion rather than an expectation ends the loop at the first bad number instead of
        // reporting up to ten thousand failures.
        ASSERT_EQ(IhmMacroPasswordCode(word), number) << number;
    }
}

TEST_F(MacroPassword, ThePromptGivesThreeTries)
{
    struct Case
    {
        const char* name;
        std::vector<int> answers; ///< typed numbers; the prompt is cancelled when they run out
        // Counts every prompt shown, including the cancelled one: a wrong answer followed by a
        // cancel makes 2 prompts from a single answer.
        int prompts;
        bool locked;
        std::vector<unsigned> messages;
    };
    // A wrong answer reports 37664 while a try is left, and the third reports 37665 and locks.
    // Cancelling locks at once and adds no message, whatever number of tries remains.
    const std::vector<Case> cases = {
        {"right at once", {1234}, 1, false, {}},
        {"wrong, wrong, right", {1, 2, 1234}, 3, false, {37664, 37664}},
        {"three wrong", {1, 2, 3}, 3, true, {37664, 37664, 37665}},
        {"cancelled", {}, 1, true, {}},
        {"wrong then cancelled", {1}, 2, true, {37664}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SDocHarness harness;
        ASSERT_TRUE(harness.document->OnNewDocument());
        harness.dialogs.passwordAnswers.assign(c.answers.begin(), c.answers.end());
        sink.Clear();
        // The document receives the coded word, while the answers are the plain numbers a user
        // types. Calling it directly tests the prompt without going through a file.
        harness.document->AskMacroPassword(IhmMacroPasswordCode(1234));
        EXPECT_EQ(harness.dialogs.passwordPrompts, c.prompts);
        EXPECT_EQ(harness.document->AreMacrosLocked(), c.locked);
        std::vector<std::string> expected;
        for (unsigned text : c.messages)
        {
            expected.push_back(Text(text));
        }
        EXPECT_EQ(Messages(), expected);
    }
}

TEST_F(MacroPassword, NoPasswordNeverPrompts)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    // The word 0 skips the prompt but still counts as checked, so an unprotected project ends in
    // the same state as one whose password was given correctly.
    harness.document->AskMacroPassword(0);
    EXPECT_EQ(harness.dialogs.passwordPrompts, 0);
    EXPECT_FALSE(harness.document->AreMacrosLocked());
    EXPECT_TRUE(harness.document->IsMacroPasswordChecked());
}

TEST_F(MacroPassword, ThePasswordSetOnTheSheetIsAskedAtTheNextOpen)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    harness.dialogs.configurationSheet = [](SIhmProgramSettings& s, EPage)
    {
        s.macroPassword = 42;
        return true;
    };
    ASSERT_TRUE(harness.document->OnProgramConfiguration(32915));
    // The file is the only link between the two harnesses, so a prompt in the second one proves
    // that the password was saved and read back.
    ASSERT_TRUE(harness.document->OnSaveDocument(TempPath("locked.pj9")));

    SDocHarness reopened;
    // The single wrong answer uses the first prompt. The second finds no answer left and counts as
    // cancelled, which gives 2 prompts and locked macros.
    reopened.dialogs.passwordAnswers = {41};
    // The opening itself must succeed even though the password fails: the lock concerns the
    // macros, not the project.
    ASSERT_TRUE(reopened.document->OnOpenDocument(TempPath("locked.pj9")));
    EXPECT_EQ(reopened.dialogs.passwordPrompts, 2);
    EXPECT_TRUE(reopened.document->AreMacrosLocked());
    EXPECT_EQ(reopened.views->GetMacroFrameState(), 0);
}

// The read-back opens the project named in the controller's program only to compare it, then
// opens it again for good: the password is asked at that second opening only.
TEST_F(MacroPassword, AProjectOpenedOnlyToBeComparedAsksNoPassword)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    harness.document->SetMacroPasswordWord(IhmMacroPasswordCode(1234));
    ASSERT_TRUE(harness.document->OnSaveDocument(TempPath("compared.pj9")));

    SDocHarness compared;
    // With this flag the opening must skip the password altogether. The document then ends neither
    // checked nor locked, a third state besides those left by a right answer and by a failed one.
    compared.host.readBackOpen = true;
    ASSERT_TRUE(compared.document->OnOpenDocument(TempPath("compared.pj9")));
    EXPECT_EQ(compared.dialogs.passwordPrompts, 0);
    EXPECT_FALSE(compared.document->IsMacroPasswordChecked());
    EXPECT_FALSE(compared.document->AreMacrosLocked());

    // The same file opened without the flag asks once. This shows that the password was in the
    // file all along and that the silent opening did not remove it.
    SDocHarness reopened;
    reopened.dialogs.passwordAnswers = {1234};
    ASSERT_TRUE(reopened.document->OnOpenDocument(TempPath("compared.pj9")));
    EXPECT_EQ(reopened.dialogs.passwordPrompts, 1);
    EXPECT_TRUE(reopened.document->IsMacroPasswordChecked());
    EXPECT_FALSE(reopened.document->AreMacrosLocked());
}
