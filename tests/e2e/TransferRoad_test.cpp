// Guards the transfer road through the workbench's window, against the project's virtual
// controller on a pseudo-terminal made as a controller of the installed catalogue: the port
// typed into the connection settings; the FBD program with an on-delay written through the
// Controller menu, its progress box to its end; a compare that finds it identical; one
// parameter changed in the block's dialog and a compare that finds the parameters differ; the
// controller started (its state read half a second after the order) and stopped; its clock set
// in the clock dialog; a write with "run after writing" that runs the controller as the run
// command does, asking again while it stays stopped; monitoring started on the program it holds: with the controller's input
// I1 on, the sheet shows I1 on at the next refresh and Q1 on once the controller has run the
// 3.0 s delay, not before; a delay changed in the timer's dialog goes to the controller at once,
// and leaving monitoring offers it as the program's initial value. A link cut in the middle of
// a write shows the loader's message, the program is reported as not written, and the open
// project stays as it was.
//
// The monitoring's polling thread ticks when the test says, the virtual controller runs its
// program only when the test lets its time pass, and the link commands' waits pass at once: no
// step waits on the clock.
#include "CVirtualController.h"
#include "CVirtualKernelSlave.h"
#include "E2eControllerLine.h"

#include "app/IhmMessages.h"
#include "app/SAppSettings.h"
#include "dev/CDevJ9.h"
#include "dll/CDllGestMetier.h"
#include "dll/CDllMetier.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmDiagnostiqueApplicationPage.h"
#include "ihm/dialogs/CIhmDiagnostiqueMaterielPage.h"
#include "ihm/dialogs/CIhmDiagnostiqueSheet.h"
#include "ihm/dialogs/CIhmDlgAnim.h"
#include "ihm/dialogs/CIhmDlgAttenteProgress.h"
#include "ihm/dialogs/CIhmDlgChoixMetier.h"
#include "ihm/dialogs/CIhmDlgOptionEcriture.h"
#include "ihm/dialogs/CIhmDlgReglageHorloge.h"
#include "ihm/dialogs/CIhmDlgSplash.h"
#include "ihm/doc/CIhmMonitorThread.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/frame/CIhmFrameRunHost.h"
#include "ihm/frame/CIhmMainFrame.h"
#include "ihm/params/CIhmDlgParam.h"
#include "ihm/params/CIhmParamFbdTimerAc.h"
#include "ihm/params/CIhmParamPropSheet.h"
#include "ihm/params/CIhmSpinBox.h"
#include "ihm/views/CIhmCanvasWidget.h"
#include "shared/SBlocDiagramme.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <algorithm>
#include <memory>

namespace
{

constexpr unsigned kTextWriteDone = 38031;
constexpr unsigned kTextIdentical = 38032;
constexpr unsigned kTextParametersDiffer = 38034;
constexpr unsigned kTextStarted = 38036;
/// The question asked while the controller stays stopped after a run order.
constexpr unsigned kTextRetryStart = 37544;
constexpr unsigned kTextStopped = 38037;
constexpr unsigned kTextProgramDestroyed = 38029;
constexpr unsigned kTextKeepParameters = 38096;
constexpr unsigned kTextDiagnosticsTitle = 36021;
/// The diagnostics' message for a controller that holds no program.
constexpr unsigned kTextNoProgram = 37055;
/// The new ON delay, in tenths of a second.
constexpr int kNewDelayTenths = 30;
/// The ON delay changed while monitoring, in tenths of a second.
constexpr int kLiveDelayTenths = 15;
/// The controller's time that passes between two refreshes of the monitoring, in ms.
constexpr int kControllerStepMs = 100;
/// The time a run order gives the controller to start before its state is read, in ms.
constexpr unsigned kStartWaitMs = 500;
/// The progress box waits for a transfer in a nested event loop for at most that long.
constexpr int kTransferLimitMs = 120000;

/// What the road saw of a run of dialogs: the messages and splashes it read, and whether the
/// progress box showed and came to its end.
struct SSeen
{
    /// The texts read, one a line, for a failure's message.
    std::string Read() const { return texts.join(QStringLiteral("\n")).toStdString(); }

