// Guards the main window's menus and commands: a menu bar that does not follow the document,
// the view or the mode, a command of a menu that reaches no handler or the wrong one, mode
// buttons that show another mode than the project's, a status bar without its version.
#include "FrameWidgetTest.h"

#include "app/CBaseRessources.h"
#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"
#include "app/SAppSettings.h"
#include "ihm/dialogs/IhmBarPictures.h"
#include "ihm/frame/CIhmFindDialog.h"
#include "ihm/frame/CIhmViewFrameLink.h"
#include "platform/Cp1252.h"
#include "platform/ProgramFolders.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

namespace
{

// View types handed to CFakeFrameView; the menus depend on them. kNoView fills the row without a
// document, where no program frame is added, so the frame never meets it.
constexpr uint32_t kNoView = 0x10000000;
constexpr uint32_t kFbdView = 0x10000001;
constexpr uint32_t kSupervision = 0x10000002;
constexpr uint32_t kFrontPanelView = 0x10000004;
constexpr uint32_t kLadderView = 0x10000040;

// What a row of kMenuCases opens. FrontPanel and Import turn into flags of the fake project,
// Project leaves both flags false, and None gives the frame neither project nor view.
enum class EDoc
{
    None,
    Project,
    FrontPanel,
    Import,
};

// One situation and the menu bar it must give. The titles are compared in full, with their order
// and ampersands; present and absent need name only the commands that tell this case from its
// neighbours.
struct SMenuCase
{
    const char* name;
    EDoc document;
    uint32_t view;
    // 1 is monitoring, 2 simulation and 3 edition; the row without a project has 0, which the
    // frame never sees.
    int mode;
    int language;
    bool commExtension;
    std::vector<std::string> menus;
    std::vector<uint32_t> present; ///< commands on the bar
    std::vector<uint32_t> absent;  ///< commands not on it
};

const std::vector<std::string> kNoDocumentMenus = {"&Fichier",    "J&9MOD",     "&Affichage",
                                                   "Contrôle&ur", "Annua&ires", "&?"};
// Twelve titles, shared by three rows: FBD edition with and without commExtension, and a ladder
// project whose active view is kSupervision.
const std::vector<std::string> kFbdEditionMenus = {
    "&Fichier",    "&Edition", "&Mode",      "J&9MOD",  "&Affichage", "&Outils",
    "Contrôle&ur", "O&ptions", "Annua&ires", "&Dessin", "Fe&nêtre",   "&?"};
// The edition list without J&9MOD, &Outils, Annua&ires and &Dessin: 12 - 4 = 8 titles, the same
// for simulation and monitoring.
const std::vector<std::string> kLiveMenus = {"&Fichier",    "&Edition", "&Mode",    "&Affichage",
                                             "Contrôle&ur", "O&ptions", "Fe&nêtre", "&?"};

// Neighbouring rows change little, so a failure points at its cause. From FBD edition to
// simulation the pairs 32926, 32927 and 32982, 32986 change places; commExtension alone adds 33118
// and 33120; and for a ladder project in edition the view decides whether &Dessin is there.
const SMenuCase kMenuCases[] = {
    {"NoDocument",
     EDoc::None,
     kNoView,
     0,
     0,
     false,
     kNoDocumentMenus,
     {32900},
     {57602, 57603, 57607}},
    {"FbdEdition",
     EDoc::Project,
     kFbdView,
     3,
     2,
     false,
     kFbdEditionMenus,
     {57602, 57603, 32926, 32927},
     {32982, 32986, 33118, 33120}},
    {"FbdSimulation",
     EDoc::Project,
     kFbdView,
     2,
     2,
     false,
     kLiveMenus,
     {32982, 32986},
     {32926, 32927}},
    {"FbdMonitoring", EDoc::Project, kFbdView, 1, 2, false, kLiveMenus, {}, {}},
    {"LadderProgramView",
     EDoc::Project,
     kLadderView,
     3,
     1,
     false,
     {"&Fichier", "&Edition", "&Mode", "J&9MOD", "&Affichage", "&Outils", "Contrôle&ur", "O&ptions",
      "Annua&ires", "Fe&nêtre", "&?"},
     {},
     {}},
    {"LadderSupervision", EDoc::Project, kSupervision, 3, 1, false, kFbdEditionMenus, {}, {}},
    {"FbdWithCommExtension",
     EDoc::Project,
     kFbdView,
     3,
     2,
     true,
     kFbdEditionMenus,
     {33118, 33120},
     {}},
};

class MainFrameMenus : public FrameWidgetTest
{
};

TEST_F(MainFrameMenus, FollowTheDocumentTheViewAndTheMode)
{
    for (const SMenuCase& c : kMenuCases)
    {
        SCOPED_TRACE(c.name);
        auto frame = MakeFrame();
        CFakeFrameProject project;
        project.mode = c.mode;
        project.language = c.language;
        project.commExtension = c.commExtension;
        project.frontPanel = c.document == EDoc::FrontPanel;
        project.import = c.document == EDoc::Import;
        CFakeFrameView view(c.view);
        if (c.document != EDoc::None)
        {
            frame->SetActiveProject(&project);
            // Nothing here calls RebuildMenuBar(): the bar has to follow the new project and the
            // new active view by itself.
            frame->AddProgramFrame(new QWidget, &view);
        }
        EXPECT_EQ(MenuTitles(*frame), c.menus);
        for (uint32_t id : c.present)
            EXPECT_NE(frame->FindMenuAction(id), nullptr) << id;
        for (uint32_t id : c.absent)
            EXPECT_EQ(frame->FindMenuAction(id), nullptr) << id;
    }
}

TEST_F(MainFrameMenus, WithoutDocumentOffersThePreferences)
{
    auto frame = MakeFrame();
    QAction* preferences = frame->FindMenuAction(32900);
    ASSERT_NE(preferences, nullptr);
    EXPECT_EQ(preferences->text().toStdString(), "Préférence&s...");
    EXPECT_EQ(MenuTitles(*frame).size(), 6u);
}

TEST_F(MainFrameMenus, FrontPanelAndImportDocuments)
{
    auto frame = MakeFrame();
    CFakeFrameProject project;
    project.frontPanel = true;
    frame->SetActiveProject(&project);
    EXPECT_EQ(MenuTitles(*frame).size(), 4u);
    project.frontPanel = false;
    project.import = true;
    // Changing the fake's fields tells the frame nothing, so the test asks for the new bar itself.
    frame->RebuildMenuBar();
    EXPECT_EQ(MenuTitles(*frame).size(), 8u);
}

TEST_F(MainFrameMenus, FrontPanelViewHasNoEditMenuAndAllowsNoEditing)
{
    auto frame = MakeFrame();
    CFakeFrameProject project;
    CFakeFrameView view(kFrontPanelView);
    frame->SetActiveProject(&project);
    frame->AddProgramFrame(new QWidget, &view);
    const auto titles = MenuTitles(*frame);
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "&Edition"), 0);
    EXPECT_FALSE(frame->GetMenuBuild().editAllowed);
}

