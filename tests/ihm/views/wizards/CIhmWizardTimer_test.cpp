// Guards the timer wizard: a choice that places the wrong timer block (with or without external
// setpoint), a BW offered an external setpoint, a ladder project shown the FBD-only controls or
// given another kind than A-C on cancel, and an OK that answers success with nothing added when
// the block cannot be made. The screenshots show the wizard in both kinds of project.
#include "ViewFixture.h"

#include "base/CBaseGestObjet.h"
#include "fct/core/CFctBase.h"
#include "gfx/CGfxFonction.h"
#include "ihm/views/wizards/CIhmTimerWizardLogic.h"
#include "ihm/views/wizards/CIhmWizardTimer.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QRadioButton>
#include <QTimer>
#include <QtTest/QTest>

namespace
{

using TimerWizardTest = ViewTest;

TEST_F(TimerWizardTest, EachChoicePlacesItsTimerBlock)
{
    struct Case
    {
        int choice;
        bool setpoint;
        u16 block;
    } cases[] = {
        {0, false, 6}, {0, true, 91},  {1, false, 26}, {1, true, 26},  {2, false, 8},
        {2, true, 92}, {3, false, 24}, {3, true, 93},  {4, false, 90}, {4, true, 94},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.choice << (c.setpoint ? " with setpoint" : ""));
        CBaseGestObjet result;
        CIhmWizardTimer wizard(false, &result);
        wizard.Choice(c.choice)->click();
        if (wizard.SetpointBox()->isEnabled())
        {
            wizard.SetpointBox()->setChecked(c.setpoint);
        }
        wizard.accept();
        EXPECT_EQ(wizard.result(), QDialog::Accepted);
        ASSERT_EQ(result.GetCount(), 1u);
        auto* frame = dynamic_cast<CGfxFonction*>(result.GetHead());
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(frame->GetBlock(), nullptr);
        EXPECT_EQ(frame->GetBlock()->GetType(), c.block);
        frame->GetBlock()->DeleteWithGraphics();
        result.RemoveAll();
    }
}

TEST_F(TimerWizardTest, BwTakesNoExternalSetpoint)
{
    CIhmWizardTimer wizard(false, nullptr);
    EXPECT_TRUE(wizard.SetpointBox()->isEnabled());
    wizard.Choice(1)->click();
    EXPECT_FALSE(wizard.SetpointBox()->isEnabled());
    wizard.Choice(4)->click();
    EXPECT_TRUE(wizard.SetpointBox()->isEnabled());
}

TEST_F(TimerWizardTest, ALadderProjectAnswersItsKindAndAcOnCancel)
{
    for (int choice = 0; choice < 5; ++choice)
    {
        SCOPED_TRACE(choice);
        CIhmWizardTimer wizard(true, nullptr);
        wizard.show();
        EXPECT_FALSE(wizard.SetpointBox()->isVisible());
        EXPECT_FALSE(wizard.SymbolGroup()->isVisible());
        wizard.Choice(choice)->click();
        wizard.accept();
        EXPECT_EQ(wizard.result(), QDialog::Accepted);
        EXPECT_EQ(wizard.GetLadderAnswer(), static_cast<u32>(choice + 1));
    }
    // The ladder view's question, cancelled once the wizard is up.
    QTimer::singleShot(0,
                       []
                       {
                           if (QWidget* modal = QApplication::activeModalWidget())
                           {
                               static_cast<QDialog*>(modal)->reject();
                           }
                       });
    EXPECT_EQ(IhmAskTimerTypes(nullptr), 1u);
}

TEST_F(TimerWizardTest, ABlockThatCannotBeMadeIsAFailureWithItsMessage)
{
    EXPECT_FALSE(
        []
        {
            CBaseGestObjet result;
            return CIhmTimerWizardLogic::PlaceFbdTimer(5, false, result);
        }());
    CIhmWizardTimer wizard(false, nullptr); // nowhere to put the block
    wizard.accept();
    EXPECT_EQ(wizard.result(), QDialog::Rejected);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], Text(CIhmTimerWizardLogic::kTextBlockNotMade));
}

TEST_F(TimerWizardTest, Screenshots)
{
    QDir().mkpath(J9_SCREENSHOT_DIR);
    CIhmWizardTimer fbd(false, nullptr);
    fbd.Choice(2)->click();
    fbd.show();
    EXPECT_TRUE(fbd.grab().save(QString(J9_SCREENSHOT_DIR "/timer_wizard_fbd.png"), "PNG"));
    CIhmWizardTimer ladder(true, nullptr);
    ladder.show();
    EXPECT_TRUE(ladder.grab().save(QString(J9_SCREENSHOT_DIR "/timer_wizard_ladder.png"), "PNG"));
}

} // namespace
