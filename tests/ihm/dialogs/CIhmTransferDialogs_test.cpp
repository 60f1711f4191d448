// Guards the dialogs of the controller operations as a person uses them, offscreen: the
// progress box follows the worker and closes by itself, the write options enable the password
// edits with the protection box and refuse what their check refuses, the password prompt
// takes a number, the clock dialog writes what is shown. Each keeps its screenshot.

#include "ihm/dialogs/CIhmCtrlMaskEdit.h"
#include "ihm/dialogs/CIhmCtrlProgress.h"
#include "ihm/dialogs/CIhmDlgAttenteProgress.h"
#include "ihm/dialogs/CIhmDlgOptionEcriture.h"
#include "ihm/dialogs/CIhmDlgPassword.h"
#include "ihm/dialogs/CIhmDlgReglageHorloge.h"
#include "ihm/doc/CIhmProgressRelay.h"

#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"

#include "DialogWidgetTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <atomic>

namespace
{

// Drives the dialogs with simulated key presses and mouse clicks, then checks what they show and
// what they hand back. The fixture routes the program's messages into a recording sink, so a
// refusal is seen as a recorded text plus a dialog that is still open. The entry dialogs are
// prepared first, then get OnInitDialog, then show, and only then are operated. Results are read
// from the caller's options object, from the password dialog's getter or from a clock writer that
// keeps what it receives.
class TransferDialogsTest : public DialogWidgetTest
{
protected:
    void SetUp() override
    {
        DialogWidgetTest::SetUp();
        IhmSetMessageSink(&m_sink);
    }
    void TearDown() override
    {
        // The sink is a member of the fixture, so the global pointer to it is dropped before the
        // fixture is destroyed.
        IhmSetMessageSink(nullptr);
        DialogWidgetTest::TearDown();
    }
    // Returns the texts in the order recorded, so comparing the whole list also proves that no
    // other message was shown.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& message : m_sink.GetMessages())
            texts.push_back(message.text);
        return texts;
    }

    CRecordingMessageSink m_sink;
};