    QStringList texts;
    int dialogs = 0;
    int progressBoxes = 0;
    int progressBoxesEnded = 0;
    /// The run is over with that many progress boxes (0: with the message `last` takes).
    int endsWithProgressBoxes = 0;
    /// The write options' "run after writing" is ticked (every other option left unticked).
    bool runAfterWriting = false;
    /// Questions that begin with one of these texts are answered Yes (besides the write's
    /// warning that the controller's program goes).
    QStringList answeredYes;
};

class TransferRoad : public E2eControllerLine
{
protected:
    /// The project opened and its links drawn; the virtual controller made as its
    /// controller.
    void OpenLinkedProject()
    {
        const std::string prepared = PrepareProject(&Connectable);
        ASSERT_FALSE(prepared.empty());
        ASSERT_NO_FATAL_FAILURE(OpenFromTheFileMenu(prepared));
        ActiveSubWindow()->showMaximized();
        DrawLink(kInputType, kDelayType);
        DrawLink(kDelayType, kOutputType);
        ASSERT_NE(BlockOfType(kDelayType)->GetInputSource(0)->output, nullptr);
        ASSERT_NE(BlockOfType(kOutputType)->GetInputSource(0)->output, nullptr);
        ASSERT_NO_FATAL_FAILURE(MakeVirtualController(*Document().GetController()));
    }

    /// Drives the dialogs of a transfer as they come: the write options (nothing saved or
    /// monitored after, run after as `seen` says), the progress box to its end, the messages
    /// and splashes read and closed (the write's warning that the controller's program goes
    /// answered Yes, and those `seen` names, any other question No). `last` tells when the run
    /// is over: no dialog is expected after the message it takes.
    void ExpectTransfer(const std::string& shots, SSeen& seen,
                        const std::function<bool(const QString&)>& last)
    {
        ExpectModal(
            [this, shots, &seen, last](QDialog& dialog)
            {
                const std::string shot = shots + "_" + std::to_string(++seen.dialogs);
                if (auto* options = dynamic_cast<CIhmDlgOptionEcriture*>(&dialog))
                {
                    for (QCheckBox* check : {options->SaveCheck(), options->RunCheck(),
                                             options->MonitorCheck(), options->ClockCheck()})
                        if (check->isChecked() != (seen.runAfterWriting &&
                                                   check == options->RunCheck()))
                            check->click();
                    Screenshot(shot + "_write_options", &dialog);
                    ExpectTransfer(shots, seen, last);
                    options->OkButton()->click();
                    return;
                }
                if (dynamic_cast<CIhmDlgAttenteProgress*>(&dialog) != nullptr ||
                    dynamic_cast<CIhmDlgAnim*>(&dialog) != nullptr)
                {
                    const bool progress = dynamic_cast<CIhmDlgAttenteProgress*>(&dialog) != nullptr;
                    seen.progressBoxes += progress ? 1 : 0;
                    Screenshot(shot + (progress ? "_progress" : "_compiling"), &dialog);
                    if (seen.endsWithProgressBoxes == 0 ||
                        seen.progressBoxes < seen.endsWithProgressBoxes)
                        ExpectTransfer(shots, seen, last);
                    // The box ends itself with the transfer.
                    QPointer<QDialog> box(&dialog);
                    if (QTest::qWaitFor([box] { return box.isNull() || !box->isVisible(); },
                                        kTransferLimitMs) &&
                        progress)
                        ++seen.progressBoxesEnded;
                    return;
                }
                // Another box, such as the compile's results, is read and closed.
                auto* splash = dynamic_cast<CIhmDlgSplash*>(&dialog);
                const QString text =
                    splash != nullptr ? splash->TextLine()->text() : MessageText(dialog);
                if (splash != nullptr || qobject_cast<QMessageBox*>(&dialog) != nullptr)
                    seen.texts.push_back(text);
                Screenshot(shot + "_message", &dialog);
                const bool over = !text.isEmpty() && last(text);
                if (!over)
                    ExpectTransfer(shots, seen, last);
                // The write goes on over the program in the controller; any other question is
                // answered No.
                auto* box = qobject_cast<QMessageBox*>(&dialog);
                const bool yes = text.startsWith(IhmLoadQString(kTextProgramDestroyed)) ||
                                 std::any_of(seen.answeredYes.begin(), seen.answeredYes.end(),
                                             [&text](const QString& question)
                                             { return text.startsWith(question); });
                const QMessageBox::StandardButton answer = yes ? QMessageBox::Yes
                                                               : QMessageBox::No;
                if (box != nullptr && box->button(answer) != nullptr)
                    box->button(answer)->click();
                else
                    dialog.done(QDialog::Accepted);
            });
    }
    /// A run of dialogs that ends with the message that begins with that text.
    void ExpectTransferEndingWith(const std::string& shots, SSeen& seen, unsigned textId)
    {
        const QString end = IhmLoadQString(textId);
        ExpectTransfer(shots, seen, [end](const QString& text) { return text.startsWith(end); });
    }

