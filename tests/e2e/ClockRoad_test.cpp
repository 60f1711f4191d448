// Guards the simulation clock window through the workbench's window: an FBD project whose time
// switch turns Q1 off every Monday at 07:00, on every Monday at 08:00, and on again on 20 January
// 2025 at 07:30, opened from the File menu and linked on the sheet. The PC's clock is the test's: Monday 13 January 2025,
// 07:30:00. Entering simulation starts the simulated controller's clock there and the period
// seven days later; the simulation bar's clock button shows the clock window; its next-event
// button jumps the simulator to 3 s before 08:00 and Q1 comes on after those 3 s; its pause
// button pauses the simulated controller and freezes the window's date while the simulator's
// calendar clock goes on, as a controller's does; a mains cut from the simulation bar freezes it
// too; a new step from the bar reaches the simulator, and 1 s before the period's end the step
// is trimmed so that the clock lands on it (read back from the simulator).
//
// Simulated time moves only when the test lets the polling thread tick, and the clock window's
// 100 ms timer fires when the test says, while it runs: no step waits on the clock.
#include "E2eOnDelayRoad.h"

#include "dev/CDevJ9.h"
#include "dll/CDllDC41.h"
#include "dll/CDllDC44.h"
#include "dll/CDllDC46.h"
#include "dll/CDllDC47.h"
#include "dll/CDllDC4A.h"
#include "dll/DllLoaderLock.h"
#include "fct/core/CFctBase.h"
#include "ihm/dialogs/CIhmMagnetoControlWnd.h"
#include "ihm/dialogs/CIhmN7Button.h"
#include "ihm/dialogs/CIhmWndMagneto.h"
#include "ihm/dialogs/logic/IhmMagnetoClock.h"
#include "ihm/doc/CIhmMonitorThread.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/frame/CIhmFrameRunHost.h"
#include "ihm/frame/CIhmProgramSimulationWindows.h"
#include "ihm/frame/bars/CIhmDialogBar.h"
#include "ihm/frame/bars/CIhmJ9BarSimu.h"
#include "ihm/frame/bars/CIhmUpDown.h"
#include "shared/ChargeurEntry.h"
#include "shared/SModeleControleur.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMdiSubWindow>
#include <QtTest/QTest>

#include <dlfcn.h>

#include <array>
#include <functional>
#include <mutex>

namespace
{

constexpr u16 kTimeSwitchType = 29;
// The document's simulation states.
constexpr int kPaused = 2;
constexpr int kMainsCut = 3;
constexpr int kRunning = 4;
/// The simulation bar's button that shows the clock window.
constexpr u32 kClockButton = 2063;

/// The test's PC clock: Monday 13 January 2025, 07:30:00 (winter: no summer-time shift).
constexpr SIhmDateTime kPcNow{2025, 1, 13, 7, 30, 0};
/// The period ends seven days later, when the dated event turns Q1 on.
constexpr SIhmDateTime kPeriodEnd{2025, 1, 20, 7, 30, 0};

/// Event 3, ON on 20 January 2025 at 07:30 (a dated event is ON above 63); event 1, ON every
/// Monday of every week at 08:00 (a weekly event is ON above 191); event 2, OFF every Monday at
/// 07:00.
void SetEvents(CFctBase& timeSwitch)
{
    ASSERT_TRUE(timeSwitch.ResizeTimeProgramParams(1, 2));
    const s32 params[] = {0,  1,   67,   25, 1, 20, 7, 30, 2,   //
                          193, 0x1F, 0x01, 8, 0, 2, 0x1F, 0x01, 7, 0};
    for (int k = 0; k < static_cast<int>(std::size(params)); ++k)
        ASSERT_NE(timeSwitch.SetParam(k, params[k]), nullptr) << k;
}

class ClockRoad : public E2eOnDelayRoad
{
protected:
    void SetUp() override
    {
        E2eOnDelayRoad::SetUp();
        if (HasFatalFailure())
            return;
        RunHost().SetPcClock([] { return kPcNow; });
    }
    void TearDown() override
    {
        RunHost().SetPcClock({});
        E2eOnDelayRoad::TearDown();
    }

