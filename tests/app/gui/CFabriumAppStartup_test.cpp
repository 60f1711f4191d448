// Guards start-up and shut-down: every library loaded and identified in its order, the
// settings and the catalogue read, the settings and address books written back at exit, the
// libraries freed callers first, and each missing or broken library, or a missing catalogue,
// ending start-up with its message, no window and a failing exit status.
#include "../AppTestFolders.h"
#include "../PhoneBookBytes.h"

#include "app/CIhmCommandLineInfo.h"
#include "app/CRecordingMessageSink.h"
#include "app/CSettingsFile.h"
#include "app/IhmFolders.h"
#include "app/IhmMessages.h"
#include "app/SAppSettings.h"
#include "app/gui/CFabriumApp.h"
#include "app/gui/CIhmSplashWnd.h"
#include "dev/CDevJ9.h"
#include "dll/CDllDC41.h"
#include "dll/CDllGestMetier.h"
#include "dll/CDllModelRegistry.h"
#include "fct/wizard/CFctGestWizard.h"
#include "fct/wizard/CFctWizardMacro.h"
#include "fct/wizard/IFctWizardDialogs.h"
#include "ihm/frame/CIhmMainFrame.h"
#include "platform/ProgramFolders.h"
#include "shared/SModeleControleur.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace fs = std::filesystem;

namespace
{

const std::vector<std::string> kLoadOrder = {
    "J9DC41_ModLog.so",        "J9DC4c_Interf.so",      "J9DC44_simuFBD_1.so",
    "J9DC4a_SimuLD_1.so",      "J9DC42_Compilateur.so", "J9DC43_Monitoring.so",
    "J9DC45_Decompilateur.so", "J9DC46_Chargeur.so",    "J9DC47_Comm.so"};

/// A program folder holding links to the built libraries and the installed data, an empty
/// user data and configuration folder, the English language, and a recording message sink.
class StartupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("LANG", "en_GB.UTF-8", 1);
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        const fs::path built = J9_PROGRAM_DIR;
        for (const std::string& name : kLoadOrder)
            fs::create_symlink(built / name, Program(name));
        for (const char* folder : {"J9Ctlg", "texts", "pictures"})
            fs::create_directory_symlink(built / folder, Program(folder));
        for (const char* font : CFabriumApp::kFontFiles)
            fs::create_symlink(built / font, Program(font));
        ProgramFolders::SetUserConfigFolder(m_folders.DataFolder() + "config/");
        m_app = std::make_unique<CFabriumApp>(m_argc, m_argv);
        IhmSetMessageSink(&m_sink);
    }
    void TearDown() override
    {
        m_app->ExitInstance();
        m_app.reset();
        IhmSetMessageSink(nullptr);
        ProgramFolders::SetUserConfigFolder("");
        fs::current_path(J9_PROGRAM_DIR);
    }

    fs::path Program(const std::string& name) const { return m_folders.ProgramFolder() + name; }

    std::vector<std::string> Loaded() const
    {
        std::vector<std::string> names;
        for (const std::string& entry : m_app->GetLibraryTrace())
            if (entry.rfind("load ", 0) == 0)
                names.push_back(entry.substr(5, entry.find(' ', 5) - 5));
        return names;
    }

    AppTestFolders m_folders;
    CRecordingMessageSink m_sink;
    int m_argc = 1;
    char m_name[19] = "FabriumWorkbenchJ9";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<CFabriumApp> m_app;
};