    /// The timer's parameters tab, its ON delay typed, OK.
    void SetTheDelay(int tenths, const std::string& shot = "transfer_07_timer_parameters")
    {
        ExpectModal(
            [this, tenths, shot](QDialog& dialog)
            {
                auto* parameters = dynamic_cast<CIhmDlgParam*>(&dialog);
                ASSERT_NE(parameters, nullptr) << dialog.windowTitle().toStdString();
                ASSERT_TRUE(ClickTab(*parameters->GetSheet().tabBar(), "Parameters"));
                auto* page =
                    dynamic_cast<CIhmParamFbdTimerAc*>(parameters->GetSheet().currentWidget());
                ASSERT_NE(page, nullptr);
                QLineEdit* on = page->NumberField(CIhmTimerAcModel::kOn)->findChild<QLineEdit*>();
                ASSERT_NE(on, nullptr);
                on->selectAll();
                Type(QString::number(tenths), on);
                Screenshot(shot, &dialog);
                ASSERT_TRUE(ClickButton(dialog, "OK"));
            });
        DoubleClick(*program, BlockPoint(kDelayType));
        ASSERT_EQ(PendingModals(), 0u);
    }

    /// The controller's discrete inputs 1..8, as its wiring sets them.
    void SetControllerInputs(u8 inputs)
    {
        const auto lock = device->Lock();
        slave->SetInputs(inputs);
    }
    /// The controller runs its program for `kControllerStepMs` of its time, then the
    /// monitoring's polling thread ticks and the window refreshes, as the refresh timer does.
    void Step()
    {
        {
            const auto lock = device->Lock();
            // One kernel tick runs one program cycle: the base cycle of 10 ms times the
            // program's factor.
            slave->Tick(kControllerStepMs / (10 * Document().GetCycleFactor()));
        }
        Tick();
    }
    /// Steps until Q1 shows on on the sheet, for at most `limit` steps: the steps it took, 0
    /// when it stayed off.
    int StepsUntilQ1(int limit)
    {
        for (int n = 1; n <= limit; ++n)
        {
            Step();
            if (Q1() != 0)
                return n;
        }
        return 0;
    }
    /// I1 and Q1 as the sheet shows them: the input block's output, the output block's input.
    s32 I1() const { return BlockOfType(kInputType)->GetPinValue(0, kPinOutput); }
    s32 Q1() const { return BlockOfType(kOutputType)->GetPinValue(0, kPinInput); }
    bool ControllerRuns() const
    {
        const auto lock = device->Lock();
        return slave->IsRunning();
    }
    s32 Delay() const { return BlockOfType(kDelayType)->GetSetpointProgrammed(0); }
};

TEST_F(TransferRoad, WriteCompareRunClockAndMonitorThroughTheControllerMenu)
{
    ASSERT_NO_FATAL_FAILURE(OpenLinkedProject());
    Screenshot("transfer_01_program");

    ASSERT_NO_FATAL_FAILURE(ChooseThePort());
    EXPECT_EQ(g_AppSettings.portName, device->DevicePath());
    EXPECT_FALSE(g_AppSettings.connectThroughModem);
    auto* pane = Frame().statusBar()->findChild<QWidget*>(QStringLiteral("ConnectionPane"));
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->findChildren<QLabel*>().back()->text().toStdString(), device->DevicePath());
    Screenshot("transfer_03_port_chosen");