TEST_F(MainFrameMenus, FollowTheActiveProgramFrame)
{
    auto frame = MakeFrame();
    CFakeFrameProject project;
    project.language = 1;
    CFakeFrameView ladder(kLadderView);
    CFakeFrameView supervision(kSupervision);
    frame->SetActiveProject(&project);
    QMdiSubWindow* ladderFrame = frame->AddProgramFrame(new QWidget, &ladder);
    frame->AddProgramFrame(new QWidget, &supervision);
    // The frame added last is the active one, so the supervision view sets the bar: 12 titles.
    // Activating the ladder program view takes &Dessin away and leaves 11.
    EXPECT_EQ(MenuTitles(*frame).size(), 12u);
    frame->GetMdiArea()->setActiveSubWindow(ladderFrame);
    EXPECT_EQ(MenuTitles(*frame).size(), 11u);
    // "&Zoom Y" is the ladder program view's.
    const auto menus = frame->menuBar()->findChildren<QMenu*>(QStringLiteral("Menu35140"));
    EXPECT_EQ(menus.size(), 1);
}

class MainFrameCommands : public FrameWidgetTest
{
};

TEST_F(MainFrameCommands, MenuActionsReachTheViewTheProjectAndTheApplication)
{
    auto frame = MakeFrame();
    CFakeFrameProject project;
    // 57603 is accepted by both the project and the view, so whichever is asked first records it.
    // 57634 belongs to the view alone, 32842 to the project alone, and 57600 to neither, which
    // leaves it to the application.
    project.handles = [](uint32_t id) { return id == 32842 || id == 57603; };
    CFakeFrameView view(kFbdView, {57634, 57603});
    view.selection = true;
    CFakeFrameApplication application;
    frame->SetApplication(&application);
    frame->SetActiveProject(&project);
    frame->AddProgramFrame(new QWidget, &view);

    for (uint32_t id : {57634u, 57603u, 32842u, 57600u})
    {
        QAction* action = frame->FindMenuAction(id);
        ASSERT_NE(action, nullptr) << id;
        action->trigger();
    }
    // The view comes first, then the project, then the application.
    EXPECT_EQ(view.handled, (std::vector<uint32_t>{57634, 57603}));
    EXPECT_EQ(project.handled, std::vector<uint32_t>{32842});
    EXPECT_EQ(application.handled, std::vector<uint32_t>{57600});
}

