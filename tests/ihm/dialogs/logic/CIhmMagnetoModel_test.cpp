// Guards the simulation clock's logic: the commands' effect on the run states and the clock
// timer, entering simulation and the period check, the clock tick, and the pacing that lowers
// the step only in the last host tick before the end of the period.

#include "ihm/dialogs/logic/CIhmMagnetoModel.h"

#include "fct/mixins/CFctTimeProgBase.h"

#include "app/IhmSimulationSettings.h"
#include "ihm/dialogs/logic/IIhmMagnetoClockLink.h"
#include "ihm/dialogs/logic/IIhmMagnetoContext.h"
#include "ihm/dialogs/logic/IIhmMagnetoWindow.h"
#include "ihm/dialogs/logic/IhmMagnetoClock.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

namespace
{

// Stands in for the simulator's clock. A write is only recorded and does not move the snapshot, so
// a test that wants the simulated time to advance has to call Set itself.
class FakeClockLink : public IIhmMagnetoClockLink
{
public:
    void GetClockSnapshot(SHorlogeCible& clock) const override { clock = snapshot; }
    bool RequestClockWrite(const SHorlogeCible& clock) override
    {
        written.push_back(clock);
        return true;
    }
    void Set(const SIhmDateTime& date) { IhmMagnetoEncodeClock(date, snapshot); }
    SHorlogeCible snapshot{};
    std::vector<SHorlogeCible> written;
};

// Keeps each rate sent together with its target, so a test can check both the content and the
// number of sendings.
class FakeLoader : public ISimulationRateTarget
{
public:
    bool SetSimulationRate(int target, const std::array<uint8_t, 5>& rate) override
    {
        rates.emplace_back(target, rate);
        return true;
    }
    std::vector<std::pair<int, std::array<uint8_t, 5>>> rates;
};

// Plays both the window and the context, which is why the model's constructor receives the same
// object twice.
class FakeHost : public IIhmMagnetoWindow, public IIhmMagnetoContext
{
public:
    int StartClockTimer() override
    {
        timerOn = true;
        return ++starts;
    }
    void KillClockTimer() override
    {
        timerOn = false;
        // Counts each call, even with the timer already off, so a superfluous kill shows up in the
        // total.
        ++kills;
    }
    void Refresh() override {}
    void ToggleSimulationPause() override { ++pauseToggles; }
    void OpenClockSettings() override {}
    void ShowMessage(int textId) override { messages.push_back(textId); }
    SIhmDateTime Now() const override { return now; }
    bool GetActiveRun(SIhmMagnetoRun& out) const override
    {
        // The output is filled even when the result is false; the model has to go by the result
        // and not by the content.
        out = run;
        return active;
    }
    bool CollectTimeEvents(std::vector<SFctTimeEvent>& out) const override
    {
        out = events;
        return active;
    }
    uint16_t GetSimulationStep() const override { return step; }

    SIhmDateTime now{2025, 3, 10, 8, 0, 0};
    SIhmMagnetoRun run;
    bool active = true;
    uint16_t step = 200;
    std::vector<SFctTimeEvent> events;
    bool timerOn = false;
    int starts = 0;
    int kills = 0;
    int pauseToggles = 0;
    std::vector<int> messages;
};

const SIhmDateTime kStart{2025, 3, 10, 8, 0, 0};
// Seven days after kStart, the length of the period the model sets from the host's current time.
const SIhmDateTime kEnd{2025, 3, 17, 8, 0, 0};

class MagnetoModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The run gives the clock, whether the target is the ladder one, and the cycle time in
        // milliseconds. Create comes last because it takes the period from the host's current
        // date.
        host.run = SIhmMagnetoRun{&clock, false, 10};
        model.SetClockLink(&clock);
        model.Create();
    }
    void RunCommands(const std::vector<int>& codes)
    {
        for (int code : codes)
            model.DoCommand(code);
    }

    FakeClockLink clock;
    FakeLoader loader;
    FakeHost host;
    // Declared last, so the host and the loader exist before the model is built on them and
    // outlive it.
    CIhmMagnetoModel model{host, host, loader};
};

} // namespace