    // The write: its options, its progress to the end, then "written". The controller
    // answers each request a little late, as a real one does, so that the write lasts long
    // enough for its progress box.
    device->InjectFault({VirtualFault::Delay, -1, 10});
    SSeen write;
    ExpectTransferEndingWith("transfer_04_write", write, kTextWriteDone);
    ASSERT_TRUE(ChooseMenu({"Controller", "Write to the controller"}));
    device->ClearFaults();
    EXPECT_EQ(PendingModals(), 0u);
    ASSERT_FALSE(write.texts.isEmpty());
    EXPECT_EQ(write.texts.back(), IhmLoadQString(kTextWriteDone))
        << write.texts.join(" / ").toStdString();
    EXPECT_GE(write.progressBoxes, 1) << "no progress box";
    EXPECT_EQ(write.progressBoxesEnded, write.progressBoxes) << "a progress box did not end";

    SSeen compare;
    ExpectTransferEndingWith("transfer_05_compare", compare, kTextIdentical);
    ASSERT_TRUE(ChooseMenu({"Controller", "Compare the controller's data with the program"}));
    EXPECT_EQ(compare.texts, QStringList{IhmLoadQString(kTextIdentical)}) << compare.Read();
    Screenshot("transfer_06_compared");

    ASSERT_NO_FATAL_FAILURE(SetTheDelay(kNewDelayTenths));
    EXPECT_EQ(Delay(), kNewDelayTenths);
    SSeen differ;
    ExpectTransferEndingWith("transfer_08_compare", differ, kTextParametersDiffer);
    ASSERT_TRUE(ChooseMenu({"Controller", "Compare the controller's data with the program"}));
    // The parameters differ, and the user is told to read or write.
    ASSERT_EQ(differ.texts.size(), 1) << differ.Read();
    EXPECT_TRUE(differ.texts.front().startsWith(IhmLoadQString(kTextParametersDiffer)))
        << differ.Read();

    // The changed program written, the controller started and stopped from the menu.
    SSeen again;
    ExpectTransferEndingWith("transfer_09_write", again, kTextWriteDone);
    ASSERT_TRUE(ChooseMenu({"Controller", "Write to the controller"}));
    ASSERT_FALSE(again.texts.isEmpty());
    EXPECT_EQ(again.texts.back(), IhmLoadQString(kTextWriteDone)) << again.Read();
    EXPECT_FALSE(ControllerRuns());
    // The run: the order, then half a second for the controller to start, then its state
    // read, which finds it running.
    SSeen run;
    ExpectTransferEndingWith("transfer_10_run", run, kTextStarted);
    device->ClearTranscript();
    const std::size_t waitsBefore = LinkWaits().size();
    std::size_t requestsBeforeTheWait = 0;
    bool runningAtTheWait = false;
    OnLinkWait(
        [this, &requestsBeforeTheWait, &runningAtTheWait](unsigned)
        {
            requestsBeforeTheWait = device->Transcript().size();
            runningAtTheWait = ControllerRuns();
        });
    ASSERT_TRUE(ChooseMenu({"Controller", "Run the controller and reset the saved values"}));
    OnLinkWait(nullptr);
    EXPECT_EQ(run.texts, QStringList{IhmLoadQString(kTextStarted)}) << run.Read();
    EXPECT_TRUE(ControllerRuns());
    ASSERT_EQ(LinkWaits().size(), waitsBefore + 1) << "the state was read without a wait";
    EXPECT_EQ(LinkWaits().back(), kStartWaitMs);
    EXPECT_TRUE(runningAtTheWait) << "the wait came before the run order";
    const std::vector<SVirtualRequest> runRequests = device->Transcript();
    EXPECT_TRUE(std::any_of(runRequests.begin() + static_cast<std::ptrdiff_t>(
                                                      std::min(requestsBeforeTheWait,
                                                               runRequests.size())),
                            runRequests.end(),
                            [](const SVirtualRequest& r)
                            {
                                return r.function == 0x03 &&
                                       r.address == CVirtualControllerSlave::kStateWord;
                            }))
        << "the state was not read after the wait";
    {
        const auto lock = device->Lock();
        EXPECT_TRUE(slave->ProgramLoaded()) << "the controller holds no program it can run";
    }
    SSeen stop;
    ExpectTransferEndingWith("transfer_11_stop", stop, kTextStopped);
    ASSERT_TRUE(ChooseMenu({"Controller", "Stop the controller"}));
    EXPECT_EQ(stop.texts, QStringList{IhmLoadQString(kTextStopped)}) << stop.Read();
    EXPECT_FALSE(ControllerRuns());

