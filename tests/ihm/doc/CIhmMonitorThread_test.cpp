// Guards the polling thread against sending the wrong commands on a tick, outrunning its
// consumer, hanging a stop or a step wait, losing a clock request or a step, and racing the
// user-interface thread on its flags and snapshots. Each tick is let run by the test, so no
// test depends on time.
#include "MonitorThreadFakes.h"

#include "ihm/doc/CIhmSteadyTickTimer.h"
#include "shared/SModeleControleur.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace
{

// Runs a real worker thread against fakes. The test decides when a tick happens through the
// stepped timer, and the link records each command with its tick, so that the exact traffic can be
// compared.
class MonitorThreadTest : public ::testing::Test
{
protected:
    // The link needs the thread to stamp each call with the current tick count, which
    // CommandsOfTick relies on.
    void SetUp() override { link.Watch(&thread); }
    // Ends the worker even when an assertion has left the test early, before the fakes it uses are
    // destroyed.
    void TearDown() override { thread.Stop(); }

    /// Starts a run and waits until its first exchange is done and tick 0 may begin.
    void StartRun(int target, bool stepMode = false, u32 period = 1)
    {
        // Several tests start more than one run on the same thread object, so the previous worker
        // must be stopped before the timer is reset.
        thread.Stop();
        timer.Reset();
        // A fatal failure here leaves only this helper; the test body goes on.
        ASSERT_TRUE(thread.Start(target, period, &model, stepMode));
        // Once this returns, the first exchange is over. A failure set on the link after StartRun
        // therefore hits a tick, and one set before it hits the first exchange.
        timer.WaitUntilIdle(thread);
    }
    /// Lets the ticks run, the consumer taking every snapshot before each.
    void RunConsuming(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
        {
            // Draining comes before the tick, so the snapshot made by the last tick is still
            // untaken when the helper returns.
            while (thread.GetProduced() > 0)
            {
                thread.TakeProduced();
            }
            timer.RunTicks(thread);
        }
    }

    SModeleControleur model{};
    CRecordingMonitorLink link;
    CTestPacing pacing;
    CSteppedTickTimer timer;
    // Declared last because it uses the link, the pacing and the timer: it is built after them and
    // destroyed before them.
    CIhmMonitorThread thread{link, &pacing, &timer};
};

struct SRunCase
{
    const char* name;
    int target;
    // Uses the same target as monitoring; the difference is made by freezing the values once the
    // run has started.
    bool frontPanelOnly;
    /// The commands before tick 0 (the first exchange), then of ticks 0, 1, 9, 10 and 11.
    const char* commands[6];
};

TEST_F(MonitorThreadTest, EachRunSendsItsCommandsOnEachTick)
{
    const SRunCase cases[] = {
        {"simulation FBD",
         2,
         false,
         {"17 18", "F6 1 28", "F6 17 18 28", "F6 17 18 28", "F6 1 17 18 28", "F6 17 18 28"}},
        {"simulation ladder",
         3,
         false,
         {"17 18", "F6 1 28", "F6 17 18 28", "F6 17 18 28", "F6 1 17 18 28", "F6 17 18 28"}},
        {"monitoring", 0, false, {"18", "F6 1", "F6 19", "F6 19", "F6 1 19", "F6 19"}},
        {"remote front panel", 0, true, {"18", "F6 1", "F6", "F6", "F6 1", "F6"}},
    };
    for (const SRunCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The link keeps its calls across runs, and each run counts its ticks from 0, so leftovers
        // would mix into CommandsOfTick.
        link.Clear();
        StartRun(c.target);
        if (c.frontPanelOnly)
        {
            // The first exchange is already done, so "18" still appears before tick 0 in this row
            // and in no later tick.
            thread.SetValuesFrozen(true);
        }
        // Before tick 0 the first exchange's snapshot is still untaken: tick 0 reads no data.
        timer.RunTicks(thread);
        // These are ticks 1 to 12, enough to cover the tenth-tick command "1" at 10 and its
        // absence at 9 and 11.
        RunConsuming(12);
        thread.Stop();

        // The first exchange is made before the tick count moves, so its calls carry tick 0.
        const std::string tick0 = link.CommandsOfTick(0);
        EXPECT_EQ(tick0, std::string(c.commands[0]) + " " + c.commands[1]);
        EXPECT_EQ(link.CommandsOfTick(1), c.commands[2]);
        EXPECT_EQ(link.CommandsOfTick(9), c.commands[3]);
        EXPECT_EQ(link.CommandsOfTick(10), c.commands[4]);
        EXPECT_EQ(link.CommandsOfTick(11), c.commands[5]);
        for (const SRecordedCall& call : link.Calls())
        {
            EXPECT_EQ(call.target, c.target) << call.command;
        }
    }
}

TEST_F(MonitorThreadTest, MonitoringReadsTheWholeImageEveryFortiethTickOfEachRun)
{
    for (int run = 0; run < 2; ++run)
    {
        SCOPED_TRACE(run);
        link.Clear();
        StartRun(0);
        timer.RunTicks(thread);
        // Ticks 1 to 81 each read values: 40 and 80 read the whole image, which leaves 79 reads of
        // the value areas. The whole read at 0 is the first exchange, since tick 0 itself reads
        // nothing while that snapshot is untaken.
        RunConsuming(81);
        thread.Stop();
        std::vector<unsigned> wholeReads;
        int valuesOnly = 0;
        for (const SRecordedCall& call : link.Calls())
        {
            if (call.command == "18")
            {
                wholeReads.push_back(call.tick);
            }
            valuesOnly += call.command == "19" ? 1 : 0;
        }
        // The count starts again with each run.
        EXPECT_EQ(wholeReads, (std::vector<unsigned>{0, 40, 80}));
        EXPECT_EQ(valuesOnly, 79);
    }
}

TEST_F(MonitorThreadTest, ValuesOnlyReadsLeaveTheParametersOfTheLastWholeRead)
{
    StartRun(0);
    // Set after the first whole read, so the 7 can reach the snapshot only through the read of
    // tick 1.
    link.SetWordValue(7);
    timer.RunTicks(thread); // tick 0: the first exchange's snapshot is still untaken
    RunConsuming(1);        // tick 1 reads the value areas only
    SValeursCible values{};
    thread.GetValues(values, true);
    EXPECT_EQ(values.wordValues[0], 7U);
    EXPECT_EQ(values.paramValues[0], 0U) << "parameters come from the first whole read";

    // A whole copy out and an areas-only copy out.
    SValeursCible areas{};
    // A marker that a copy of the areas alone must leave in place.
    areas.paramValues[0] = 99;
    thread.GetValues(areas, false);
    EXPECT_EQ(areas.wordValues[0], 7U);
    EXPECT_EQ(areas.paramValues[0], 99U);
}

TEST_F(MonitorThreadTest, AnUntakenSnapshotStopsInputsAndSimulatedTime)
{
    StartRun(2);
    // The ticks are run directly because RunConsuming would take the snapshot.
    timer.RunTicks(thread, 5);
    // The first exchange's snapshot was never taken: no tick sent inputs or read values.
    EXPECT_EQ(link.Count("17"), 1);
    EXPECT_EQ(link.Count("18"), 1);
    // The pacing is not asked either, so simulated time stands still while the consumer lags.
    EXPECT_EQ(pacing.calls.load(), 0);
    EXPECT_EQ(link.Count("F6"), 5) << "the front panel and the clock are still read";
    EXPECT_EQ(link.Count("28"), 5);
    // Five ticks add nothing to the one waiting snapshot, so a slow consumer never faces a
    // backlog.
    EXPECT_EQ(thread.GetProduced(), 1);

    thread.TakeProduced();
    timer.RunTicks(thread);
    EXPECT_EQ(link.Count("17"), 2);
    // Taking the snapshot is enough to let the next tick exchange again.
    EXPECT_EQ(pacing.calls.load(), 1);
}

TEST_F(MonitorThreadTest, HoldMakesNoCallAndKeepsTheTickCount)
{
    StartRun(2);
    RunConsuming(3);
    const unsigned ticks = thread.GetTickCount();
    thread.SetHold(true);
    link.Clear();
    RunConsuming(4);
    EXPECT_TRUE(link.Calls().empty());
    // The count stands still too, so the work done every tenth or fortieth tick resumes where it
    // was.
    EXPECT_EQ(thread.GetTickCount(), ticks);

    thread.SetHold(false);
    RunConsuming(1);
    EXPECT_EQ(thread.GetTickCount(), ticks + 1);
}

TEST_F(MonitorThreadTest, OneStepMakesOneExchangeAndOneRefreshAndTicksGoOn)
{
    StartRun(2);
    RunConsuming(2);
    const unsigned ticks = thread.GetTickCount();
    // RunConsuming leaves its last snapshot untaken; it is removed so that the single one counted
    // below must come from the step.
    while (thread.GetProduced() > 0)
    {
        thread.TakeProduced();
    }
    thread.SetValuesFrozen(true);
    thread.RequestStep();
    link.Clear();
    timer.RunTicks(thread);
    // The step reads the values even while they are frozen, then stops the simulator.
    EXPECT_EQ(link.CommandsOfTick(ticks), "F6 17 18 27 28");
    EXPECT_EQ(thread.GetStepRequest(), 0);
    // The step reads past the freeze without lifting it.
    EXPECT_TRUE(thread.GetValuesFrozen());
    EXPECT_EQ(thread.GetProduced(), 1) << "one snapshot for the consumer's one refresh";
    EXPECT_EQ(thread.GetTickCount(), ticks + 1);

    // No second step: the next tick is a plain one, the step's snapshot still untaken.
    timer.RunTicks(thread);
    EXPECT_EQ(link.Count("27"), 1);
    EXPECT_EQ(thread.GetTickCount(), ticks + 2);
}

TEST_F(MonitorThreadTest, StepModeExchangesOnlyThroughSteps)
{
    StartRun(2, true);
    RunConsuming(3);
    EXPECT_EQ(link.Count("17"), 1) << "only the first exchange";

    // RunSteps blocks until the worker has made the steps, and the worker needs ticks. It
    // therefore runs on another thread while this one supplies them; called directly, it would
    // wait forever.
    auto steps = std::async(std::launch::async, [this] { return thread.RunSteps(2); });
    while (steps.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    {
        timer.RunTicks(thread);
    }
    EXPECT_TRUE(steps.get());
    // The first exchange plus the two steps.
    EXPECT_EQ(link.Count("17"), 3);
    // Nobody took a snapshot between the steps, so a step does not wait for the consumer as a
    // plain tick does.
    EXPECT_EQ(thread.GetProduced(), 2);

    thread.ClearStepMode();
    RunConsuming(1);
    EXPECT_EQ(link.Count("17"), 4);
}

TEST_F(MonitorThreadTest, RunStepsReturnsOnceTheWorkerEnded)
{
    StartRun(2, true);
    link.Fail("F6", 5);
    timer.RunTicks(thread);
    ASSERT_FALSE(thread.IsWorkerAlive());
    // False reports that the steps were not made; waiting for them would never end because no
    // worker is left.
    EXPECT_FALSE(thread.RunSteps(3));
}

TEST_F(MonitorThreadTest, StopReturnsAtOnceWhenIdleOrEnded)
{
    // Never started, so its Stop has no worker to wait for.
    CIhmMonitorThread idle{link, &pacing, &timer};
    idle.Stop();
    EXPECT_FALSE(idle.IsWorkerAlive());

    StartRun(0);
    // Tick 0 sends "1", so a single tick is enough to meet the failure.
    link.Fail("1", 14);
    timer.RunTicks(thread);
    EXPECT_FALSE(thread.IsWorkerAlive());
    EXPECT_FALSE(thread.GetRunStateFlag());
    EXPECT_EQ(thread.GetRunState(), 14);
    // The first call finds a worker that ended by itself, the second a thread already stopped.
    // TearDown adds one more.
    thread.Stop();
    thread.Stop();
    EXPECT_FALSE(thread.IsWorkerAlive());
}

TEST_F(MonitorThreadTest, StopEndsTheWaitForTheNextTick)
{
    StartRun(0);
    // No tick has been let run, so the worker is inside the timer's wait and Stop has to wake it.
    thread.Stop();
    EXPECT_FALSE(thread.IsWorkerAlive());
}

TEST_F(MonitorThreadTest, AFailedFirstExchangeDoesNotEndTheRun)
{
    // Set before StartRun so that it strikes the first exchange. It is used up by that one call,
    // and the later reads succeed.
    link.Fail("18", 9);
    StartRun(2);
    EXPECT_TRUE(thread.HasStarted());
    EXPECT_TRUE(thread.GetValuesFlag());
    RunConsuming(2);
    EXPECT_TRUE(thread.IsWorkerAlive());
}

TEST_F(MonitorThreadTest, AFailedReadEndsTheRunWithItsCode)
{
    StartRun(2);
    link.Fail("18", 12);
    RunConsuming(3);
    EXPECT_FALSE(thread.IsWorkerAlive());
    EXPECT_FALSE(thread.GetValuesFlag());
    // The code outlives the worker, so the user interface can still tell why the run ended.
    EXPECT_EQ(thread.GetValuesCode(), 12);
    // The failed read publishes no snapshot, and the one from the first exchange was taken before
    // the tick.
    EXPECT_EQ(thread.GetProduced(), 0);
}

TEST_F(MonitorThreadTest, AClockRequestIsWrittenThenReadBack)
{
    StartRun(2);
    SHorlogeCible clock{};
    clock.hour = 13;
    clock.year = 24;
    ASSERT_TRUE(thread.RequestClockWrite(clock));
    link.Clear();
    RunConsuming(1);
    // The write and its read-back come before the usual commands of the tick, which still ends
    // with its own clock read.
    EXPECT_EQ(link.CommandsOfTick(0), "29 28 F6 1 17 18 28");
    SHorlogeCible snapshot{};
    thread.GetClockSnapshot(snapshot);
    EXPECT_EQ(snapshot.hour, 13);
    EXPECT_EQ(snapshot.year, 24);
    RunConsuming(1);
    EXPECT_EQ(link.Count("29"), 1) << "one request, one write";
}

TEST_F(MonitorThreadTest, AClockRequestIsDroppedWhileTheClockFlagIsDown)
{
    StartRun(2);
    link.Fail("28", 3);
    RunConsuming(1);
    ASSERT_FALSE(thread.GetClockFlag());
    // The refusal is returned at once; the request is not kept for later.
    EXPECT_FALSE(thread.RequestClockWrite(SHorlogeCible{}));
    EXPECT_EQ(link.Count("29"), 0);
}

TEST_F(MonitorThreadTest, MonitoringNeverTouchesTheClock)
{
    StartRun(0);
    // The request is accepted, but a run on target 0 never carries it out.
    ASSERT_TRUE(thread.RequestClockWrite(SHorlogeCible{}));
    RunConsuming(3);
    EXPECT_EQ(link.Count("29"), 0);
    EXPECT_EQ(link.Count("28"), 0);
}

TEST_F(MonitorThreadTest, ForcingFailuresSetTheFlagExceptNotFound)
{
    StartRun(2);
    u8 forcing[30] = {};
    link.Fail("20", CIhmMonitorThread::kForcingNotFound);
    EXPECT_FALSE(thread.SendForcing(forcing));
    // Code 62 is recorded, but it does not lower the flag, so the next forcing is still sent.
    EXPECT_TRUE(thread.GetForcingFlag());
    EXPECT_EQ(thread.GetForcingCode(), 62);

    link.Fail("20", 61);
    EXPECT_FALSE(thread.SendForcing(forcing));
    EXPECT_FALSE(thread.GetForcingFlag());
    EXPECT_EQ(thread.GetForcingCode(), 61);
    EXPECT_FALSE(thread.SendForcing(forcing)) << "not sent while the flag is down";
    // Three forcings were asked for and two reached the link: the last was stopped by the lowered
    // flag until the reset below.
    EXPECT_EQ(link.Count("20"), 2);

    thread.ResetForcingFlag();
    EXPECT_TRUE(thread.SendForcing(forcing));
}

TEST_F(MonitorThreadTest, AKeyFailureEndsTheRun)
{
    StartRun(2);
    u8 key[32] = {1};
    EXPECT_TRUE(thread.SendKey(key));
    link.Fail("21", 16);
    EXPECT_FALSE(thread.SendKey(key));
    EXPECT_FALSE(thread.SendKey(key));
    // One key that passed and one that failed; the third call was not sent.
    EXPECT_EQ(link.Count("21"), 2);
    EXPECT_EQ(thread.GetKeyCode(), 16);
    // SendKey only records the failure. The worker ends when its next tick sees it.
    RunConsuming(1);
    EXPECT_FALSE(thread.IsWorkerAlive());
}

TEST_F(MonitorThreadTest, FastForwardSendsTheInputsNTimesPerRead)
{
    pacing.fastForward = true;
    pacing.ticksPerTick = 5;
    StartRun(2);
    link.Clear();
    RunConsuming(2);
    // Five sends of "17" for a single read. Tick 1 is compared because tick 0 also carries the
    // tenth-tick command.
    EXPECT_EQ(link.CommandsOfTick(1), "F6 17 17 17 17 17 18 28");

    pacing.fastForward = false;
    link.Clear();
    RunConsuming(1);
    EXPECT_EQ(link.CommandsOfTick(2), "F6 17 18 28") << "the count alone does not repeat";
}

TEST_F(MonitorThreadTest, TheFrontPanelSnapshotFollowsEachRead)
{
    StartRun(2);
    RunConsuming(3);
    SFaceAvant panel{};
    thread.GetFrontPanel(panel);
    // Three ticks make three panel reads, so the screen must show the third, 'C'.
    EXPECT_EQ(panel.screen[0], 'A' + 2);
}

TEST_F(MonitorThreadTest, TheWaitBeforeEachTickIsThePeriod)
{
    StartRun(2, false, 3);
    RunConsuming(1);
    // The period counts tenths of a second: 3 gives 300 ms, and the 5 set during the run gives 500
    // ms from the next wait.
    EXPECT_EQ(timer.LastPeriodMs(), 300U);
    thread.SetPeriod(5);
    RunConsuming(1);
    EXPECT_EQ(timer.LastPeriodMs(), 500U);
}

TEST(SteadyTickTimer, WaitsTheRestOfThePeriodButNeverLessThan100Ms)
{
    struct Case
    {
        unsigned period;
        unsigned elapsed;
        unsigned wait;
    };
    // The wait is the period less the elapsed time, raised to 100: 300 - 50 = 250, but 300 - 250 =
    // 50 becomes 100. With 900 elapsed the unsigned difference would wrap to a huge wait, so that
    // case guards the order of the comparison.
    const Case cases[] = {{100, 0, 100},   {300, 50, 250}, {300, 250, 100},
                          {300, 900, 100}, {0, 0, 100},    {1000, 1000, 100}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(CIhmSteadyTickTimer::WaitAfterTick(c.period, c.elapsed), c.wait)
            << c.period << " " << c.elapsed;
    }
}

TEST_F(MonitorThreadTest, ARunWithForcingsKeysAndClockRequestsShareNoStateUnlocked)
{
    StartRun(2);
    std::atomic<bool> done{false};
    // This thread plays the timer and the consumer while the test's own thread plays the user
    // interface, so both sides use the shared state at once.
    std::thread ticking(
        [&]
        {
            while (!done.load())
            {
                if (thread.GetProduced() > 0)
                {
                    thread.TakeProduced();
                }
                timer.RunTicks(thread);
            }
        });
    u8 forcing[30] = {};
    u8 key[32] = {};
    SValeursCible values{};
    SFaceAvant panel{};
    SHorlogeCible clock{};
    for (int i = 0; i < 200; ++i)
    {
        EXPECT_TRUE(thread.SendForcing(forcing));
        key[0] = static_cast<u8>(i & 1);
        EXPECT_TRUE(thread.SendKey(key));
        clock.second = static_cast<u8>(i % 60);
        EXPECT_TRUE(thread.RequestClockWrite(clock));
        // Alternates between whole copies and copies of the areas alone.
        thread.GetValues(values, i % 2 == 0);
        thread.GetFrontPanel(panel);
        thread.GetClockSnapshot(clock);
        thread.SetHold(i % 10 == 0);
        // Released in each round; a hold left set would stop the exchanges and with them the
        // overlap under test.
        thread.SetHold(false);
        if (i % 50 == 0)
        {
            thread.RequestStep();
        }
    }
    // Must come before the join, since the ticking loop ends only on this flag.
    done = true;
    ticking.join();
    EXPECT_TRUE(thread.IsWorkerAlive());
    EXPECT_TRUE(thread.AllFlags());
}

} // namespace
