// Guards the page of the on-delay and off-delay timer in the real block's dialog: a delay typed
// in tenths of a second reaches the block's setpoint, the seconds unit shows hours, minutes and
// seconds whose maxima follow the hours (no time above 9:06:07), and Cancel leaves the block as it
// was.

#include "ParamDialogFixture.h"

#include "fct/core/CFctBase.h"
#include "gfx/CGfxFonction.h"
#include "ihm/params/CIhmParamFbdTimerAc.h"
#include "ihm/params/CIhmParamPropSheet.h"
#include "ihm/params/CIhmSpinBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace
{

constexpr u16 kTimerAc = 6;
/// The delays' setpoints of the timer: ON first, OFF second.
constexpr int kOnSetpoint = 0;

class TimerAcPageTest : public ParamDialogTest
{
protected:
    CFctBase& Timer()
    {
        CGfxFonction* frame = PlaceBlock(doc(), harness.Fbd(), kTimerAc, {100, 100});
        EXPECT_NE(frame, nullptr);
        return *frame->GetBlock();
    }
};

TEST_F(TimerAcPageTest, ADelayTypedInTenthsReachesTheBlock)
{
    CFctBase& timer = Timer();
    WhenShown(
        [](CIhmDlgParam& dialog)
        {
            CIhmParamFbdTimerAc* page = OpenPage<CIhmParamFbdTimerAc>(dialog);
            ASSERT_NE(page, nullptr);
            // A new timer counts tenths of a second.
            EXPECT_EQ(page->UnitBox()->currentIndex(), 1);
            ASSERT_TRUE(page->NumberField(CIhmTimerAcModel::kOn)->isVisible());
            EXPECT_FALSE(page->HoursField(CIhmTimerAcModel::kOn)->isVisible());
            TypeInto(page->NumberField(CIhmTimerAcModel::kOn), "20");
            Screenshot(dialog, "param_page_timer_ac");
            QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        });
    timer.OpenParameters(0);
    EXPECT_EQ(timer.GetSetpointProgrammed(kOnSetpoint), 20);
}

TEST_F(TimerAcPageTest, SecondsShowHoursMinutesSecondsWithTheirMaxima)
{
    CFctBase& timer = Timer();
    WhenShown(
        [](CIhmDlgParam& dialog)
        {
            CIhmParamFbdTimerAc* page = OpenPage<CIhmParamFbdTimerAc>(dialog);
            ASSERT_NE(page, nullptr);
            page->UnitBox()->setFocus();
            QTest::keyClick(page->UnitBox(), Qt::Key_Up);
            ASSERT_EQ(page->UnitBox()->currentIndex(), 0);
            ASSERT_TRUE(page->HoursField(CIhmTimerAcModel::kOn)->isVisible());
            EXPECT_FALSE(page->NumberField(CIhmTimerAcModel::kOn)->isVisible());
            TypeInto(page->HoursField(CIhmTimerAcModel::kOn), "9");
            EXPECT_EQ(page->MinutesField(CIhmTimerAcModel::kOn)->maximum(), 6);
            TypeInto(page->MinutesField(CIhmTimerAcModel::kOn), "6");
            EXPECT_EQ(page->SecondsField(CIhmTimerAcModel::kOn)->maximum(), 7);
            // 9:06:07 is the largest time: the field takes no 9.
            TypeInto(page->SecondsField(CIhmTimerAcModel::kOn), "9");
            EXPECT_EQ(page->SecondsField(CIhmTimerAcModel::kOn)->value(), 0);
            TypeInto(page->SecondsField(CIhmTimerAcModel::kOn), "7");
            Screenshot(dialog, "param_page_timer_ac_seconds");
            QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        });
    timer.OpenParameters(0);
    EXPECT_EQ(timer.GetSetpointProgrammed(kOnSetpoint), 32767);

    WhenShown(
        [](CIhmDlgParam& dialog)
        {
            CIhmParamFbdTimerAc* page = OpenPage<CIhmParamFbdTimerAc>(dialog);
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->HoursField(CIhmTimerAcModel::kOn)->value(), 9);
            TypeInto(page->HoursField(CIhmTimerAcModel::kOn), "1");
            QTest::keyClick(dialog.GetSheet().currentWidget(), Qt::Key_Escape);
        });
    timer.OpenParameters(0);
    EXPECT_EQ(timer.GetSetpointProgrammed(kOnSetpoint), 32767) << "Cancel keeps the delay";
}

} // namespace
