#include "app/core/CAppBatchRun.h"
#include "app/gui/CFabriumApp.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // /C compiles without a display and without anybody to answer: no widget is ever made.
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (CAppBatchRun::IsBatchCommandLine(arguments))
        return CAppBatchRun::Run(arguments);
    if (!CFabriumApp::HasDisplay())
    {
        std::fprintf(stderr, "Fabrium Workbench J9 needs a graphical display: no X11 or Wayland "
                             "display is set (DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM).\n");
        return 1;
    }
    CFabriumApp app(argc, argv);
    return app.Run();
}