TEST_F(MagnetoModelTest, CommandsDriveTheStatesAndTheClockTimer)
{
    struct Case
    {
        const char* name;
        // Commands in order: 1 enters simulation, 2 runs, 3 stops, 4 toggles the pause, 5 toggles
        // the mains cut and 6 leaves.
        std::vector<int> codes;
        int display;
        int strip;
        bool pauseEnabled;
        bool pauseChecked;
        bool running;
        bool timerOn;
    };
    // The clock timer starts with command 1, not with the run, so it is still on after a stop and
    // goes off only on a pause, a mains cut or leaving. A mains cut disables the pause button but
    // keeps its check state.
    const Case cases[] = {
        {"enter, run", {1, 2}, 1, 1, true, false, true, true},
        {"pause", {1, 2, 4}, 2, 2, true, true, true, false},
        {"pause twice", {1, 2, 4, 4}, 1, 1, true, false, true, true},
        {"mains cut", {1, 2, 5}, 5, 5, false, false, true, false},
        {"mains restored", {1, 2, 5, 5}, 1, 1, true, false, true, true},
        // The check state stays as the pause left it; the clock runs again once restored.
        {"cut while paused, restored", {1, 2, 4, 5, 5}, 1, 1, true, true, true, true},
        {"cut while paused", {1, 2, 4, 5}, 5, 5, false, true, true, false},
        {"stop", {1, 2, 3}, 0, 0, false, false, false, true},
        {"stop, leave", {1, 2, 3, 6}, 0, 0, false, false, false, false},
        {"unknown codes", {1, 0, 7, -1}, 0, 0, false, false, false, true},
    };
    for (const Case& c : cases)
    {
        // Each case has its own host and model, because pause and mains cut are toggles and would
        // carry over into the next case.
        FakeHost caseHost;
        caseHost.run = SIhmMagnetoRun{&clock, false, 10};
        CIhmMagnetoModel caseModel(caseHost, caseHost, loader);
        caseModel.Create();
        for (int code : c.codes)
            caseModel.DoCommand(code);
        EXPECT_EQ(caseModel.GetDisplayState(), c.display) << c.name;
        EXPECT_EQ(caseModel.GetStripMode(), c.strip) << c.name;
        EXPECT_EQ(caseModel.IsPauseEnabled(), c.pauseEnabled) << c.name;
        EXPECT_EQ(caseModel.IsPauseChecked(), c.pauseChecked) << c.name;
        EXPECT_EQ(caseModel.IsRunning(), c.running) << c.name;
        EXPECT_EQ(caseHost.timerOn, c.timerOn) << c.name;
    }
}

TEST_F(MagnetoModelTest, RunCapturesTheDocumentOnceAndRunAgainIsIgnored)
{
    host.run = SIhmMagnetoRun{&clock, true, 20};
    host.step = 50;
    RunCommands({1, 2});
    EXPECT_EQ(model.GetTarget(), CIhmMagnetoModel::kTargetLadder);
    EXPECT_EQ(model.GetStep(), 50);
    EXPECT_EQ(model.GetCycleTimeMs(), 20);

    // Everything the model captured at the first run is changed here. A second command 2 during
    // the run must read none of it, so ladder, 50 and 20 remain.
    host.run = SIhmMagnetoRun{&clock, false, 10};
    host.step = 7;
    model.DoCommand(2);
    EXPECT_EQ(model.GetTarget(), CIhmMagnetoModel::kTargetLadder);
    EXPECT_EQ(model.GetStep(), 50);
    EXPECT_EQ(model.GetCycleTimeMs(), 20);
}

