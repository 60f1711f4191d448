// Guards the front panel on the real FBD simulator, reached through the program's wrappers of
// the real loader and monitoring libraries and the real polling thread: a compiled program
// runs, key presses on the panel go to the simulated controller, and after its ticks the
// panel shows the controller's main menu as the simulator's screen goldens give it, ESC
// leaves it again, and ending the run clears the panel. A key that never reaches the
// simulator, or a screen that the panel does not take, shows as a menu that never appears.
#include "CThreadFrontPanelRun.h"
#include "CompilGoldenImage.h"
#include "MonitorThreadFakes.h"
#include "ViewFixture.h"

#include "dll/CDllDC41.h"
#include "dll/CDllDC43.h"
#include "dll/CDllDC44.h"
#include "dll/CDllDC46.h"
#include "gfx/CGfxNoteMultiPolices.h"
#include "ihm/doc/CIhmDllMonitorLink.h"
#include "ihm/views/panel/CIhmFaceAvantView.h"
#include "ihm/views/panel/CIhmFaceAvantWidget.h"
#include "ihm/views/panel/SIhmFaceAvantMemory.h"
#include "shared/ChargeurEntry.h"
#include "shared/ModLogEntries.h"
#include "shared/MonitorEntry.h"
#include "shared/SModeleControleur.h"
#include "shared/SProgImage.h"

#include <QtTest/QTest>

#include <memory>

namespace
{

/// Lines 1 and 2 of the controller's main menu, as the simulator's French screen goldens
/// draw them (tests/libs/simulator/panel/CPanelScreen_test.cpp).
constexpr const char kMenuLine1[] = "PARAMETRES        ";
constexpr const char kMenuLine2[] = "AUTRES            ";
/// Line 0 of that menu on a running controller: the entry that stops it.
constexpr const char kMenuStop[] = "ARRET             ";

class FaceAvantLiveTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        const std::string folder = std::string(J9_PROGRAM_DIR) + "/";
        ASSERT_TRUE(g_DllModLog.Load(folder + kModLogFileName));
        ASSERT_TRUE(g_DllSimuFbd.Load(folder + "J9DC44_simuFBD_0.so"));
        ASSERT_TRUE(g_DllLoader.Load(folder + kChargeurFileName));
        ASSERT_TRUE(g_DllMonitor.Load(folder + kMonitorFileName));
        model->littleEndian = 1;
        auto image = std::make_unique<SProgImage>();
        std::string error;
        ASSERT_TRUE(ReadGoldenImage(
            std::string(J9_SOURCE_DIR) + "/tests/data/compiler/on_delay.hex", *image, error))
            << error;
        reinterpret_cast<u8*>(&image->header)[257] = 0; // no extension
        int result = -1;
        const int target = CHARGEUR_CIBLE_SIMU_FBD;
        ASSERT_TRUE(g_DllLoader.WriteProgram(target, image.get(), &result, model.get()));
        ASSERT_TRUE(g_DllLoader.SetSimulationTime(target, 10, &result));
        ASSERT_TRUE(g_DllLoader.SetSimulationRate(target, 1, 1, &result));
        ASSERT_TRUE(g_DllLoader.Run(target, &result));
        ASSERT_TRUE(g_DllLoader.StartMonitoring(target, &result, model.get()));
        view.SetRun(&run);
        view.SetDisplayMemory(memory);
    }
    void TearDown() override
    {
        thread.Stop();
        int result = 0;
        g_DllLoader.StopMonitoring(CHARGEUR_CIBLE_SIMU_FBD, &result, model.get());
        for (CDllBase* wrapper : std::initializer_list<CDllBase*>{&g_DllMonitor, &g_DllLoader,
                                                                  &g_DllSimuFbd, &g_DllModLog})
        {
            wrapper->Unload();
            wrapper->SetReportErrors(true);
        }
        ViewTest::TearDown();
    }
    /// Ticks of the polling thread, each snapshot shown and the values taken as the
    /// document's refresh does (the thread exchanges, and so steps the simulator, only once
    /// the values it produced were taken).
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            timer.RunTicks(thread);
            ASSERT_TRUE(thread.GetFrontPanelFlag()) << thread.GetFrontPanelCode();
            SFaceAvant panel;
            thread.GetFrontPanel(panel);
            view.UpdateDisplay(panel);
            if (thread.GetProduced() > 0)
                thread.TakeProduced();
        }
    }
    std::string Line(int i) const
    {
        const std::string text = view.GetLcd()->GetText();
        return text.substr(static_cast<std::size_t>(20 * i), 18);
    }

    std::unique_ptr<SModeleControleur> model = std::make_unique<SModeleControleur>();
    CIhmDllMonitorLink link;
    CSteppedTickTimer timer;
    CIhmMonitorThread thread{link, nullptr, &timer};
    CThreadFrontPanelRun run{thread};
    SIhmFaceAvantMemory memory;
    CIhmFaceAvantView view;
};

TEST_F(FaceAvantLiveTest, KeysOnThePanelDriveTheSimulatedControllersMenu)
{
    CIhmFaceAvantWidget widget(view);
    view.BuildPanel(96);
    widget.show();
    ASSERT_TRUE(thread.Start(CHARGEUR_CIBLE_SIMU_FBD, 1, model.get(), false));
    timer.WaitUntilIdle(thread);
    Ticks(3);
    EXPECT_NE(Line(1), kMenuLine1); // the main screen first

    QTest::keyPress(&widget, Qt::Key_Return);
    Ticks(12);
    QTest::keyRelease(&widget, Qt::Key_Return);
    Ticks(12);
    EXPECT_EQ(Line(0), kMenuStop);
    EXPECT_EQ(Line(1), kMenuLine1);
    EXPECT_EQ(Line(2), kMenuLine2);
    EXPECT_TRUE(widget.grab().save(
        QString(J9_SCREENSHOT_DIR "/front_panel_real_simulator_menu.png"), "PNG"));

    QTest::keyPress(&widget, Qt::Key_Escape);
    Ticks(2);
    QTest::keyRelease(&widget, Qt::Key_Escape);
    Ticks(3);
    EXPECT_NE(Line(1), kMenuLine1);
    EXPECT_TRUE(thread.GetKeyFlag());

    thread.Stop();
    view.ClearDisplay();
    EXPECT_TRUE(view.GetLcd()->GetText().empty());
}

} // namespace
