// Guards a simulation run in the workbench's own transfer host, on the fake loader whose
// simulated controller follows the run and stop commands: the refresh timer that never takes
// the polling thread's results into the project, a pause that does not resume with the
// retained values, a mains cut restored into the wrong state, a second step sent while one is
// pending, a step that leaves the simulator running, and a simulation rate that never reaches
// the simulators (their simulated time then stands still).
#include "MonitorThreadFakes.h"
#include "TransferFixture.h"

#include "app/IhmSimulationSettings.h"
#include "base/CBaseGestObjet.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/diagram/CFctLien.h"
#include "ihm/doc/CIhmMonitorThread.h"
#include "ihm/frame/CIhmFrameRunHost.h"
#include "ihm/frame/IIhmFrontPanelDisplay.h"
#include "ihm/frame/logic/CIhmSimulationCommands.h"
#include "shared/ChargeurEntry.h"
#include "shared/SFaceAvant.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <atomic>
#include <functional>
#include <vector>

namespace
{

constexpr u32 kCommandSimulation = 32812;
constexpr u32 kCommandEdition = 32811;
constexpr int kStopped = 1;
constexpr int kPaused = 2;
constexpr int kMainsCut = 3;
constexpr int kRunning = 4;

class CRecordingPanel : public IIhmFrontPanelDisplay
{
public:
    void ShowPanel(bool show) override { shown = show; }
    void DrawPanel(const SFaceAvant&) override { ++draws; }
    void ClearPanel() override { ++clears; }
    bool NeedsFullRedraw() const override { return false; }

    bool shown = false;
    int draws = 0;
    int clears = 0;
};

class FrameRunHost : public TransferTest
{
protected:
    void SetUp() override
    {
        TransferTest::SetUp();
        // The simulated controller runs after a run command and stops after a stop.
        const auto runs = [this](SFakeChargeurCall&)
        {
            runState = CHARGEUR_EN_MARCHE;
            return static_cast<int>(CHARGEUR_OK);
        };
        answers[CHARGEUR_MARCHE_INIT] = runs;
        answers[CHARGEUR_MARCHE_REPRISE] = runs;
        answers[CHARGEUR_MARCHE] = runs;
        answers[CHARGEUR_ARRET] = [this](SFakeChargeurCall&)
        {
            runState = CHARGEUR_A_L_ARRET;
            return static_cast<int>(CHARGEUR_OK);
        };
        answers[CHARGEUR_LIT_ETAT] = [this](SFakeChargeurCall&) { return runState.load(); };
        // The compile results shown as a simulation starts are closed as the user closes them.
        QObject::connect(&m_dismiss, &QTimer::timeout,
                         []
                         {
                             if (QWidget* dialog = QApplication::activeModalWidget())
                             {
                                 dialog->close();
                             }
                         });
        m_dismiss.start(10);
        host.SetProjectSource([this] { return harness ? harness->document.get() : nullptr; });
        host.SetFrontPanelDisplay(&panel);
        NewProject();
        Document().AttachTransfer(host);
        BuildOnDelay();
    }
    void TearDown() override
    {
        if (harness != nullptr)
        {
            Document().GetMonitorThread().Stop();
        }
        TransferTest::TearDown();
    }
    CIhmProjetDoc& Document() { return *harness->document; }
    CIhmMonitorThread& Thread() { return Document().GetMonitorThread(); }

