// The simulation bar docked in a main window: the controls of each mode and program language,
// the gaps closed and reopened exactly, monitoring's narrower bar, the ranges and held steps of
// the two up-downs, and screenshots for an FBD and a ladder program.

#include "BarsTest.h"

#include "ihm/frame/bars/CIhmJ9BarSimu.h"
#include "ihm/frame/bars/CIhmUpDown.h"
#include "ihm/frame/bars/logic/IhmSimulationBarState.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <map>

using namespace IhmSimuBar;

namespace
{

// A mode and a program language, two separate scales. SetState takes both as plain ints, mode
// first, so swapped arguments would still compile.
constexpr int kSimulation = 2;
constexpr int kLadder = 1;

class SimulationBarTest : public BarsTest
{
protected:
    void SetUp() override
    {
        BarsTest::SetUp();
        m_frame.setCentralWidget(new QWidget);
        m_bar = new CIhmJ9BarSimu(&m_frame);
        m_bar->SetHost(&m_host);
        m_frame.addToolBar(Qt::BottomToolBarArea, m_bar);
        m_frame.resize(1100, 300);
        m_frame.show();
    }

    // The left edge of each control in packing order, hidden ones included, so comparing two maps
    // also covers controls that are not on view.
    std::map<u32, int> Positions() const
    {
        std::map<u32, int> positions;
        for (u32 id : kPackingOrder)
        {
            positions[id] = m_bar->Control(id)->x();
        }
        return positions;
    }
    // isHidden reads the control's own flag, so the answer does not depend on whether the window
    // around it is on screen.
    bool Shown(u32 id) const { return !m_bar->Control(id)->isHidden(); }

    CIhmJ9BarSimu* m_bar = nullptr;
};

} // namespace

TEST_F(SimulationBarTest, ShowsTheControlsOfEachModeAndLanguage)
{
    // The language alone decides between the four ladder controls and the analogue one; the mode
    // alone decides whether the step controls show.
    const struct
    {
        int mode;
        int language;
        bool ladderBars, analogue, step;
    } cases[] = {{kSimulation, kLanguageFbd, false, true, true},
                 {kModeMonitoring, kLanguageFbd, false, true, false},
                 {kSimulation, kLadder, true, false, true},
                 {kModeMonitoring, kLadder, true, false, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.mode << "/" << c.language);
        m_bar->SetState(c.mode, c.language);
        for (u32 id : {kInputs, kKeys, kCoils, kOutputs})
        {
            EXPECT_EQ(Shown(id), c.ladderBars) << id;
        }
        EXPECT_EQ(Shown(kAnalogue), c.analogue);
        for (u32 id : {kStepLabel, kStepEdit, kStepSpin})
        {
            EXPECT_EQ(Shown(id), c.step) << id;
        }
        for (u32 id :
             {kPeriodLabel, kPeriodEdit, kPeriodSpin, kPause, kMainsCut, kTimeProgram, kSummary})
        {
            EXPECT_TRUE(Shown(id)) << id;
        }
        // The shown controls stand side by side, 3 apart, and the bar ends 5 after the last.
        int right = -1;
        // right is the edge just past the last shown control, or -1 before the first, whose own
        // place is therefore not checked. A control 20 wide at x 10 sets it to 30: the next must
        // start at 33, or, if none follows, the bar must be 35 wide.
        for (u32 id : kPackingOrder)
        {
            const QWidget* control = m_bar->Control(id);
            if (control->isHidden())
            {
                continue;
            }
            if (right >= 0)
            {
                EXPECT_EQ(control->x(), right + 3) << id;
            }
            right = control->x() + control->width();
        }
        EXPECT_EQ(m_bar->GetDefaultWidth(), right + 5);
    }
}

TEST_F(SimulationBarTest, LadderThenFbdThenLadderRestoresEveryPosition)
{
    m_bar->SetState(kSimulation, kLadder);
    const std::map<u32, int> ladder = Positions();
    Screenshot(m_frame, "simulation_bar_ladder");
    m_bar->SetState(kSimulation, kLanguageFbd);
    // The analogue inputs take the place the discrete inputs had.
    EXPECT_EQ(m_bar->Control(kAnalogue)->x(), ladder.at(kInputs));
    Screenshot(m_frame, "simulation_bar_fbd");
    m_bar->SetState(kSimulation, kLadder);
    // The whole map is compared, so an error of one gap in closing or reopening the row would show
    // in the controls after it.
    EXPECT_EQ(Positions(), ladder);
}

