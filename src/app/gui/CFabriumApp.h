#pragma once

#include "app/CIhmCommandLineInfo.h"
#include "app/core/CAppRuntime.h"
#include "ihm/params/CIhmParamDialogs.h"

#include <QApplication>
#include <array>
#include <memory>
#include <string>
#include <vector>

class QSocketNotifier;
class CAppFrameServices;
class CIhmMainFrame;
class CIhmWizardDialogs;

/// The application object: brings the workbench up in its fixed order (profile, language,
/// settings, serial ports, address books, run-time libraries, pending installations, start-up
/// window, LCD fonts, block libraries, macro wizards, main window, catalogue, block-type
/// registry, command line, window placement), runs the event loop, and takes it down again
/// (settings and address books written, registries and wizards emptied, libraries freed after
/// the block libraries, fonts removed).
class CFabriumApp : public QApplication
{
public:
    /// The LCD fonts of the controller's character set, installed in the program folder.
    static constexpr std::array<const char*, 3> kFontFiles = {"J9normal.ttf", "J9special.ttf",
                                                              "Eva1.ttf"};

    CFabriumApp(int& argc, char** argv);
    ~CFabriumApp() override;

    /// Start-up; false when a step failed (it told the user why), leaving no window.
    bool InitInstance();
    /// Shut-down: writes the settings and the address books when start-up completed, then
    /// frees everything start-up took, whatever step it reached. Returns 0.
    int ExitInstance();
    /// Start-up, the event loop and shut-down; the process exit status (1 when start-up failed).
    /// SIGTERM, SIGHUP and SIGINT end the event loop (or skip it, arrived during start-up) with
    /// status 0, so that the normal shut-down runs.
    int Run();

    /// The run-time libraries after the logic model, in their order; false at the first that
    /// cannot be loaded (its wrapper told the user why).
    bool LoadLibraries() { return m_runtime.LoadLibraries(); }
    /// The FBD and ladder simulators of the controller language (the build of another language
    /// when that language has none).
    bool LoadSimulators() { return m_runtime.LoadSimulators(); }
    /// Frees the block libraries, then the run-time libraries, each after those that call it.
    void UnloadLibraries() { m_runtime.UnloadLibraries(); }

    /// Command 57664: the About box, modal, over the main window.
    void OnAppAbout();
    /// The catalogue version pair kept at start-up.
    void GetAboutVersion(u16& major, u16& minor) const
    {
        major = GetCatalogueMajor();
        minor = GetCatalogueMinor();
    }

    /// Keeps the main window's placement in the settings, for the settings file.
    void SaveMainWindowPlacement();

    /// The remote stations and the general recipients, alive for the whole run: read from the
    /// address-book file at start-up and written back to it at exit.
    CBaseAnnuaireStation& GetStationBook() { return m_runtime.GetStationBook(); }
    CBaseAnnuaireDestinataire& GetRecipientBook() { return m_runtime.GetRecipientBook(); }

    /// True when a windowing system can be reached (an X or Wayland display, or a platform
    /// plug-in chosen explicitly with QT_QPA_PLATFORM).
    static bool HasDisplay();

    CIhmMainFrame* GetMainFrame() const { return m_mainFrame.get(); }
    /// What the main window works with; null before start-up made the window.
    CAppFrameServices* GetFrameServices() const { return m_frameServices.get(); }
    CDevCatalogue& GetCatalogue() { return m_runtime.GetCatalogue(); }
    bool IsStarted() const { return m_started; }
    u16 GetCatalogueMajor() const { return m_runtime.GetCatalogueMajor(); }
    u16 GetCatalogueMinor() const { return m_runtime.GetCatalogueMinor(); }
    /// The command line as start-up read it.
    const CIhmCommandLineInfo& GetCommandLine() const { return m_commandLine; }
    /// What happened to the run-time libraries, in order: "load <file> <version>" once a
    /// library is loaded and identified, "free <file>" once it is freed.
    const std::vector<std::string>& GetLibraryTrace() const { return m_runtime.GetLibraryTrace(); }

private:
    /// Ends the event loop on the termination signals, from the event loop itself.
    void WatchTerminationSignals();
    /// The parameters of the command line after the program's name, as given.
    static std::vector<std::string> Arguments();
    void WriteSettings();
    void InstallPending();
    void AddFonts();
    void RemoveFonts();
    void PlaceMainWindow();

    std::unique_ptr<CIhmMainFrame> m_mainFrame;
    /// What the main window works with; goes before the window.
    std::unique_ptr<CAppFrameServices> m_frameServices;
    std::unique_ptr<QSocketNotifier> m_terminationNotifier;
    bool m_terminationRequested = false;
    CAppRuntime m_runtime;
    bool m_started = false;
    std::array<int, kFontFiles.size()> m_fontIds = {-1, -1, -1};
    CIhmCommandLineInfo m_commandLine;
    /// What a block's double click opens: its parameter dialog.
    CIhmParamDialogs m_paramDialogs;
    /// What a palette wizard dropped on a program runs: its dialog, over the main window.
    std::unique_ptr<CIhmWizardDialogs> m_wizardDialogs;
};