TEST_F(MainFrameCommands, ABarButtonReachesTheFrameThroughTheSameRoute)
{
    auto frame = MakeFrame();
    CRecordingBars bars;
    frame->SetBars(&bars);
    CFakeFrameProject project;
    project.modeAfterCommand = 2;
    frame->SetActiveProject(&project);
    auto* controller = new QToolBar;
    QAction* simulation = controller->addAction(QStringLiteral("S"));
    QObject::connect(simulation, &QAction::triggered, frame.get(),
                     [&frame] { frame->OnCommand(32812); });
    frame->AddBar(IIhmFrameBars::kControllerBar, controller);
    frame->show();
    QTest::mouseClick(controller->widgetForAction(simulation), Qt::LeftButton);
    EXPECT_EQ(project.commands, std::vector<uint32_t>{32812});
    ASSERT_FALSE(bars.modeImages.empty());
    EXPECT_EQ(bars.modeImages.back(), (std::array<int, 3>{7, 11, 9}));
    ASSERT_FALSE(bars.simulationStates.empty());
    EXPECT_EQ(bars.simulationStates.back(), (std::array<int, 2>{2, 2}));
}

TEST_F(MainFrameCommands, ACommandNothingHandlesIsGreyed)
{
    auto frame = MakeFrame();
    CFakeFrameProject project;
    frame->SetActiveProject(&project);
    QAction* write = frame->FindMenuAction(32842);
    ASSERT_NE(write, nullptr);
    // An entry without a taker stays in the menu: it is found but disabled, and sending its
    // command directly returns false.
    EXPECT_FALSE(write->isEnabled());
    EXPECT_FALSE(frame->OnCommand(32842));
}

TEST_F(MainFrameCommands, ModeImagesFollowEachMode)
{
    struct SCase
    {
        int after;
        std::array<int, 3> images;
    };
    // Each position belongs to one mode and changes only when that mode is on: 7, 8, 9 is the set
    // with no mode shown, edition turns 7 into 10, simulation 8 into 11 and monitoring 9 into 12.
    const SCase cases[] = {{1, {7, 8, 12}}, {2, {7, 11, 9}}, {3, {10, 8, 9}}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.after);
        auto frame = MakeFrame();
        CRecordingBars bars;
        frame->SetBars(&bars);
        CFakeFrameProject project;
        project.modeAfterCommand = c.after;
        frame->SetActiveProject(&project);
        // Picks the command that leads to the mode expected: 32813 for 1, 32812 for 2, 32811 for
        // 3. The fake's modeAfterCommand then decides what the frame finds.
        frame->OnCommand(c.after == 1 ? 32813 : c.after == 2 ? 32812 : 32811);
        EXPECT_EQ(bars.modeImages.back(), c.images);
        EXPECT_EQ(bars.animationShown, c.after == 1);
    }
    auto frame = MakeFrame();
    CRecordingBars bars;
    frame->SetBars(&bars);
    CFakeFrameProject import;
    import.import = true;
    // No command is sent here; setting the project is enough to refresh the images, and an import
    // document shows no mode at all.
    frame->SetActiveProject(&import);
    EXPECT_EQ(bars.modeImages.back(), (std::array<int, 3>{7, 8, 9}));
}

