// The printout of the largest FBD program: 255 gates on the sheet, each fed by the one before,
// printed whole to PDF (cover, the free-mode diagram, the summary tables) through the print
// job. Reported: the time of one whole printout and its pages.

#include "BenchDrawingApplication.h"
#include "IhmFullSheet.h"

#include "base/BaseSubscriptions.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/diagram/FctNewBlock.h"
#include "gfx/CGfxFonction.h"
#include "gfx/GfxBlockGraphics.h"
#include "ihm/doc/CIhmPrintInfo.h"
#include "ihm/views/CIhmBaseView.h"
#include "ihm/views/CIhmPrintJob.h"

#include <QPrinter>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace
{

constexpr int kBlocks = 255;
constexpr int kColumns = 15;
constexpr u16 kGateType = 2;

/// The full sheet: a grid of gates, each fed by the one before, every frame on the sheet.
void BuildSheet(SBenchProject& project)
{
    project.document.OnNewDocument();
    project.document.InitialiseViews();
    CIhmBaseView& fbd = BenchFbdView(project);
    fbd.SetSheetSize(RECT{0, 0, kColumns * 120 + 100, (kBlocks / kColumns + 1) * 110 + 100});
    CFctGraphe& graph = *project.document.GetGraphe();
    CFctBase* previous = nullptr;
    for (int i = 0; i < kBlocks; ++i)
    {
        CFctBase* block = FctNewBlock(kGateType);
        block->LoadModele();
        block->AllocBlocDiagramme();
        graph.AddBlock(block, true);
        if (previous != nullptr && previous->AddOutputLink(block->GetInputSource(0), 0) != 0)
            block->SetInputSourceOutput(previous->GetOutputLinks(0), 0);
        CGfxFonction* frame = GfxCreateGraphics(*block);
        frame->MoveTo(POINT{60 + (i % kColumns) * 120, 60 + (i / kColumns) * 110});
        frame->SetZoom(fbd.GetZoomNum(), fbd.GetZoomDen());
        fbd.GetGraphics().Add(frame);
        CBaseGestObjet hanging(false);
        BaseCollectSubscribers(frame, &hanging, 0xFFFF, 0);
        for (POSITION position = hanging.GetHeadPosition(); position != nullptr;)
            fbd.GetGraphics().Add(hanging.GetNext(position));
        previous = block;
    }
    project.document.GetPrintInfo().ProgramSheets = CIhmPrintInfo::kSheetsFree;
}

void BM_PrintFullSheetToPdf(benchmark::State& state)
{
    BenchStartDrawing();
    SBenchProject project;
    BuildSheet(project);
    const std::string path =
        (std::filesystem::temp_directory_path() / "ihm_print_bench.pdf").string();
    int pages = 0;
    for (auto _ : state)
    {
        CIhmPrintJob job(BenchFbdView(project));
        if (!job.Prepare())
        {
            state.SkipWithError("the job was refused");
            break;
        }
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(path));
        benchmark::DoNotOptimize(job.Run(printer));
        pages = job.GetPageCount();
    }
    state.counters["pages"] = pages;
    std::filesystem::remove(path);
}
BENCHMARK(BM_PrintFullSheetToPdf)->Unit(benchmark::kMillisecond);

} // namespace
