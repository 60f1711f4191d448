// The printout of the largest FBD program: 255 gates on the sheet, each fed by the one before,
// printed whole to PDF (cover, the free-mode diagram, the summary tables) through the print
// job. Reported: the time of one whole printout and its pages.

#include "IhmFullSheet.h"

#include "base/BaseSubscriptions.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/diagram/FctNewBlock.h"
#include "gfx/CGfxFonction.h"
#include "gfx/GfxBlockGraphics.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/doc/CIhmHeadlessDialogs.h"
#include "ihm/doc/CIhmHeadlessHost.h"
#include "ihm/doc/CIhmHeadlessViews.h"
#include "ihm/doc/CIhmPrintInfo.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/views/CIhmBaseView.h"
#include "ihm/views/CIhmPrintJob.h"
#include "ihm/views/IhmViewFactory.h"

#include <QApplication>
#include <QPrinter>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace
{

constexpr int kBlocks = 255;
constexpr int kColumns = 15;
constexpr u16 kGateType = 2;

void SetUpProgram()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QApplication* application = nullptr;
    if (application != nullptr)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the fonts the graphics keep are static and outlive any application
    // destroyed at exit.
    application = new QApplication(argc, argv);
    BenchLoadProgram();
    BenchLoadTextsAndColours();
}

struct SProject
{
    SProject()
    {
        document.Attach(*views, host, dialogs);
        for (CIhmViewObject* view : views->GetViews())
            static_cast<CIhmBaseView*>(view)->SetProjectDocument(&document);
        document.OnNewDocument();
        document.InitialiseViews();
    }
    ~SProject()
    {
        for (CIhmViewObject* view : views->GetViews())
            view->ResetContents();
    }
    CIhmBaseView& Fbd()
    {
        return *static_cast<CIhmBaseView*>(document.FindViewOfType(GfxViewType::kFbd));
    }

    std::unique_ptr<CIhmHeadlessViews> views = IhmCreateHeadlessViews(false);
    CIhmHeadlessHost host;
    CIhmHeadlessDialogs dialogs;
    CIhmProjetDoc document;
};

/// The full sheet: a grid of gates, each fed by the one before, every frame on the sheet.
void BuildSheet(SProject& project)
{
    CIhmBaseView& fbd = project.Fbd();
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
    SetUpProgram();
    SProject project;
    BuildSheet(project);
    const std::string path =
        (std::filesystem::temp_directory_path() / "ihm_print_bench.pdf").string();
    int pages = 0;
    for (auto _ : state)
    {
        CIhmPrintJob job(project.Fbd());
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