TEST_F(MainFrameCommands, MonitoringRefusedFromSimulationKeepsTheSimulationButtons)
{
    auto frame = MakeFrame();
    CRecordingBars bars;
    frame->SetBars(&bars);
    CFakeFrameProject project;
    project.mode = 2;
    project.modeAfterCommand = 2; // leaving the simulation is refused
    frame->SetActiveProject(&project);
    // Monitoring is asked for but the project still reports mode 2. The images must come from that
    // reported mode, not from the command; otherwise the third one would read 12 as in monitoring.
    EXPECT_EQ(frame->SwitchMode(32813), 0);
    EXPECT_EQ(bars.modeImages.back(), (std::array<int, 3>{7, 11, 9}));
    EXPECT_TRUE(frame->IsLiveMode());
}

TEST_F(MainFrameCommands, MenuEntriesShowTheUpdateRules)
{
    auto frame = MakeFrame();
    CFakeFrameProject project;
    project.mode = 2;
    CFakeFrameView view(kFbdView);
    frame->SetActiveProject(&project);
    frame->AddProgramFrame(new QWidget, &view);
    // In simulation: edition offered, simulation checked, select-all greyed.
    EXPECT_TRUE(frame->FindMenuAction(32811)->isEnabled());
    EXPECT_TRUE(frame->FindMenuAction(32812)->isChecked());
    EXPECT_FALSE(frame->FindMenuAction(32813)->isEnabled());
    EXPECT_FALSE(frame->FindMenuAction(57642)->isEnabled());
    // A bar toggle's check follows the bar.
    auto* display = new QToolBar;
    frame->AddBar(IIhmFrameBars::kDisplayBar, display);
    // A child widget is not visible in Qt until its window is shown, and the checked state asked
    // for next depends on the bar being visible.
    frame->show();
    EXPECT_TRUE(frame->GetCommandUi(32777).checked);
    frame->OnCommand(32777);
    EXPECT_FALSE(display->isVisible());
    EXPECT_FALSE(frame->GetCommandUi(32777).checked);
}

TEST_F(MainFrameCommands, SimulationBarFollowsTheLiveModesAndThePreference)
{
    auto frame = MakeFrame();
    auto* simulationBar = new QToolBar;
    frame->AddBar(IIhmFrameBars::kSimulationBar, simulationBar);
    frame->show();
    CFakeFrameProject project;
    project.modeAfterCommand = 2;
    frame->SetActiveProject(&project);
    EXPECT_FALSE(simulationBar->isVisible());
    frame->OnCommand(32812);
    EXPECT_TRUE(simulationBar->isVisible());
    // 32911 switches the preference, not the mode: the first call hides the bar while the
    // simulation goes on, the second brings it back. At the end 32811 hides it with the preference
    // still on.
    frame->OnCommand(32911);
    EXPECT_FALSE(simulationBar->isVisible());
    frame->OnCommand(32911);
    EXPECT_TRUE(simulationBar->isVisible());
    project.modeAfterCommand = 3;
    frame->OnCommand(32811);
    EXPECT_FALSE(simulationBar->isVisible());
}