    s32 Q1() const { return BlockOfType(kOutputType)->GetPinValue(0, kPinInput); }
    CIhmWndMagneto& ClockWindow() const
    {
        return RunHost().GetSimulationWindows()->GetClockWindow();
    }
    CIhmMagnetoModel& Clock() const { return ClockWindow().Model(); }
    QAbstractButton& BarButton(u32 id) const
    {
        auto* button = qobject_cast<QAbstractButton*>(SimulationBar().Control(id));
        EXPECT_NE(button, nullptr) << id;
        return *button;
    }
    /// The date of the simulator's clock as the polling thread last read it.
    SIhmDateTime SimulatorClock() const
    {
        SHorlogeCible clock{};
        Thread().GetClockSnapshot(clock);
        return IhmMagnetoDecodeClock(clock);
    }
    /// One tick of the polling thread and the refresh, then the clock window's timer when it
    /// runs.
    void ClockTick(int count = 1)
    {
        for (int i = 0; i < count; ++i)
        {
            Tick();
            if (ClockWindow().IsClockTimerActive())
                Clock().OnClockTick();
        }
    }
    /// ClockTick until the state holds, for at most `limit` ticks: the ticks it took, 0 when it
    /// never held.
    int ClockTicksUntil(const std::function<bool()>& holds, int limit)
    {
        for (int n = 1; n <= limit; ++n)
        {
            ClockTick();
            if (holds())
                return n;
        }
        return 0;
    }
    /// The FBD simulator's cycles per tick and acceleration, read back with the loader's
    /// command 36.
    static std::array<u8, 5> SimulatorRate()
    {
        auto entry =
            reinterpret_cast<ChargeurEntry>(dlsym(g_DllLoader.GetModule(), "J9DC46_CHARGEUR"));
        EXPECT_NE(entry, nullptr);
        std::array<u8, 128> buffer{};
        if (entry == nullptr)
            return {};
        std::lock_guard lock(DllLoaderCriticalSection());
        EXPECT_EQ(entry(CHARGEUR_CIBLE_SIMU_FBD, CHARGEUR_LIT_CADENCE_SIMU, buffer.data(),
                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        g_DllModLog.GetModule(), g_DllSimuFbd.GetModule(),
                        g_DllSimuLd.GetModule(), g_DllComm.GetModule()),
                  CHARGEUR_OK);
        return {buffer[0], buffer[1], buffer[2], buffer[3], buffer[4]};
    }
};

TEST_F(ClockRoad, TheClockWindowDrivesTheSimulatedTimeSwitch)
{
    const std::string prepared =
        PrepareProject([](const CDevJ9& controller) { return controller.HasClock(); },
                       {{kTimeSwitchType, SetEvents}, {kOutputType, {}}}, "time_switch.pj9");
    ASSERT_FALSE(prepared.empty());
    OpenFromTheFileMenu(prepared);
    ActiveSubWindow()->showMaximized();
    DrawLink(kTimeSwitchType, kOutputType);
    ASSERT_NE(BlockOfType(kOutputType)->GetInputSource(0)->output, nullptr) << "Q1 is not linked";
    const int cycleMs =
        Document().GetController()->GetModel().baseCycleMs * Document().GetCycleFactor();
    // The bar's first step is 10 cycles a tick; the step of 2 s a tick and its trim to 1 s
    // below are whole numbers of cycles of at most 255.
    ASSERT_GT(cycleMs, 0);
    ASSERT_EQ(1000 % cycleMs, 0);
    ASSERT_LE(2000 / cycleMs, 255);
    const int ticksIn3s = 3000 / (10 * cycleMs);

    // Mode > Simulation: the simulator's clock starts at the PC's time, the period ends seven
    // days later.
    WaitOutProgressBoxes();
    ExpectModal([](QDialog& dialog) { dialog.accept(); });
    ASSERT_TRUE(ChooseMenu({"Mode", "Simulation"}));
    ASSERT_EQ(Document().GetMode(), CIhmProjetDoc::kModeSimulation);
    ASSERT_EQ(Document().GetSimulationState(), kRunning);
    ASSERT_NE(RunHost().GetSimulationWindows(), nullptr);
    EXPECT_EQ(Clock().GetPeriodStart(), kPcNow);
    EXPECT_EQ(Clock().GetPeriodEnd(), kPeriodEnd);
    ClockTick();
    EXPECT_EQ(SimulatorClock(), kPcNow) << "one tick of 10 cycles stays in the first second";
    EXPECT_EQ(Clock().GetDisplayState(), CIhmMagnetoModel::kRunning);
    EXPECT_EQ(Q1(), 0) << "Monday 07:00 turned Q1 off";

    // The simulation bar's clock button shows the window.
    QAbstractButton& shows = BarButton(kClockButton);
    QTest::mouseClick(&shows, Qt::LeftButton);
    CIhmDialogBar* bar = RunHost().GetSimulationWindows()->GetClockBar();
    ASSERT_TRUE(bar->isVisible());
    Screenshot("clock_01_window", bar);

    // Next event: 3 s before Monday 08:00, written to the simulator on the next tick; Q1 comes
    // on once those 3 s have passed, not before.
    QTest::mouseClick(ClockWindow().NextEventButton(), Qt::LeftButton);
    const SIhmDateTime before{2025, 1, 13, 7, 59, 57};
    EXPECT_EQ(Clock().GetDisplayedDate(), before);
    ClockTick();
    EXPECT_EQ(SimulatorClock(), before);
    ClockTick(ticksIn3s - 2);
    EXPECT_EQ(Q1(), 0) << "Q1 came on before 08:00";
    const int onAfter = ClockTicksUntil([this] { return Q1() != 0; }, 5);
    EXPECT_GE(onAfter, 1);
    EXPECT_LE(onAfter, 2) << "Q1 came on late";
    EXPECT_EQ(SimulatorClock(), (SIhmDateTime{2025, 1, 13, 8, 0, 0}));
    Screenshot("clock_02_after_the_event", bar);

    // The window's pause: the simulated controller pauses and the window's date stands still;
    // the simulator's calendar clock goes on, as a controller's does when it is stopped.
    QTest::mouseClick(ClockWindow().PauseButton(), Qt::LeftButton);
    EXPECT_EQ(Document().GetSimulationState(), kPaused);
    EXPECT_EQ(Clock().GetDisplayState(), CIhmMagnetoModel::kPaused);
    EXPECT_EQ(Clock().GetStripMode(), CIhmMagnetoModel::kPaused);
    EXPECT_TRUE(Clock().IsPauseChecked());
    EXPECT_FALSE(ClockWindow().IsClockTimerActive());
    const SIhmDateTime frozen = Clock().GetDisplayedDate();
    ClockTick(20);
    EXPECT_EQ(Thread().GetRunState(), CIhmMonitorThread::kStopped);
    EXPECT_EQ(Clock().GetDisplayedDate(), frozen) << "the shown seconds went on in pause";
    EXPECT_GE(IhmSecondsBetween(frozen, SimulatorClock()), 1);
    Screenshot("clock_03_paused", bar);
    // A second click resumes: the window follows the simulator again.
    QTest::mouseClick(ClockWindow().PauseButton(), Qt::LeftButton);
    EXPECT_EQ(Document().GetSimulationState(), kRunning);
    EXPECT_EQ(Clock().GetDisplayState(), CIhmMagnetoModel::kRunning);
    EXPECT_FALSE(Clock().IsPauseChecked());
    EXPECT_TRUE(ClockWindow().IsClockTimerActive());
    ClockTick();
    EXPECT_EQ(Thread().GetRunState(), CIhmMonitorThread::kRunning);
    EXPECT_EQ(Clock().GetDisplayedDate(), SimulatorClock());

    // Mains cut from the simulation bar: the window's date stands still, the pause is refused;
    // restored, the window runs again.
    BarButton(1298).click();
    EXPECT_EQ(Document().GetSimulationState(), kMainsCut);
    EXPECT_EQ(Clock().GetDisplayState(), CIhmMagnetoModel::kMainsCut);
    EXPECT_FALSE(Clock().IsPauseEnabled());
    EXPECT_FALSE(ClockWindow().IsClockTimerActive());
    const SIhmDateTime cut = Clock().GetDisplayedDate();
    ClockTick(20);
    EXPECT_EQ(Clock().GetDisplayedDate(), cut);
    Screenshot("clock_04_mains_cut", bar);
    BarButton(1298).click();
    EXPECT_EQ(Document().GetSimulationState(), kRunning);
    EXPECT_EQ(Clock().GetDisplayState(), CIhmMagnetoModel::kRunning);
    EXPECT_TRUE(Clock().IsPauseEnabled());
    EXPECT_TRUE(ClockWindow().IsClockTimerActive());
    ClockTick();
    EXPECT_EQ(Clock().GetDisplayedDate(), SimulatorClock());

    // Next event: 3 s before Monday 20 January 07:00, where Q1 goes off.
    QTest::mouseClick(ClockWindow().NextEventButton(), Qt::LeftButton);
    EXPECT_EQ(Clock().GetDisplayedDate(), (SIhmDateTime{2025, 1, 20, 6, 59, 57}));
    ClockTick();
    EXPECT_EQ(SimulatorClock(), (SIhmDateTime{2025, 1, 20, 6, 59, 57}));
    EXPECT_NE(Q1(), 0);
    EXPECT_NE(ClockTicksUntil([this] { return Q1() == 0; }, ticksIn3s + 1), 0)
        << "Q1 stayed on after 07:00";

    // A step of 2 s a tick from the bar's arrows reaches the simulator.
    const u8 twoSeconds = static_cast<u8>(2000 / cycleMs);
    const u8 oneSecond = static_cast<u8>(1000 / cycleMs);
    CIhmUpDown& step = SimulationBar().StepSpin();
    step.setFocus();
    while (step.GetPosition() < twoSeconds)
        PressKey(Qt::Key_Up, Qt::NoModifier, &step);
    ASSERT_EQ(step.GetPosition(), twoSeconds);
    EXPECT_EQ(SimulatorRate(), (std::array<u8, 5>{twoSeconds, 0, 0, 0, 1}));

    // Next event again: the dated one, 3 s before the period's end. The first tick writes the
    // clock and runs 2 s; 1 s before the end the step is trimmed to 1 s of cycles, so that the
    // clock lands on the end, where Q1 comes on.
    QTest::mouseClick(ClockWindow().NextEventButton(), Qt::LeftButton);
    EXPECT_EQ(Clock().GetDisplayedDate(), (SIhmDateTime{2025, 1, 20, 7, 29, 57}));
    ClockTick();
    EXPECT_EQ(SimulatorClock(), (SIhmDateTime{2025, 1, 20, 7, 29, 59}));
    EXPECT_EQ(SimulatorRate(), (std::array<u8, 5>{twoSeconds, 0, 0, 0, 1}));
    EXPECT_EQ(Q1(), 0);
    ClockTick();
    EXPECT_EQ(SimulatorRate(), (std::array<u8, 5>{oneSecond, 0, 0, 0, 1}));
    EXPECT_EQ(SimulatorClock(), kPeriodEnd);
    EXPECT_NE(Q1(), 0) << "the dated event did not turn Q1 on";
    Screenshot("clock_05_period_end", bar);

    ASSERT_TRUE(ChooseMenu({"Mode", "Edit"}));
    EXPECT_EQ(Clock().GetDisplayState(), CIhmMagnetoModel::kStopped);
    EXPECT_FALSE(ClockWindow().IsClockTimerActive());
}

} // namespace