TEST_F(TransferDialogsTest, ProgressBoxFollowsTheWorkerAndClosesByItself)
{
    std::atomic<bool> ended{false};
    CIhmDlgAttenteProgress box(nullptr, IhmLoadString(41237), [&] { return ended.load(); });
    box.show();
    box.Timer().stop(); // the test gives the ticks
    EXPECT_EQ(box.MainLine()->text(), "Lecture du programme en cours...\nVeuillez patienter !");
    // The loader's values come through the relay, as from a worker.
    CIhmProgressRelay& relay = CIhmProgressRelay::Instance();
    // The arguments are total, position and attempt number. The third report falls back from 2048
    // to 1024 with attempt 2, as when a transfer starts again.
    relay.PostProgress(4096, 64, 1);
    relay.PostProgress(4096, 2048, 1);
    relay.PostProgress(4096, 1024, 2);
    // One tick shows the latest report only: the bar stands at 1024, not 2048, and the warning
    // names attempt 2.
    box.OnTimer();
    EXPECT_EQ(box.Bar()->Total(), 4096);
    EXPECT_EQ(box.Bar()->Position(), 1024);
    EXPECT_EQ(box.WarningLine()->text(),
              "Avertissement ! Probl\u00E8me de transfert : tentative n\u00B0: 2 ...");
    Screenshot(box, "transfer_progress_retry");
    ended = true;
    // The tick that sees the end fills the bar to its total, so it jumps from 1024 to 4096 without
    // a further report.
    box.OnTimer();
    EXPECT_EQ(box.Bar()->Position(), 4096);
    // The relay is a single shared instance; this report with attempt 0 replaces the retry report
    // posted above.
    relay.PostProgress(1, 1, 0);
    // Nine more ticks, ten since the end was seen, must leave the box open; the eleventh closes it
    // as accepted.
    for (int i = 1; i < 10; ++i)
        box.OnTimer();
    EXPECT_TRUE(box.WarningLine()->text().isEmpty());
    EXPECT_TRUE(box.isVisible());
    box.OnTimer();
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

TEST_F(TransferDialogsTest, ProgressBoxIgnoresEscape)
{
    // The predicate never reports an end, so neither Escape nor a close request may hide the box.
    CIhmDlgAttenteProgress box(nullptr, "", [] { return false; });
    box.show();
    box.Timer().stop();
    QTest::keyClick(&box, Qt::Key_Escape);
    box.close();
    EXPECT_TRUE(box.isVisible());
}

TEST_F(TransferDialogsTest, OperationEndingLaterRunsTheBoxUntilItCloses)
{
    int waits = 0;
    CIhmDlgAttenteProgress::WaitForOperation(nullptr, 0,
                                             [&](int timeout)
                                             {
                                                 // Not ended at the first wait, then ended at
                                                 // the box's first tick.
                                                 ++waits;
                                                 // The answer depends only on the timeout passed in:
                                                 // a wait with a real timeout reports "still
                                                 // running", a poll with 0 reports "ended".
                                                 return timeout == 0;
                                             });
    // A count of 1 would mean that the first wait was already taken as the end and that the box
    // never polled.
    EXPECT_GE(waits, 2);
}

SIhmWriteOptionsContext ModuleContext()
{
    SIhmWriteOptionsContext context;
    context.commExtension = true;
    context.stations = {"Station Nord", "Station Sud"};
    context.frontPanelLocked = true;
    return context;
}

TEST_F(TransferDialogsTest, WriteOptionsProtectTypeAndOk)
{
    SIhmWriteOptions options;
    // An empty context stands for a controller without the communication module, which keeps the
    // module group hidden.
    CIhmDlgOptionEcriture dialog(options, SIhmWriteOptionsContext{});
    dialog.OnInitDialog();
    dialog.show();
    EXPECT_FALSE(dialog.ModuleGroup()->isVisible());
    EXPECT_FALSE(dialog.PasswordEdit()->isEnabled());
    EXPECT_TRUE(dialog.SaveCheck()->isChecked());
    EXPECT_TRUE(dialog.ClockCheck()->isChecked());
    EXPECT_EQ(dialog.PasswordEdit()->echoMode(), QLineEdit::Password);
    QTest::mouseClick(dialog.ProtectCheck(), Qt::LeftButton);
    EXPECT_TRUE(dialog.PasswordEdit()->isEnabled());
    EXPECT_TRUE(dialog.ConfirmationEdit()->isEnabled());
    QTest::keyClicks(dialog.PasswordEdit(), "12a34");
    QTest::keyClicks(dialog.ConfirmationEdit(), "1235");
    EXPECT_EQ(dialog.PasswordEdit()->text(), "1234"); // digits only
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Messages(), std::vector<std::string>{IhmLoadString(37092)});
    // The refused confirmation is left selected, so the single Backspace below clears all four
    // digits before the right number is typed.
    EXPECT_EQ(dialog.ConfirmationEdit()->selectedText(), "1235");
    QTest::keyClick(dialog.ConfirmationEdit(), Qt::Key_Backspace);
    QTest::keyClicks(dialog.ConfirmationEdit(), "1234");
    QTest::mouseClick(dialog.RunCheck(), Qt::LeftButton);
    Screenshot(dialog, "write_options");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The dialog writes its choices back into the caller's options object, which therefore has to
    // outlive it.
    EXPECT_TRUE(options.protect);
    EXPECT_EQ(options.password, 1234u);
    EXPECT_TRUE(options.runAfter);
}

TEST_F(TransferDialogsTest, WriteOptionsWithTheModuleFillTheKeyHoles)
{
    SIhmWriteOptions options;
    // The same dialog without the module serves as the reference height; the module group must
    // make the other one taller.
    CIhmDlgOptionEcriture plain(options, SIhmWriteOptionsContext{});
    plain.OnInitDialog();
    plain.show();
    CIhmDlgOptionEcriture dialog(options, ModuleContext());
    dialog.OnInitDialog();
    dialog.show();
    EXPECT_TRUE(dialog.ModuleGroup()->isVisible());
    EXPECT_GT(dialog.height(), plain.height());
    EXPECT_EQ(dialog.StationCombo()->count(), 2);
    EXPECT_EQ(dialog.MaintenanceKeyEdit()->text(), "________");
    dialog.MaintenanceKeyEdit()->setFocus();
    // Typing fills the mask's holes from the cursor on, so the cursor is put on the first of the
    // eight.
    dialog.MaintenanceKeyEdit()->setCursorPosition(0);
    // The hyphen is not taken by the mask: three characters are entered and five holes remain.
    QTest::keyClicks(dialog.MaintenanceKeyEdit(), "Ab3-");
    EXPECT_EQ(dialog.MaintenanceKeyEdit()->text(), "Ab3_____");
    Screenshot(dialog, "write_options_module");
    // Focus is moved away first, so that finding it on the maintenance key afterwards proves the
    // dialog put it there.
    dialog.StationCombo()->setFocus();
    // The first OK fills the five holes with zeros, giving "Ab300000", but still refuses, so that
    // the user sees the completed key before accepting it.
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Messages(), std::vector<std::string>{IhmLoadString(37642)});
    EXPECT_EQ(dialog.MaintenanceKeyEdit()->text(), "Ab300000");
    EXPECT_EQ(dialog.focusWidget(), dialog.MaintenanceKeyEdit());
    dialog.RecipientsKeyEdit()->setFocus();
    dialog.RecipientsKeyEdit()->setCursorPosition(0);
    QTest::keyClicks(dialog.RecipientsKeyEdit(), "zZ9yY8xX");
    dialog.StationCombo()->setCurrentIndex(1);
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(options.maintenanceKey, "Ab300000");
    EXPECT_EQ(options.recipientsKey, "zZ9yY8xX");
    EXPECT_EQ(options.stationName, "Station Sud");
}