TEST_F(MainFrameCommands, ARepeatedAnimationStateIsIgnored)
{
    auto frame = MakeFrame();
    CRecordingBars bars;
    frame->SetBars(&bars);
    // Drops whatever SetBars() had recorded, so that the list below holds only the five calls that
    // follow.
    bars.animationStates.clear();
    frame->SetActivityAnimation(21);
    frame->SetActivityAnimation(21);
    frame->SetActivityAnimation(22);
    frame->SetActivityAnimation(22);
    frame->SetActivityAnimation(43);
    // Five calls leave three records: the second 21 and the second 22 equal the state already
    // shown and never reach the bars.
    EXPECT_EQ(bars.animationStates, (std::vector<int>{21, 22, 43}));
    EXPECT_EQ(bars.gaugeTotal, 64u);
}

class MainFrameStatus : public FrameWidgetTest
{
};

TEST_F(MainFrameStatus, VersionPaneReadsV23AndConnectionPaneGrowsWithThePort)
{
    auto frame = MakeFrame();
    EXPECT_EQ(frame->GetVersionPane()->text().toStdString(), "V2.3");
    // g_AppSettings is shared by the whole program, so the port name is put back at the end for
    // the tests that follow.
    const std::string saved = g_AppSettings.portName;
    g_AppSettings.portName = "/dev/ttyS0";
    frame->UpdateConnectionPane();
    const int shortWidth = frame->GetConnectionPane()->parentWidget()->width();
    EXPECT_EQ(frame->GetConnectionPane()->text().toStdString(), "/dev/ttyS0");
    g_AppSettings.portName = "/dev/serial/by-id/usb-a-long-adapter-name";
    frame->UpdateConnectionPane();
    // From 10 to 41 characters the pane has to widen. Only greater is asked for, as the exact
    // width depends on the font. The parent is measured because it holds the icon as well as the
    // text.
    EXPECT_GT(frame->GetConnectionPane()->parentWidget()->width(), shortWidth);
    g_AppSettings.portName = saved;
}

TEST_F(MainFrameStatus, ModemPaneNamesTheStationAndTheLinkState)
{
    auto frame = MakeFrame();
    const SAppSettings saved = g_AppSettings;
    g_AppSettings.connectThroughModem = true;
    g_AppSettings.stationName = "Pompe 3";
    // No UpdateConnectionPane() follows: SetModemConnected() has to refresh the text itself,
    // joining the station name and the state of the link.
    frame->SetModemConnected(true);
    EXPECT_EQ(frame->GetConnectionPane()->text().toStdString(), "Pompe 3 connecté");
    frame->SetModemConnected(false);
    EXPECT_EQ(frame->GetConnectionPane()->text().toStdString(), "Pompe 3 déconnecté");
    g_AppSettings = saved;
}

TEST_F(MainFrameStatus, ConnectionPaneShowsTheModemOrSerialLinkPictureWithItsKeyCut)
{
    // The pictures of the program folder, as the workbench has them.
    ProgramFolders::SetProgramFolder(std::string(J9_PROGRAM_DIR) + "/");
    g_Ressources.SetLanguage(0);
    auto frame = MakeFrame();
    const SAppSettings saved = g_AppSettings;
    for (const auto& [modem, picture] : {std::pair{true, 1000u}, std::pair{false, 1001u}})
    {
        g_AppSettings.connectThroughModem = modem;
        frame->UpdateConnectionPane();
        const QImage drawn = IhmLoadBarPicture(picture);
        ASSERT_EQ(drawn.size(), QSize(16, 16)) << picture;
        QLabel* icon = nullptr;
        // The pane holds the text label and the icon label; the one that is not the text is the
        // icon.
        for (QLabel* label : frame->GetConnectionPane()->parentWidget()->findChildren<QLabel*>())
            if (label != frame->GetConnectionPane())
                icon = label;
        ASSERT_NE(icon, nullptr);
        const QImage shown = icon->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(shown.size(), drawn.size()) << picture;
        int cut = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
            {
                const QColor colour = drawn.pixelColor(x, y);
                // Pure red is the key colour: such a pixel must become fully transparent, and each
                // other one must keep its exact value.
                if (colour == QColor(Qt::red))
                {
                    ++cut;
                    EXPECT_EQ(qAlpha(shown.pixel(x, y)), 0) << picture << " " << x << "," << y;
                }
                else
                    EXPECT_EQ(shown.pixel(x, y), colour.rgba()) << picture << " " << x << "," << y;
            }
        // A picture without any red would pass the loop without testing the cut.
        EXPECT_GT(cut, 0) << picture;
    }
    g_AppSettings = saved;
    ProgramFolders::SetProgramFolder("");
    g_Ressources.SetLanguage(0);
}