    // The clock: its dialog shows the controller's, a new time written with its button.
    ExpectModal(
        [this](QDialog& dialog)
        {
            auto* clock = dynamic_cast<CIhmDlgReglageHorloge*>(&dialog);
            ASSERT_NE(clock, nullptr) << dialog.windowTitle().toStdString();
            clock->DateEdit()->setDate(QDate(2027, 3, 14));
            for (auto [field, value] :
                 {std::pair{clock->HourEdit(), 9}, std::pair{clock->MinuteEdit(), 26},
                  std::pair{clock->SecondEdit(), 53}})
            {
                field->selectAll();
                Type(QString::number(value), field);
            }
            Screenshot("transfer_12_clock", &dialog);
            clock->WriteButton()->click();
            ASSERT_TRUE(ClickButton(dialog, "Cancel"));
        });
    ASSERT_TRUE(ChooseMenu({"Controller", "Read/write date and time"}));
    ASSERT_EQ(PendingModals(), 0u);
    // Read again, the dialog shows the time written.
    ExpectModal(
        [](QDialog& dialog)
        {
            auto* clock = dynamic_cast<CIhmDlgReglageHorloge*>(&dialog);
            ASSERT_NE(clock, nullptr);
            EXPECT_EQ(clock->DateEdit()->date(), QDate(2027, 3, 14));
            EXPECT_EQ(clock->HourEdit()->value(), 9);
            EXPECT_EQ(clock->MinuteEdit()->value(), 26);
            ASSERT_TRUE(ClickButton(dialog, "Cancel"));
        });
    ASSERT_TRUE(ChooseMenu({"Controller", "Read/write date and time"}));
    ASSERT_EQ(PendingModals(), 0u);

    // The write with "run after writing" ticked runs the controller as the run command does:
    // the order, the time to start, the state read. The controller is still stopped at the
    // first read, which asks whether to try again; Yes, and the second order starts it.
    ASSERT_FALSE(ControllerRuns());
    SSeen runAfter;
    runAfter.runAfterWriting = true;
    runAfter.answeredYes = {IhmLoadQString(kTextRetryStart)};
    ExpectTransferEndingWith("transfer_12_write_and_run", runAfter, kTextStarted);
    const std::size_t waitsBeforeWrite = LinkWaits().size();
    std::vector<bool> runningAtWaits;
    OnLinkWait(
        [this, &runningAtWaits](unsigned)
        {
            runningAtWaits.push_back(ControllerRuns());
            if (runningAtWaits.size() == 1)
            {
                // The controller did not start this time.
                const auto lock = device->Lock();
                slave->SetRunning(false);
            }
        });
    ASSERT_TRUE(ChooseMenu({"Controller", "Write to the controller"}));
    OnLinkWait(nullptr);
    EXPECT_EQ(PendingModals(), 0u);
    ASSERT_GE(runAfter.texts.size(), 3) << runAfter.Read();
    EXPECT_EQ(runAfter.texts.mid(runAfter.texts.size() - 3),
              (QStringList{IhmLoadQString(kTextWriteDone), IhmLoadQString(kTextRetryStart),
                           IhmLoadQString(kTextStarted)}))
        << runAfter.Read();
    EXPECT_EQ(runAfter.texts.count(IhmLoadQString(kTextStarted)), 1) << runAfter.Read();
    EXPECT_EQ(LinkWaits().size(), waitsBeforeWrite + 2) << "a state read without a wait";
    EXPECT_EQ(runningAtWaits, (std::vector<bool>{true, true})) << "a wait before its order";
    EXPECT_TRUE(ControllerRuns());
    Screenshot("transfer_12_written_and_running");

    // Monitoring of the running controller, then back to edition.
    SSeen started;
    ExpectTransferEndingWith("transfer_13_run", started, kTextStarted);
    ASSERT_TRUE(ChooseMenu({"Controller", "Run the controller and reset the saved values"}));
    EXPECT_EQ(started.texts, QStringList{IhmLoadQString(kTextStarted)}) << started.Read();
    ASSERT_TRUE(ControllerRuns());
    // The start compares the program, then starts the monitoring: each waits on the
    // controller, which answers late enough for the two progress boxes.
    SSeen monitoring;
    monitoring.endsWithProgressBoxes = 2;
    ExpectTransfer("transfer_14_monitoring", monitoring, [](const QString&) { return false; });
    device->InjectFault({VirtualFault::Delay, -1, 120});
    ticks.Allow(1);
    ASSERT_TRUE(ChooseMenu({"Mode", "Monitoring"}));
    device->ClearFaults();
    EXPECT_EQ(PendingModals(), 0u);
    EXPECT_EQ(monitoring.progressBoxesEnded, 2);
    ticks.WaitUntilIdle(Thread());
    ASSERT_EQ(Document().GetMode(), CIhmProjetDoc::kModeMonitoring) << monitoring.Read();
    Step();
    EXPECT_EQ(I1(), 0);
    EXPECT_EQ(Q1(), 0);
    Screenshot("transfer_15_monitoring");

