// Guards the simulation road through the workbench's window: an FBD project with an input I1,
// an on-delay of 2.0 s and an output Q1, opened from the File menu; the Mode menu enters
// simulation; the front panel shows the simulated screen; a click on I1 on the sheet switches
// the input on; with the simulation bar's shortest refresh period and a step set with its
// arrows, Q1 comes on once 2.0 simulated seconds have passed and not before, and the pins show
// the live values; pause holds the delay, and one step from the bar runs one tick of it; a
// mains cut and its restore start it over; leaving simulation leaves the diagram as it was
// (the same bytes saved).
//
// Simulated time moves only when the test lets the polling thread tick (one tick runs the
// bar's step of base cycles on the simulator), and each refresh of the window is the one the
// refresh timer makes: no step waits on the clock.
#include "DocFixture.h"
#include "E2eOnDelayRoad.h"

#include "app/IhmSimulationSettings.h"
#include "app/gui/CFabriumApp.h"
#include "base/BaseSubscriptions.h"
#include "base/CBaseObjet.h"
#include "dev/CDevCatalogue.h"
#include "dev/CDevJ9.h"
#include "fct/blocks/timers/FctTimerTexts.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/diagram/CFctLien.h"
#include "fct/diagram/FctNewBlock.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxNoteMultiPolices.h"
#include "gfx/GfxClassCodes.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/dialogs/CIhmDlgAnim.h"
#include "ihm/doc/CIhmHeadlessDialogs.h"
#include "ihm/doc/CIhmHeadlessHost.h"
#include "ihm/doc/CIhmHeadlessViews.h"
#include "ihm/doc/CIhmMonitorThread.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/frame/CIhmFrameRunHost.h"
#include "ihm/frame/CIhmFrameViews.h"
#include "ihm/frame/CIhmMainFrame.h"
#include "ihm/frame/bars/CIhmJ9BarSimu.h"
#include "ihm/frame/bars/CIhmUpDown.h"
#include "ihm/views/CIhmCanvasWidget.h"
#include "ihm/views/IhmViewFactory.h"
#include "ihm/views/fbd/CIhmEditView.h"
#include "ihm/views/panel/CIhmFaceAvantFrame.h"
#include "ihm/views/panel/CIhmFaceAvantView.h"
#include "shared/SBlocDiagramme.h"
#include "shared/SModeleControleur.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest/QTest>

#include <algorithm>
#include <filesystem>

namespace
{

// The document's simulation states.
constexpr int kPaused = 2;
constexpr int kMainsCut = 3;
constexpr int kRunning = 4;
/// Where the identifiers of the opened project start, as the document tests have them.
constexpr u32 kFirstComparedId = 0x7A000000;
/// The compile's progress box closes by itself within that long.
constexpr int kCompileLimitMs = 120000;

class SimulationRoad : public E2eOnDelayRoad
{
protected:
    /// The output Q1 as the window shows it: its input pin's live value.
    s32 Q1() const { return BlockOfType(kOutputType)->GetPinValue(0, kPinInput); }

