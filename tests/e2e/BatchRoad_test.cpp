// The batch road: the FBD program drawn and saved through the window, then the built program
// run as a process with /C on the saved file and no display at all (no X11 or Wayland display,
// no platform chosen), as a build script runs it. The file is compiled and saved in place and
// opens in the workbench as the same diagram; a file that cannot be compiled gives a non-zero
// exit, is left as it was, and the log says why.
#include "E2eFbdRoad.h"

#include "../platform/ChildProcess.h"
#include "../platform/TemporaryFolder.h"
#include "../platform/TestFiles.h"

#include "fct/core/CFctBase.h"
#include "gfx/CGfxFonction.h"
#include "platform/Cp1252.h"

#include <filesystem>
#include <sstream>

namespace
{

namespace fs = std::filesystem;

class BatchRoadTest : public E2eFbdRoad
{
protected:
    /// The built program run with those arguments in the test's folder, with no display and
    /// user folders of its own; its exit status.
    int RunBatch(const std::vector<std::string>& arguments)
    {
        const std::string errors = m_home / "stderr.txt";
        const int status = RunChildProcess(
            std::string(J9_PROGRAM_DIR) + "/FabriumWorkbenchJ9", arguments, TestFolder(),
            {"XDG_CONFIG_HOME=" + m_home / "config", "XDG_DATA_HOME=" + m_home / "data",
             "HOME=" + m_home.Path(), "LANG=en_GB.UTF-8"},
            {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LANGUAGE"}, errors);
        m_stderr = ReadTestFile(errors);
        return status;
    }

    /// The lines of the batch log in the test's folder, as UTF-8.
    std::vector<std::string> LogLines() const
    {
        std::istringstream in(ReadTestFile(TestFolder() + "Erreur.txt"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(Cp1252ToUtf8(line));
        return lines;
    }

    TemporaryFolder m_home;
    std::string m_stderr;
};

TEST_F(BatchRoadTest, TheSavedProjectIsCompiledAndSavedWithNoDisplay)
{
    DrawOnDelayProgram("batch");
    ASSERT_FALSE(HasFatalFailure());
    const std::string path = TestFolder() + "Pump.pj9";
    SaveAs(path);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(ChooseMenu({"File", "Close"}));
    const std::string saved = ReadTestFile(path);

    // A relative name is taken in the folder the program is started in.
    EXPECT_EQ(RunBatch({"/C", "Pump.pj9"}), 0) << m_stderr;
    // Saved again in place as today's version of the same project: its objects are written
    // under the identifiers the run gave them.
    const std::string compiled = ReadTestFile(path);
    EXPECT_NE(compiled, saved) << "the file was not saved again";
    EXPECT_EQ(compiled.size(), saved.size());
    const std::vector<std::string> log = LogLines();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), path) << "the file's full path is its first line";

    // The compiled project opens as the diagram that was drawn.
    Open(path);
    ASSERT_FALSE(HasFatalFailure());
    Screenshot("batch_08_compiled_and_reopened");
    EXPECT_EQ(Blocks().size(), 3u);
    EXPECT_EQ(Links().size(), 2u);
    ASSERT_NE(BlockNamed("Delay"), nullptr);
    EXPECT_EQ(BlockNamed("Delay")->GetBlock()->GetSetpointProgrammed(kOnDelay), 20);
}

TEST_F(BatchRoadTest, AFileThatCannotBeCompiledFailsAndTheLogSaysWhy)
{
    DrawOnDelayProgram("batch_bad");
    ASSERT_FALSE(HasFatalFailure());
    const std::string good = TestFolder() + "Pump.pj9";
    SaveAs(good);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(ChooseMenu({"File", "Close"}));

    // The saved project cut in the middle.
    std::string cut = ReadTestFile(good);
    cut.resize(cut.size() / 2);
    const std::string bad = TestFolder() + "Cut.pj9";
    WriteTestFile(bad, cut);

    EXPECT_NE(RunBatch({"/C", bad}), 0) << m_stderr;
    EXPECT_EQ(ReadTestFile(bad), cut) << "left as it was";
    const std::vector<std::string> log = LogLines();
    ASSERT_GE(log.size(), 2u) << "the path, then why the file failed";
    EXPECT_EQ(log.front(), bad);
}

} // namespace
