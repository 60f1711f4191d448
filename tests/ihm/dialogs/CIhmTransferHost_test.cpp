// Guards the workbench's transfer host over a real document and the fixture loader: the
// controller's program password asked, retried and refused as the controller answers, a
// locked controller left alone, the write options the user enters reaching the program
// image, and the project colours changed as one undoable step or not at all.

// The model's headers come before Qt's, whose keywords they would otherwise meet.
#include "TransferFixture.h"

#include "app/IhmFolders.h"
#include "app/IhmMessages.h"
#include "app/SAppSettings.h"
#include "dll/CDllDC46.h"
#include "platform/Event.h"
#include "shared/ChargeurEntry.h"
#include "shared/SProgImage.h"

#include "ModalAnswer.h"

#include "gfx/GfxColours.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmCtrlProgress.h"
#include "ihm/dialogs/CIhmDlgAttenteProgress.h"
#include "ihm/dialogs/CIhmDlgCouleurLien.h"
#include "ihm/dialogs/CIhmDlgOptionEcriture.h"
#include "ihm/dialogs/CIhmDlgPassword.h"
#include "ihm/dialogs/CIhmQtDocumentDialogs.h"
#include "ihm/dialogs/CIhmTransferHost.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <deque>
#include <future>
#include <string>
#include <vector>

namespace
{

// Runs the document's write and colour commands through the workbench host, with a fake loader in
// place of the controller. A test sets the loader's replies in the answers map and arms handlers
// for the modal dialogs, then calls the document's command, which blocks until those dialogs are
// closed. Afterwards it checks the recorded loader calls, the messages and the document's state.
// Handlers have to be armed before the command that opens their dialog, and the recording
// restarted between two writes in one test.
constexpr unsigned kTextLocked = 37096;
constexpr unsigned kTextWriting = 41231;
constexpr unsigned kTextWriteDone = 38031;
constexpr unsigned kTextWriteNotDone = 37068;
constexpr unsigned kTextProtected = 38027;
constexpr unsigned kTextWrongPassword = 38226;
constexpr unsigned kTextSecondAttempt = 38023;

// Adds a Qt application and the workbench's host to the loader fixture. Members are built in the
// order declared, so the application exists before the host and outlives it.
class TransferHostTest : public TransferTest
{
protected:
    void SetUp() override
    {
        TransferTest::SetUp();
        GfxInitColours();
    }

    /// A new project whose controller operations go through the workbench's host.
    void NewWorkbenchProject()
    {
        NewProject();
        // The host is attached to the document that the harness holds once NewProject has run, so
        // the order of the two lines matters.
        harness->document->AttachTransfer(host);
    }

    // True once a program write is recorded, so it covers the time since the last
    // RestartRecording, not just the latest command.
    bool ProgramWritten() const { return !CallsOf(CHARGEUR_ECRIT_PROGRAMME).empty(); }

