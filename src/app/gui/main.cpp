#include "app/core/CAppBatchRun.h"
#include "app/gui/CFabriumApp.h"
#include "ihm/doc/CIhmHeadlessViews.h"
#include "ihm/views/IhmViewFactory.h"

#include <QGuiApplication>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // /C compiles without a display and without anybody to answer: no widget is ever made.
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (CAppBatchRun::IsBatchCommandLine(arguments))
    {
        // The sheets are read and saved through views that keep their graphics, and those
        // measure and decode with the toolkit's fonts and pictures: an offscreen application
        // gives them that without any display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication toolkit(argc, argv);
        return CAppBatchRun::Run(arguments, IhmCreateHeadlessViews);
    }
    if (!CFabriumApp::HasDisplay())
    {
        std::fprintf(stderr, "Fabrium Workbench J9 needs a graphical display: no X11 or Wayland "
                             "display is set (DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM).\n");
        return 1;
    }
    CFabriumApp app(argc, argv);
    return app.Run();
}
