// Guards the main window's life around its bars and files: a floating function bar saved off
// the screen that stays out of reach, a layout not kept at close, a dropped file opened over a
// project whose changes the user refused to lose; and keeps the main window's screenshots.
#include "FrameWidgetTest.h"

#include "platform/UserProfile.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QLabel>
#include <QMdiSubWindow>
#include <QToolBar>

namespace
{

class MainFrameLayout : public FrameWidgetTest
{
protected:
    UserProfile Profile() const
    {
        return UserProfile(m_folder.filePath(QStringLiteral("profile.ini")).toStdString());
    }

    /// A frame with a display bar and a function bar, shown.
    std::unique_ptr<CIhmMainFrame> FrameWithBars()
    {
        auto frame = MakeFrame();
        frame->AddBar(IIhmFrameBars::kDisplayBar, new QToolBar(QStringLiteral("Affichage")));
        auto* palette = new QDockWidget(QStringLiteral("Barre de fonctions"));
        palette->setWidget(new QLabel(QStringLiteral("fonctions")));
        // The palette goes in as a dock widget, not as a tool bar like the display bar; the tests
        // cast FindBar()'s result back to QDockWidget to make it float.
        frame->AddDockBar(IIhmFrameBars::kFunctionBar, palette);
        frame->show();
        return frame;
    }
};

TEST_F(MainFrameLayout, CloseKeepsTheLayoutAndReturnsToEdition)
{
    auto frame = FrameWithBars();
    CFakeFrameProject project;
    project.mode = 2;
    // The project starts in mode 2 and reports 3 after a command, so one 32811 is enough: a second
    // one would lengthen the recorded list and fail the comparison.
    project.modeAfterCommand = 3;
    frame->SetActiveProject(&project);
    EXPECT_TRUE(frame->close());
    EXPECT_EQ(project.commands, std::vector<uint32_t>{32811});
    EXPECT_EQ(project.saveQuestions, 1);
    // The default is an empty string, so a non-empty value proves that closing wrote the key.
    EXPECT_FALSE(Profile().ReadString("", CIhmMainFrame::kDockStateKey, "").empty());
}

TEST_F(MainFrameLayout, ARefusedSavePromptKeepsTheWindowOpen)
{
    auto frame = FrameWithBars();
    CFakeFrameProject project;
    project.saveAgrees = false;
    frame->SetActiveProject(&project);
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(MainFrameLayout, AFloatingFunctionBarSavedOffTheScreenIsDockedAndSavedBack)
{
    {
        // This first frame lives only within the block; once it is destroyed, the layout reaches
        // the second frame through the profile.
        auto frame = FrameWithBars();
        auto* palette = qobject_cast<QDockWidget*>(frame->FindBar(IIhmFrameBars::kFunctionBar));
        palette->setFloating(true);
        // A position far beyond an ordinary desktop: restoring it as saved would leave a bar the
        // user could not reach.
        palette->move(30000, 30000);
        frame->SaveBarLayout();
    }
    const std::string offScreen = Profile().ReadString("", CIhmMainFrame::kDockStateKey, "");
    auto frame = FrameWithBars();
    frame->DockBars();
    auto* palette = qobject_cast<QDockWidget*>(frame->FindBar(IIhmFrameBars::kFunctionBar));
    EXPECT_FALSE(palette->isFloating());
    // A difference from the saved text shows that DockBars() also stored the docked state;
    // otherwise the next start would read the unreachable position again.
    EXPECT_NE(Profile().ReadString("", CIhmMainFrame::kDockStateKey, ""), offScreen);
    // The function bar is hidden after the layout, until edition shows it.
    EXPECT_FALSE(frame->IsBarVisible(IIhmFrameBars::kFunctionBar));
}

TEST_F(MainFrameLayout, AFloatingFunctionBarOnTheScreenStaysWhereItWas)
{
    {
        auto frame = FrameWithBars();
        auto* palette = qobject_cast<QDockWidget*>(frame->FindBar(IIhmFrameBars::kFunctionBar));
        palette->setFloating(true);
        palette->setGeometry(40, 40, 200, 100);
        frame->SaveBarLayout();
    }
    const std::string onScreen = Profile().ReadString("", CIhmMainFrame::kDockStateKey, "");
    auto frame = FrameWithBars();
    frame->DockBars();
    auto* palette = qobject_cast<QDockWidget*>(frame->FindBar(IIhmFrameBars::kFunctionBar));
    EXPECT_TRUE(palette->isFloating());
    // Same text as before: a bar within reach is not docked and its stored layout is not altered.
    EXPECT_EQ(Profile().ReadString("", CIhmMainFrame::kDockStateKey, ""), onScreen);
}

TEST_F(MainFrameLayout, ADroppedFileIsOpenedAfterTheProjectReturnsToEditionAndSaves)
{
    auto frame = MakeFrame();
    CFakeFrameApplication application;
    frame->SetApplication(&application);
    CFakeFrameProject project;
    project.mode = 1;
    frame->SetActiveProject(&project);
    // Two files are dropped but only the first is opened, as the single entry in
    // application.opened shows.
    EXPECT_TRUE(frame->OpenDroppedFiles({"/tmp/a.pj9", "/tmp/b.pj9"}));
    EXPECT_EQ(project.commands, std::vector<uint32_t>{32811});
    EXPECT_EQ(project.saveQuestions, 1);
    EXPECT_EQ(application.opened, std::vector<std::string>{"/tmp/a.pj9"});
}

TEST_F(MainFrameLayout, ADropOverARefusedSaveOpensNothing)
{
    auto frame = MakeFrame();
    CFakeFrameApplication application;
    frame->SetApplication(&application);
    CFakeFrameProject project;
    project.saveAgrees = false;
    // As an import document the project gets no 32811, yet the refused save still stops the drop.
    project.import = true;
    frame->SetActiveProject(&project);
    EXPECT_FALSE(frame->OpenDroppedFiles({"/tmp/a.pj9"}));
    // An import document is not switched.
    EXPECT_TRUE(project.commands.empty());
    EXPECT_TRUE(application.opened.empty());
    EXPECT_FALSE(frame->OpenDroppedFiles({}));
}

TEST_F(MainFrameLayout, Screenshots)
{
    {
        auto frame = FrameWithBars();
        frame->resize(900, 600);
        Screenshot(*frame, "main_frame_no_project");
    }
    struct SShot
    {
        const char* name;
        int mode;
        int language;
        uint32_t view;
    };
    const SShot shots[] = {
        {"main_frame_fbd_edition", 3, 2, 0x10000001},
        {"main_frame_ladder_edition", 3, 1, 0x10000040},
        {"main_frame_simulation", 2, 2, 0x10000001},
        {"main_frame_monitoring", 1, 2, 0x10000001},
    };
    for (const SShot& shot : shots)
    {
        auto frame = FrameWithBars();
        auto* simulationBar = new QToolBar(QStringLiteral("Simulation"));
        simulationBar->addWidget(new QLabel(QStringLiteral("barre de simulation")));
        frame->AddBar(IIhmFrameBars::kSimulationBar, simulationBar);
        frame->resize(900, 600);
        CFakeFrameProject project;
        // Each project starts in mode 3 and SwitchMode() below brings it to the row's mode: 1
        // through 32813, 2 through 32812 and 3 through 32811.
        project.mode = 3;
        project.modeAfterCommand = shot.mode;
        project.language = shot.language;
        CFakeFrameView view(shot.view);
        frame->SetActiveProject(&project);
        auto* sheet = new QLabel(QStringLiteral("vue du programme"));
        sheet->setAlignment(Qt::AlignCenter);
        QMdiSubWindow* programFrame = frame->AddProgramFrame(sheet, &view);
        programFrame->setWindowTitle(QStringLiteral("Projet1 - Programme"));
        programFrame->showMaximized();
        frame->SwitchMode(shot.mode == 1 ? 32813 : shot.mode == 2 ? 32812 : 32811);
        // Rebuilt before the picture is taken so the menus match the mode just reached.
        frame->RebuildMenuBar();
        Screenshot(*frame, shot.name);
    }
}

} // namespace
