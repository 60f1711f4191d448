// Guards the document's dialogs in the workbench: each request runs the program's own dialog
// over a real document, and what the user answers there is what reaches the document (the
// macros locked or usable, the configuration written on OK only, a list's Yes or No, a wait
// that ends with the loader operation).

#include "DocFixture.h"
#include "ModalAnswer.h"

#include "ihm/dialogs/CIhmConfigProgPage1.h"
#include "ihm/dialogs/CIhmConfigProgSheet.h"
#include "ihm/dialogs/CIhmDlgAttenteProgress.h"
#include "ihm/dialogs/CIhmDlgListBox.h"
#include "ihm/dialogs/CIhmDlgPasswordMacro.h"
#include "ihm/dialogs/CIhmQtDocumentDialogs.h"

#include "app/IhmMessages.h"
#include "dev/CDevCatalogue.h"
#include "fct/diagram/CFctGraphe.h"
#include "gfx/GfxColours.h"
#include "gfx/IhmQtText.h"
#include "ihm/doc/IhmMacroPassword.h"
#include "shared/SDiagramme.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <cstring>
#include <string>
#include <vector>

namespace
{

using EPage = IDocumentDialogs::EConfigurationPage;

// The retry text is expected after a first and a second wrong number, the locked text after the
// third.
constexpr unsigned kTextPasswordRetry = 37664;
constexpr unsigned kTextPasswordLocked = 37665;
constexpr unsigned kTextWaitReading = 41236;

// Holds a new document attached to the real Qt dialogs. The tests call the document or the dialogs
// directly; such a call blocks in a modal window, so the answer is always prepared before it.
class DocumentDialogsTest : public DocTest
{
protected:
    void SetUp() override
    {
        DocTest::SetUp();
        GfxInitColours();
        harness.document->Attach(*harness.views, harness.host, dialogs);
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs on a
        // document that failed to open.
        ASSERT_TRUE(harness.document->OnNewDocument());
    }