    // The controller's input I1 on: the sheet shows it at the next refresh; Q1 comes on once
    // the controller has run its delay of 3.0 s, not before (one step of 100 ms either way).
    SetControllerInputs(1);
    Step();
    EXPECT_NE(I1(), 0) << "the sheet does not show the controller's input";
    const int delaySteps = kNewDelayTenths * 100 / kControllerStepMs;
    const int onAfter = StepsUntilQ1(delaySteps + 2);
    ASSERT_NE(onAfter, 0) << "Q1 stayed off after " << (delaySteps + 3) * kControllerStepMs
                          << " ms of the controller's time";
    EXPECT_GE(onAfter + 1, delaySteps - 1) << "Q1 came on after " << onAfter + 1 << " steps";
    EXPECT_LE(onAfter + 1, delaySteps + 1) << "Q1 came on after " << onAfter + 1 << " steps";
    EXPECT_NE(BlockOfType(kDelayType)->GetPinValue(0, kPinOutput), 0);
    {
        const auto lock = device->Lock();
        EXPECT_EQ(slave->Outputs() & 1, 1) << "the controller's output O1";
    }
    Screenshot("transfer_16_monitoring_q1_on");
    // I1 off at the controller: Q1 goes off with it.
    SetControllerInputs(0);
    Step();
    Step();
    EXPECT_EQ(I1(), 0);
    EXPECT_EQ(Q1(), 0);

    // The delay changed in the timer's dialog while monitoring: the controller takes it and
    // runs with it, the program keeps its own until monitoring is left, which asks whether the
    // values changed become the program's initial values; Yes takes them.
    ASSERT_NO_FATAL_FAILURE(SetTheDelay(kLiveDelayTenths, "transfer_17_live_parameters"));
    EXPECT_EQ(Delay(), kNewDelayTenths);
    Step();
    SetControllerInputs(1);
    Step();
    const int liveSteps = kLiveDelayTenths * 100 / kControllerStepMs;
    const int liveOnAfter = StepsUntilQ1(liveSteps + 2);
    EXPECT_GE(liveOnAfter + 1, liveSteps - 1) << "the controller kept the old delay";
    EXPECT_LE(liveOnAfter + 1, liveSteps + 1) << "Q1 came on after " << liveOnAfter + 1;
    QString question;
    ExpectModal(
        [this, &question](QDialog& dialog)
        {
            question = MessageText(dialog);
            Screenshot("transfer_18_initial_values", &dialog);
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            ASSERT_NE(box, nullptr);
            box->button(QMessageBox::Yes)->click();
        });
    ASSERT_TRUE(ChooseMenu({"Mode", "Edit"}));
    EXPECT_EQ(PendingModals(), 0u);
    EXPECT_EQ(question, IhmLoadQString(kTextKeepParameters));
    EXPECT_EQ(Document().GetMode(), CIhmProjetDoc::kModeEdition);
    EXPECT_EQ(Delay(), kLiveDelayTenths);
    Screenshot("transfer_19_edition");
}

