// Guards the front panel over the real polling thread, whose link records every command: keys
// sent before the run's first exchange or after a failed key command, a key command that does
// not reach the thread's link, and an LCD that does not show the thread's front-panel snapshot.
#include "CThreadFrontPanelRun.h"
#include "MonitorThreadFakes.h"
#include "ViewFixture.h"

#include "gfx/CGfxNoteMultiPolices.h"
#include "ihm/views/panel/CIhmFaceAvantView.h"
#include "ihm/views/panel/CIhmFaceAvantWidget.h"
#include "ihm/views/panel/SIhmFaceAvantMemory.h"
#include "shared/SModeleControleur.h"

#include <QtTest/QTest>

namespace
{

class FaceAvantPollingTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        link.Watch(&thread);
        view.SetRun(&run);
        view.SetDisplayMemory(memory);
    }
    void TearDown() override
    {
        thread.Stop();
        ViewTest::TearDown();
    }
    void StartRun()
    {
        ASSERT_TRUE(thread.Start(2, 1, &model, false));
        timer.WaitUntilIdle(thread);
    }

    SModeleControleur model{};
    CRecordingMonitorLink link;
    CTestPacing pacing;
    CSteppedTickTimer timer;
    CIhmMonitorThread thread{link, &pacing, &timer};
    CThreadFrontPanelRun run{thread};
    SIhmFaceAvantMemory memory;
    CIhmFaceAvantView view;
};

TEST_F(FaceAvantPollingTest, KeysReachTheThreadOnlyDuringARunThatTakesThem)
{
    CIhmFaceAvantWidget widget(view);
    view.BuildPanel(96);
    widget.show();
    QTest::keyClick(&widget, Qt::Key_Return);
    EXPECT_EQ(link.Count("21"), 0); // no run yet
    StartRun();
    QTest::keyClick(&widget, Qt::Key_Return);
    EXPECT_EQ(link.Count("21"), 2);
    link.Fail("21", 5);
    QTest::keyClick(&widget, Qt::Key_B);
    EXPECT_FALSE(thread.GetKeyFlag());
    QTest::keyClick(&widget, Qt::Key_A);
    EXPECT_EQ(link.Count("21"), 3); // the failed press only: nothing more this run
}

TEST_F(FaceAvantPollingTest, TheLcdShowsTheThreadsSnapshot)
{
    view.BuildPanel(96);
    StartRun();
    for (int tick = 0; tick < 3; ++tick)
    {
        timer.RunTicks(thread);
        SFaceAvant panel;
        thread.GetFrontPanel(panel);
        view.UpdateDisplay(panel);
        // The recording link writes a letter of the tick count into the first character.
        EXPECT_EQ(view.GetLcd()->GetText()[0], panel.screen[0]);
        EXPECT_GE(panel.screen[0], 'A');
    }
}

} // namespace
