// The project document on the largest FBD sheet: 255 blocks framed on the program view, each
// input linked from an output of the block before it (510 links, in the model and drawn).
// Timed apart: the save of the whole project through the safe save, its open through the reader
// and the object loader, and one undo snapshot. Goals: at most 20 ms for the save and for the
// open.

#include "base/BaseSubscriptions.h"
#include "dll/CDllDC41.h"
#include "fct/blocks/FctRegisterBlockClasses.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/diagram/FctNewBlock.h"
#include "fct/diagram/FctObjectTypes.h"
#include "fct/macro/CFctMacroDef.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxLien.h"
#include "gfx/GfxBlockGraphics.h"
#include "gfx/GfxRegistration.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/doc/CIhmHeadlessDialogs.h"
#include "ihm/doc/CIhmHeadlessHost.h"
#include "ihm/doc/CIhmHeadlessViews.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/doc/IhmDocumentObjectTypes.h"
#include "ihm/views/CIhmBaseView.h"
#include "ihm/views/IhmViewFactory.h"
#include "platform/ProgramFolders.h"
#include "shared/ModLogEntries.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace
{

constexpr int kBlocks = 255;
/// The two-input gate.
constexpr u16 kGateType = 3;
constexpr int kColumns = 15;

struct SProject
{
    SProject()
    {
        document.Attach(*views, host, dialogs);
        for (CIhmViewObject* view : views->GetViews())
        {
            static_cast<CIhmBaseView*>(view)->SetProjectDocument(&document);
        }
    }
    /// The program's own views, which hold the sheets' graphics.
    std::unique_ptr<CIhmHeadlessViews> views = IhmCreateHeadlessViews(false);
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
    static int argc = 1;
    static char name[] = "ihm_project_file_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication toolkit(argc, argv);
    ProgramFolders::SetProgramFolder(std::string(J9_PROGRAM_DIR) + "/");
    g_DllModLog.Load(kModLogFileName);
    FctRegisterBuiltInBlockClasses();
    FctRegisterMacroClasses();
    FctRegisterObjectTypes();
    IhmRegisterDocumentObjectTypes();
    GfxRegisterObjectTypes();
    GfxRegisterWithModel();
}

CIhmBaseView& FbdView(SProject& project)
{
    for (CIhmViewObject* view : project.views->GetViews())
    {
        if (view->GetType() == GfxViewType::kFbd)
        {
            return *static_cast<CIhmBaseView*>(view);
        }
    }
    std::abort();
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

/// The full sheet: each block framed with its pins, each input linked from an output of the
/// block before it (the first from the last).
void BuildSheet(SProject& project)
{
    project.document.OnNewDocument();
    project.document.InitialiseViews();
    CIhmBaseView& view = FbdView(project);
    CFctGraphe& graph = *project.document.GetGraphe();
    std::vector<CGfxConnexion*> inputs;
    std::vector<CGfxConnexion*> outputs;
    for (int i = 0; i < kBlocks; ++i)
    {
        CFctBase* block = FctNewBlock(kGateType);
        block->LoadModele();
        block->AllocBlocDiagramme();
        graph.AddBlock(block, true);
        CGfxFonction* frame = GfxCreateGraphics(*block);
        frame->MoveTo(POINT{48 + 132 * (i % kColumns), 48 + 84 * (i / kColumns)});
        view.GetGraphics().Add(frame);
        CBaseGestObjet hanging(false);
        BaseCollectSubscribers(frame, &hanging, 0xFFFF, 0);
        for (POSITION at = hanging.GetHeadPosition(); at != nullptr;)
        {
            CBaseObjet* object = hanging.GetNext(at);
            view.GetGraphics().Add(object);
            if (auto* pin = dynamic_cast<CGfxConnexion*>(object))
            {
                (pin->IsInput() ? inputs : outputs).push_back(pin);
            }
        }
    }
    for (std::size_t i = 0; i < inputs.size() && !outputs.empty(); ++i)
    {
        const std::size_t from = (i + outputs.size() - 1) % outputs.size();
        if (CGfxLien* link = GfxNewLink(outputs[from], inputs[i], true))
        {
            view.GetGraphics().Add(link);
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
        state.PauseTiming();
        auto project = std::make_unique<SProject>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(project->document.OnOpenDocument(SheetPath()));
        state.PauseTiming();
        state.counters["blocks"] = project->document.GetGraphe()->GetBlockCount();
        state.counters["graphics"] = FbdView(*project).GetGraphics().GetCount();
        // Closing is timed apart.
        project.reset();
        state.ResumeTiming();
    }
    SProject reopened;
    reopened.document.OnOpenDocument(SheetPath());
    reopened.document.OnSaveDocument(ReopenedSheetPath());
}
BENCHMARK(BM_OpenFullSheet)->Unit(benchmark::kMillisecond);

void BM_CloseFullSheet(benchmark::State& state)
{
    SetUpProgram();
    {
        SProject project;
        BuildSheet(project);
        project.document.OnSaveDocument(SheetPath());
    }
    for (auto _ : state)
    {
        state.PauseTiming();
        auto project = std::make_unique<SProject>();
        project->document.OnOpenDocument(SheetPath());
        state.ResumeTiming();
        project.reset();
    }
}
BENCHMARK(BM_CloseFullSheet)->Unit(benchmark::kMillisecond);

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