TEST_F(StartupTest, LoadsEverythingInOrderAndWritesBackAtExit)
{
    SAppSettings saved = CSettingsFile::Defaults();
    saved.acceleration = 7;
    saved.controllerLanguage = 1;
    saved.placement = SWindowPlacement{};
    saved.placement->normalLeft = 40;
    saved.placement->normalTop = 30;
    saved.placement->normalRight = 640;
    saved.placement->normalBottom = 430;
    saved.placement->showCommand = SWindowPlacement::kShowMinimized;
    ASSERT_TRUE(CSettingsFile::Save(IhmGetSettingsPath(), saved));
    // Identifiers no object of this run has: the books give every entry an identity of its own.
    AppTestFolders::WriteFile(
        IhmGetPhoneBookPath(),
        OneStationOneRecipient({0x7FFF0001, 0x7FFF0002, 0x7FFF0003, 0x7FFF0004}));

    ASSERT_TRUE(m_app->InitInstance());
    // Only the block-name text catalogue may still name types whose classes are not entered.
    for (const auto& message : m_sink.GetMessages())
        if (message.text.find("J9TxtVqn_") == std::string::npos)
            ADD_FAILURE() << "unexpected message: " << message.text;
    EXPECT_EQ(Loaded(), kLoadOrder);
    for (const std::string& entry : m_app->GetLibraryTrace())
        EXPECT_EQ(entry.find("255.255"), std::string::npos) << entry << " was not identified";
    EXPECT_EQ(g_AppSettings.acceleration, 7u);
    ASSERT_NE(m_app->GetMainFrame(), nullptr);
    EXPECT_TRUE(m_app->GetMainFrame()->isVisible());
    // The start-up window closes when the main window is placed.
    EXPECT_EQ(CIhmSplashWnd::Instance(), nullptr);
    // A window kept minimised opens normal, where it was.
    EXPECT_FALSE(m_app->GetMainFrame()->isMinimized());
    EXPECT_EQ(m_app->GetMainFrame()->geometry().width(), 600);
    EXPECT_TRUE(m_app->IsStarted());
    EXPECT_EQ(fs::current_path().string() + "/", g_AppSettings.userFolder);

    // Every controller of the catalogue is registered in the logic model library.
    CDllModelRegistry registry(g_DllModLog);
    int controllers = 0;
    const CDevCatalogue& catalogue = m_app->GetCatalogue();
    for (POSITION p = catalogue.GetHeadPosition(); p != nullptr;)
        if (auto* controller = dynamic_cast<CDevJ9*>(catalogue.GetNext(p)))
        {
            auto model = std::make_unique<SModeleControleur>();
            EXPECT_TRUE(registry.GetControllerModel(controller->GetKey() & 0xFF, *model));
            ++controllers;
        }
    EXPECT_GT(controllers, 0);

    // The address books were read, stations first.
    CBaseAnnuaireStation& stations = m_app->GetStationBook();
    CBaseAnnuaireDestinataire& recipients = m_app->GetRecipientBook();
    ASSERT_EQ(stations.GetCount(), 1);
    ASSERT_EQ(recipients.GetCount(), 1);
    EXPECT_EQ(stations.GetAt(0).name, "Depot");
    EXPECT_EQ(stations.GetAt(0).pinCode, "1234");
    EXPECT_EQ(stations.GetAt(0).modem.kind, CBaseModem::kKindCustom);
    EXPECT_EQ(recipients.GetAt(0).address, "ana@site.fr");
    EXPECT_EQ(recipients.GetAt(0).ackDelay, 10u);

    g_AppSettings.acceleration = 9;
    m_app->ExitInstance();
    SAppSettings written = CSettingsFile::Defaults();
    ASSERT_EQ(CSettingsFile::Load(IhmGetSettingsPath(), written), CSettingsFile::LoadResult::Read);
    EXPECT_EQ(written.acceleration, 9u);
    // Written back as read, under the identities the books and entries now have.
    EXPECT_EQ(AppTestFolders::ReadFile(IhmGetPhoneBookPath()),
              OneStationOneRecipient({stations.GetId(), stations.GetAt(0).GetId(),
                                      recipients.GetId(), recipients.GetAt(0).GetId()}));

    const std::vector<std::string> freed = {
        "free block libraries",     "free J9DC46_Chargeur.so",    "free J9DC43_Monitoring.so",
        "free J9DC47_Comm.so",      "free J9DC42_Compilateur.so", "free J9DC45_Decompilateur.so",
        "free J9DC44_simuFBD_1.so", "free J9DC4a_SimuLD_1.so",    "free J9DC4c_Interf.so",
        "free J9DC41_ModLog.so"};
    const std::vector<std::string>& trace = m_app->GetLibraryTrace();
    ASSERT_EQ(trace.size(), kLoadOrder.size() + freed.size());
    EXPECT_EQ(std::vector<std::string>(trace.begin() + kLoadOrder.size(), trace.end()), freed);
    EXPECT_FALSE(g_DllModLog.IsLoaded());
}