TEST_F(TransferRoad, ALinkCutInTheMiddleOfTheWriteLeavesTheProjectAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(OpenLinkedProject());
    ASSERT_NO_FATAL_FAILURE(ChooseThePort());
    const std::string saved = TestFolder() + "/linked.pj9";
    ASSERT_NO_FATAL_FAILURE(SaveFromTheFileMenu(saved));
    // A first write tells how many requests come before the program's first data frame.
    SSeen first;
    ExpectTransferEndingWith("transfer_cut_01_write", first, kTextWriteDone);
    ASSERT_TRUE(ChooseMenu({"Controller", "Write to the controller"}));
    ASSERT_FALSE(first.texts.isEmpty());
    ASSERT_EQ(first.texts.back(), IhmLoadQString(kTextWriteDone)) << first.Read();
    const std::vector<SVirtualRequest> requests = device->Transcript();
    const auto firstData = std::find_if(
        requests.begin(), requests.end(),
        [](const SVirtualRequest& r)
        { return r.function == 0x10 && r.address != CVirtualControllerSlave::kCommandWord; });
    ASSERT_NE(firstData, requests.end());
    const int before = static_cast<int>(firstData - requests.begin());

    // The same write again, the line silent from a few frames into the program: the
    // destruction of the controller's program announced, then the loader's message.
    device->ClearTranscript();
    device->InjectFault({VirtualFault::Delay, before + 3, 0});
    device->InjectFault({VirtualFault::Silence, -1, 0});
    const QString loaderMessage = QStringLiteral("DC46_");
    SSeen cut;
    ExpectTransfer("transfer_cut_02_write", cut,
                   [loaderMessage](const QString& text) { return text.contains(loaderMessage); });
    ASSERT_TRUE(ChooseMenu({"Controller", "Write to the controller"}));
    EXPECT_EQ(PendingModals(), 0u);
    ASSERT_FALSE(cut.texts.isEmpty());
    EXPECT_TRUE(cut.texts.back().contains(loaderMessage)) << cut.texts.join(" / ").toStdString();
    EXPECT_FALSE(cut.texts.contains(IhmLoadQString(kTextWriteDone)))
        << "the write was reported done";
    EXPECT_TRUE(cut.texts.front().startsWith(IhmLoadQString(kTextProgramDestroyed)))
        << cut.texts.join(" / ").toStdString();
    Screenshot("transfer_cut_03_after");

    // The open project is as it was: in edition, unmodified, the same blocks, links and delay.
    EXPECT_EQ(Document().GetMode(), CIhmProjetDoc::kModeEdition);
    EXPECT_FALSE(Document().IsModified());
    EXPECT_EQ(Document().GetGraphe()->GetBlockCount(), 3u);
    EXPECT_NE(BlockOfType(kOutputType)->GetInputSource(0)->output, nullptr);
    EXPECT_EQ(Delay(), kDelayTenths);
    device->ClearFaults();
}

// Controller > Controller diagnostics: the sheet reads the controller on its own link and
// shows its hardware and application pages; the controller holds no program yet, which the
// sheet says before it opens. The link is closed again after it.
TEST_F(TransferRoad, TheDiagnosticsSheetReadsTheControllerThroughTheControllerMenu)
{
    ASSERT_NO_FATAL_FAILURE(OpenLinkedProject());
    ASSERT_NO_FATAL_FAILURE(ChooseThePort());
    ASSERT_TRUE(IsMenuEnabled({"Controller", "Controller diagnostics"}));

    QStringList messages;
    // The messages are read and closed; a progress box, shown when the controller answers
    // slowly, closes by itself.
    AllowModal(
        [&messages](QDialog& dialog)
        {
            if (dynamic_cast<CIhmDlgAttenteProgress*>(&dialog) != nullptr ||
                dynamic_cast<CIhmDlgAnim*>(&dialog) != nullptr)
            {
                EXPECT_TRUE(WaitUntilClosed(dialog, kTransferLimitMs));
                return true;
            }
            if (qobject_cast<QMessageBox*>(&dialog) == nullptr)
                return false;
            messages.push_back(MessageText(dialog));
            dialog.done(QDialog::Accepted);
            return true;
        });
    ExpectModal(
        [this](QDialog& dialog)
        {
            auto* sheet = dynamic_cast<CIhmDiagnostiqueSheet*>(&dialog);
            ASSERT_NE(sheet, nullptr) << dialog.windowTitle().toStdString();
            EXPECT_EQ(sheet->windowTitle(), IhmLoadQString(kTextDiagnosticsTitle));
            ASSERT_NE(sheet->HardwarePage(), nullptr);
            ASSERT_NE(sheet->ApplicationPage(), nullptr);
            EXPECT_FALSE(sheet->HardwarePage()->StateValue()->text().isEmpty());
            Screenshot("transfer_diagnostics_hardware", &dialog);
            ASSERT_TRUE(
                ClickTab(*sheet->Tabs()->tabBar(),
                         sheet->Tabs()->tabText(sheet->Tabs()->indexOf(sheet->ApplicationPage()))));
            EXPECT_EQ(sheet->ApplicationPage()->TitleValue()->text(), "?");
            Screenshot("transfer_diagnostics_application", &dialog);
            ASSERT_TRUE(ClickButton(dialog, "OK"));
        });
    ASSERT_TRUE(ChooseMenu({"Controller", "Controller diagnostics"}));
    EXPECT_EQ(PendingModals(), 0u);
    EXPECT_EQ(messages, QStringList{IhmLoadQString(kTextNoProgram)});
}

