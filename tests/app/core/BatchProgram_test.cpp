// Guards the program's batch compile, run as a process with no display at all: each file
// after /C compiled and saved in place (an older file written back as today's version), its
// full path the first line it adds to "Erreur.txt", and a file that fails or would need an
// answer left as it was, logged, never waited on, the next file still compiled, and the exit
// status non-zero, so that a script sees the failure; a ladder project, whose program holds
// every element of its controller, compiled and saved as well; without /C a display is still
// needed.
#include "../../platform/ChildProcess.h"
#include "../../platform/TemporaryFolder.h"
#include "BatchProjects.h"

#include "app/IhmMessages.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/doc/IhmMacroPassword.h"
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace BatchProjects;

namespace
{

/// "Ce fichier a été crée avec une version antérieure..." (the warning of an older file)
constexpr unsigned kTextOlderVersion = 37223;
/// "Le fichier catalogue ne contient pas les informations concernant le contrôleur..."
constexpr unsigned kTextControllerNotInCatalogue = 37236;
/// "Les blocs fonctions suivants ne sont pas compatibles avec le mode de fonctionnement..."
constexpr unsigned kTextModeIncompatible = 37225;
constexpr unsigned kTextPassword = 36035;
constexpr unsigned kTextCancel = 36016;

/// The fixtures, written once by the real document.
struct SFixtures
{
    std::vector<u8> good32;         ///< input, on-delay, output; today's version
    std::vector<u8> good31;         ///< the same as version 31 wrote it
    std::vector<u8> loneStep31;     ///< an initial step with its token output unlinked
    std::vector<u8> password31;     ///< the good program with a macro password
    std::vector<u8> unknownModel;   ///< a controller the catalogue does not have
    std::vector<u8> forbiddenBlock; ///< a block its controller's mode forbids
    std::vector<u8> ladder32;       ///< two rungs and a timer on a ladder controller
};

SFixtures g_Fixtures;
std::unique_ptr<TemporaryFolder> g_SuiteFolder;

class BatchProgram : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The program runs in French below; the texts compared with its log are French too.
        setenv("LANG", "fr_FR.UTF-8", 1);
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        unsetenv("LANGUAGE");
        g_SuiteFolder = std::make_unique<TemporaryFolder>();
        const std::string data = *g_SuiteFolder / "data/";
        fs::create_directories(data);
        ASSERT_TRUE(StartRuntime(data));
        const std::string scratch = *g_SuiteFolder / "scratch.pj9";
        ASSERT_TRUE(Write(scratch, AddOnDelay));
        g_Fixtures.good32 = ReadBytes(scratch);
        g_Fixtures.good31 = AsVersion31(g_Fixtures.good32);
        ASSERT_TRUE(Write(scratch, AddLoneInitialStep));
        g_Fixtures.loneStep31 = AsVersion31(ReadBytes(scratch));
        ASSERT_TRUE(Write(scratch,
                          [](CIhmProjetDoc& document)
                          {
                              document.SetMacroPasswordWord(IhmMacroPasswordCode(1234));
                              return AddOnDelay(document);
                          }));
        g_Fixtures.password31 = AsVersion31(ReadBytes(scratch));
        // The controller's reference, renamed in the bytes, is no longer the catalogue's.
        g_Fixtures.unknownModel = WithController(g_Fixtures.good32, "FJ920D2Q");
        // A time switch on the smallest controller, whose FBD mode forbids it.
        ASSERT_TRUE(Write(scratch, AddTimeSwitch));
        g_Fixtures.forbiddenBlock = WithController(ReadBytes(scratch), "FJ910D24");
        ASSERT_TRUE(WithLadderProject(kController, AddTwoRungs,
                                      [&](CIhmProjetDoc& document)
                                      { return document.OnSaveDocument(scratch); }));
        g_Fixtures.ladder32 = ReadBytes(scratch);
        StopRuntime();
        ASSERT_FALSE(g_Fixtures.unknownModel.empty());
        ASSERT_FALSE(g_Fixtures.forbiddenBlock.empty());
        ASSERT_FALSE(g_Fixtures.good31.empty());
        ASSERT_FALSE(g_Fixtures.loneStep31.empty());
        ASSERT_FALSE(g_Fixtures.password31.empty());
        ASSERT_FALSE(g_Fixtures.ladder32.empty());
    }
    static void TearDownTestSuite() { g_SuiteFolder.reset(); }

    void SetUp() override
    {
        // A program folder of its own: the program itself linked in (its folder is where it
        // lies), its libraries and data beside it. The projects use no block library: the
        // block-library folder stays out, so that only what the files cause is logged.
        fs::create_directories(Program());
        fs::create_directories(Work());
        const fs::path built = J9_PROGRAM_DIR;
        for (const fs::directory_entry& entry : fs::directory_iterator(built))
        {
            const fs::path target = Program() / entry.path().filename();
            if (entry.path().filename() == "J9DC1A")
                continue;
            if (entry.path().filename() == "FabriumWorkbenchJ9")
            {
                std::error_code error;
                fs::create_hard_link(entry.path(), target, error);
                if (error)
                    fs::copy_file(entry.path(), target);
            }
            else
            {
                fs::create_symlink(entry.path(), target);
            }
        }
    }

    fs::path Program() const { return fs::path(m_root.Path()) / "program"; }
    /// The folder the program is started in.
    fs::path Work() const { return fs::path(m_root.Path()) / "work"; }
    std::string WorkFile(const std::string& name) const { return (Work() / name).string(); }

    /// Runs the program in the work folder with no display; its exit status, -1 when it did
    /// not end normally. Its standard error is kept in `stderrText`.
    int Run(const std::vector<std::string>& arguments)
    {
        return Run((Program() / "FabriumWorkbenchJ9").string(), arguments);
    }
    /// The same for the program at the given path.
    int Run(const std::string& program, const std::vector<std::string>& arguments)
    {
        const std::string errorFile = m_root / "stderr.txt";
        const int status = RunChildProcess(
            program, arguments, Work().string(),
            {"XDG_CONFIG_HOME=" + m_root / "config", "XDG_DATA_HOME=" + m_root / "data",
             "HOME=" + m_root.Path(), "LANG=fr_FR.UTF-8"},
            {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LANGUAGE"}, errorFile);
        if (status < 0)
            return status;
        std::ifstream in(errorFile);
        stderrText.assign(std::istreambuf_iterator<char>(in), {});
        return status;
    }

    /// The lines of "Erreur.txt" in the work folder, as UTF-8.
    std::vector<std::string> LogLines() const
    {
        std::ifstream in(Work() / "Erreur.txt", std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(Cp1252ToUtf8(line));
        return lines;
    }
    /// The lines the file's run added: from its path to the next file's path.
    std::vector<std::string> LinesOf(const std::string& path,
                                     const std::vector<std::string>& paths) const
    {
        const std::vector<std::string> lines = LogLines();
        std::vector<std::string> own;
        bool inside = false;
        for (const std::string& line : lines)
        {
            if (std::find(paths.begin(), paths.end(), line) != paths.end())
                inside = line == path;
            if (inside)
                own.push_back(line);
        }
        return own;
    }
    static std::string Text(unsigned id) { return Cp1252ToUtf8(IhmLoadString(id)); }

    /// True when the file at path is a version-32 save of a version-31 fixture.
    static bool WasSavedAsToday(const std::string& path)
    {
        const std::vector<u8> bytes = ReadBytes(path);
        return bytes.size() > kVersionOffset && bytes[kVersionOffset] == 32 &&
               ReadU32(bytes, CompileOptionOffset(bytes)) == 1;
    }

    TemporaryFolder m_root;
    std::string stderrText;
};

TEST_F(BatchProgram, CompilesAndSavesEachFileWithNoDisplay)
{
    WriteBytes(WorkFile("a.pj9"), g_Fixtures.good31);
    WriteBytes(WorkFile("b.pj9"), g_Fixtures.good32);
    EXPECT_EQ(Run({"/C", "a.pj9", "b.pj9"}), 0) << stderrText;

    // The older file comes back as today's version with the compile option the compile chose.
    const std::vector<u8> a = ReadBytes(WorkFile("a.pj9"));
    ASSERT_GT(a.size(), kVersionOffset);
    EXPECT_EQ(a[kVersionOffset], 32);
    EXPECT_EQ(a.size(), g_Fixtures.good31.size() + 4);
    EXPECT_EQ(ReadU32(a, CompileOptionOffset(a)), 1u);
    EXPECT_NE(ReadBytes(WorkFile("b.pj9")), std::vector<u8>()) << "b is still there";

    const std::vector<std::string> paths = {WorkFile("a.pj9"), WorkFile("b.pj9")};
    const std::vector<std::string> lines = LogLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), paths[0]) << "nothing is logged before the first file";
    EXPECT_EQ(LinesOf(paths[0], paths),
              (std::vector<std::string>{paths[0], Text(kTextOlderVersion)}));
    EXPECT_EQ(LinesOf(paths[1], paths), std::vector<std::string>{paths[1]});
}