TEST_F(MagnetoModelTest, RunStopAndLeaveResetTheAcceleration)
{
    // The same model goes through all three, so 3 stops the run that 2 began and 6 then leaves.
    // The acceleration is raised again before each command, otherwise only the first reset would
    // be tested.
    for (int code : {2, 3, 6})
    {
        model.SetAcceleration(4);
        model.DoCommand(code);
        EXPECT_EQ(model.GetAcceleration(), 1U) << code;
    }
}

TEST_F(MagnetoModelTest, LeavingSimulationKillsTheTimer)
{
    RunCommands({1, 2, 3, 6});
    // Exactly one kill: stopping leaves the timer alone, and leaving is what ends it.
    EXPECT_EQ(host.kills, 1);
    EXPECT_FALSE(host.timerOn);
    EXPECT_EQ(model.GetDisplayState(), CIhmMagnetoModel::kStopped);
}

TEST_F(MagnetoModelTest, PauseButtonTogglesTheSimulatedControllerAndTheClock)
{
    RunCommands({1, 2});
    // Unlike the other tests, which send command 4, this goes through the button, which must also
    // pass the pause on to the simulated controller. The second click has to undo both effects.
    model.OnPauseClicked();
    EXPECT_EQ(host.pauseToggles, 1);
    EXPECT_FALSE(host.timerOn);
    EXPECT_EQ(model.GetStripMode(), CIhmMagnetoModel::kPaused);
    EXPECT_EQ(model.GetDisplayState(), CIhmMagnetoModel::kPaused);
    model.OnPauseClicked();
    EXPECT_EQ(host.pauseToggles, 2);
    EXPECT_TRUE(host.timerOn);
    EXPECT_EQ(model.GetDisplayState(), CIhmMagnetoModel::kRunning);

    // Other senders and codes are not the pause.
    model.HandleChildEvent(0, CIhmMagnetoModel::kEventPause);
    model.HandleChildEvent(CIhmMagnetoModel::kSenderControlStrip, 4);
    EXPECT_EQ(host.pauseToggles, 2);
}

