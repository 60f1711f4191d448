// Guards the runs as the document drives them on the fake loader, each tick of the polling
// thread let through by the test: a simulator loaded in the wrong order or on the wrong
// target, a start-stopped simulation that runs, a simulated controller that stopped by itself
// and is not started again with its clock, a full forcing table that ends the run or is told
// more than once, and a monitoring that starts on a program the controller does not hold.
#include "MonitorThreadFakes.h"
#include "TransferFixture.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "base/CBaseGestObjet.h"
#include "fct/core/CFctBase.h"
#include "fct/core/IFctEditingDocument.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/diagram/CFctLien.h"
#include "shared/ChargeurEntry.h"
#include "shared/SBlocDiagramme.h"
#include "shared/SHorlogeCible.h"
#include "shared/SProgImage.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

namespace
{

constexpr u32 kCommandSimulation = 32812;
constexpr u32 kCommandMonitoring = 32813;
constexpr u32 kCommandEdition = 32811;
constexpr unsigned kTextDifferent = 38033;
// The fake loader returns this code for a forcing command. The run has to outlive it, whereas the
// 99 that another test returns for the run state ends the run.
constexpr int kForcingTableFull = 61;
constexpr unsigned kTextKeepParameters = 38096;
constexpr unsigned kTextForcingsMayRemain = 37742;
constexpr unsigned kLabelParameters = 39021;
// Taken from the thread's own constant so the tick loops below follow it if the period changes,
// and cast so it compares with their signed counters.
constexpr int kRunStatePeriod = static_cast<int>(CIhmMonitorThread::kRunStatePeriod);

// Fixture for runs against the fake loader. The polling thread advances only when a test lets a
// tick through, so a test can change an answer between two ticks and know which poll sees it
// first.
class DocRun : public TransferTest
{
protected:
    void SetUp() override
    {
        TransferTest::SetUp();
        transfer.tickTimer = &timer;
        // The state is looked up at each call, so a test steers the controller just by assigning
        // `runState`. A test that installs its own answer for this command cuts that link.
        answers[CHARGEUR_LIT_ETAT] = [this](SFakeChargeurCall&) { return runState.load(); };
    }
    void TearDown() override
    {
        // The thread ends before the document and the fakes go.
        if (harness != nullptr)
        {
            harness->document->GetMonitorThread().Stop();
        }
        TransferTest::TearDown();
    }
    CIhmProjetDoc& Document() { return *harness->document; }
    CIhmMonitorThread& Thread() { return Document().GetMonitorThread(); }

