#pragma once

#include <QApplication>
#include <memory>

class CIhmMainFrame;

/// The application object: owns the main window and runs the event loop.
class CFabriumApp : public QApplication
{
public:
    CFabriumApp(int& argc, char** argv);
    ~CFabriumApp() override;

    /// Creates and shows the main window; returns the exit status of the event loop.
    int Run();

    /// True when a windowing system can be reached (an X or Wayland display, or a platform
    /// plug-in chosen explicitly with QT_QPA_PLATFORM).
    static bool HasDisplay();

private:
    std::unique_ptr<CIhmMainFrame> m_mainFrame;
};
