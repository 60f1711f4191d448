#include "app/gui/CFabriumApp.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (!CFabriumApp::HasDisplay())
    {
        std::fprintf(stderr, "Fabrium Workbench J9 needs a graphical display: no X11 or Wayland "
                             "display is set (DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM).\n");
        return 1;
    }
    CFabriumApp app(argc, argv);
    return app.Run();
}
