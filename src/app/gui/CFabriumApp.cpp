#include "app/gui/CFabriumApp.h"

#include "app/IhmMessages.h"
#include "app/gui/CQtMessageBoxSink.h"
#include "base/BaseTextLookup.h"
#include "ihm/frame/CIhmMainFrame.h"

#include <cstdlib>

namespace
{

/// The message boxes of the program while the application object lives.
CQtMessageBoxSink g_MessageBoxSink;

} // namespace

CFabriumApp::CFabriumApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Fabrium Workbench J9"));
    setOrganizationName(QStringLiteral("Orvanel"));
    IhmSetMessageSink(&g_MessageBoxSink);
    // The object model's own messages (stream errors) take the program's texts.
    BaseSetTextLookup(&IhmLoadString);
}

CFabriumApp::~CFabriumApp()
{
    IhmSetMessageSink(nullptr);
}

bool CFabriumApp::HasDisplay()
{
    auto set = [](const char* name)
    {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

int CFabriumApp::Run()
{
    m_mainFrame = std::make_unique<CIhmMainFrame>();
    m_mainFrame->show();
    return exec();
}
