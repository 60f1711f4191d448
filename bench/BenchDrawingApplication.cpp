/*
 * Creates one offscreen QApplication on the first BenchStartDrawing() call, keeps it for later
 * calls, and destroys it in main() after the benchmarks have run.
 */
#include "BenchDrawingApplication.h"

#include "IhmFullSheet.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

std::unique_ptr<QApplication> s_application;

} // namespace

void BenchStartDrawing()
{
    if (s_application)
    {
        return;
    }
    // QApplication keeps references to argc and argv, so these must live as long as it does.
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    s_application = std::make_unique<QApplication>(argc, argv);
    BenchLoadProgram();
    BenchLoadTextsAndColours();
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
    {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    s_application.reset();
    return 0;
}