TEST_F(StartupTest, EachMissingOrBrokenPieceEndsStartUpWithItsMessage)
{
    struct Case
    {
        std::string file;
        bool broken; // garbage in place of the library, else removed
    };
    const std::vector<Case> cases = {
        {"J9DC41_ModLog.so", false},       {"J9DC4c_Interf.so", true},
        {"J9DC44_simuFBD_1.so", false},    {"J9DC4a_SimuLD_1.so", true},
        {"J9DC42_Compilateur.so", false},  {"J9DC43_Monitoring.so", false},
        {"J9DC45_Decompilateur.so", true}, {"J9DC46_Chargeur.so", false},
        {"J9DC47_Comm.so", true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        const fs::path path = Program(c.file);
        const fs::path target = fs::read_symlink(path);
        fs::remove(path);
        if (c.broken)
            AppTestFolders::WriteFile(path, "not a library");
        m_sink.Clear();
        m_app.reset();
        m_app = std::make_unique<CFabriumApp>(m_argc, m_argv);
        IhmSetMessageSink(&m_sink);

        EXPECT_NE(m_app->Run(), 0);
        EXPECT_EQ(m_app->GetMainFrame(), nullptr);
        EXPECT_FALSE(m_app->IsStarted());
        ASSERT_EQ(m_sink.GetMessages().size(), 1u);
        EXPECT_NE(m_sink.GetMessages()[0].text.find(c.file), std::string::npos)
            << m_sink.GetMessages()[0].text;
        const std::vector<std::string> loaded = Loaded();
        const auto position = std::find(kLoadOrder.begin(), kLoadOrder.end(), c.file);
        EXPECT_EQ(loaded, std::vector<std::string>(kLoadOrder.begin(), position));
        // Nothing was written: start-up did not complete.
        EXPECT_FALSE(fs::exists(IhmGetSettingsPath()));

        fs::remove(path);
        fs::create_symlink(target, path);
    }
}

TEST_F(StartupTest, MissingCatalogueEndsStartUpWithoutAWindow)
{
    fs::remove(Program("J9Ctlg"));
    EXPECT_NE(m_app->Run(), 0);
    EXPECT_EQ(m_app->GetMainFrame(), nullptr);
    // The start-up window that was up when the catalogue failed is gone too.
    EXPECT_EQ(CIhmSplashWnd::Instance(), nullptr);
    EXPECT_EQ(m_sink.GetMessages().size(), 1u);
    EXPECT_EQ(Loaded(), kLoadOrder);
}

TEST_F(StartupTest, BadSettingsFileIsKeptAsBackupAndStartUpGoesOn)
{
    AppTestFolders::WriteFile(IhmGetSettingsPath(), "no settings here");
    ASSERT_TRUE(m_app->InitInstance());
    EXPECT_TRUE(m_app->IsStarted());
    EXPECT_EQ(AppTestFolders::ReadFile(IhmGetSettingsPath() + ".bak"), "no settings here");
    EXPECT_EQ(g_AppSettings.acceleration, CSettingsFile::Defaults().acceleration);
    EXPECT_EQ(g_AppSettings.printTemplates, CSettingsFile::Defaults().printTemplates);
    // One message says that the file was kept aside.
    const auto& messages = m_sink.GetMessages();
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const auto& m)
                            { return m.text.find("Infos.env") != std::string::npos; }),
              1);
}

TEST_F(StartupTest, ControllerLanguageWithoutSimulatorBuildTakesTheEnglishOne)
{
    // Portuguese has no simulator build, nor has a value out of every range: both start with
    // the English build instead of ending start-up.
    for (uint32_t language : {5u, 0xFFFFFFFFu})
    {
        SCOPED_TRACE(language);
        SAppSettings saved = CSettingsFile::Defaults();
        saved.controllerLanguage = language;
        ASSERT_TRUE(CSettingsFile::Save(IhmGetSettingsPath(), saved));
        m_app.reset();
        m_app = std::make_unique<CFabriumApp>(m_argc, m_argv);
        IhmSetMessageSink(&m_sink);
        ASSERT_TRUE(m_app->InitInstance());
        EXPECT_EQ(Loaded(), kLoadOrder);
        m_app->ExitInstance();
    }
}

TEST_F(StartupTest, LcdFontsAreAddedAtStartUpAndRemovedAtExit)
{
    const QStringList families = {"J9normalFont", "J9specialFont", "Eva1"};
    ASSERT_TRUE(m_app->InitInstance());
    for (const QString& family : families)
        EXPECT_TRUE(QFontDatabase::families().contains(family)) << family.toStdString();
    m_app->ExitInstance();
    for (const QString& family : families)
        EXPECT_FALSE(QFontDatabase::families().contains(family)) << family.toStdString();
}

