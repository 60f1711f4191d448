// Guards the front panel on the real FBD simulator, reached through the program's wrappers of
// the real loader and monitoring libraries and the real polling thread: a compiled program
// runs, key presses on the panel go to the simulated controller, and after its ticks the
// panel's four LCD lines are those of the simulator's French screen dumps
// (tests/data/simulator/panel/screens_french.txt) for each step of one key sequence: OK opens
// the menu (screen 4), OK on its first entry asks to stop the program (screen 8), ESC goes back
// to the menu and ESC again to the main screen; ending the run clears the panel. A key that
// never reaches the simulator, or a screen that the panel does not take, shows as a screen
// that differs from its dump.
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

#include <array>
#include <fstream>
#include <map>
#include <memory>

namespace
{

/// The four lines of each numbered screen of the French dumps.
using ScreenDump = std::array<std::string, 4>;

std::map<int, ScreenDump> ReadScreenDumps()
{
    std::ifstream in(std::string(J9_SOURCE_DIR) + "/tests/data/simulator/panel/screens_french.txt");
    std::map<int, ScreenDump> screens;
    std::string line;
    int number = -1, row = 0;
    while (std::getline(in, line))
    {
        if (line.rfind("screen ", 0) == 0)
            number = std::stoi(line.substr(7)), row = 0;
        else if (number >= 0 && row < 4 && line.size() == 20 && line.front() == '|' &&
                 line.back() == '|')
            screens[number][row++] = line.substr(1, 18);
    }
    return screens;
}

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
    /// The LCD's four lines.
    ScreenDump Screen() const { return {Line(0), Line(1), Line(2), Line(3)}; }
    /// A key held for some ticks then let go, and the ticks the controller takes to answer.
    void Press(CIhmFaceAvantWidget& widget, Qt::Key key)
    {
        QTest::keyPress(&widget, key);
        Ticks(4);
        QTest::keyRelease(&widget, key);
        Ticks(6);
        for (int i = 0; i < 12 && view.GetLcd()->GetText().find('\x1F') != std::string::npos; ++i)
            Ticks(1); // the cursor's off phase, as the dumps draw the screens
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
    const std::map<int, ScreenDump> dumps = ReadScreenDumps();
    ASSERT_EQ(dumps.count(4) + dumps.count(8), 2U);
    CIhmFaceAvantWidget widget(view);
    view.BuildPanel(96);
    widget.show();
    ASSERT_TRUE(thread.Start(CHARGEUR_CIBLE_SIMU_FBD, 1, model.get(), false));
    timer.WaitUntilIdle(thread);
    Ticks(3);
    // The main screen: no inputs or outputs shown, the clock on the last line.
    const ScreenDump main = Screen();
    EXPECT_EQ(main[3], "             00:00");

    Press(widget, Qt::Key_Return);
    EXPECT_EQ(Screen(), dumps.at(4)); // the menu of a running controller
    EXPECT_TRUE(widget.grab().save(
        QString(J9_SCREENSHOT_DIR "/front_panel_real_simulator_menu.png"), "PNG"));
    Press(widget, Qt::Key_Return);
    EXPECT_EQ(Screen(), dumps.at(8)); // stop the program?
    Press(widget, Qt::Key_Escape);
    EXPECT_EQ(Screen(), dumps.at(4));
    Press(widget, Qt::Key_Escape);
    EXPECT_EQ(Screen(), main);
    EXPECT_TRUE(thread.GetKeyFlag());

    thread.Stop();
    view.ClearDisplay();
    EXPECT_TRUE(view.GetLcd()->GetText().empty());
}

} // namespace
