// The project document on the largest FBD sheet: 255 blocks, each input fed by an output of
// the block before it. Timed apart: the save of the whole project through the safe save, its
// open through the reader and the object loader, and one undo snapshot. Goals: at most 20 ms
// for the save and for the open.

#include "dll/CDllDC41.h"
#include "fct/blocks/FctRegisterBlockClasses.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/diagram/FctNewBlock.h"
#include "fct/diagram/FctObjectTypes.h"
#include "fct/macro/CFctMacroDef.h"
#include "ihm/doc/CIhmHeadlessDialogs.h"
#include "ihm/doc/CIhmHeadlessHost.h"
#include "ihm/doc/CIhmHeadlessViews.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/doc/IhmDocumentObjectTypes.h"
#include "platform/ProgramFolders.h"
#include "shared/ModLogEntries.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace
{

constexpr int kBlocks = 255;
/// The two-input gate.
constexpr u16 kGateType = 3;

struct SProject
{
    SProject() { document.Attach(*views, host, dialogs); }
    std::unique_ptr<CIhmHeadlessViews> views = CIhmHeadlessViews::ForFbd();
    CIhmHeadlessHost host;
    CIhmHeadlessDialogs dialogs;
    CIhmProjetDoc document;
};

void SetUpProgram()
{
    static bool done = false;
    if (done)
    {
        return;
    }
    done = true;
    ProgramFolders::SetProgramFolder(std::string(J9_PROGRAM_DIR) + "/");
    g_DllModLog.Load(kModLogFileName);
    FctRegisterBuiltInBlockClasses();
    FctRegisterMacroClasses();
    FctRegisterObjectTypes();
    IhmRegisterDocumentObjectTypes();
}

std::string SheetPath()
{
    return (std::filesystem::temp_directory_path() / "ihm_doc_bench_sheet.pj9").string();
}

/// The full sheet, saved once.
void BuildSheet(SProject& project)
{
    project.document.OnNewDocument();
    CFctGraphe& graph = *project.document.GetGraphe();
    std::vector<CFctBase*> blocks;
    for (int i = 0; i < kBlocks; ++i)
    {
        CFctBase* block = FctNewBlock(kGateType);
        block->LoadModele();
        block->AllocBlocDiagramme();
        graph.AddBlock(block, true);
        blocks.push_back(block);
    }
    for (int i = 0; i < kBlocks; ++i)
    {
        CFctBase* const from = blocks[static_cast<std::size_t>((i + kBlocks - 1) % kBlocks)];
        CFctBase* const to = blocks[static_cast<std::size_t>(i)];
        for (int pin = 0; pin < 2; ++pin)
        {
            if (from->AddOutputLink(to->GetInputSource(pin), 0) != 0)
            {
                to->SetInputSourceOutput(from->GetOutputLinks(0), pin);
            }
        }
    }
}

void BM_SaveFullSheet(benchmark::State& state)
{
    SetUpProgram();
    SProject project;
    BuildSheet(project);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(project.document.OnSaveDocument(SheetPath()));
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(SheetPath()));
}
BENCHMARK(BM_SaveFullSheet)->Unit(benchmark::kMillisecond);

void BM_OpenFullSheet(benchmark::State& state)
{
    SetUpProgram();
    {
        SProject project;
        BuildSheet(project);
        project.document.OnSaveDocument(SheetPath());
    }
    for (auto _ : state)
    {
        SProject project;
        benchmark::DoNotOptimize(project.document.OnOpenDocument(SheetPath()));
        state.PauseTiming();
        state.counters["blocks"] = project.document.GetGraphe()->GetBlockCount();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenFullSheet)->Unit(benchmark::kMillisecond);

void BM_UndoSnapshotOfFullSheet(benchmark::State& state)
{
    SetUpProgram();
    SProject project;
    BuildSheet(project);
    for (auto _ : state)
    {
        const int action = project.document.BeginUndoableAction("bench");
        project.document.EndUndoableAction(action, true);
    }
}
BENCHMARK(BM_UndoSnapshotOfFullSheet)->Unit(benchmark::kMillisecond);

} // namespace