    // QApplication keeps a reference to the count and uses the argument array for as long as it
    // lives, so these are members declared ahead of it rather than locals.
    int m_argc = 1;
    char m_name[8] = "dialogs";
    char* m_argv[1] = {m_name};
    QApplication m_app{m_argc, m_argv};
    CIhmTransferHost host{nullptr};
};

/// What one password prompt showed.
struct SPrompt
{
    std::string state;
    std::string prompt;
};

/// Answers the password prompts in turn with the numbers typed; 0 cancels.
void AnswerPasswordPrompts(std::deque<u32> answers, std::vector<SPrompt>& shown)
{
    // Ends the chain: once the numbers are used up, no further handler is armed.
    if (answers.empty())
    {
        return;
    }
    // The handler owns its copy of the remaining numbers and is mutable so that it can take the
    // first one off. The list of prompts is held by reference and must outlive the last prompt.
    AnswerModal<CIhmDlgPassword>(
        [answers, &shown](CIhmDlgPassword& dialog) mutable
        {
            shown.push_back(
                {dialog.StateLine()->text().toStdString(), dialog.Prompt()->text().toStdString()});
            const u32 typed = answers.front();
            answers.pop_front();
            // The next handler is armed before this prompt is closed, because closing it returns
            // control to the document, which may ask again at once. With {1111, 1234}, the first
            // prompt types 1111 and arms a handler holding only 1234.
            AnswerPasswordPrompts(answers, shown);
            if (typed == 0)
            {
                dialog.reject();
                return;
            }
            QTest::keyClicks(dialog.Edit(), QString::number(typed));
            // This prompt was already added above, so a size of 2 means the second attempt.
            if (shown.size() == 2)
            {
                SaveScreenshot(dialog, "transfer_host_password_second_attempt");
            }
            QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        });
}

TEST_F(TransferHostTest, TheControllerPasswordIsAskedUntilTheControllerAcceptsOrLocks)
{
    struct Case
    {
        const char* name;
        int state;               ///< the password state the controller answers
        std::deque<u32> typed;   ///< at each prompt; 0 cancels
        std::deque<int> answers; ///< the controller's answer to each password
        u8 lockByte;             ///< sent back with a lock: minutes in bits 1-7
        std::vector<std::string> lockMessage;
        bool written;
    };
    // The lock byte holds the minutes one bit up: 10 << 1 is sent as 20 and read back as 10, 4 <<
    // 1 is sent as 8 and read back as 4.
    const std::string tenMinutes = "Il reste 10 minutes avant déblocage.";
    const std::string fourMinutes = "Il reste 4 minutes avant déblocage.";
    // A lock found before any prompt and a lock caused by the fifth wrong password both stop the
    // write, but they are reported under different headings.
    const Case cases[] = {
        {"no password", CHARGEUR_SANS_MOT_DE_PASSE, {}, {}, 0, {}, true},
        {"right at once", CHARGEUR_AVEC_MOT_DE_PASSE, {1234}, {CHARGEUR_OK}, 0, {}, true},
        {"wrong, then right",
         CHARGEUR_AVEC_MOT_DE_PASSE,
         {1111, 1234},
         {CHARGEUR_MOT_DE_PASSE_FAUX_1, CHARGEUR_OK},
         0,
         {},
         true},
        {"Cancel", CHARGEUR_AVEC_MOT_DE_PASSE, {0}, {}, 0, {}, false},
        {"locked before any prompt",
         CHARGEUR_VERROUILLE,
         {},
         {},
         10 << 1,
         {Text(kTextLocked) + "\n\n" + tenMinutes},
         false},
        {"locked by the fifth wrong password",
         CHARGEUR_AVEC_MOT_DE_PASSE,
         {1, 2, 3, 4, 5},
         {CHARGEUR_MOT_DE_PASSE_FAUX_1, CHARGEUR_MOT_DE_PASSE_FAUX_2, CHARGEUR_MOT_DE_PASSE_FAUX_3,
          CHARGEUR_MOT_DE_PASSE_FAUX_4, CHARGEUR_VERROUILLE},
         4 << 1,
         {Text(kTextWriteNotDone) + "\n\n" + fourMinutes},
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the calls, messages and replies of the previous case are
        // dropped first. The replies go before the new project is made, since their handlers refer
        // to locals of the previous pass.
        RestartRecording();
        sink.Clear();
        answers.clear();
        NewWorkbenchProject();
        const Case* current = &c;
        answers[CHARGEUR_ETAT_MOT_DE_PASSE] = [current](SFakeChargeurCall& call)
        {
            // The lock byte is 0 in the cases where the state answer is not a lock.
            call.buffer[1] = current->lockByte;
            return current->state;
        };
        std::deque<int> replies = c.answers;
        std::vector<std::vector<u8>> submitted;
        answers[CHARGEUR_SAISIE_MOT_DE_PASSE] =
            [&replies, &submitted, current](SFakeChargeurCall& call)
        {
            // The two password bytes are copied before the reply is prepared, because a lock reply
            // overwrites the second one in the same buffer.
            submitted.push_back({call.buffer[0], call.buffer[1]});
            // Once the listed replies are used up, a further password would be accepted.
            const int reply = replies.empty() ? CHARGEUR_OK : replies.front();
            if (!replies.empty())
            {
                replies.pop_front();
            }
            if (reply == CHARGEUR_VERROUILLE)
            {
                call.buffer[1] = current->lockByte;
            }
            return reply;
        };
        std::vector<SPrompt> prompts;
        AnswerPasswordPrompts(c.typed, prompts);

        harness->document->OnWriteToController();

        // Checks that the controller's answers led to exactly the expected number of prompts; a
        // missing prompt would leave numbers untyped.
        ASSERT_EQ(prompts.size(), c.typed.size());
        if (!prompts.empty())
        {
            EXPECT_EQ(prompts[0].state, Text(kTextProtected));
        }
        if (prompts.size() > 1)
        {
            EXPECT_EQ(prompts[1].state, Text(kTextWrongPassword));
            EXPECT_NE(prompts[1].prompt.find(Text(kTextSecondAttempt)), std::string::npos)
                << prompts[1].prompt;
        }
        // Each password goes to the controller high byte first.
        std::vector<std::vector<u8>> expectedSubmitted;
        for (const u32 typed : c.typed)
        {
            if (typed != 0)
            {
                // 1234 is 0x04D2 and is expected as 0x04, 0xD2. A cancelled prompt, typed as 0,
                // sends nothing.
                expectedSubmitted.push_back(
                    {static_cast<u8>(typed >> 8), static_cast<u8>(typed & 0xFF)});
            }
        }
        EXPECT_EQ(submitted, expectedSubmitted);
        for (const std::string& message : c.lockMessage)
        {
            const std::vector<std::string> shown = Messages();
            // The lock text is looked for among the messages recorded, so other messages around it
            // do not fail the case.
            EXPECT_NE(std::find(shown.begin(), shown.end(), message), shown.end())
                << ::testing::PrintToString(shown);
        }
        EXPECT_EQ(ProgramWritten(), c.written);
    }
}

TEST_F(TransferHostTest, TheWriteOptionsEnteredReachTheProgramImageAndTheClock)
{
    NewWorkbenchProject();
    CIhmQtDocumentDialogs dialogs(nullptr);
    // With the Qt dialogs attached, the write opens the real options dialog, which the handler
    // below fills in.
    harness->document->Attach(*harness->views, harness->host, dialogs);
    AnswerModal<CIhmDlgOptionEcriture>(
        [](CIhmDlgOptionEcriture& dialog)
        {
            dialog.ProtectCheck()->setChecked(true);
            QTest::keyClicks(dialog.PasswordEdit(), "4321");
            QTest::keyClicks(dialog.ConfirmationEdit(), "4321");
            dialog.SaveCheck()->setChecked(false);
            dialog.ClockCheck()->setChecked(false);
            SaveScreenshot(dialog, "transfer_host_write_options");
            QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        });
    harness->document->OnWriteToController();
    EXPECT_TRUE(ProgramWritten());
    EXPECT_EQ(harness->document->GetProgramImage()->header.password, 4321);
    EXPECT_TRUE(CallsOf(CHARGEUR_ECRIT_HORLOGE).empty()) << "the clock was left alone";

    // Without a new recording, the write made above would still count and ProgramWritten would
    // stay true after the Cancel.
    RestartRecording();
    AnswerModal<CIhmDlgOptionEcriture>([](CIhmDlgOptionEcriture& dialog) { dialog.reject(); });
    harness->document->OnWriteToController();
    EXPECT_FALSE(ProgramWritten()) << "Cancel at the options writes nothing";
}

TEST_F(TransferHostTest, TheProgramWriteWaitsInTheProgressBoxUntilTheLoaderHasEnded)
{
    NewWorkbenchProject();
    CIhmQtDocumentDialogs dialogs(nullptr);
    harness->document->Attach(*harness->views, harness->host, dialogs);
    // The loader's write runs on its worker: it reports a fifth, then half of the bytes once
    // the box is shown, then holds until the test lets it end.
    std::promise<void> shown, posted, release;
    // Shared futures can be copied, so the loader's handler can hold them by value; a plain future
    // can only be moved.
    std::shared_future<void> shownFuture = shown.get_future().share();
    std::shared_future<void> releaseFuture = release.get_future().share();
    answers[CHARGEUR_ECRIT_PROGRAMME] =
        [shownFuture, releaseFuture, &posted](SFakeChargeurCall& call)
    {
        // The worker holds here until the box is on screen, so its reports cannot come before
        // there is a box to show them.
        shownFuture.wait();
        if (call.progress != nullptr)
        {
            // The bar takes its total from the first report, then the positions.
            call.progress(200, 1000, 1);
            call.progress(500, 1000, 1);
        }
        // A promise can be fulfilled only once, so this handler serves a single program write.
        posted.set_value();
        releaseFuture.wait();
        return static_cast<int>(CHARGEUR_OK);
    };
    AnswerModal<CIhmDlgOptionEcriture>([](CIhmDlgOptionEcriture& dialog) { dialog.accept(); });
    QString text;
    int position = -1;
    int ticksAfterEnd = 0;
    AnswerModal<CIhmDlgAttenteProgress>(
        [&](CIhmDlgAttenteProgress& box)
        {
            // With the timer stopped, only the ticks given below count, which makes their number
            // repeatable.
            box.Timer().stop();
            text = box.MainLine()->text();
            shown.set_value();
            // Blocks the interface thread until both reports are posted, so the single tick that
            // follows finds the second one and shows 500 of 1000.
            posted.get_future().wait();
            box.OnTimer();
            position = box.Progress().GetPosition();
            SaveScreenshot(box, "transfer_host_program_write_wait");
            release.set_value();
            // The job has to be over before ticks are counted; otherwise some of them would find
            // the loader still running and raise the count.
            g_DllLoader.WaitForJob(CDllDC46::Job::ProgramWrite, Event::kWaitForever);
            // The limit of 100 ends the loop if the box does not close, so that the test fails on
            // the count instead of hanging.
            while (box.isVisible() && ticksAfterEnd < 100)
            {
                box.OnTimer();
                ++ticksAfterEnd;
            }
        });
    harness->document->OnWriteToController();
    EXPECT_EQ(text, IhmToQString(IhmLoadString(kTextWriting)));
    EXPECT_EQ(position, 500);
    // The box stays open for about ten ticks after the end, so that the full bar can be seen.
    EXPECT_GE(ticksAfterEnd, 9);
    EXPECT_LE(ticksAfterEnd, 11);
    EXPECT_TRUE(ProgramWritten());
    // Success is announced by a splash rather than by a message box, so it is looked for in the
    // recorded splashes.
    bool reported = false;
    for (const auto& splash : sink.GetSplashes())
    {
        reported = reported || splash.text == IhmLoadString(kTextWriteDone);
    }
    EXPECT_TRUE(reported) << "the write is reported done";
}

TEST_F(TransferHostTest, AProjectColourChosenIsOneUndoStepAndCancelKeepsThem)
{
    NewWorkbenchProject();
    CIhmProjetDoc& document = *harness->document;
    const std::array<u32, 6> before = document.GetProjectColours();

    // Cancel comes first: it must leave the colours as they were and add no undo step.
    AnswerModal<CIhmDlgCouleurLien>([](CIhmDlgCouleurLien& dialog) { dialog.reject(); });
    document.OnProjectColours();
    EXPECT_EQ(document.GetProjectColours(), before);
    EXPECT_EQ(document.GetUndoDepth(), 0);

    AnswerModal<CIhmDlgCouleurLien>(
        [](CIhmDlgCouleurLien& dialog)
        {
            // The colour chooser opens from inside the first dialog, so its handler is armed
            // before the click, which returns only when the chooser is closed.
            AnswerModal<QColorDialog>(
                [](QColorDialog& chooser)
                {
                    chooser.setCurrentColor(QColor(10, 20, 30));
                    chooser.accept();
                });
            QTest::mouseClick(dialog.ModifyButton(0), Qt::LeftButton);
            SaveScreenshot(dialog, "transfer_host_project_colours");
            QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        });
    document.OnProjectColours();
    std::array<u32, 6> expected = before;
    // 10 + 20 * 256 + 30 * 65536 gives 0x1E140A. Only the first of the six colours changes.
    expected[0] = 10 | 20 << 8 | 30 << 16; // red in the low byte
    EXPECT_EQ(document.GetProjectColours(), expected);
    EXPECT_EQ(document.GetUndoDepth(), 1);
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(document.GetProjectColours(), before);
}

TEST_F(TransferHostTest, TheWorkbenchSettingsAreThisRunsSettings)
{
    // The settings are global, so they are saved here and put back at the end. The checks between
    // are EXPECT, which carry on after a failure and so still reach the restore.
    const SAppSettings saved = g_AppSettings;
    g_AppSettings.userFolder = "/srv/atelier/J9User/";
    g_AppSettings.connectThroughModem = true;
    g_AppSettings.startPaused = true;
    EXPECT_EQ(host.GetUserFolder(), "/srv/atelier/J9User/");
    EXPECT_TRUE(host.IsModemMode());
    EXPECT_TRUE(host.StartsSimulationStopped());
    // The host was built before these changes, so it must read the settings at each call. An empty
    // user folder makes it fall back to the default one.
    g_AppSettings.userFolder.clear();
    EXPECT_EQ(host.GetUserFolder(), IhmGetDefaultUserFolder());
    g_AppSettings = saved;
}

} // namespace

TEST_F(TransferHostTest, TheWriteSessionIdentifiesTheControllerAndAnUnknownOneEndsIt)
{
    NewWorkbenchProject();
    CIhmQtDocumentDialogs dialogs(nullptr);
    harness->document->Attach(*harness->views, harness->host, dialogs);
    // The identity request succeeds but fills in nothing, so the session has no controller it can
    // recognise.
    answers[CHARGEUR_LIT_IDENTITE_SESSION] = [](SFakeChargeurCall&)
    { return static_cast<int>(CHARGEUR_OK); };
    harness->document->OnWriteToController();

    EXPECT_TRUE(Shown(37105));
    EXPECT_FALSE(ProgramWritten());
    // As many links closed as opened shows that the session gives its link back even when it ends
    // early.
    EXPECT_EQ(CallsOf(CHARGEUR_OUVRE_LIEN).size(), CallsOf(CHARGEUR_FERME_LIEN).size());
    const std::vector<int> commands = Commands();
    // An assertion rather than an expectation, since front() on an empty list is undefined.
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.front(), CHARGEUR_SONDE) << "the target is probed first";
}
