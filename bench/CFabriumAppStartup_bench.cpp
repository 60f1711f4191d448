// Start-up of the workbench up to its main window (every run-time library loaded and
// identified, the settings read, the text tables, the catalogue loaded and registered, the
// block types registered), then shut-down, with the built program folder and a temporary user
// folder. Goals: 150 ms with the installed text tables; 300 ms with tables ten times larger (a
// program folder beside the built one whose text tables hold every text ten times over, under
// other numbers), so that the start-up stays linear in the size of its tables.
#include "BenchGoal.h"

#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"
#include "app/gui/CFabriumApp.h"
#include "platform/ProgramFolders.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{

namespace fs = std::filesystem;

constexpr double kGoalMs = 150;
constexpr double kTenfoldGoalMs = 300;
constexpr int kCopies = 10;
/// Numbers of copy k are the text's own number plus k times this (the tables stay below it).
constexpr unsigned long kCopyNumberStep = 1000000;

/// The table's text with each numbered text of its section repeated kCopies - 1 times more
/// under new numbers, after the table's own lines (its one section runs to the end).
std::string TenfoldTable(const fs::path& table)
{
    std::ifstream in(table, std::ios::binary);
    std::stringstream original;
    original << in.rdbuf();
    std::string text = original.str();
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    std::string copies;
    std::istringstream lines(original.str());
    for (std::string line; std::getline(lines, line);)
    {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos || equals == 0 ||
            line.find_first_not_of("0123456789") != equals)
            continue;
        const unsigned long number = std::stoul(line.substr(0, equals));
        for (int k = 1; k < kCopies; ++k)
            copies += std::to_string(number + k * kCopyNumberStep) + line.substr(equals) + '\n';
    }
    return text + copies;
}

/// A program folder whose entries are links to the built one's, but for text tables ten times
/// larger; removed with the object.
class CTenfoldProgramFolder
{
public:
    CTenfoldProgramFolder() : m_folder(fs::temp_directory_path() / "j9-startup-bench-tenfold")
    {
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "texts");
        for (const fs::directory_entry& entry : fs::directory_iterator(J9_PROGRAM_DIR))
            if (entry.path().filename() != "texts")
                fs::create_symlink(entry.path(), m_folder / entry.path().filename());
        for (const fs::directory_entry& entry :
             fs::directory_iterator(fs::path(J9_PROGRAM_DIR) / "texts"))
        {
            std::ofstream out(m_folder / "texts" / entry.path().filename(), std::ios::binary);
            out << TenfoldTable(entry.path());
        }
    }
    ~CTenfoldProgramFolder() { fs::remove_all(m_folder); }

    std::string Path() const { return m_folder.string() + "/"; }

private:
    fs::path m_folder;
};

/// Start-ups from `programFolder`, timed to the main window; the shut-downs are not timed.
void StartUp(benchmark::State& state, const std::string& programFolder, double goalMs)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const fs::path user = fs::temp_directory_path() / "j9-startup-bench";
    fs::create_directories(user);
    ProgramFolders::SetProgramFolder(programFolder);
    ProgramFolders::SetUserDataFolder(user.string() + "/");
    ProgramFolders::SetUserConfigFolder(user.string() + "/config/");
    int argc = 1;
    char name[] = "FabriumWorkbenchJ9";
    char* argv[] = {name, nullptr};
    CFabriumApp app(argc, argv);
    // A message box of the start-up (a run-time or block library that fails to load) would wait
    // for a click that never comes, even offscreen: it is answered at once and stops the run.
    CRecordingMessageSink messages;
    IhmSetMessageSink(&messages);
    std::chrono::steady_clock::duration timed{};
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        const bool started = app.InitInstance();
        timed += std::chrono::steady_clock::now() - start;
        if (!messages.GetMessages().empty())
        {
            const std::string error = "start-up message: " + messages.GetMessages().front().text;
            state.SkipWithError(error.c_str());
            break;
        }
        if (!started)
        {
            state.SkipWithError("start-up failed");
            break;
        }
        state.PauseTiming();
        app.ExitInstance();
        state.ResumeTiming();
    }
    app.ExitInstance();
    IhmSetMessageSink(nullptr);
    fs::remove_all(user);
    if (state.iterations() > 0)
        ReportGoal(state, "ms",
                   std::chrono::duration<double, std::milli>(timed).count() /
                       static_cast<double>(state.iterations()),
                   goalMs, BenchGoal::AtMost);
}

void BM_StartUpToMainWindow(benchmark::State& state)
{
    StartUp(state, std::string(J9_PROGRAM_DIR) + "/", kGoalMs);
}

void BM_StartUpWithTenfoldTables(benchmark::State& state)
{
    const CTenfoldProgramFolder folder;
    StartUp(state, folder.Path(), kTenfoldGoalMs);
}

} // namespace

BENCHMARK(BM_StartUpToMainWindow)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StartUpWithTenfoldTables)->Unit(benchmark::kMillisecond)->Iterations(10);
