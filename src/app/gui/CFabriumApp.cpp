#include "app/gui/CFabriumApp.h"

#include "ihm/frame/CIhmMainFrame.h"

#include <cstdlib>

CFabriumApp::CFabriumApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Fabrium Workbench J9"));
    setOrganizationName(QStringLiteral("Orvanel"));
}

CFabriumApp::~CFabriumApp() = default;

bool CFabriumApp::HasDisplay()
{
    auto set = [](const char* name) {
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