    void BuildOnDelay()
    {
        CFctBase* input = AddBlock(Document(), 35);
        CFctBase* delay = AddBlock(Document(), 6);
        CFctBase* output = AddBlock(Document(), 38);
        ASSERT_TRUE(input != nullptr && delay != nullptr && output != nullptr);
        CBaseGestObjet links;
        links.Add(new CFctLien(input->GetNumber(), 0, kPinOutput, delay->GetNumber(), 0));
        links.Add(new CFctLien(delay->GetNumber(), 0, kPinOutput, output->GetNumber(), 0));
        Document().GetGraphe()->ApplyLinkRecords(links, true, 3);
        links.DeleteAll();
    }
    /// Runs the event loop until `done` holds, for at most `boundMs`; true when it held.
    static bool EventsUntil(const std::function<bool()>& done, int boundMs = 10000)
    {
        const QDeadlineTimer deadline(boundMs);
        while (!done())
        {
            if (deadline.hasExpired())
            {
                return false;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        return true;
    }
    /// The simulation started and running, as the refresh has seen it.
    void StartRunning()
    {
        Document().OnModeCommand(kCommandSimulation);
        ASSERT_EQ(Document().GetMode(), CIhmProjetDoc::kModeSimulation);
        ASSERT_TRUE(EventsUntil([this] { return Document().GetSimulationState() == kRunning; }));
    }
    std::size_t Count(int command) const { return CallsOf(command).size(); }
    CIhmSimulationCommands& Commands() { return host.Commands(); }

    int m_argc = 1;
    char m_name[8] = "runhost";
    char* m_argv[1] = {m_name};
    QApplication m_app{m_argc, m_argv};
    QTimer m_dismiss;
    std::atomic<int> runState{CHARGEUR_A_L_ARRET};
    CRecordingPanel panel;
    CIhmFrameRunHost host{nullptr};
};

TEST_F(FrameRunHost, TheRefreshTimerTakesTheRunIntoTheProjectUntilEdition)
{
    Document().OnModeCommand(kCommandSimulation);
    ASSERT_EQ(Document().GetMode(), CIhmProjetDoc::kModeSimulation);
    EXPECT_TRUE(host.IsRefreshTimerActive());
    EXPECT_TRUE(panel.shown);
    // The run state and the front panel reach the project through the timer alone.
    EXPECT_TRUE(EventsUntil(
        [this] { return Document().GetSimulationState() == kRunning && panel.draws > 0; }));
    Document().OnModeCommand(kCommandEdition);
    EXPECT_EQ(Document().GetMode(), CIhmProjetDoc::kModeEdition);
    EXPECT_FALSE(host.IsRefreshTimerActive());
    EXPECT_FALSE(Thread().IsWorkerAlive());
}

TEST_F(FrameRunHost, PauseTwiceResumesWithTheRetainedValues)
{
    StartRunning();
    const std::size_t starts = Count(CHARGEUR_MARCHE_INIT);
    ASSERT_TRUE(Commands().Pause(Document()));
    EXPECT_EQ(Document().GetSimulationState(), kPaused);
    EXPECT_EQ(Count(CHARGEUR_ARRET), 1u);
    EXPECT_EQ(Thread().GetRunState(), CIhmMonitorThread::kStopped);
    ASSERT_TRUE(Commands().Pause(Document()));
    EXPECT_EQ(Document().GetSimulationState(), kRunning);
    EXPECT_EQ(Count(CHARGEUR_MARCHE), 1u) << "resumed with 26";
    EXPECT_EQ(Count(CHARGEUR_MARCHE_INIT), starts) << "no reset of the retained values";
    EXPECT_EQ(Count(CHARGEUR_MARCHE_REPRISE), 0u);
    EXPECT_EQ(Thread().GetRunState(), CIhmMonitorThread::kRunning);
}

TEST_F(FrameRunHost, AMainsCutIsRestoredIntoTheStateTheControllerHadBeforeIt)
{
    struct Case
    {
        const char* name;
        bool stoppedFirst;
        int restoredState;
        std::size_t resumes; // 25 sent by the restore
        int runState;
    };
    const Case cases[] = {
        {"running", false, kRunning, 1, CIhmMonitorThread::kRunning},
        {"stopped", true, kStopped, 0, CIhmMonitorThread::kStopped},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StartRunning();
        if (c.stoppedFirst)
        {
            ASSERT_TRUE(Commands().Stop(Document()));
            Thread().PollRunState();
        }
        ASSERT_TRUE(Commands().MainsCut(Document()));
        EXPECT_EQ(Document().GetSimulationState(), kMainsCut);
        EXPECT_EQ(runState.load(), CHARGEUR_A_L_ARRET) << "the cut stops the simulator";
        ASSERT_TRUE(Commands().MainsCut(Document()));
        EXPECT_EQ(Document().GetSimulationState(), c.restoredState);
        EXPECT_EQ(Count(CHARGEUR_MARCHE_REPRISE), c.resumes);
        EXPECT_EQ(Thread().GetRunState(), c.runState);
        Document().OnModeCommand(kCommandEdition);
        RestartRecording();
    }
}

TEST_F(FrameRunHost, ASecondStepWhileOneIsPendingIsIgnoredAndTheStepEndsStopped)
{
    StartRunning();
    ASSERT_TRUE(Commands().Pause(Document()));
    const std::size_t stops = Count(CHARGEUR_ARRET);
    ASSERT_TRUE(Commands().Step(Document()));
    ASSERT_TRUE(Commands().Step(Document()));
    EXPECT_EQ(Document().GetSimulationState(), kPaused);
    EXPECT_EQ(Count(CHARGEUR_MARCHE), 1u) << "one run for one step";
    // The refresh sees the step done and stops the simulator again.
    EXPECT_TRUE(EventsUntil(
        [this, stops] { return Thread().GetStepRequest() == 0 && Count(CHARGEUR_ARRET) > stops; }));
    EXPECT_EQ(runState.load(), CHARGEUR_A_L_ARRET);
    // The step's own stop is not read as a start that failed.
    EXPECT_FALSE(Shown(37544));
}

TEST_F(FrameRunHost, CommandsOutsideSimulationAreNotTheirs)
{
    EXPECT_FALSE(Commands().Pause(Document()));
    EXPECT_FALSE(Commands().Step(Document()));
    EXPECT_FALSE(Commands().MainsCut(Document()));
    EXPECT_FALSE(Commands().Run(Document(), true));
    EXPECT_FALSE(Commands().Stop(Document()));
    EXPECT_EQ(Count(CHARGEUR_ARRET), 0u);
    EXPECT_EQ(Count(CHARGEUR_MARCHE), 0u);
}

} // namespace

namespace
{

TEST_F(FrameRunHost, TheSimulationStepReachesBothSimulatorsAsTheirRate)
{
    struct SRate
    {
        int target;
        std::array<u8, 5> bytes;
        bool operator==(const SRate&) const = default;
    };
    std::vector<SRate> rates;
    answers[CHARGEUR_ECRIT_CADENCE_SIMU] = [&rates](SFakeChargeurCall& call)
    {
        SRate rate{call.target, {}};
        std::copy_n(call.buffer, rate.bytes.size(), rate.bytes.begin());
        rates.push_back(rate);
        return static_cast<int>(CHARGEUR_OK);
    };
    // Without an active document the step is 255 cycles, at an acceleration of 1.
    EXPECT_TRUE(IhmSendSimulationStep(host));
    const std::vector<SRate> expected = {{CHARGEUR_CIBLE_SIMU_FBD, {255, 0, 0, 0, 1}},
                                         {CHARGEUR_CIBLE_SIMU_LD, {255, 0, 0, 0, 1}}};
    EXPECT_EQ(rates, expected);
    rates.clear();
    EXPECT_TRUE(host.SetSimulationRate(CHARGEUR_CIBLE_SIMU_FBD, {7, 0x01, 0x02, 0x03, 0x04}));
    ASSERT_EQ(rates.size(), 1u);
    EXPECT_EQ(rates[0].bytes, (std::array<u8, 5>{7, 0x01, 0x02, 0x03, 0x04}));
}

} // namespace
