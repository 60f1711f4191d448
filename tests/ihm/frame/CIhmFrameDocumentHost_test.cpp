// Guards the main frame as the real project document's host: a new or opened project whose
// menus do not reach the frame, a save or close from the menus that misses the document, a
// closed project left behind as the frame's active one.
#include "ihm/frame/CIhmFrameBars.h"
#include "ihm/frame/CIhmFrameDocumentHost.h"
#include "ihm/frame/CIhmMainFrame.h"
#include "ihm/frame/bars/CIhmJ9BarJauge.h"
#include "ihm/frame/logic/CIhmDocumentManager.h"
#include "ihm/frame/logic/IIhmFileDialogs.h"
#include "ihm/frame/logic/IIhmFrameView.h"
#include "ihm/frame/logic/IIhmProgramViewFactory.h"

#include "DocFixture.h"
#include "FrameWidgetTest.h"

#include "app/IhmSimulationSettings.h"
#include "ihm/doc/CIhmHeadlessTransferHost.h"
#include "platform/UserProfile.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include <filesystem>

namespace
{

// Answers the manager's file questions from fields, so a test sets savePath or answer before the
// command that will ask.
class CScriptedFiles : public IIhmFileDialogs
{
public:
    std::string AskOpenPath() override { return {}; }
    std::string AskSavePath(const std::string&) override { return savePath; }
    int AskSaveChanges(const std::string&) override { return answer; }
    std::string savePath;
    int answer = 7;
};

/// Headless views, and a program frame in the main window showing an FBD view.
class CFrameViewFactory : public IIhmProgramViewFactory
{
public:
    explicit CFrameViewFactory(CIhmMainFrame& frame) : m_frame(frame) {}
    // Each call records its language before adding a frame, so the vector shows the order in which
    // projects were created. Language 1 gets ladder views and every other value FBD views, while
    // the frame's own view object is the same for all.
    std::unique_ptr<IDocumentViews> CreateViews(int language) override
    {
        languages.push_back(language);
        m_frame.AddProgramFrame(new QLabel(QStringLiteral("programme")), &view);
        return language == 1 ? CIhmHeadlessViews::ForLadder() : CIhmHeadlessViews::ForFbd();
    }
    std::unique_ptr<IDocumentViews> CreateFrontPanelViews() override
    {
        return std::make_unique<CIhmHeadlessViews>();
    }
    void CreateNewFrame(CIhmProjetDoc&, IDocumentViews&) override {}
    std::string NewDocumentTitle(int) override { return "Projet1"; }
    CFakeFrameView view{0x10000001, {}};
    std::vector<int> languages;

private:
    CIhmMainFrame& m_frame;
};

// Wires a real main frame, host and document manager together, with headless views, dialogs and
// transfer. A test drives either the manager or the frame's menus and checks that the other side
// followed.
class FrameDocumentHost : public DocTest
{
protected:
    void SetUp() override
    {
        DocTest::SetUp();
        // The profile lives in a temporary file, so a test neither reads nor changes the settings
        // of the user running it.
        frame.SetProfile(std::make_unique<UserProfile>(TempPath("profile.ini")));
        transfer.userFolder = folder.string();
    }
    void TearDown() override
    {
        // Runs while every member still exists. The views member, whose view object was handed to
        // the frame, is destroyed before the frame, so the project is closed ahead of any
        // destructor.
        manager.CloseAll();
        DocTest::TearDown();
    }
    // Reads the titles from the menu bar at each call, so the count follows the menus in place: 6
    // without a project, 12 in mode 3 and 8 in mode 1.
    std::vector<std::string> Menus() const
    {
        std::vector<std::string> titles;
        for (const QAction* action : frame.menuBar()->actions())
            titles.push_back(action->text().toStdString());
        return titles;
    }

