// Guards the reading of the command line: /C makes the files after it files to compile (a
// relative name in the current folder, never in the read-only program folder), any other switch
// ends that list, /R and /W set their switches in either case, the first other file is the project
// to open, and a path from the root is a file, not a switch.
#include "AppTestFolders.h"

#include "app/CIhmCommandLineInfo.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{

class CommandLineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_CommandLineSwitches = {};
        m_previousFolder = std::filesystem::current_path();
        std::filesystem::create_directories(m_folders.DataFolder() + "shell/");
        std::filesystem::current_path(m_folders.DataFolder() + "shell/");
    }
    void TearDown() override
    {
        std::filesystem::current_path(m_previousFolder);
        g_CommandLineSwitches = {};
    }

    /// The folder the program was started in.
    std::string ShellFolder() const { return m_folders.DataFolder() + "shell/"; }

    AppTestFolders m_folders;
    std::filesystem::path m_previousFolder;
};

TEST_F(CommandLineTest, ReadsFilesAndSwitches)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> arguments;
        std::string fileName;
        std::vector<std::string>
            batchFiles; ///< relative to the current folder unless from the root
        bool redraw;
        bool keepPasted;
    };
    const Case cases[] = {
        {"nothing", {}, "", {}, false, false},
        {"a project to open", {"/home/u/Plant.pj9"}, "/home/u/Plant.pj9", {}, false, false},
        {"the first of two files", {"a.pj9", "b.pj9"}, "a.pj9", {}, false, false},
        {"relative batch files",
         {"/C", "One.pj9", "Two.pj9"},
         "",
         {"One.pj9", "Two.pj9"},
         false,
         false},
        {"batch file from the root",
         {"-c", "/srv/x/Three.pj9"},
         "",
         {"/srv/x/Three.pj9"},
         false,
         false},
        {"a switch ends the batch list",
         {"/C", "One.pj9", "/R", "Open.pj9"},
         "Open.pj9",
         {"One.pj9"},
         true,
         false},
        {"lower-case switches", {"/r", "-w"}, "", {}, true, true},
        {"upper-case switches", {"-W", "/R"}, "", {}, true, true},
        {"unknown switch", {"/X", "-", "Open.pj9"}, "Open.pj9", {}, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        g_CommandLineSwitches = {};
        CIhmCommandLineInfo info;
        info.ParseCommandLine(c.arguments);
        EXPECT_EQ(info.GetFileName(), c.fileName);
        std::vector<std::string> expected;
        for (const std::string& file : c.batchFiles)
            expected.push_back(file[0] == '/' ? file : ShellFolder() + file);
        EXPECT_EQ(info.GetBatchFiles(), expected);
        EXPECT_EQ(g_CommandLineSwitches.redrawOnCompile, c.redraw);
        EXPECT_EQ(g_CommandLineSwitches.keepPastedRecords, c.keepPasted);
    }
}

TEST_F(CommandLineTest, BatchExpectationLastsUntilTheNextSwitch)
{
    CIhmCommandLineInfo info;
    EXPECT_FALSE(info.IsExpectingBatchFile());
    info.ParseParam("C", true);
    EXPECT_TRUE(info.IsExpectingBatchFile());
    info.ParseParam("One.pj9", false);
    EXPECT_TRUE(info.IsExpectingBatchFile());
    info.ParseParam("W", true);
    EXPECT_FALSE(info.IsExpectingBatchFile());
    EXPECT_TRUE(g_CommandLineSwitches.keepPastedRecords);
}

} // namespace
