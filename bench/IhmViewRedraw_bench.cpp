// A full redraw of the largest FBD sheet through its view, as the canvas paints it: 255 gates
// and their 510 links in a real project document in simulation, the canvas as large as the part
// of the sheet the blocks fill, every output value changed and refreshed through the document as
// a refresh of the live values does, then the whole canvas painted by its own paint event into
// an image of its size (margins, sheet, grid, frames, pins with their values, links). Goal: a
// full redraw in at most 8 ms.

#include "BenchDrawingApplication.h"
#include "BenchGoal.h"
#include "IhmFullSheet.h"

#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGestFonction.h"
#include "fct/diagram/CFctGraphe.h"
#include "ihm/views/CIhmBaseView.h"
#include "ihm/views/CIhmCanvasWidget.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{

constexpr double kRedrawGoalMs = 8.0;
/// The canvas: the sheet's blocks end near (2000, 1450).
constexpr int kClientWidth = 2048;
constexpr int kClientHeight = 1536;

/// Every output of every block of the sheet set to `value` and refreshed through the document.
void ChangeEveryOutput(SBenchProject& project, s32 value)
{
    CFctGraphe& graph = *project.document.GetGraphe();
    SBlocDiagramme** table = graph.GetDiagrammeBlocks();
    for (int b = 0; b < kDiagrammeMaxBlocks && table[b] != nullptr; ++b)
    {
        SBlocDiagramme& record = *table[b];
        CFctBase* block = FctFindBlockOfRecord(&record);
        for (int i = 0; block != nullptr && i < record.outputCount && i < kBlocMaxOutputs; ++i)
        {
            block->SetPinValue(i, kPinOutput, value, false);
            project.document.RefreshPin(&record, 2, i, 0xFFFF);
        }
    }
}

void BM_RedrawFullSheetThroughTheView(benchmark::State& state)
{
    BenchStartDrawing();
    SBenchProject project;
    BenchBuildFullSheet(project);
    project.document.SetMode(CIhmProjetDoc::kModeSimulation);
    CIhmBaseView& view = BenchFbdView(project);
    CIhmCanvasWidget canvas(view);
    canvas.resize(kClientWidth, kClientHeight);
    canvas.show();
    QWidget& client = *canvas.viewport();
    QImage image(client.size(), QImage::Format_RGB32);
    double redrawing = 0;
    s32 value = 0;
    for (auto _ : state)
    {
        value ^= 1;
        ChangeEveryOutput(project, value);
        const auto start = std::chrono::steady_clock::now();
        client.render(&image);
        redrawing +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
    }
    state.counters["client_w"] = client.width();
    state.counters["client_h"] = client.height();
    ReportGoal(state, "redraw_ms", redrawing / static_cast<double>(state.iterations()),
               kRedrawGoalMs, BenchGoal::AtMost);
    canvas.hide();
    project.document.SetMode(CIhmProjetDoc::kModeEdition);
}
BENCHMARK(BM_RedrawFullSheetThroughTheView)->Unit(benchmark::kMillisecond);

} // namespace