TEST_F(StartupTest, MacroWizardsAreLoadedAtStartUpAndEmptiedAtExit)
{
    const std::string folder = Program("J9Wizard/J9WizardPompe/");
    AppTestFolders::WriteFile(folder + "icone.bmp", "BM");
    AppTestFolders::WriteFile(folder + "data.dat", "");
    for (const char* text : {"text_0.ini", "text_1.ini"})
        AppTestFolders::WriteFile(folder + text, "[COMMUN]\nTITLE=Pompe\nTYPE=FBD\n");

    ASSERT_TRUE(m_app->InitInstance());
    ASSERT_EQ(FctGetWizardSet().GetCount(), 1u);
    ASSERT_NE(FctGetWizardSet().FindWizard(CFctGestWizard::kFirstId), nullptr);
    EXPECT_EQ(FctGetWizardSet().FindWizard(CFctGestWizard::kFirstId)->GetFolder(), folder);
    m_app->ExitInstance();
    EXPECT_EQ(FctGetWizardSet().GetCount(), 0u);
}

TEST_F(StartupTest, TheWizardsDialogsComeWithTheMainWindowAndGoWithIt)
{
    // Without them a timer wizard dropped from the palette would build nothing.
    ASSERT_TRUE(m_app->InitInstance());
    EXPECT_NE(FctGetWizardDialogs(), nullptr);
    m_app->ExitInstance();
    EXPECT_EQ(FctGetWizardDialogs(), nullptr);
}

TEST_F(StartupTest, AnExitFromTheEventLoopRunsNoDestructorIntoALibrary)
{
    // As the toolkit ends the program when the display connection breaks: exit() from the event
    // loop, the shut-down not run, with the libraries loaded and the block-type registry, the
    // block libraries and the wizards filled. The global destructors then run after the
    // libraries' own; none may reach into what those libraries own.
    const std::string folder = Program("J9Wizard/J9WizardPompe/");
    AppTestFolders::WriteFile(folder + "icone.bmp", "BM");
    AppTestFolders::WriteFile(folder + "data.dat", "");
    AppTestFolders::WriteFile(folder + "text_1.ini", "[COMMUN]\nTITLE=Pompe\nTYPE=FBD\n");
    const fs::path library = Program("J9DC1A/J9DC1A00422/");
    fs::create_directories(library);
    fs::copy_file(std::string(J9_METIER_FAKES_DIR) + "/FakeBlockLibrary.so",
                  library / "J9DC1A00422.so");
    std::ofstream(library / "J9DC1A00422.fake") << "number=422\n";
    // The child starts afresh (a fork of a threaded program is not safe); what the toolkit and
    // the libraries hold at such an exit is not freed, so leaks are not its concern.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* const options = std::getenv("ASAN_OPTIONS");
    const std::string kept = options != nullptr ? options : "";
    setenv("ASAN_OPTIONS", (kept + ":detect_leaks=0").c_str(), 1);
    EXPECT_EXIT(
        {
            if (!m_app->InitInstance() || g_GestMetier.GetCount() != 1)
                std::abort();
            QTimer::singleShot(0, [] { std::exit(3); });
            m_app->exec();
        },
        ::testing::ExitedWithCode(3), "");
    setenv("ASAN_OPTIONS", kept.c_str(), 1);
}

TEST_F(StartupTest, CommandLineSwitchesHoldAndNoDocumentIsCreated)
{
    int argc = 4;
    char r[] = "-r";
    char w[] = "/W";
    char file[] = "Plant.pj9";
    char* argv[] = {m_name, r, w, file, nullptr};
    m_app.reset();
    m_app = std::make_unique<CFabriumApp>(argc, argv);
    IhmSetMessageSink(&m_sink);
    g_CommandLineSwitches = {};

    ASSERT_TRUE(m_app->InitInstance());
    EXPECT_TRUE(g_CommandLineSwitches.redrawOnCompile);
    EXPECT_TRUE(g_CommandLineSwitches.keepPastedRecords);
    EXPECT_EQ(m_app->GetCommandLine().GetFileName(), "Plant.pj9");
    EXPECT_TRUE(m_app->GetCommandLine().GetBatchFiles().empty());
    // The main window is the only window: no document was opened or created.
    int shown = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        shown += window->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    g_CommandLineSwitches = {};
}

TEST_F(StartupTest, MainWindowScreenshotIsKept)
{
    ASSERT_TRUE(m_app->InitInstance());
    const QPixmap picture = m_app->GetMainFrame()->grab();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), m_app->GetMainFrame()->size());
    fs::create_directories(J9_SCREENSHOT_DIR);
    const std::string path = std::string(J9_SCREENSHOT_DIR) + "/main_window.png";
    ASSERT_TRUE(picture.save(QString::fromStdString(path), "PNG"));
    EXPECT_GT(fs::file_size(path), 0u);
}

} // namespace
