// Guards the block dialog on a running program, through the workbench's window: the on-delay
// project (I1, an on-delay of 2.0 s, Q1) opened from the File menu, linked on the sheet and put
// into simulation from the Mode menu; a double click on the timer opens its dialog on its page,
// which shows the delay the simulated program runs with; 1.0 s typed there and OK reach the
// running program (not the programmed value): Q1 then comes on 1.0 simulated second after I1,
// not 2.0; back in edition, declining to keep the new values leaves the programmed 2.0 s.
//
// Simulated time moves only when the test lets the polling thread tick; no step waits on the
// clock.
#include "E2eOnDelayRoad.h"

#include "dev/CDevJ9.h"
#include "fct/core/CFctBase.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/frame/bars/CIhmJ9BarSimu.h"
#include "ihm/frame/bars/CIhmUpDown.h"
#include "ihm/params/CIhmDlgParam.h"
#include "ihm/params/CIhmParamFbdTimerAc.h"
#include "ihm/params/CIhmParamPropSheet.h"
#include "ihm/params/CIhmSpinBox.h"
#include "ihm/views/CIhmCanvasWidget.h"

#include <QDialog>
#include <QLineEdit>
#include <QMdiSubWindow>

namespace
{

class ParamDialogsRoad : public E2eOnDelayRoad
{
protected:
    /// The timer's ON delay is its first setpoint.
    static constexpr int kOnDelay = 0;

    s32 Q1() const { return BlockOfType(kOutputType)->GetPinValue(0, kPinInput); }
};

TEST_F(ParamDialogsRoad, TheTimersDialogShowsAndChangesTheRunningDelay)
{
    const std::string prepared =
        PrepareProject([](const CDevJ9& controller) { return controller.HasFrontPanel(); });
    ASSERT_FALSE(prepared.empty());
    OpenFromTheFileMenu(prepared);
    ASSERT_NE(program, nullptr);
    ActiveSubWindow()->showMaximized();
    DrawLink(kInputType, kDelayType);
    DrawLink(kDelayType, kOutputType);
    ASSERT_NE(BlockOfType(kDelayType)->GetInputSource(0)->output, nullptr);
    ASSERT_NE(BlockOfType(kOutputType)->GetInputSource(0)->output, nullptr);

    ExpectModal([](QDialog& dialog) { dialog.accept(); }); // the compile results, read and closed
    ASSERT_TRUE(ChooseMenu({"Mode", "Simulation"}));
    ASSERT_EQ(Document().GetMode(), CIhmProjetDoc::kModeSimulation);
    // A step of 20 base cycles a tick, raised with the bar's arrow.
    for (int i = 0; i < 10; ++i)
        PressKey(Qt::Key_Up, Qt::NoModifier, &SimulationBar().StepSpin());
    const int tickMs = TickMs();
    ASSERT_GT(tickMs, 0);
    ASSERT_LT(tickMs, 1000) << "one tick would pass the whole delay";
    Tick(2);

    // The timer's dialog, opened on the running program: its page shows the live 2.0 s.
    bool shown = false;
    ExpectModal(
        [&](QDialog& dialog)
        {
            shown = true;
            auto* parameters = dynamic_cast<CIhmDlgParam*>(&dialog);
            ASSERT_NE(parameters, nullptr) << dialog.windowTitle().toStdString();
            auto* page = dynamic_cast<CIhmParamFbdTimerAc*>(parameters->GetSheet().currentWidget());
            ASSERT_NE(page, nullptr) << "the timer's page is not in front";
            QLineEdit* on = page->NumberField(CIhmTimerAcModel::kOn)->findChild<QLineEdit*>();
            EXPECT_EQ(on->text(), "20") << "the delay the program runs with";
            on->selectAll();
            Type("10", on);
            Screenshot("param_dialogs_01_timer_in_simulation", &dialog);
            ASSERT_TRUE(ClickButton(dialog, "OK"));
        });
    DoubleClick(*program, BlockPoint(kDelayType));
    ASSERT_EQ(PendingModals(), 0u);
    ASSERT_TRUE(shown) << "no dialog opened";
    CFctBase& timer = *BlockOfType(kDelayType);
    EXPECT_EQ(timer.GetSetpointLive(kOnDelay), 10) << "the running program's delay";
    EXPECT_EQ(timer.GetSetpointProgrammed(kOnDelay), kDelayTenths) << "the program is unchanged";

    // I1 on: Q1 comes on after the new 1.0 s.
    Tick();
    EXPECT_EQ(Q1(), 0);
    ClickBlock(kInputType);
    const int ticksToDelay = (1000 + tickMs - 1) / tickMs;
    const int onAfter = TicksUntil([this] { return Q1() != 0; }, 2 * ticksToDelay + 3);
    ASSERT_NE(onAfter, 0) << "Q1 never came on";
    EXPECT_EQ(onAfter, ticksToDelay) << "Q1 came on after " << onAfter * tickMs << " ms";
    Screenshot("param_dialogs_02_q1_on_after_the_new_delay");

    // Back to edition: asked whether the new values become the program's, "No" keeps the
    // delay the program was written with.
    ExpectModal([](QDialog& dialog) { ASSERT_TRUE(ClickButton(dialog, "No")); });
    ASSERT_TRUE(ChooseMenu({"Mode", "Edit"}));
    EXPECT_EQ(PendingModals(), 0u);
    EXPECT_EQ(BlockOfType(kDelayType)->GetSetpointProgrammed(kOnDelay), kDelayTenths);
}

} // namespace