    // QApplication keeps references to argc and argv, so both are members that outlive it. Members
    // are built in declaration order: the application must precede the frame, since no widget can
    // exist without it, and the manager comes last because it is given the others.
    int m_argc = 1;
    char m_name[8] = "frame";
    char* m_argv[1] = {m_name};
    QApplication m_app{m_argc, m_argv};
    CIhmMainFrame frame;
    CIhmFrameDocumentHost host{frame};
    CFrameViewFactory views{frame};
    CIhmHeadlessDialogs dialogs;
    CIhmHeadlessTransferHost transfer;
    CScriptedFiles files;
    CIhmDocumentManager manager{views, host, host, dialogs, transfer, files};
};

TEST_F(FrameDocumentHost, ANewProjectGivesTheFrameItsMenusAndTheMenusReachTheDocument)
{
    ASSERT_EQ(Menus().size(), 6u);
    CIhmProjetDoc* document = manager.NewDocument(2);
    ASSERT_NE(document, nullptr);
    ASSERT_NE(frame.GetActiveProject(), nullptr);
    EXPECT_EQ(frame.GetActiveProject()->GetMode(), 3);
    EXPECT_EQ(Menus().size(), 12u);

    // Save as from the file menu writes the project where the user said.
    files.savePath = TempPath("projet.pj9");
    QAction* saveAs = frame.FindMenuAction(57604);
    ASSERT_NE(saveAs, nullptr);
    EXPECT_TRUE(saveAs->isEnabled());
    saveAs->trigger();
    EXPECT_TRUE(std::filesystem::exists(files.savePath));
    // The document takes over the chosen path as well as writing the file.
    EXPECT_EQ(document->GetPathName(), files.savePath);

    // Close from the file menu: the frame has no project and the menus of no document.
    frame.FindMenuAction(57602)->trigger();
    EXPECT_EQ(manager.GetDocument(), nullptr);
    EXPECT_EQ(frame.GetActiveProject(), nullptr);
    EXPECT_EQ(Menus().size(), 6u);
    // The document's posted return to edition runs on an empty frame.
    QCoreApplication::processEvents();
}

TEST_F(FrameDocumentHost, AnOpenedProjectBecomesTheFramesActiveProject)
{
    files.savePath = TempPath("ouvert.pj9");
    ASSERT_NE(manager.NewDocument(2), nullptr);
    // Saves through the frame's command entry instead of the menu action, leaving a real file to
    // reopen.
    frame.OnCommand(57604);
    manager.CloseAll();
    // With no active project left, the one found after the opening can only come from OpenPath.
    ASSERT_EQ(frame.GetActiveProject(), nullptr);

    CIhmProjetDoc* document = manager.OpenPath(files.savePath);
    ASSERT_NE(document, nullptr);
    // One entry comes from NewDocument(2) and one from OpenPath, which is given no language: the
    // second 2 shows that it was read back from the saved file.
    EXPECT_EQ(views.languages, (std::vector<int>{2, 2}));
    ASSERT_NE(frame.GetActiveProject(), nullptr);
    EXPECT_EQ(Menus().size(), 12u);
    frame.resize(900, 600);
    frame.GetMdiArea()->subWindowList().front()->showMaximized();
    // Saving an image does not create missing folders, so the directory is made first.
    QDir().mkpath(J9_SCREENSHOT_DIR);
    EXPECT_TRUE(frame.grab().save(J9_SCREENSHOT_DIR "/main_frame_with_project.png", "PNG"));
}

TEST_F(FrameDocumentHost, TheOpenProjectIsTheWorkbenchsActiveDocument)
{
    IhmSetActiveDocumentSource(&manager);
    // A source without an open project gives null, the same answer as after CloseAll below.
    EXPECT_EQ(IhmGetActiveDocument(), nullptr);
    CIhmProjetDoc* document = manager.NewDocument(2);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(IhmGetActiveDocument(), &document->AsActiveDocument());
    EXPECT_EQ(IhmGetActiveMode(), 3);
    // The live modes let the simulation be stepped, edition does not.
    document->SetMode(2);
    EXPECT_TRUE(IhmIsSteppingEnabled());
    document->SetMode(3);
    EXPECT_FALSE(IhmIsSteppingEnabled());
    manager.CloseAll();
    EXPECT_EQ(IhmGetActiveDocument(), nullptr);
    // The source is global while the manager belongs to this fixture, so the pointer is cleared
    // before the manager goes away.
    IhmSetActiveDocumentSource(nullptr);
}

TEST_F(FrameDocumentHost, AProjectThatFailsToOpenLeavesNoProject)
{
    CIhmProjetDoc* document = manager.OpenPath(TempPath("absent.pj9"));
    EXPECT_EQ(document, nullptr);
    EXPECT_EQ(frame.GetActiveProject(), nullptr);
    EXPECT_EQ(Menus().size(), 6u);
}

TEST_F(FrameDocumentHost, AKeptProjectStopsTheNextOpen)
{
    CIhmProjetDoc* first = manager.NewDocument(2);
    ASSERT_NE(first, nullptr);
    // The modified flag makes the manager ask before replacing the project; the cancel answer then
    // makes NewDocument return null and keeps the first document.
    first->SetModifiedFlag(true);
    files.answer = 2; // cancel
    EXPECT_EQ(manager.NewDocument(1), nullptr);
    EXPECT_EQ(manager.GetDocument(), first);
    EXPECT_NE(frame.GetActiveProject(), nullptr);
}

TEST_F(FrameDocumentHost, TheDocumentsModeChangeReachesTheMenusAndButtons)
{
    CRecordingBars bars;
    frame.SetBars(&bars);
    CIhmProjetDoc* document = manager.NewDocument(2);
    ASSERT_NE(document, nullptr);
    document->SetMode(1);
    EXPECT_EQ(bars.modeImages.back(), (std::array<int, 3>{7, 8, 12}));
    EXPECT_EQ(Menus().size(), 8u);
    document->SetMode(3);
    EXPECT_EQ(bars.modeImages.back(), (std::array<int, 3>{10, 8, 9}));
    EXPECT_EQ(Menus().size(), 12u);
    // The bars are a local that dies before TearDown closes the project, so the frame must let go
    // of them here.
    frame.SetBars(nullptr);
}

} // namespace

