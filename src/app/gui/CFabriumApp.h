#pragma once

#include "app/CIhmCommandLineInfo.h"
#include "dev/CDevCatalogue.h"
#include "dll/CDllModelRegistry.h"
#include "ihm/commmodule/CBaseAnnuaireDestinataire.h"
#include "ihm/commmodule/CBaseAnnuaireStation.h"

#include <QApplication>
#include <array>
#include <memory>
#include <string>
#include <vector>

class CDllBase;
class QSocketNotifier;
class CIhmMainFrame;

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
    bool LoadLibraries();
    /// The FBD and ladder simulators of the controller language (the build of another language
    /// when that language has none).
    bool LoadSimulators();
    /// Frees the block libraries, then the run-time libraries, each after those that call it.
    void UnloadLibraries();

    /// Keeps the main window's placement in the settings, for the settings file.
    void SaveMainWindowPlacement();

    /// The remote stations and the general recipients, alive for the whole run: read from the
    /// address-book file at start-up and written back to it at exit.
    CBaseAnnuaireStation& GetStationBook() { return m_stationBook; }
    CBaseAnnuaireDestinataire& GetRecipientBook() { return m_recipientBook; }

    /// True when a windowing system can be reached (an X or Wayland display, or a platform
    /// plug-in chosen explicitly with QT_QPA_PLATFORM).
    static bool HasDisplay();

    CIhmMainFrame* GetMainFrame() const { return m_mainFrame.get(); }
    CDevCatalogue& GetCatalogue() { return m_catalogue; }
    bool IsStarted() const { return m_started; }
    u16 GetCatalogueMajor() const { return m_catalogueMajor; }
    u16 GetCatalogueMinor() const { return m_catalogueMinor; }
    /// The command line as start-up read it.
    const CIhmCommandLineInfo& GetCommandLine() const { return m_commandLine; }
    /// What happened to the run-time libraries, in order: "load <file> <version>" once a
    /// library is loaded and identified, "free <file>" once it is freed.
    const std::vector<std::string>& GetLibraryTrace() const { return m_libraryTrace; }

private:
    /// Ends the event loop on the termination signals, from the event loop itself.
    void WatchTerminationSignals();
    bool LoadAndIdentify(CDllBase& library, const std::string& fileName);
    void Free(CDllBase& library);
    /// The parameters of the command line after the program's name, as given.
    static std::vector<std::string> Arguments();
    void ReadSettings();
    /// The station book then the recipient book from the address-book file; a missing file
    /// leaves both empty.
    void LoadPhoneBook();
    void WriteSettings();
    void InstallPending();
    void AddFonts();
    void RemoveFonts();
    void PlaceMainWindow();

    std::unique_ptr<CIhmMainFrame> m_mainFrame;
    std::unique_ptr<QSocketNotifier> m_terminationNotifier;
    bool m_terminationRequested = false;
    CDllModelRegistry m_modelRegistry;
    CDevCatalogue m_catalogue;
    CBaseAnnuaireStation m_stationBook;
    CBaseAnnuaireDestinataire m_recipientBook;
    bool m_started = false;
    std::array<int, kFontFiles.size()> m_fontIds = {-1, -1, -1};
    u16 m_catalogueMajor = 0;
    u16 m_catalogueMinor = 0;
    std::vector<std::string> m_libraryTrace;
    CIhmCommandLineInfo m_commandLine;
};