TEST_F(BatchProgram, AFailingFileIsLoggedLeftAsItWasAndTheNextIsStillCompiled)
{
    std::vector<u8> truncated = g_Fixtures.good32;
    truncated.resize(truncated.size() / 2);
    struct Case
    {
        const char* name;
        const char* file;
        std::vector<u8> content; ///< empty: the file does not exist
        unsigned expectedText;   ///< a text the failure logs, 0 when none is fixed
    };
    const Case cases[] = {
        {"missing file", "missing.pj9", {}, 0},
        {"truncated file", "truncated.pj9", truncated, 0},
        {"controller not in the catalogue", "unknown.pj9", g_Fixtures.unknownModel,
         kTextControllerNotInCatalogue},
        {"a block the mode forbids: the deletion is not agreed to", "forbidden.pj9",
         g_Fixtures.forbiddenBlock, kTextModeIncompatible},
        {"previous generation: no path to save to", "old.pj8", g_Fixtures.good32, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::remove(Work() / "Erreur.txt");
        const std::string failing = WorkFile(c.file);
        const std::string good = WorkFile("good.pj9");
        fs::remove(failing);
        if (!c.content.empty())
            WriteBytes(failing, c.content);
        WriteBytes(good, g_Fixtures.good31);

        EXPECT_NE(Run({"/C", c.file, "good.pj9"}), 0);
        EXPECT_EQ(ReadBytes(failing), c.content) << "left byte for byte as it was";
        EXPECT_TRUE(WasSavedAsToday(good)) << "the next file is compiled and saved";
        const std::vector<std::string> own = LinesOf(failing, {failing, good});
        ASSERT_GE(own.size(), 2u) << "the failure is logged after the path";
        if (c.expectedText != 0)
        {
            EXPECT_NE(std::find(own.begin(), own.end(), Text(c.expectedText)), own.end());
        }
    }
}

TEST_F(BatchProgram, ALadderProjectIsCompiledAndSavedAsItsOlderVersionWasToo)
{
    // A ladder project holds every element of its controller's mode: it fits the controller.
    const std::vector<u8> ladder31 = AsVersion31(g_Fixtures.ladder32);
    ASSERT_FALSE(ladder31.empty());
    WriteBytes(WorkFile("ladder.pj9"), ladder31);
    WriteBytes(WorkFile("today.pj9"), g_Fixtures.ladder32);
    EXPECT_EQ(Run({"/C", "ladder.pj9", "today.pj9"}), 0) << stderrText;
    EXPECT_TRUE(WasSavedAsToday(WorkFile("ladder.pj9")));
    EXPECT_EQ(ReadBytes(WorkFile("ladder.pj9")).size(), ladder31.size() + 4);
    EXPECT_NE(ReadBytes(WorkFile("today.pj9")), std::vector<u8>()) << "today's is still there";
    const std::vector<std::string> paths = {WorkFile("ladder.pj9"), WorkFile("today.pj9")};
    EXPECT_EQ(LinesOf(paths[0], paths),
              (std::vector<std::string>{paths[0], Text(kTextOlderVersion)}));
    EXPECT_EQ(LinesOf(paths[1], paths), std::vector<std::string>{paths[1]});
}

TEST_F(BatchProgram, ASequenceWarningStillSavesAndExitsWithZero)
{
    WriteBytes(WorkFile("steps.pj9"), g_Fixtures.loneStep31);
    EXPECT_EQ(Run({"/C", "steps.pj9"}), 0) << stderrText;
    EXPECT_TRUE(WasSavedAsToday(WorkFile("steps.pj9")));
}

TEST_F(BatchProgram, TheMacroPasswordIsAnsweredCancelAndTheFileStillSaved)
{
    WriteBytes(WorkFile("locked.pj9"), g_Fixtures.password31);
    EXPECT_EQ(Run({"/C", "locked.pj9"}), 0) << stderrText;
    EXPECT_TRUE(WasSavedAsToday(WorkFile("locked.pj9")));
    const std::vector<std::string> lines = LogLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), Text(kTextPassword)), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), Text(kTextCancel)), lines.end());
}

