// Start-up of the workbench up to its main window (every run-time library loaded and
// identified, the settings read, the catalogue loaded and registered, the block types
// registered), then shut-down, with the built program folder and a temporary user folder.
#include "app/gui/CFabriumApp.h"
#include "platform/ProgramFolders.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{

void BM_StartUpToMainWindow(benchmark::State& state)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::filesystem::path user =
        std::filesystem::temp_directory_path() / "j9-startup-bench";
    std::filesystem::create_directories(user);
    ProgramFolders::SetProgramFolder(std::string(J9_PROGRAM_DIR) + "/");
    ProgramFolders::SetUserDataFolder(user.string() + "/");
    ProgramFolders::SetUserConfigFolder(user.string() + "/config/");
    int argc = 1;
    char name[] = "FabriumWorkbenchJ9";
    char* argv[] = {name, nullptr};
    CFabriumApp app(argc, argv);
    for (auto _ : state)
    {
        if (!app.InitInstance())
        {
            state.SkipWithError("start-up failed");
            break;
        }
        state.PauseTiming();
        app.ExitInstance();
        state.ResumeTiming();
    }
    app.ExitInstance();
    std::filesystem::remove_all(user);
}

} // namespace

BENCHMARK(BM_StartUpToMainWindow)->Unit(benchmark::kMillisecond)->Iterations(10);