TEST_F(MagnetoModelTest, EnteringSimulationSetsTheSimulatorToNowForSevenDays)
{
    // A leap day, so that seven days later crosses the month end by way of the 29th and gives 7
    // March.
    host.now = {2024, 2, 29, 23, 15, 30};
    model.ResetToNow();
    // One write in all, so Create in SetUp sent nothing to the clock.
    ASSERT_EQ(clock.written.size(), 1U);
    const SHorlogeCible& w = clock.written[0];
    // The clock bytes are plain binary, not BCD. Weekdays count from Monday as 0, so this Thursday
    // is 3, and the year is kept as its last two digits, 24.
    EXPECT_EQ(
        (std::array<uint8_t, 7>{w.second, w.minute, w.hour, w.weekday, w.day, w.month, w.year}),
        (std::array<uint8_t, 7>{30, 15, 23, 3, 29, 2, 24}));
    EXPECT_EQ(model.GetDisplayedDate(), host.now);
    EXPECT_EQ(model.GetPeriodStart(), host.now);
    EXPECT_EQ(model.GetPeriodEnd(), (SIhmDateTime{2024, 3, 7, 23, 15, 30}));
    EXPECT_EQ(model.CheckPeriod(), 1);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(MagnetoModelTest, PeriodWithoutValidDatesIsRefusedWithItsMessage)
{
    FakeHost invalidHost;
    // 31 April does not exist. The period is refused both before Create, when no dates are set,
    // and after it, when the host supplied an impossible one; each refusal shows the message once.
    invalidHost.now = {2025, 4, 31, 0, 0, 0};
    CIhmMagnetoModel invalid(invalidHost, invalidHost, loader);
    EXPECT_EQ(invalid.CheckPeriod(), 0);
    invalid.Create();
    EXPECT_EQ(invalid.CheckPeriod(), 0);
    EXPECT_EQ(invalidHost.messages, (std::vector<int>{41219, 41219}));
}

TEST_F(MagnetoModelTest, ClockTickShowsTheSimulatedDateAndRestoresTheStep)
{
    RunCommands({1, 2});
    clock.Set({2025, 3, 16, 7, 59, 59});
    // The tick takes the step from the host again, so a change made there during the run, or a
    // step lowered by AdjustPacing, gives way to the host's value.
    host.step = 120;
    model.OnClockTick();
    EXPECT_EQ(model.GetDisplayedDate(), (SIhmDateTime{2025, 3, 16, 7, 59, 59}));
    EXPECT_EQ(model.GetStep(), 120);

    // An impossible reading, or no active document, leaves everything as it was.
    clock.snapshot.day = 31;
    clock.snapshot.month = 4;
    // Neither of the next two ticks may take this 9: the first fails on 31 April, the second has a
    // valid time but no active document.
    host.step = 9;
    model.OnClockTick();
    clock.Set({2025, 3, 16, 8, 0, 0});
    host.active = false;
    model.OnClockTick();
    EXPECT_EQ(model.GetDisplayedDate(), (SIhmDateTime{2025, 3, 16, 7, 59, 59}));
    EXPECT_EQ(model.GetStep(), 120);
}

TEST_F(MagnetoModelTest, PacingLowersTheStepOnlyInTheLastHostTick)
{
    struct Case
    {
        const char* name;
        uint16_t step;
        uint32_t acceleration;
        SIhmDateTime now;
        bool ladder;
        bool sent;
        int target;
        std::array<uint8_t, 5> rate;
        int stepAfter;
    };
    const SIhmDateTime oneBefore{2025, 3, 17, 7, 59, 59};
    // A host tick covers step * cycle time * acceleration: 200 * 10 ms * 1 = 2000 ms. With 1000 ms
    // left the step becomes 1000 / 10 = 100, and at acceleration 4 it becomes 1000 / 40 = 25. The
    // huge acceleration would give 0, so nothing is sent. A tick that fits exactly, 2 s in 2 s, or
    // with room to spare, 100 ms in 1000 ms, keeps its step, as does a time outside the period.
    const Case cases[] = {
        {"1 s before the end", 200, 1, oneBefore, false, true, 2, {100, 0, 0, 0, 1}, 100},
        {"ladder", 200, 1, oneBefore, true, true, 3, {100, 0, 0, 0, 1}, 100},
        {"acceleration 4", 200, 4, oneBefore, false, true, 2, {25, 0, 0, 0, 4}, 25},
        {"acceleration 0x01020304", 200, 0x01020304, oneBefore, false, false, 0, {}, 200},
        {"0 ms left", 200, 1, kEnd, false, false, 0, {}, 200},
        {"step 10", 10, 1, oneBefore, false, false, 0, {}, 10},
        {"2 s left, tick 2 s", 200, 1, {2025, 3, 17, 7, 59, 58}, false, false, 0, {}, 200},
        {"after the end", 200, 1, {2025, 3, 17, 8, 0, 1}, false, false, 0, {}, 200},
        {"before the start", 200, 1, {2025, 3, 10, 7, 59, 59}, false, false, 0, {}, 200},
    };
    for (const Case& c : cases)
    {
        FakeHost caseHost;
        // Must precede Create, which sets the period from this date and so places its end at kEnd.
        caseHost.now = kStart;
        caseHost.step = c.step;
        caseHost.run = SIhmMagnetoRun{&clock, c.ladder, 10};
        CIhmMagnetoModel caseModel(caseHost, caseHost, loader);
        caseModel.Create();
        caseModel.DoCommand(1);
        caseModel.DoCommand(2);
        caseModel.SetAcceleration(c.acceleration);
        // Pacing goes by the simulated clock, while the host's own date stays at kStart.
        clock.Set(c.now);
        // Drops whatever the commands may have sent, so that only the sending by AdjustPacing is
        // counted.
        loader.rates.clear();
        caseModel.AdjustPacing();
        if (c.sent)
        {
            ASSERT_EQ(loader.rates.size(), 1U) << c.name;
            EXPECT_EQ(loader.rates[0].first, c.target) << c.name;
            EXPECT_EQ(loader.rates[0].second, c.rate) << c.name;
        }
        else
        {
            EXPECT_TRUE(loader.rates.empty()) << c.name;
        }
        EXPECT_EQ(caseModel.GetStep(), c.stepAfter) << c.name;
    }
}

TEST_F(MagnetoModelTest, PacingDoesNothingWhileStoppedOrWithoutAClock)
{
    // One second before the end, where a running model would lower its step. The absence of a
    // sending is therefore due to the state and not to the time.
    clock.Set({2025, 3, 17, 7, 59, 59});
    loader.rates.clear();
    model.AdjustPacing();
    EXPECT_TRUE(loader.rates.empty());

    RunCommands({1, 2, 3});
    loader.rates.clear();
    model.AdjustPacing();
    EXPECT_TRUE(loader.rates.empty());

    // A run that brings no clock sends nothing either, although SetUp had linked one to the model.
    host.run.clock = nullptr;
    model.DoCommand(2);
    loader.rates.clear();
    model.AdjustPacing();
    EXPECT_TRUE(loader.rates.empty());
}

TEST_F(MagnetoModelTest, IsNeverFastForward)
{
    EXPECT_FALSE(model.IsFastForward());
    EXPECT_EQ(model.GetHostTicksPerTick(), 1U);
}

TEST_F(MagnetoModelTest, NextEventJumpsThreeSecondsBeforeIt)
{
    // A weekly event with all seven day bits and five week bits set, so it falls at 8:00 on
    // whichever day a case shows.
    SFctTimeEvent at8;
    at8.weekly = 1;
    at8.repetition = kFctWeekly;
    at8.weeks = 0x1F;
    at8.days = 0x7F;
    at8.hour = 8;
    at8.minute = 0;
    struct Case
    {
        const char* name;
        SIhmDateTime shown;
        std::vector<SFctTimeEvent> events;
        bool active;
        bool jumps;
        SIhmDateTime target;
    };
    // The target is 8:00:00 less 3 s, 7:59:57, and the jump is made only forwards. From 7:59:59 it
    // would go back, and from 7:59:57 it would not move, so both leave the clock alone.
    const Case cases[] = {
        {"a minute before", {2025, 3, 11, 7, 59, 0}, {at8}, true, true, {2025, 3, 11, 7, 59, 57}},
        {"a second before", {2025, 3, 11, 7, 59, 59}, {at8}, true, false, {}},
        {"3 s before", {2025, 3, 11, 7, 59, 57}, {at8}, true, false, {}},
        {"no time switch", {2025, 3, 11, 7, 59, 0}, {}, true, false, {}},
        {"no document", {2025, 3, 11, 7, 59, 0}, {at8}, false, false, {}},
    };
    for (const Case& c : cases)
    {
        clock.written.clear();
        // The tick ignores the clock without an active document, so the case's own value is set
        // only once the date is shown.
        host.active = true;
        clock.Set(c.shown);
        model.OnClockTick();
        ASSERT_EQ(model.GetDisplayedDate(), c.shown) << c.name;
        host.events = c.events;
        host.active = c.active;
        model.HandleChildEvent(CIhmMagnetoModel::kSenderControlStrip,
                               CIhmMagnetoModel::kEventNextEvent);
        if (c.jumps)
        {
            EXPECT_EQ(model.GetDisplayedDate(), c.target) << c.name;
            // One write, carrying the same date as the display: the simulator and the window must
            // jump together.
            ASSERT_EQ(clock.written.size(), 1U) << c.name;
            EXPECT_EQ(IhmMagnetoDecodeClock(clock.written[0]), c.target) << c.name;
        }
        else
        {
            EXPECT_EQ(model.GetDisplayedDate(), c.shown) << c.name;
            EXPECT_TRUE(clock.written.empty()) << c.name;
        }
    }
}