TEST_F(BatchProgram, SwitchesInLowerCaseAndAFullPath)
{
    WriteBytes(WorkFile("a.pj9"), g_Fixtures.good31);
    EXPECT_EQ(Run({"/w", "/r", "/c", WorkFile("a.pj9")}), 0) << stderrText;
    EXPECT_TRUE(WasSavedAsToday(WorkFile("a.pj9")));
    const std::vector<std::string> lines = LogLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), WorkFile("a.pj9"));
}

TEST_F(BatchProgram, WithoutTheSwitchCTheProgramStillNeedsADisplay)
{
    WriteBytes(WorkFile("a.pj9"), g_Fixtures.good31);
    EXPECT_EQ(Run({"a.pj9"}), 1);
    EXPECT_NE(stderrText.find("display"), std::string::npos) << stderrText;
    EXPECT_EQ(ReadBytes(WorkFile("a.pj9")), g_Fixtures.good31);
    EXPECT_FALSE(fs::exists(Work() / "Erreur.txt"));
}

TEST_F(BatchProgram, ALogThatCannotBeWrittenIsReportedOnStandardErrorAndFails)
{
    WriteBytes(WorkFile("a.pj9"), g_Fixtures.good31);
    // A folder where the log file should be: it cannot be opened for writing.
    fs::create_directory(Work() / "Erreur.txt");
    EXPECT_NE(Run({"/C", "a.pj9"}), 0);
    EXPECT_NE(stderrText.find("Erreur.txt"), std::string::npos) << stderrText;
}