// Controller > List of application functions > In the controller...: the list reads the
// controller's library table on a link of its own. A library the workbench has installed shows
// on its own row with the version the controller holds; one the workbench lacks shows as
// unknown with its number. The list has no ticks.
TEST_F(TransferRoad, TheControllersLibraryListShowsWhatTheControllerHolds)
{
    ASSERT_NO_FATAL_FAILURE(OpenLinkedProject());
    ASSERT_NO_FATAL_FAILURE(ChooseThePort());
    const std::vector<CDllMetier*> installed = g_GestMetier.GetLibraries();
    ASSERT_FALSE(installed.empty());
    const CDllMetier& known = *installed.front();
    constexpr u16 kUnknown = 0x2345;
    // Slot 0 holds the installed library over two slots, slot 2 the unknown one; their
    // version records follow the table (little endian, as this controller is).
    constexpr u32 kRecords = 0x9000;
    constexpr u32 kRecordSize = 256;
    const u16 number = known.GetNumber();
    ASSERT_GE(Document().GetController()->GetModel().librarySlotCount, 3);
    slave->Poke(CVirtualControllerSlave::kLibraryTable,
                std::vector<u8>{static_cast<u8>(number), static_cast<u8>(number >> 8), 0xFF, 0xFF,
                                static_cast<u8>(kUnknown), static_cast<u8>(kUnknown >> 8)});
    slave->Poke(kRecords + 3, std::vector<u8>{1, 2});
    slave->Poke(kRecords + 2 * kRecordSize + 3, std::vector<u8>{3, 4});
    const QStringList path = {"Controller", "List of application functions", "In the controller..."};
    ASSERT_TRUE(IsMenuEnabled(path));

    QStringList names;
    QStringList numbers;
    QStringList versions;
    ExpectModal(
        [&](QDialog& dialog)
        {
            auto* list = dynamic_cast<CIhmDlgChoixMetier*>(&dialog);
            ASSERT_NE(list, nullptr) << dialog.windowTitle().toStdString();
            EXPECT_EQ(dialog.windowTitle(), IhmLoadQString(36203));
            EXPECT_EQ(list->Instruction()->text(), IhmLoadQString(36202));
            EXPECT_FALSE(list->AddButton()->isVisible());
            QTreeWidget& rows = *list->List();
            EXPECT_EQ(rows.columnCount(), 3) << "name, number and version alone";
            for (int i = 0; i < rows.topLevelItemCount(); ++i)
            {
                names << rows.topLevelItem(i)->text(0);
                numbers << rows.topLevelItem(i)->text(1);
                versions << rows.topLevelItem(i)->text(2);
            }
            Screenshot("transfer_controller_libraries", &dialog);
            ASSERT_TRUE(ClickButton(dialog, "OK"));
        });
    ASSERT_TRUE(ChooseMenu(path));
    EXPECT_EQ(PendingModals(), 0u);
    ASSERT_EQ(names.size(), 2) << names.join(", ").toStdString();
    const int knownRow = static_cast<int>(names.indexOf(IhmToQString(known.GetName())));
    const int unknownRow = static_cast<int>(names.indexOf(IhmLoadQString(36224)));
    ASSERT_GE(knownRow, 0) << names.join(", ").toStdString();
    ASSERT_GE(unknownRow, 0) << names.join(", ").toStdString();
    EXPECT_EQ(numbers[knownRow], QString::number(number));
    EXPECT_TRUE(versions[knownRow].startsWith("1.2 (")) << versions[knownRow].toStdString();
    EXPECT_EQ(numbers[unknownRow], QString::number(kUnknown));
    EXPECT_TRUE(versions[unknownRow].startsWith("3.4 (")) << versions[unknownRow].toStdString();
}

} // namespace