TEST_F(TransferDialogsTest, PasswordPromptTakesANumber)
{
    CIhmDlgPassword dialog;
    dialog.SetLastResult(37);
    // The attempt index counts from 0, so 4 gives the wording for the fifth and last attempt.
    dialog.SetAttemptIndex(4);
    dialog.OnInitDialog();
    dialog.show();
    EXPECT_EQ(dialog.StateLine()->text(), "Mot de passe erron\u00E9.");
    EXPECT_EQ(dialog.Prompt()->text(),
              "Indiquer le mot de passe (cinqui\u00E8me et derni\u00E8re tentative).");
    EXPECT_TRUE(dialog.Edit()->text().isEmpty());
    // 10000 is refused with one message and the prompt stays open; the four-digit 4321 is accepted
    // further down.
    QTest::keyClicks(dialog.Edit(), "10000");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Messages().size(), 1u);
    dialog.Edit()->clear();
    QTest::keyClicks(dialog.Edit(), "4321");
    Screenshot(dialog, "password_entry");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetValue(), 4321u);
}

// Stands in for the controller's clock: it reports a device, accepts both kinds of write and keeps
// a copy of each clock for the checks.
class CRecordingClockWriter : public IIhmClockWriter
{
public:
    bool HasDevice() override { return true; }
    bool WriteClock(SHorlogeCible& clock) override
    {
        clocks.push_back(clock);
        return true;
    }
    bool WriteDrift(SHorlogeCible&) override
    {
        ++drifts;
        return true;
    }
    std::vector<SHorlogeCible> clocks;
    int drifts = 0;
};

TEST_F(TransferDialogsTest, ClockDialogWritesWhatIsShown)
{
    SHorlogeCible clock{};
    clock.hour = 8;
    clock.minute = 15;
    clock.day = 2;
    clock.month = 6;
    clock.year = 24;
    // The drift is a signed byte: 0xF6 is 246, and 246 - 256 gives the -10 shown in the edit.
    clock.drift = 0xF6;
    CRecordingClockWriter writer;
    CIhmDlgReglageHorloge dialog(0, writer);
    dialog.Fill(clock);
    dialog.SetDateFormat(0);
    dialog.OnInitDialog();
    dialog.show();
    EXPECT_EQ(dialog.DateEdit()->text(), "02/06/2024");
    EXPECT_EQ(dialog.DriftEdit()->value(), -10);
    EXPECT_FALSE(dialog.WriteButton()->isEnabled());
    Screenshot(dialog, "clock_setting");
    // The write button is off until a value changes; moving the minute from 15 to 20 enables it.
    dialog.MinuteEdit()->setValue(20);
    ASSERT_TRUE(dialog.WriteButton()->isEnabled());
    QTest::mouseClick(dialog.WriteButton(), Qt::LeftButton);
    ASSERT_EQ(writer.clocks.size(), 1u);
    EXPECT_EQ(writer.clocks[0].minute, 20);
    // The weekday was left at 0 above, so the dialog derives it from the date: 2 June 2024 is a
    // Sunday, which is 6 when Monday is 0.
    EXPECT_EQ(writer.clocks[0].weekday, 6);
    // One click sends both the clock and the drift, then disables the button until the next edit.
    EXPECT_EQ(writer.drifts, 1);
    EXPECT_FALSE(dialog.WriteButton()->isEnabled());
    dialog.SecondEdit()->setValue(30);
    EXPECT_TRUE(dialog.WriteButton()->isEnabled());
}

} // namespace
