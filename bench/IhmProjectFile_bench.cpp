// The project document on the largest FBD sheet: 255 blocks framed on the program view, each
// input linked from an output of the block before it (510 links, in the model and drawn).
// Timed apart: the save of the whole project through the safe save, its open through the reader
// and the object loader, and one undo snapshot. Goals: at most 20 ms for the save and for the
// open.

#include "BenchGoal.h"
#include "IhmFullSheet.h"

#include "fct/diagram/CFctGraphe.h"
#include "ihm/views/CIhmBaseView.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

namespace
{

constexpr double kOpenSaveGoalMs = 20;

double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void SetUpProgram()
{
    static bool done = false;
    if (done)
    {
        return;
    }
    done = true;
    static int argc = 1;
    static char name[] = "ihm_project_file_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication toolkit(argc, argv);
    BenchLoadProgram();
}

std::string SheetPath()
{
    return (std::filesystem::temp_directory_path() / "ihm_doc_bench_sheet.pj9").string();
}

/// The sheet opened and saved again: the links hold the routes the open computed, a file to
/// compare byte for byte between two builds.
std::string ReopenedSheetPath()
{
    return (std::filesystem::temp_directory_path() / "ihm_doc_bench_reopened.pj9").string();
}

void BM_SaveFullSheet(benchmark::State& state)
{
    SetUpProgram();
    SBenchProject project;
    BenchBuildFullSheet(project);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(project.document.OnSaveDocument(SheetPath()));
    }
    ReportGoal(state, "ms", MillisecondsSince(start) / static_cast<double>(state.iterations()),
               kOpenSaveGoalMs, BenchGoal::AtMost);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(SheetPath()));
}
BENCHMARK(BM_SaveFullSheet)->Unit(benchmark::kMillisecond);

void BM_OpenFullSheet(benchmark::State& state)
{
    SetUpProgram();
    {
        SBenchProject project;
        BenchBuildFullSheet(project);
        project.document.OnSaveDocument(SheetPath());
    }
    double opening = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto project = std::make_unique<SBenchProject>();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(project->document.OnOpenDocument(SheetPath()));
        opening += MillisecondsSince(start);
        state.PauseTiming();
        state.counters["blocks"] = project->document.GetGraphe()->GetBlockCount();
        state.counters["graphics"] = BenchFbdView(*project).GetGraphics().GetCount();
        // Closing is timed apart.
        project.reset();
        state.ResumeTiming();
    }
    ReportGoal(state, "ms", opening / static_cast<double>(state.iterations()), kOpenSaveGoalMs,
               BenchGoal::AtMost);
    SBenchProject reopened;
    reopened.document.OnOpenDocument(SheetPath());
    reopened.document.OnSaveDocument(ReopenedSheetPath());
}
BENCHMARK(BM_OpenFullSheet)->Unit(benchmark::kMillisecond);

void BM_CloseFullSheet(benchmark::State& state)
{
    SetUpProgram();
    {
        SBenchProject project;
        BenchBuildFullSheet(project);
        project.document.OnSaveDocument(SheetPath());
    }
    for (auto _ : state)
    {
        state.PauseTiming();
        auto project = std::make_unique<SBenchProject>();
        project->document.OnOpenDocument(SheetPath());
        state.ResumeTiming();
        project.reset();
    }
}
BENCHMARK(BM_CloseFullSheet)->Unit(benchmark::kMillisecond);

void BM_UndoSnapshotOfFullSheet(benchmark::State& state)
{
    SetUpProgram();
    SBenchProject project;
    BenchBuildFullSheet(project);
    for (auto _ : state)
    {
        const int action = project.document.BeginUndoableAction("bench");
        project.document.EndUndoableAction(action, true);
    }
}
BENCHMARK(BM_UndoSnapshotOfFullSheet)->Unit(benchmark::kMillisecond);

} // namespace