    /// An input, an on-delay and an output in a row: blocks for the thread to poll.
    void BuildOnDelay()
    {
        // The order of these three calls matters: tests fetch the delay as `GetBlocks()[1]`, so a
        // block added before it would make them work on the wrong one.
        CFctBase* input = AddBlock(Document(), 35);
        CFctBase* delay = AddBlock(Document(), 6);
        CFctBase* output = AddBlock(Document(), 38);
        ASSERT_TRUE(input != nullptr && delay != nullptr && output != nullptr);
        CBaseGestObjet links;
        // The link records name their ends by block number, so the blocks must be in the diagram
        // first. The chain is input to delay, then delay to output.
        links.Add(new CFctLien(input->GetNumber(), 0, kPinOutput, delay->GetNumber(), 0));
        links.Add(new CFctLien(delay->GetNumber(), 0, kPinOutput, output->GetNumber(), 0));
        Document().GetGraphe()->ApplyLinkRecords(links, true, 3);
        links.DeleteAll();
    }
    /// The simulation started through the mode command, its first tick let through.
    void StartSimulation()
    {
        // The tick is granted before the command, so it is already there when the thread starts.
        // Waiting until the thread is idle then keeps the assertions that follow from racing with
        // its first poll.
        timer.Allow(1);
        Document().OnModeCommand(kCommandSimulation);
        timer.WaitUntilIdle(Thread());
    }
    /// The refresh timer's consumer, as the view calls it.
    bool Consume()
    {
        // The chain stops at the first step that returns false, so a failed poll skips the later
        // steps and leaves the live values untouched. Tests of a failed link rely on that false
        // result.
        const bool checked = Document().CheckPollResults(true) && Document().TrackRunState(true) &&
                             Document().RefreshFrontPanel(true);
        if (checked)
        {
            Document().RefreshLiveValues();
        }
        return checked;
    }
    /// Ticks, each consumed, up to the one that reads the run state again.
    void NextRunStateRead()
    {
        // The read is detected by counting calls: with 3 reads recorded so far, the loop stops
        // once there are 4. It gives up after one full period, and the last assertion then reports
        // that no read came.
        const std::size_t reads = CallsOf(CHARGEUR_LIT_ETAT).size();
        for (int tick = 0; tick < kRunStatePeriod && CallsOf(CHARGEUR_LIT_ETAT).size() == reads;
             ++tick)
        {
            timer.RunTicks(Thread());
            ASSERT_TRUE(Consume());
        }
        ASSERT_GT(CallsOf(CHARGEUR_LIT_ETAT).size(), reads);
    }
    /// The commands sent to the target from the first one after the compile, up to `count`.
    std::vector<int> FirstCommandsOn(int target, std::size_t count) const
    {
        std::vector<int> commands;
        // Calls to other targets are skipped and the order of the rest is kept. The list is
        // shorter than `count` when fewer commands were sent, which makes a comparison with a full
        // list fail.
        for (const SFakeChargeurCall& call : loader->Calls())
        {
            if (call.target == target && commands.size() < count)
            {
                commands.push_back(call.command);
            }
        }
        return commands;
    }