namespace
{

class CRecordingRateTarget : public ISimulationRateTarget
{
public:
    // Keeps targets and rates in parallel vectors, one entry per call, and reports success so that
    // the caller carries on to the next target.
    bool SetSimulationRate(int target, const std::array<uint8_t, 5>& rate) override
    {
        targets.push_back(target);
        rates.push_back(rate);
        return true;
    }
    std::vector<int> targets;
    std::vector<std::array<uint8_t, 5>> rates;
};

TEST_F(FrameDocumentHost, SimulationBarFieldsSetThePeriodTheStepAndThePolling)
{
    // Without an active document the simulators are sent a step of 255 cycles, so the manager is
    // made the source before the bar's step of 7 is tried.
    IhmSetActiveDocumentSource(&manager);
    CRecordingBars bars;
    frame.SetBars(&bars);
    CRecordingRateTarget rate;
    frame.SetSimulationRateTarget(&rate);
    CIhmProjetDoc* document = manager.NewDocument(2);
    ASSERT_NE(document, nullptr);
    document->SetMode(2);
    bars.barStep = 7;
    bars.barPeriod = 500;
    frame.OnSimulationBarChanged();
    EXPECT_EQ(IhmGetRefreshPeriod(), 500);
    EXPECT_EQ(IhmGetSimulationStep(), 7);
    // The thread counts its period in units of 100 ms: 500 ms gives 5, and the 100 ms fallback
    // below gives 1.
    EXPECT_EQ(document->GetMonitorThread().GetPeriod(), 5u);
    // Comparing the whole vector shows that one change sends exactly one rate to each target, 2
    // before 3.
    EXPECT_EQ(rate.targets, (std::vector<int>{2, 3}));
    // The first byte is the step of 7 and the last the acceleration of 1.
    EXPECT_EQ(rate.rates.back(), (std::array<uint8_t, 5>{7, 0, 0, 0, 1}));
    // A bar without a period gives 100 ms.
    bars.barPeriod = 0;
    frame.OnSimulationBarChanged();
    EXPECT_EQ(IhmGetRefreshPeriod(), 100);
    EXPECT_EQ(document->GetMonitorThread().GetPeriod(), 1u);
    document->SetMode(3);
    frame.SetBars(nullptr);
    frame.SetSimulationRateTarget(nullptr);
    manager.CloseAll();
    IhmSetActiveDocumentSource(nullptr);
}

} // namespace

namespace
{

TEST_F(FrameDocumentHost, TheSixBarsJoinTheFrameAndFollowTheProject)
{
    CIhmFrameBars bars(frame);
    for (uint32_t id : {59392u, 59643u, 59644u, 59645u, 59646u, 59647u})
        EXPECT_NE(frame.FindBar(id), nullptr) << id;
    auto* controller = bars.Bars().controller;
    // The two actions are looked up once and read again after each mode change, so the controller
    // must update its items in place, not recreate them.
    QAction* edition = controller->FindItem(32811);
    QAction* simulation = controller->FindItem(32812);
    ASSERT_NE(edition, nullptr);
    ASSERT_NE(simulation, nullptr);
    // Without a project the mode buttons are greyed.
    EXPECT_FALSE(edition->isEnabled());

    CIhmProjetDoc* document = manager.NewDocument(2);
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(edition->isEnabled());
    EXPECT_TRUE(edition->isChecked());
    EXPECT_FALSE(simulation->isChecked());
    document->SetMode(1);
    // Mode 1 checks its own button and unchecks edition: the mode buttons show one mode at a time.
    EXPECT_TRUE(controller->FindItem(32813)->isChecked());
    EXPECT_FALSE(edition->isChecked());
    document->SetMode(3);

    // A bar's button goes through the frame's routing: the display bar toggle hides it.
    frame.show();
    ASSERT_TRUE(frame.IsBarVisible(59646));
    bars.SendCommand(32777);
    EXPECT_FALSE(frame.IsBarVisible(59646));
    // The same command toggles the display bar back, so the screenshot is taken with it in place.
    bars.SendCommand(32777);
    frame.resize(1000, 650);
    QDir().mkpath(J9_SCREENSHOT_DIR);
    EXPECT_TRUE(frame.grab().save(J9_SCREENSHOT_DIR "/main_frame_bars.png", "PNG"));
    // Closes the project while the local bars still exist, since they are destroyed before
    // TearDown runs.
    manager.CloseAll();
}

} // namespace