    /// Ticks until Q1 comes on, for at most `limit` ticks: the ticks it took, 0 when it stayed
    /// off.
    int TicksUntilQ1(int limit)
    {
        return TicksUntil([this] { return Q1() != 0; }, limit);
    }
    QAbstractButton& BarButton(u32 id) const
    {
        auto* button = qobject_cast<QAbstractButton*>(SimulationBar().Control(id));
        EXPECT_NE(button, nullptr) << id;
        return *button;
    }
};

TEST_F(SimulationRoad, AnOnDelaySimulatedFromTheWindow)
{
    const std::string prepared =
        PrepareProject([](const CDevJ9& controller) { return controller.HasFrontPanel(); });
    ASSERT_FALSE(prepared.empty());
    // Identifiers from far above any other value of a file, so that the comparison of the
    // saves below renumbers them alone; identifiers are never reused, so the jump is harmless.
    g_NextObjectId = std::max<u32>(g_NextObjectId, kFirstComparedId);
    const u32 firstOpenedId = g_NextObjectId;
    OpenFromTheFileMenu(prepared);
    ASSERT_NE(program, nullptr);
    // The program frame maximised, as a person makes it with its title button.
    ActiveSubWindow()->showMaximized();
    ASSERT_NE(program->View().GetProjectDocument(), nullptr);
    ASSERT_EQ(Document().GetGraphe()->GetBlockCount(), 3u);
    Screenshot("simulation_01_opened");
    // The two links drawn from pin to pin.
    DrawLink(kInputType, kDelayType);
    DrawLink(kDelayType, kOutputType);
    ASSERT_NE(BlockOfType(kDelayType)->GetInputSource(0)->output, nullptr) << "I1 is not linked";
    ASSERT_NE(BlockOfType(kOutputType)->GetInputSource(0)->output, nullptr) << "Q1 is not linked";
    Screenshot("simulation_01_linked");
    const std::string before = TestFolder() + "/before.pj9";
    SaveFromTheFileMenu(before);

    // Mode > Simulation: the compile results first, closed as a person reads and closes them;
    // then the simulation bar and the front panel with the simulated screen. A compile that
    // takes long enough shows its progress box before, which closes by itself.
    AllowModal(
        [](QDialog& dialog)
        {
            if (dynamic_cast<CIhmDlgAnim*>(&dialog) == nullptr)
                return false;
            EXPECT_TRUE(WaitUntilClosed(dialog, kCompileLimitMs));
            return true;
        });
    ExpectModal(
        [this](QDialog& dialog)
        {
            Screenshot("simulation_02_compile_results", &dialog);
            dialog.accept();
        });
    ASSERT_TRUE(ChooseMenu({"Mode", "Simulation"}));
    EXPECT_EQ(PendingModals(), 0u);
    ASSERT_EQ(Document().GetMode(), CIhmProjetDoc::kModeSimulation);
    EXPECT_EQ(Document().GetSimulationState(), kRunning);
    EXPECT_TRUE(Frame().IsBarVisible(CIhmJ9BarSimu::kBarId));
    auto* views = dynamic_cast<CIhmFrameViews*>(&Document().Views());
    ASSERT_NE(views, nullptr);
    CIhmFaceAvantFrame* panelFrame = views->GetFrontPanelFrame();
    ASSERT_NE(panelFrame, nullptr);
    EXPECT_TRUE(panelFrame->isVisible());
    Tick();
    auto* panel =
        dynamic_cast<CIhmFaceAvantView*>(Document().FindViewOfType(GfxViewType::kFrontPanel));
    ASSERT_NE(panel, nullptr);
    const std::string screen = panel->GetLcd()->GetText();
    EXPECT_NE(screen.find_first_not_of(" \n\r"), std::string::npos)
        << "the simulated screen is blank";
    Screenshot("simulation_03_front_panel");

    // The bar as fast as it goes: the refresh period cannot go under 100 ms; the step goes up
    // by one base cycle an arrow press.
    CIhmJ9BarSimu& bar = SimulationBar();
    bar.PeriodSpin().setFocus();
    PressKey(Qt::Key_Down, Qt::NoModifier, &bar.PeriodSpin());
    EXPECT_EQ(bar.PeriodSpin().GetPosition(), 100);
    EXPECT_EQ(IhmGetRefreshPeriod(), 100);
    EXPECT_EQ(Thread().GetPeriod(), 1u) << "the polling thread ticks every 100 ms";
    for (int i = 0; i < 10; ++i)
        PressKey(Qt::Key_Up, Qt::NoModifier, &bar.StepSpin());
    ASSERT_EQ(bar.StepSpin().GetPosition(), 20);
    EXPECT_EQ(IhmGetSimulationStep(), 20);
    const int tickMs = TickMs();
    ASSERT_GT(tickMs, 0);
    ASSERT_LT(tickMs, 2000) << "one tick would pass the whole delay";
    const int ticksToDelay = (kDelayTenths * 100 + tickMs - 1) / tickMs;
    Tick(3);
    EXPECT_EQ(Q1(), 0);

    // I1 clicked on the sheet: Q1 comes on once 2.0 s have passed, not before.
    ClickBlock(kInputType);
    EXPECT_NE(BlockOfType(kInputType)->GetPinValue(0, kPinOutput), 0)
        << "I1 did not take the click";
    Screenshot("simulation_04_i1_on");
    const int onAfter = TicksUntilQ1(ticksToDelay + 3);
    ASSERT_NE(onAfter, 0) << "Q1 never came on";
    EXPECT_EQ(onAfter, ticksToDelay) << "Q1 came on after " << onAfter * tickMs << " ms";
    // The pins show the live values: the delay's output and Q1's input are on.
    EXPECT_NE(BlockOfType(kDelayType)->GetPinValue(0, kPinOutput), 0);
    Screenshot("simulation_05_q1_on");

    // I1 off: Q1 goes off with it.
    ClickBlock(kInputType);
    Tick(2);
    EXPECT_EQ(Q1(), 0);

    // Pause: the simulated controller stops (its calendar clock goes on, as a controller's
    // does); I1 on does not bring Q1 on.
    BarButton(1295).click();
    EXPECT_EQ(Document().GetSimulationState(), kPaused);
    EXPECT_EQ(Thread().GetRunState(), CIhmMonitorThread::kStopped);
    EXPECT_TRUE(BarButton(1295).isChecked());
    ClickBlock(kInputType);
    EXPECT_EQ(TicksUntilQ1(ticksToDelay + 3), 0) << "the delay ran in pause";
    Screenshot("simulation_06_paused");
    // One step from the pause: the bar's step button asks it, the next tick does it, and the
    // simulation stays paused.
    ASSERT_TRUE(BarButton(1296).isEnabled());
    BarButton(1296).click();
    EXPECT_EQ(Thread().GetStepRequest(), CIhmMonitorThread::kStepRequested);
    EXPECT_EQ(Document().GetSimulationState(), kPaused);
    Tick();
    EXPECT_EQ(Thread().GetStepRequest(), 0) << "the step was not done";
    EXPECT_EQ(Document().GetSimulationState(), kPaused);
    // Pause again: running with the same values; the step ran one tick of the delay, Q1 comes
    // on with the rest of the 2.0 s.
    BarButton(1295).click();
    EXPECT_EQ(Document().GetSimulationState(), kRunning);
    EXPECT_EQ(Thread().GetRunState(), CIhmMonitorThread::kRunning);
    EXPECT_EQ(TicksUntilQ1(ticksToDelay + 3), ticksToDelay - 1);

    // Mains cut: the simulated controller is off; restored, it starts again with I1 still on, and
    // its delay starts over: Q1 off, then on no sooner than 2.0 s later (the power-up takes at most
    // one more tick).
    BarButton(1298).click();
    EXPECT_EQ(Document().GetSimulationState(), kMainsCut);
    EXPECT_EQ(Thread().GetRunState(), CIhmMonitorThread::kStopped);
    Tick(ticksToDelay);
    Screenshot("simulation_07_mains_cut");
    BarButton(1298).click();
    EXPECT_EQ(Document().GetSimulationState(), kRunning);
    EXPECT_EQ(Thread().GetRunState(), CIhmMonitorThread::kRunning);
    Tick();
    EXPECT_EQ(Q1(), 0) << "the delay did not start over";
    const int afterRestore = TicksUntilQ1(ticksToDelay + 3);
    EXPECT_GE(afterRestore + 1, ticksToDelay) << "Q1 came on before 2.0 s";
    EXPECT_LE(afterRestore + 1, ticksToDelay + 1) << "Q1 came on late";
    Screenshot("simulation_08_restored");

    // Mode > Edit: the diagram is as it was, the same bytes saved.
    ASSERT_TRUE(ChooseMenu({"Mode", "Edit"}));
    EXPECT_EQ(Document().GetMode(), CIhmProjetDoc::kModeEdition);
    EXPECT_FALSE(panelFrame->isVisible());
    EXPECT_FALSE(Frame().IsBarVisible(CIhmJ9BarSimu::kBarId));
    const std::string after = TestFolder() + "/after.pj9";
    SaveFromTheFileMenu(after);
    // Each save writes records made for it, under new identifiers: the identifiers given out
    // since the opening are compared in their order of appearance.
    const u32 lastId = g_NextObjectId;
    EXPECT_EQ(FirstDifference(WithStableIds(FileBytes(after), firstOpenedId, lastId),
                              WithStableIds(FileBytes(before), firstOpenedId, lastId)),
              "");
    Screenshot("simulation_09_edition");
}

} // namespace