/// The lines of a text file.
std::vector<std::string> ReadLines(const fs::path& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

/// The output of a shell command, with its exit status.
std::string CommandOutput(const std::string& command, int& status)
{
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
    {
        status = -1;
        return output;
    }
    char buffer[512];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, n);
    const int code = pclose(pipe);
    status = WIFEXITED(code) ? WEXITSTATUS(code) : -1;
    return output;
}

bool HasCommand(const std::string& name)
{
    int status = 0;
    CommandOutput("command -v " + name, status);
    return status == 0;
}

TEST_F(BatchProgram, TheInstalledProgramRunsFromItsOwnFolderAndTheDesktopOpensProjectsWithIt)
{
    // Installed as a package build would: the default prefix under a DESTDIR.
    const fs::path stage = fs::path(m_root.Path()) / "stage";
    const fs::path prefix = stage / "usr/local";
    int status = 0;
    const std::string log =
        CommandOutput("DESTDIR='" + stage.string() + "' '" + J9_CMAKE_COMMAND + "' --install '" +
                          J9_BINARY_DIR + "' --prefix /usr/local",
                      status);
    ASSERT_EQ(status, 0) << log;

    const fs::path folder = prefix / "lib/fabrium-workbench-j9";
    for (const char* file :
         {"FabriumWorkbenchJ9", "libplatform.so", "libapp_gui.so", "J9DC4c_Interf.so",
          "J9DC46_Chargeur.so", "J9DC47_Comm.so", "J9DC44_simuFBD_0.so", "texts/Texts_0.ini",
          "texts/Texts_1.ini", "IconJ9.ico", "pictures/0357.bmp", "J9normal.ttf",
          "J9DC1A/J9DC1A01012/J9DC1A01012.so"})
    {
        EXPECT_TRUE(fs::is_regular_file(folder / file)) << file;
    }
    EXPECT_TRUE(fs::is_directory(folder / "J9Ctlg"));
    EXPECT_EQ(fs::status(folder / "FabriumWorkbenchJ9").permissions() & fs::perms::owner_exec,
              fs::perms::owner_exec);
    const fs::path command = prefix / "bin/FabriumWorkbenchJ9";
    ASSERT_TRUE(fs::is_symlink(command));
    EXPECT_EQ(fs::read_symlink(command), "../lib/fabrium-workbench-j9/FabriumWorkbenchJ9");

    // Each library finds the others beside itself, wherever the folder is: every folder of
    // its run path is relative to its own place.
    if (HasCommand("readelf"))
    {
        for (const char* file :
             {"FabriumWorkbenchJ9", "libapp_gui.so", "J9DC1A/J9DC1A01012/J9DC1A01012.so"})
        {
            const std::string dynamic =
                CommandOutput("readelf -d '" + (folder / file).string() + "'", status);
            const std::string tag = "Library runpath: [";
            const std::size_t at = dynamic.find(tag);
            ASSERT_NE(at, std::string::npos) << file << "\n" << dynamic;
            const std::size_t from = at + tag.size();
            std::stringstream runPath(dynamic.substr(from, dynamic.find(']', from) - from));
            for (std::string entry; std::getline(runPath, entry, ':');)
                EXPECT_EQ(entry.rfind("$ORIGIN", 0), 0u) << file << ": " << entry;
        }
    }

    // The desktop entry: the command of the final place, a project file as its argument.
    const fs::path entry = prefix / "share/applications/fabrium-workbench-j9.desktop";
    const std::vector<std::string> lines = ReadLines(entry);
    for (const char* line :
         {"Exec=\"/usr/local/bin/FabriumWorkbenchJ9\" %f",
          "TryExec=/usr/local/bin/FabriumWorkbenchJ9", "Icon=fabrium-workbench-j9",
          "MimeType=application/x-fabrium-workbench-j9-project;"})
    {
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
    if (HasCommand("desktop-file-validate"))
    {
        const std::string report =
            CommandOutput("desktop-file-validate '" + entry.string() + "'", status);
        EXPECT_EQ(status, 0) << report;
        EXPECT_EQ(report, "");
    }
    for (const char* icon :
         {"48x48/apps/fabrium-workbench-j9.png", "256x256/apps/fabrium-workbench-j9.png",
          "48x48/mimetypes/application-x-fabrium-workbench-j9-project.png"})
    {
        EXPECT_TRUE(fs::is_regular_file(prefix / "share/icons/hicolor" / icon)) << icon;
    }
    // The file type: ".pj9" names it, and it shows the program's icon.
    ASSERT_TRUE(fs::is_regular_file(prefix / "share/mime/packages/fabrium-workbench-j9.xml"));
    if (HasCommand("update-mime-database"))
    {
        const std::string report = CommandOutput(
            "update-mime-database '" + (prefix / "share/mime").string() + "'", status);
        ASSERT_EQ(status, 0) << report;
        const std::vector<std::string> globs = ReadLines(prefix / "share/mime/globs");
        EXPECT_NE(std::find(globs.begin(), globs.end(),
                            "application/x-fabrium-workbench-j9-project:*.pj9"),
                  globs.end());
        const std::vector<std::string> icons = ReadLines(prefix / "share/mime/icons");
        EXPECT_NE(std::find(icons.begin(), icons.end(),
                            "application/x-fabrium-workbench-j9-project:"
                            "application-x-fabrium-workbench-j9-project"),
                  icons.end());
    }

    // Started by its name in bin/, the program finds its libraries and data in its folder.
    WriteBytes(WorkFile("installed.pj9"), g_Fixtures.good31);
    EXPECT_EQ(Run(command.string(), {"/C", "installed.pj9"}), 0) << stderrText;
    EXPECT_TRUE(WasSavedAsToday(WorkFile("installed.pj9")));
}

} // namespace