    // These stay ahead of m_app, which keeps using them, and m_app stays ahead of the dialogs,
    // since widgets need a live application.
    int m_argc = 1;
    char m_name[8] = "dialogs";
    char* m_argv[1] = {m_name};
    QApplication m_app{m_argc, m_argv};
    SDocHarness harness;
    CIhmQtDocumentDialogs dialogs{nullptr};
};

void Retype(QLineEdit* edit, const char* text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

/// Answers the macro password prompts in turn: a number typed then OK, or Cancel for null.
void AnswerMacroPrompts(std::vector<const char*> answers, int& prompts)
{
    // Ends the recursion: once the list is used up, no further prompt is expected or prepared for.
    if (answers.empty())
    {
        return;
    }
    // The list is captured by value because the callback runs after this call has returned, while
    // the counter is captured by reference and must outlive the prompts. With 1111, 2222 and 1234,
    // the first prompt types 1111 and hands on the two others, and so on until the counter reads
    // 3.
    AnswerModal<CIhmDlgPasswordMacro>(
        [answers, &prompts](CIhmDlgPasswordMacro& dialog)
        {
            ++prompts;
            const char* typed = answers.front();
            // The next answer is prepared before this prompt is closed, because a refused number
            // brings up the next prompt straight away and nobody would be there to answer it.
            AnswerMacroPrompts({answers.begin() + 1, answers.end()}, prompts);
            if (typed == nullptr)
            {
                QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
                return;
            }
            QTest::keyClicks(dialog.PasswordEdit(), typed);
            // One picture is enough, so later prompts of the same run take none.
            if (prompts == 1)
            {
                SaveScreenshot(dialog, "document_dialogs_macro_password");
            }
            QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        });
}

TEST_F(DocumentDialogsTest, TheMacroPasswordTypedDecidesWhetherTheMacrosAreLocked)
{
    struct Case
    {
        const char* name;
        std::vector<const char*> typed; ///< null: Cancel
        bool locked;
        std::vector<unsigned> messages;
    };
    // Cancel locks the macros at whichever prompt it comes, and adds no message of its own. A
    // wrong number leaves another try until the third, which locks them.
    const Case cases[] = {
        {"right at once", {"1234"}, false, {}},
        {"Cancel at once", {nullptr}, true, {}},
        {"wrong twice, then right",
         {"1111", "2222", "1234"},
         false,
         {kTextPasswordRetry, kTextPasswordRetry}},
        {"wrong, then Cancel", {"1111", nullptr}, true, {kTextPasswordRetry}},
        {"wrong three times",
         {"1111", "2222", "3333"},
         true,
         {kTextPasswordRetry, kTextPasswordRetry, kTextPasswordLocked}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Clears what the previous case recorded, so the comparison below sees this case's
        // messages alone.
        sink.Clear();
        // A fresh document for each case keeps the lock left by one from deciding the next.
        SDocHarness opened;
        opened.document->Attach(*opened.views, opened.host, dialogs);
        int prompts = 0;
        AnswerMacroPrompts(c.typed, prompts);
        // The document is given the code computed from 1234, while the prompts receive the plain
        // digits.
        opened.document->AskMacroPassword(IhmMacroPasswordCode(1234));
        // Catches both a prompt too many and one too few: a wrong number then Cancel must count 2.
        EXPECT_EQ(prompts, static_cast<int>(c.typed.size()));
        EXPECT_EQ(opened.document->AreMacrosLocked(), c.locked);
        std::vector<std::string> expected;
        for (unsigned id : c.messages)
        {
            expected.push_back(Text(id));
        }
        EXPECT_EQ(Messages(), expected);
    }
}

TEST_F(DocumentDialogsTest, EachConfigurationCommandOpensTheSheetOnItsPage)
{
    struct Case
    {
        const char* name;
        u32 command;
        EPage page;
    };
    const Case cases[] = {
        {"properties", 32915, EPage::kProperties},
        {"configuration", 33134, EPage::kConfiguration},
        {"date", 33135, EPage::kDate},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Filled while the sheet is open and afterwards compared as addresses without being
        // dereferenced, since the sheet may be gone by then.
        QWidget* shown = nullptr;
        QWidget* expected = nullptr;
        AnswerModal<CIhmConfigProgSheet>(
            [&](CIhmConfigProgSheet& sheet)
            {
                shown = sheet.Tabs()->currentWidget();
                expected = sheet.PageFor(c.page);
                QTest::mouseClick(sheet.Button(CIhmCtrlColorPropertySheet::kIdCancel),
                                  Qt::LeftButton);
            });
        EXPECT_TRUE(harness.document->OnProgramConfiguration(c.command));
        // If the callback had not run, both pointers would still be null and would compare equal.
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(shown, expected);
        // Cancel must not record an undo step, even though the command itself reports true.
        EXPECT_EQ(harness.document->GetUndoDepth(), 0);
    }
}

TEST_F(DocumentDialogsTest, ATitleEnteredInTheSheetReachesTheProgramHeaderOnOk)
{
    AnswerModal<CIhmConfigProgSheet>(
        [](CIhmConfigProgSheet& sheet)
        {
            Retype(sheet.PropertiesPage()->TitleEdit(), "POMPE");
            SaveScreenshot(sheet, "document_dialogs_configuration_sheet");
            QTest::mouseClick(sheet.Button(CIhmCtrlColorPropertySheet::kIdOk), Qt::LeftButton);
        });
    EXPECT_TRUE(harness.document->OnProgramConfiguration(32915));
    const SDiagramme* diagram = harness.document->GetGraphe()->GetDiagramme();
    // The title is a fixed-size field that may be full without a terminator, so the read is
    // bounded by its size.
    EXPECT_EQ(std::string(diagram->title, strnlen(diagram->title, sizeof diagram->title)), "POMPE");
    // The whole edit counts as a single undo step.
    EXPECT_EQ(harness.document->GetUndoDepth(), 1);
}

TEST_F(DocumentDialogsTest, AListQuestionIsAnsweredByYesOrNoAndAListAloneByOk)
{
    struct Case
    {
        const char* name;
        std::string question;
        bool yes;
        bool expected;
    };
    // With a question the result follows the button. A list shown alone asks nothing, so it gives
    // true even when it is closed without OK.
    const Case cases[] = {
        {"Yes", "Supprimer ces blocs ?", true, true},
        {"No", "Supprimer ces blocs ?", false, false},
        {"no question, OK", "", true, true},
        {"no question, closed", "", false, true},
    };
    const std::vector<std::string> items{"AND (B001)", "OR (B002)"};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Texts and title are copied while the dialog is open, because they are compared after
        // ShowList has returned.
        std::vector<std::string> listed;
        QString title;
        AnswerModal<CIhmDlgListBox>(
            [&](CIhmDlgListBox& dialog)
            {
                title = dialog.windowTitle();
                for (int i = 0; i < dialog.List()->count(); ++i)
                {
                    listed.push_back(dialog.List()->item(i)->text().toStdString());
                }
                if (c.question.empty())
                {
                    EXPECT_FALSE(dialog.YesButton()->isVisible());
                    if (c.yes)
                    {
                        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
                    }
                    else
                    {
                        // Stands for closing the box by some other way than its OK button.
                        dialog.reject();
                    }
                    return;
                }
                EXPECT_EQ(dialog.Question()->text().toStdString(), c.question);
                SaveScreenshot(dialog, "document_dialogs_list_question");
                QTest::mouseClick(c.yes ? dialog.YesButton() : dialog.NoButton(), Qt::LeftButton);
            });
        EXPECT_EQ(dialogs.ShowList("Incompatible", "Ces blocs :", items, c.question), c.expected);
        EXPECT_EQ(title, QString("Incompatible"));
        EXPECT_EQ(listed, items);
    }
}

TEST_F(DocumentDialogsTest, TheWaitOfALoaderOperationShowsItsTextUntilTheOperationEnds)
{
    bool ended = false;
    int ticksAfterEnd = 0;
    QString text;
    AnswerModal<CIhmDlgAttenteProgress>(
        [&](CIhmDlgAttenteProgress& box)
        {
            // With the real timer stopped, the ticks are those sent by hand, which makes the count
            // below exact and spares the real wait.
            box.Timer().stop();
            text = box.MainLine()->text();
            SaveScreenshot(box, "document_dialogs_transfer_wait");
            // A tick while the operation still runs must leave the box open.
            box.OnTimer();
            EXPECT_TRUE(box.isVisible()) << "the operation goes on";
            ended = true;
            // The limit keeps the loop finite if the box stays open.
            while (box.isVisible() && ticksAfterEnd < 100)
            {
                box.OnTimer();
                ++ticksAfterEnd;
            }
        });
    // The wait learns of the end by calling this function, which reads the flag set in the
    // callback above; the argument it receives is not needed.
    dialogs.WaitForTransfer(kTextWaitReading, [&ended](int) { return ended; });
    EXPECT_TRUE(ended) << "the wait returned before the operation's end";
    EXPECT_EQ(text, IhmToQString(IhmLoadString(kTextWaitReading)));
    // It closes about one second (ten ticks) after the end, not at once and not never.
    EXPECT_GE(ticksAfterEnd, 9);
    // From 9 to 11 leaves one tick of margin on either side of ten.
    EXPECT_LE(ticksAfterEnd, 11);
}

} // namespace