TEST_F(SimulationBarTest, MonitoringNarrowsTheBarAndDisablesPauseAndMainsCut)
{
    m_bar->SetState(kSimulation, kLanguageFbd);
    auto* pause = static_cast<QAbstractButton*>(m_bar->Control(kPause));
    // Checked before monitoring starts, so that the checks below can tell a pause that is kept
    // from one that is cleared on the way back.
    pause->setChecked(true);
    const int simulationWidth = m_bar->GetDefaultWidth();
    // Each of the three hidden step controls takes its own gap of 3 with it, so the bar loses
    // their widths plus 9.
    const int stepWidth = m_bar->Control(kStepLabel)->width() + m_bar->Control(kStepEdit)->width() +
                          m_bar->Control(kStepSpin)->width() + 3 * 3;
    m_bar->SetState(kModeMonitoring, kLanguageFbd);
    EXPECT_EQ(m_bar->GetDefaultWidth(), simulationWidth - stepWidth);
    EXPECT_FALSE(pause->isEnabled());
    EXPECT_FALSE(m_bar->Control(kMainsCut)->isEnabled());
    EXPECT_FALSE(m_bar->Control(kStep)->isEnabled()) << "one step belongs to simulation";
    EXPECT_TRUE(pause->isChecked()) << "monitoring keeps the pause as it is";
    m_bar->SetState(kSimulation, kLanguageFbd);
    EXPECT_TRUE(pause->isEnabled());
    EXPECT_TRUE(m_bar->Control(kStep)->isEnabled());
    EXPECT_FALSE(pause->isChecked()) << "leaving monitoring unchecks the pause";
}

TEST_F(SimulationBarTest, TheUpDownsKeepTheirRangesAndSpeedUpWhenHeld)
{
    CIhmUpDown& period = m_bar->PeriodSpin();
    EXPECT_EQ(period.GetMinimum(), 100);
    EXPECT_EQ(period.GetMaximum(), 2000);
    int changes = 0;
    m_bar->SetValueChangeHandler([&] { ++changes; });
    // From the minimum of 100 the down arrow changes nothing and the up arrow moves to 200. The
    // single change counted covers all three actions: neither SetPosition nor the click at the
    // limit reaches the handler.
    period.SetPosition(100);
    QTest::mouseClick(period.DownArrow(), Qt::LeftButton);
    EXPECT_EQ(period.GetPosition(), 100);
    QTest::mouseClick(period.UpArrow(), Qt::LeftButton);
    EXPECT_EQ(period.GetPosition(), 200);
    EXPECT_EQ(changes, 1);
    // With 3000 as its second argument a step moves by 300 instead of the click's 100: 200 becomes
    // 500. From 1900 the same step would give 2200 and is held at the maximum of 2000.
    period.Step(1, 3000);
    EXPECT_EQ(period.GetPosition(), 500);
    period.SetPosition(1900);
    period.Step(1, 3000);
    EXPECT_EQ(period.GetPosition(), 2000);
    auto* periodEdit = static_cast<QLineEdit*>(m_bar->Control(kPeriodEdit));
    EXPECT_EQ(periodEdit->text(), QStringLiteral("2000"));
    EXPECT_TRUE(periodEdit->isReadOnly());

    CIhmUpDown& step = m_bar->StepSpin();
    EXPECT_EQ(step.GetMinimum(), 1);
    EXPECT_EQ(step.GetMaximum(), 255);
    // Only 5 remain up to the maximum, so the held step ends exactly at 255 and does not wrap
    // round; at the minimum a step down stays at 1.
    step.SetPosition(250);
    step.Step(1, 1000);
    EXPECT_EQ(step.GetPosition(), 255);
    step.SetPosition(1);
    step.Step(-1, 0);
    EXPECT_EQ(step.GetPosition(), 1);
    int periodValue = 0;
    int stepValue = 0;
    // The period comes first and the step second, the reverse of GetSimulationBarValues in
    // IIhmFrameBars.
    ASSERT_TRUE(m_bar->GetValues(&periodValue, &stepValue));
    EXPECT_EQ(periodValue, 2000);
    EXPECT_EQ(stepValue, 1);
}

TEST_F(SimulationBarTest, ItsButtonsSendTheirCommands)
{
    static_cast<QAbstractButton*>(m_bar->Control(kSummary))->click();
    static_cast<QAbstractButton*>(m_bar->Control(kPause))->click();
    // The comparison is of the whole list, so it also checks the order of the clicks and that each
    // button sends its command once.
    EXPECT_EQ(m_host.commands, (std::vector<u32>{kSummary, kPause}));
}