TEST_F(MainFrameStatus, TitleIsTheProductName)
{
    auto frame = MakeFrame();
    EXPECT_EQ(frame->windowTitle().toStdString(), "Fabrium Workbench J9");
}

} // namespace

namespace
{

// Messages go to a recording sink for the length of each test, so the answers to a search without
// a further hit can be read back as text.
class MainFrameFind : public FrameWidgetTest
{
protected:
    void SetUp() override
    {
        FrameWidgetTest::SetUp();
        IhmSetMessageSink(&sink);
    }
    void TearDown() override
    {
        // The sink is a member of the fixture and the program was given its address, so that
        // address is cleared before the fixture goes.
        IhmSetMessageSink(nullptr);
        FrameWidgetTest::TearDown();
    }
    CRecordingMessageSink sink;
};

TEST_F(MainFrameFind, TheDialogStepsTheViewsThroughTheHitsThenSaysThereIsNoOther)
{
    auto frame = MakeFrame();
    CFakeFrameProject project;
    project.hits = {{5, nullptr}, {9, nullptr}};
    CFakeFrameView view(kFbdView);
    frame->SetActiveProject(&project);
    frame->AddProgramFrame(new QWidget, &view);
    frame->FindMenuAction(57636)->trigger();
    CIhmFindDialog* dialog = frame->GetFindDialog();
    ASSERT_NE(dialog, nullptr);
    // A second find command opens no second dialog.
    frame->OnCommand(57636);
    EXPECT_EQ(frame->GetFindDialog(), dialog);

    QTest::keyClicks(dialog->TextEdit(), QStringLiteral("pompe"));
    // Only one of the two options is ticked, so exchanged options would show in the query.
    dialog->WholeWordCheck()->setChecked(true);
    // Three presses for two hits: the first shows 5, the second 9, and the third finds no more and
    // gives the message.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(dialog->FindNextButton(), Qt::LeftButton);
    EXPECT_EQ(view.found, (std::vector<uint32_t>{5, 9}));
    ASSERT_EQ(sink.GetMessages().size(), 1u);
    EXPECT_EQ(sink.GetMessages()[0].text, "Pas d'autre bloc");
    ASSERT_FALSE(project.queries.empty());
    EXPECT_EQ(project.queries.back().text, "pompe");
    EXPECT_TRUE(project.queries.back().wholeWord);
    EXPECT_FALSE(project.queries.back().matchCase);
    Screenshot(*dialog, "find_dialog");
}

TEST_F(MainFrameFind, NothingFoundSaysSoAndWithoutProjectNoDialogOpens)
{
    auto frame = MakeFrame();
    frame->OnCommand(57636);
    EXPECT_EQ(frame->GetFindDialog(), nullptr);
    CFakeFrameProject project;
    frame->SetActiveProject(&project);
    frame->OnCommand(57636);
    ASSERT_NE(frame->GetFindDialog(), nullptr);
    // Asked without the dialog's button. The fake has no hits, so the first search fails and the
    // text differs from the one given after earlier hits.
    frame->FindNext({"vanne", false, false});
    ASSERT_EQ(sink.GetMessages().size(), 1u);
    // The message is in code page 1252, where é is the single byte 0xE9; the literal is UTF-8,
    // hence the conversion.
    EXPECT_EQ(Cp1252ToUtf8(sink.GetMessages()[0].text), "Aucun bloc trouvé");
}

} // namespace