    CSteppedTickTimer timer;
    // Atomic because the test writes it while the polling thread may be reading it through the
    // loader's answer.
    std::atomic<int> runState{CHARGEUR_EN_MARCHE};
};

TEST_F(DocRun, EachSimulatorIsLoadedInTheLoadersOrderOnItsOwnTarget)
{
    struct Case
    {
        const char* name;
        bool ladder;
        int target;
    };
    const Case cases[] = {
        {"FBD", false, CHARGEUR_CIBLE_SIMU_FBD},
        {"ladder", true, CHARGEUR_CIBLE_SIMU_LD},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Calls and ticks left from the FBD pass would otherwise be counted in the ladder pass,
        // where every recorded call must carry the ladder target.
        RestartRecording();
        timer.Reset();
        NewProject(c.ladder);
        BuildOnDelay();
        StartSimulation();
        ASSERT_EQ(Document().GetMode(), CIhmProjetDoc::kModeSimulation);
        // Only the first six commands are compared, so the reads that polling adds afterwards do
        // not matter, while a swap or an extra command among the six fails.
        EXPECT_EQ(FirstCommandsOn(c.target, 6),
                  (std::vector<int>{CHARGEUR_ECRIT_METIERS, CHARGEUR_ECRIT_PROGRAMME,
                                    CHARGEUR_ECRIT_HEURE_ETE, CHARGEUR_ECRIT_PAS_SIMU,
                                    CHARGEUR_DEBUT_MONITOR, CHARGEUR_MARCHE_INIT}));
        EXPECT_EQ(CallsOf(CHARGEUR_ECRIT_PROGRAMME)[0].image, Document().GetProgramImage());
        EXPECT_TRUE(transfer.timerView.has_value());
        EXPECT_TRUE(transfer.frontPanelShown);
        for (const SFakeChargeurCall& call : loader->Calls())
        {
            EXPECT_EQ(call.target, c.target) << "command " << call.command;
        }
        // Each pass goes back to edition, so the worker has ended before the next pass replaces
        // the project.
        Document().OnModeCommand(kCommandEdition);
        EXPECT_EQ(Document().GetMode(), CIhmProjetDoc::kModeEdition);
        EXPECT_FALSE(Thread().IsWorkerAlive());
        EXPECT_FALSE(transfer.timerView.has_value());
    }
}

TEST_F(DocRun, AStartStoppedSimulationStaysPausedUntilTheControllerRuns)
{
    transfer.startStopped = true;
    NewProject();
    BuildOnDelay();
    // Set before the start, because the first data would otherwise report a running controller and
    // the simulation would not stay paused.
    runState = CHARGEUR_A_L_ARRET;
    timer.Allow(2); // the one step, then the first data
    Document().OnModeCommand(kCommandSimulation);
    timer.WaitUntilIdle(Thread());
    ASSERT_EQ(Document().GetMode(), CIhmProjetDoc::kModeSimulation);
    EXPECT_EQ(CallsOf(CHARGEUR_ARRET).size(), 1u) << "the simulated controller is stopped";
    EXPECT_EQ(Document().GetSimulationState(), 2);
    // One tick more than the period, so at least one read of the run state falls inside the loop.
    // State 2 must survive that read too, not just the ticks between reads.
    for (int tick = 0; tick < kRunStatePeriod + 1; ++tick)
    {
        timer.RunTicks(Thread());
        ASSERT_TRUE(Consume());
        EXPECT_EQ(Document().GetSimulationState(), 2) << "tick " << tick;
    }
    // The change shows only at the next read of the run state, so the test ticks up to that read
    // before it expects state 4.
    runState = CHARGEUR_EN_MARCHE;
    NextRunStateRead();
    EXPECT_EQ(Document().GetSimulationState(), 4);
}

TEST_F(DocRun, ASimulatedControllerThatStopsByItselfStartsAgainWithItsClock)
{
    NewProject();
    BuildOnDelay();
    const SHorlogeCible kept{12, 34, 5, 2, 17, 12, 26, {}, 0};
    // Every clock read returns the same fixed value, so the clock written by the restart can be
    // recognised as the one read before it.
    answers[CHARGEUR_LIT_HORLOGE] = [&kept](SFakeChargeurCall& call)
    {
        *call.clock = kept;
        return static_cast<int>(CHARGEUR_OK);
    };
    std::vector<SHorlogeCible> written;
    answers[CHARGEUR_ECRIT_HORLOGE] = [&written](SFakeChargeurCall& call)
    {
        written.push_back(*call.clock);
        return static_cast<int>(CHARGEUR_OK);
    };
    StartSimulation();
    // The document must first see the controller running; the stop reported afterwards is then a
    // change it did not ask for.
    ASSERT_TRUE(Consume()); // running
    RestartRecording();
    runState = CHARGEUR_A_L_ARRET;
    NextRunStateRead();

    std::vector<int> restart;
    for (const int command : Commands())
    {
        // Keeps only the five kinds of command that make up a restart, so other polling commands
        // in between do not disturb the comparison of their order.
        if (command == CHARGEUR_LIT_HORLOGE || command == CHARGEUR_FIN_MONITOR ||
            command == CHARGEUR_DEBUT_MONITOR || command == CHARGEUR_ARRET ||
            command == CHARGEUR_ECRIT_HORLOGE)
        {
            restart.push_back(command);
        }
    }
    // The ticks read the clock too; the restart is what comes last.
    ASSERT_GE(restart.size(), 5u);
    EXPECT_EQ(std::vector<int>(restart.end() - 5, restart.end()),
              (std::vector<int>{CHARGEUR_LIT_HORLOGE, CHARGEUR_FIN_MONITOR, CHARGEUR_DEBUT_MONITOR,
                                CHARGEUR_ARRET, CHARGEUR_ECRIT_HORLOGE}));
    // `written` has been filling since before the start and is not emptied by the new recording,
    // so a size of one also shows that the start itself wrote no clock.
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(std::memcmp(&written[0], &kept, 7), 0) << "the clock read before is written back";
    EXPECT_EQ(transfer.clockCommands, std::vector<int>{3}) << "the clock window rewinds";
    EXPECT_EQ(Document().GetMode(), CIhmProjetDoc::kModeSimulation);
    EXPECT_TRUE(Thread().IsWorkerAlive());
}

TEST_F(DocRun, AFullForcingTableIsToldOnceAndTheRunGoesOn)
{
    NewProject();
    BuildOnDelay();
    answers[CHARGEUR_FORCAGE] = [](SFakeChargeurCall&) { return kForcingTableFull; };
    StartSimulation();
    ASSERT_TRUE(Consume());
    sink.Clear();

    ASSERT_TRUE(Document().QueueWrite(SFctWriteRequest{0, 2, 0x0010, 1}));
    // No tick is run between the queued write and this call, so the message must already be out
    // here. The tick that follows must not add a second one.
    EXPECT_TRUE(Consume());
    EXPECT_EQ(Messages().size(), 1u);
    timer.RunTicks(Thread());
    EXPECT_TRUE(Consume());
    EXPECT_EQ(Messages().size(), 1u) << "told once";
    EXPECT_TRUE(Thread().IsWorkerAlive());
    EXPECT_TRUE(transfer.timerView.has_value());
    EXPECT_EQ(Document().GetMode(), CIhmProjetDoc::kModeSimulation);
}

TEST_F(DocRun, LiveParametersBecomeInitialValuesInOneUndoStepOnlyOnYes)
{
    for (const int answer : {IDNO, IDYES})
    {
        SCOPED_TRACE(answer == IDYES ? "Yes" : "No");
        RestartRecording();
        timer.Reset();
        sink.Clear();
        NewProject();
        BuildOnDelay();
        StartSimulation();
        ASSERT_TRUE(Consume());
        CFctBase* delay = Document().GetGraphe()->GetBlocks()[1];
        SBlocValeur* value = delay->GetParamValue(0);
        ASSERT_NE(value, nullptr);
        const s32 programmed = value->programmed;
        // Makes the live value differ from the programmed one: with 10 programmed, live becomes
        // 17, Yes must store 17 and No must keep 10. It is set after the last refresh, so no later
        // refresh can replace it.
        value->live = programmed + 7;
        const int depth = Document().GetUndoDepth();

        // Queued before the command, because the question is asked while the command runs.
        sink.PushAnswer(answer);
        Document().OnModeCommand(kCommandEdition);

        EXPECT_TRUE(Shown(kTextKeepParameters));
        if (answer == IDYES)
        {
            EXPECT_EQ(Document().GetUndoDepth(), depth + 1);
            EXPECT_EQ(Document().GetUndoLabel(), IhmLoadString(kLabelParameters));
            EXPECT_EQ(delay->GetParamValue(0)->programmed, programmed + 7);
        }
        else
        {
            EXPECT_EQ(Document().GetUndoDepth(), depth);
            EXPECT_EQ(delay->GetParamValue(0)->programmed, programmed);
        }
        // Leaving a simulation releases every forcing in the simulator.
        bool released = false;
        // One forcing call whose second buffer byte was 4 on entry is enough. The byte is taken as
        // it was on entry, so a change made during the call cannot hide it.
        for (const SFakeChargeurCall& call : CallsOf(CHARGEUR_FORCAGE))
        {
            released = released || call.bufferOnEntry[1] == 4;
        }
        EXPECT_TRUE(released);
    }
}

TEST_F(DocRun, MonitoringEndedByAFailedPollReleasesNothingAndSaysForcingsMayRemain)
{
    NewProject();
    BuildOnDelay();
    // Hands the project's own header back as the controller's. Together with the identical
    // comparison below, this lets monitoring start without a program having been written.
    answers[CHARGEUR_LIT_ENTETE] = [this](SFakeChargeurCall& call)
    {
        std::memcpy(&call.image->header, Document().GetGraphe()->GetDiagramme(), 357);
        return static_cast<int>(CHARGEUR_OK);
    };
    answers[CHARGEUR_COMPARE_PROGRAMME] = [](SFakeChargeurCall&)
    { return static_cast<int>(CHARGEUR_IDENTIQUE); };
    timer.Allow(1);
    Document().OnModeCommand(kCommandMonitoring);
    timer.WaitUntilIdle(Thread());
    ASSERT_EQ(Document().GetMode(), CIhmProjetDoc::kModeMonitoring);
    ASSERT_TRUE(Thread().IsWorkerAlive());
    EXPECT_EQ(transfer.passwordChecks, std::vector<u32>{13});
    // A value the user forced, then the link fails.
    CFctBase* delay = Document().GetGraphe()->GetBlocks()[1];
    delay->GetParamValue(0)->state = 2;
    answers[CHARGEUR_LIT_ETAT] = [](SFakeChargeurCall&) { return 99; };
    const std::size_t reads = CallsOf(CHARGEUR_LIT_ETAT).size();
    // Ends at the first failing read, or when the worker has gone, since a finished thread would
    // never make the read the loop waits for.
    while (CallsOf(CHARGEUR_LIT_ETAT).size() == reads && Thread().IsWorkerAlive())
    {
        timer.RunTicks(Thread());
    }
    harness->host.postedCommands.clear();
    EXPECT_FALSE(Consume());
    // The failed poll stops the worker but only posts the return to edition. The mode changes when
    // that command is handled, which the test does by hand below.
    EXPECT_EQ(harness->host.postedCommands, std::vector<u32>{kCommandEdition});
    EXPECT_FALSE(Thread().IsWorkerAlive());

    // Starts a fresh recording, so the empty lists below speak only of leaving the run and not of
    // the calls made while it was on.
    RestartRecording();
    sink.Clear();
    Document().OnModeCommand(kCommandEdition);
    EXPECT_EQ(Document().GetMode(), CIhmProjetDoc::kModeEdition);
    EXPECT_TRUE(Shown(kTextForcingsMayRemain));
    EXPECT_TRUE(CallsOf(CHARGEUR_FORCAGE).empty()) << "nothing is released over the failed link";
    EXPECT_TRUE(CallsOf(CHARGEUR_FIN_MONITOR).empty()) << "the monitoring stop went over it";
    EXPECT_EQ(delay->GetParamValue(0)->state, 2);
}

TEST_F(DocRun, MonitoringDoesNotStartOnAProgramTheControllerDoesNotHold)
{
    NewProject();
    BuildOnDelay();
    answers[CHARGEUR_COMPARE_PROGRAMME] = [](SFakeChargeurCall&)
    { return static_cast<int>(CHARGEUR_PROGRAMMES_DIFFERENTS); };
    // No tick is granted, since the start has to be refused at the comparison, before any polling.
    // The session opened for that comparison must be closed again, as the count of zero checks.
    Document().OnModeCommand(kCommandMonitoring);
    EXPECT_EQ(Document().GetMode(), CIhmProjetDoc::kModeEdition);
    EXPECT_TRUE(Shown(kTextDifferent));
    EXPECT_TRUE(CallsOf(CHARGEUR_DEBUT_MONITOR).empty());
    EXPECT_FALSE(Thread().IsWorkerAlive());
    EXPECT_EQ(transfer.openSessions, 0);
    EXPECT_EQ(transfer.passwordChecks, std::vector<u32>{13});
}

} // namespace

TEST_F(DocRun, ACoilReadsTheLiveValueOfItsCodeFromTheValuesOfTheRun)
{
    NewProject(true);
    CIhmProjetDoc& document = *harness->document;
    // The test writes straight into the live image, so no run has to be started.
    u8* live = document.GetGraphe()->GetLiveImage();
    // Each code has a 32-bit word of the live values; its low byte is the state shown.
    live[7 * 4] = 1;
    // This is byte 33, the second byte of word 8, whose low byte is at 32. The word is not zero,
    // yet the coil must read 0.
    live[8 * 4 + 1] = 1;
    live[2047 * 4] = 1;
    const IGfxDocument& shown = document;
    EXPECT_EQ(shown.GetCoilValue(7), 1);
    EXPECT_EQ(shown.GetCoilValue(8), 0) << "only the low byte of the word";
    EXPECT_EQ(shown.GetCoilValue(2047), 1);
    // Code 2047 uses the word at byte 8188, the last of the table. Code 2048 would begin at byte
    // 8192, so it must give 0 without being looked up.
    EXPECT_EQ(shown.GetCoilValue(2048), 0) << "past the table";
}