namespace
{

class MainFrameKeys : public FrameWidgetTest
{
};

TEST_F(MainFrameKeys, KeysSendTheirCommandsWhenEnabled)
{
    auto frame = MakeFrame();
    CFakeFrameApplication application;
    frame->SetApplication(&application);
    CFakeFrameProject project;
    project.handles = [](uint32_t id) { return id == 57603 || id == 57643; };
    frame->SetActiveProject(&project);
    frame->show();
    frame->activateWindow();
    // Qt matches window shortcuts only in the active window, so keys sent earlier could be lost.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    QTest::keyClick(frame.get(), Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(frame.get(), Qt::Key_S, Qt::ControlModifier);
    // Ctrl+N gives 57600, which the project refuses and the application takes; Ctrl+S gives 57603,
    // which stops at the project.
    EXPECT_EQ(application.handled, std::vector<uint32_t>{57600});
    EXPECT_EQ(project.handled, std::vector<uint32_t>{57603});
    // Ctrl+A (select all) is disabled outside edition: the key does nothing.
    project.mode = 2;
    QTest::keyClick(frame.get(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(application.handled, std::vector<uint32_t>{57600});
}

TEST_F(MainFrameKeys, TheFrontPanelTableLeavesOnlyItsFiveKeys)
{
    auto frame = MakeFrame();
    CFakeFrameApplication application;
    frame->SetApplication(&application);
    CFakeFrameProject project;
    project.handles = [](uint32_t id) { return id == 57603; };
    frame->SetActiveProject(&project);
    frame->show();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    // Loading a table replaces the current one. The project would accept 57603, so its empty
    // record means that Ctrl+S sent nothing, while Ctrl+O still gives 57601; table 128 then brings
    // Ctrl+S back.
    frame->LoadAccelerators(246);
    QTest::keyClick(frame.get(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(frame.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(project.handled.empty());
    EXPECT_EQ(application.handled, std::vector<uint32_t>{57601});
    frame->LoadAccelerators(128);
    QTest::keyClick(frame.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(project.handled, std::vector<uint32_t>{57603});
}

} // namespace

namespace
{

class MainFrameViewLink : public FrameWidgetTest
{
};

TEST_F(MainFrameViewLink, AViewReachesItsPopupsItsFrameStateAndTheCommands)
{
    auto frame = MakeFrame();
    CFakeFrameProject project;
    project.handles = [](uint32_t id) { return id == 32916; };
    CFakeFrameView fbd(kFbdView);
    CFakeFrameView other(kSupervision);
    frame->SetActiveProject(&project);
    auto* fbdWidget = new QLabel(QStringLiteral("fbd"));
    auto* otherWidget = new QLabel(QStringLiteral("supervision"));
    QMdiSubWindow* fbdFrame = frame->AddProgramFrame(fbdWidget, &fbd);
    frame->AddProgramFrame(otherWidget, &other);
    frame->show();
    // A link is made from the widget inside a program frame and not from the subwindow itself; its
    // answer must still follow which subwindow is active, as the change of active frame below
    // shows.
    CIhmViewFrameLink fbdLink(*frame, *fbdWidget);
    CIhmViewFrameLink otherLink(*frame, *otherWidget);
    EXPECT_FALSE(fbdLink.IsFrameActive());
    EXPECT_TRUE(otherLink.IsFrameActive());
    frame->GetMdiArea()->setActiveSubWindow(fbdFrame);
    EXPECT_TRUE(fbdLink.IsFrameActive());

    fbdLink.SendCommand(32916);
    EXPECT_EQ(project.handled, std::vector<uint32_t>{32916});

    // Kind 19 with the FBD view's condition: a pop-up with entries opens.
    const auto before = frame->findChildren<QMenu*>().size();
    fbdLink.ShowPopupMenu(19, POINT{100, 100}, 0x10000001);
    const auto menus = frame->findChildren<QMenu*>();
    ASSERT_EQ(menus.size(), before + 1);
    QMenu* popup = nullptr;
    for (QMenu* menu : menus)
        if (menu->isVisible())
            popup = menu;
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->actions().isEmpty());
    popup->close();

    // Without bars the zoom box has no entry to select.
    bool changed = true;
    // changed starts as true, so the false seen afterwards was written by the call; -1 is the
    // answer for no entry.
    EXPECT_EQ(fbdLink.SelectZoomCommand(32949, changed), -1);
    EXPECT_FALSE(changed);
}

TEST_F(MainFrameViewLink, HelpOpensTheTopicOfTheEntryLastGoneOver)
{
    auto frame = MakeFrame();
    EXPECT_EQ(frame->GetHelpTopic(), 0u);
    QAction* preferences = frame->FindMenuAction(32900);
    ASSERT_NE(preferences, nullptr);
    // Hovering, without triggering, is what sets the topic: the entry's own command number becomes
    // the topic. The help entry sets it back to 0 instead of naming itself.
    preferences->hover();
    EXPECT_EQ(frame->GetHelpTopic(), 32900u);
    QAction* help = frame->FindMenuAction(57670);
    ASSERT_NE(help, nullptr);
    help->hover();
    EXPECT_EQ(frame->GetHelpTopic(), 0u);
}

} // namespace

namespace
{

class MainFrameGrid : public FrameWidgetTest
{
};

TEST_F(MainFrameGrid, TheGridButtonOpensTheSpacingPopupBelowIt)
{
    auto frame = MakeFrame();
    CFakeFrameProject project;
    CFakeFrameView view(kFbdView, {32782, 32783, 32784, 32785});
    frame->SetActiveProject(&project);
    frame->AddProgramFrame(new QWidget, &view);
    frame->show();
    // 32790 is not the grid button's command, so no pop-up is made and the result is null.
    EXPECT_EQ(frame->ShowGridSpacingPopup(32790, QPoint(10, 10)), nullptr);
    QMenu* popup = frame->ShowGridSpacingPopup(32780, QPoint(40, 60));
    ASSERT_NE(popup, nullptr);
    // One pixel below the point given: 60 + 1 = 61, with the same x.
    EXPECT_EQ(popup->pos(), QPoint(40, 61));
    std::vector<uint32_t> ids;
    for (QAction* action : popup->actions())
        if (!action->isSeparator())
            ids.push_back(action->data().toUInt());
    EXPECT_EQ(ids, (std::vector<uint32_t>{32782, 32783, 32784, 32785}));
    popup->actions().front()->trigger();
    EXPECT_EQ(view.handled, std::vector<uint32_t>{32782});
    popup->close();
}

} // namespace

namespace
{

/// Where the frame sends the read back and the software updates.
class CRecordingControllerProgram : public IIhmCommandTarget
{
public:
    // Records the command and claims it, so that the frame passes it no further.
    bool OnCommand(uint32_t commandId) override
    {
        handled.push_back(commandId);
        return true;
    }
    std::optional<SCommandUi> OnUpdateCommand(uint32_t commandId, const SFrameSituation&) override
    {
        // Gives a state for the three commands it serves; nullopt for another number means that
        // this target has no state to give.
        if (commandId != 32843 && commandId != 32922 && commandId != 33117)
            return std::nullopt;
        return SCommandUi{};
    }

    std::vector<uint32_t> handled;
};

} // namespace

TEST_F(MainFrameCommands, TheReadBackAndTheSoftwareUpdatesReachTheirCommands)
{
    auto frame = MakeFrame();
    CFakeFrameApplication application;
    frame->SetApplication(&application);
    CRecordingControllerProgram target;
    // MakeFrame() has already built a menu bar without this target, hence the RebuildMenuBar()
    // that follows.
    frame->SetControllerProgramCommands(&target);
    frame->RebuildMenuBar();

    QAction* readBack = frame->FindMenuAction(32843);
    ASSERT_NE(readBack, nullptr);
    EXPECT_TRUE(frame->GetCommandUi(32843).enabled);
    // The read back goes through its menu entry and the other two straight through OnCommand();
    // both ways must end at this target, in the order sent, with nothing reaching the application.
    readBack->trigger();
    EXPECT_TRUE(frame->OnCommand(32922));
    EXPECT_TRUE(frame->OnCommand(33117));
    EXPECT_EQ(target.handled, (std::vector<uint32_t>{32843, 32922, 33117}));
    EXPECT_TRUE(application.handled.empty());
}
