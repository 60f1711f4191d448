/*
 * Brings the workbench up, runs its event loop and takes it down again. Run is the path through
 * it: it hooks the termination signals, calls InitInstance, enters exec and finishes in
 * ExitInstance, whether or not start-up succeeded. The runtime object holds the libraries, the
 * catalogue and the address books, while this class adds the window, its services, the wizard
 * dialogs and the fonts. m_started is set as the last step of start-up and decides whether the
 * settings are written at exit. Objects that were given the main window are made after it and
 * released before it.
 */
#include "app/gui/CFabriumApp.h"

#include "app/CAppLanguage.h"
#include "app/CBaseRessources.h"
#include "app/IhmFolders.h"
#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "app/SAppSettings.h"
#include "app/core/CAppAboutRows.h"
#include "app/core/CAppSlotVersionSource.h"
#include "app/gui/AppPreferences.h"
#include "app/gui/CAboutDlg.h"
#include "app/gui/CAppFrameServices.h"
#include "app/gui/CIhmSplashWnd.h"
#include "app/gui/CQtListDialogs.h"
#include "app/gui/CQtMessageBoxSink.h"
#include "dev/CDevInstallBinaire.h"
#include "dev/CDevInstallCatalogue.h"
#include "dll/CDllDC44.h"
#include "dll/CDllGestMetier.h"
#include "dll/CDllInstallMetier.h"
#include "fct/wizard/CFctGestWizard.h"
#include "fct/wizard/IFctWizardDialogs.h"
#include "gfx/GfxColours.h"
#include "gfx/GfxFonts.h"
#include "gfx/GfxRegistration.h"
#include "ihm/dialogs/CIhmDlgListeFonctionSuppr.h"
#include "ihm/dialogs/IhmDialogServices.h"
#include "ihm/frame/CIhmMainFrame.h"
#include "ihm/views/wizards/CIhmWizardDialogs.h"
#include "platform/ProgramFolders.h"
#include "platform/TerminationSignals.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QRect>
#include <QSocketNotifier>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <unistd.h>

namespace
{

constexpr unsigned kTextNewLibraries = 38122;
constexpr unsigned kTextNewCatalogue = 38123;
constexpr unsigned kTextNewFirmware = 38124;

/// The message boxes of the program while the application object lives.
CQtMessageBoxSink g_MessageBoxSink;

} // namespace

CFabriumApp::CFabriumApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Fabrium Workbench J9"));
    setOrganizationName(QStringLiteral("Orvanel"));
    // Windows and sheets measure their texts in the program's own face, at the platform's size.
    setFont(GfxTextFont(font().pointSizeF()));
    // Set before any start-up step runs, because InstallPending already shows message boxes, well
    // before the main window exists.
    IhmSetMessageSink(&g_MessageBoxSink);
    // A question of a dialog never opens behind the start-up window.
    IhmSetSplashHider(&CIhmSplashWnd::HideSplash);
    m_runtime.SetDeletedFunctionsList(&CIhmDlgListeFonctionSuppr::ShowList);
}

// Both hooks are global, so they are cleared here: a box requested later would need an application
// object that is gone.
CFabriumApp::~CFabriumApp()
{
    IhmSetSplashHider(nullptr);
    IhmSetMessageSink(nullptr);
}

// Static, so that main can ask before constructing the application, which Qt aborts when it finds
// no display. A variable that is set but empty counts as unset.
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
    WatchTerminationSignals();
    // ExitInstance runs after a failed start-up too, since libraries, fonts or dialogs may already
    // have been taken by the steps that succeeded.
    if (!InitInstance())
    {
        ExitInstance();
        return 1;
    }
    // A signal taken by a message box's own loop during start-up ends the run here.
    const int status = m_terminationRequested ? 0 : exec();
    ExitInstance();
    return status;
}

// The signals arrive as data on a descriptor, so the reaction runs as ordinary code in an event
// loop instead of inside a signal handler. With a negative descriptor the run goes on without this
// notifier.
void CFabriumApp::WatchTerminationSignals()
{
    const int descriptor = InstallTerminationSignals();
    if (descriptor < 0)
        return;
    m_terminationNotifier = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
    QObject::connect(m_terminationNotifier.get(), &QSocketNotifier::activated, this,
                     [this, descriptor]
                     {
                         // Emptied first, because the notifier fires again as long as the
                         // descriptor stays readable.
                         DrainTerminationSignals(descriptor);
                         // Remembered as well, because exit only ends loops already running; an
                         // exec started afterwards would not see it.
                         m_terminationRequested = true;
                         // Every running loop ends, a modal dialog's as well as the main one.
                         QCoreApplication::exit(0);
                     });
}

// Each early return leaves m_started false, and the clean-up is left to ExitInstance, which Run
// calls next.
bool CFabriumApp::InitInstance()
{
    m_runtime.ReadProfileAndSettings();
    // Every window shows the program's icon, the main window's and the program windows'.
    if (const std::optional<std::string> icon = g_Ressources.FindAppIconFile())
        QApplication::setWindowIcon(QIcon(QString::fromStdString(*icon)));
    if (!m_runtime.LoadAllLibraries())
        return false;
    // Done before the start-up window is enabled, so the installers' questions come up without it,
    // and before the block libraries are loaded.
    InstallPending();
    CIhmSplashWnd::EnableSplash(true);
    CIhmSplashWnd::ShowSplash(nullptr);
    AddFonts();
    GfxInitColours();
    GfxRegisterWithModel();
    m_paramDialogs.Install();

    CQtListDialogs dialogs;
    m_runtime.LoadBlockLibraries(dialogs);
    FctLoadWizards();

    m_mainFrame = std::make_unique<CIhmMainFrame>();
    if (!m_runtime.LoadCatalogue())
    {
        // The window was made before the catalogue was read, so it is dropped here; ExitInstance
        // later finds the pointer empty.
        m_mainFrame.reset();
        return false;
    }
    m_wizardDialogs = std::make_unique<CIhmWizardDialogs>(m_mainFrame.get());
    FctSetWizardDialogs(m_wizardDialogs.get());
    m_runtime.RegisterBlockTypes();
    // The services receive the window, the catalogue and the address books by reference, so these
    // have to exist by now and the window must outlive the services.
    m_frameServices = std::make_unique<CAppFrameServices>(
        *m_mainFrame, m_runtime.GetCatalogue(), m_runtime.GetStationBook(),
        m_runtime.GetRecipientBook(), [this] { OnAppAbout(); },
        [this] { AppRunPreferences(m_mainFrame.get(), m_runtime); });

    // The switches hold from here; the project named is opened once the window is placed. No
    // empty document is created. Files after /C never reach here: the program
    // compiles them without a display (CAppBatchRun).
    m_commandLine = CIhmCommandLineInfo();
    m_commandLine.ParseCommandLine(Arguments());

    // Has no effect when the window's own timer or a dialog has already closed it.
    CIhmSplashWnd::HideSplash();
    PlaceMainWindow();
    m_mainFrame->DockBars();
    m_mainFrame->update();
    m_frameServices->OpenStartupProject(m_commandLine.GetFileName());

    std::error_code error;
    // The error_code form throws nothing; a folder that could not be made shows up as a failing
    // chdir below. The change of folder comes after the start-up project is opened, so it does not
    // affect how a relative name on the command line is resolved.
    std::filesystem::create_directories(g_AppSettings.userFolder, error);
    if (::chdir(g_AppSettings.userFolder.c_str()) != 0)
    {
        // The user folder cannot be reached: the working folder stays, the run goes on.
    }
    m_started = true;
    return true;
}

// Reads Qt's list rather than argv, so options that Qt consumed itself are no longer in it. Index
// 0, the program's name, is skipped: a list of two entries yields one argument.
std::vector<std::string> CFabriumApp::Arguments()
{
    std::vector<std::string> arguments;
    const QStringList all = QCoreApplication::arguments();
    for (qsizetype i = 1; i < all.size(); ++i)
        arguments.push_back(all[i].toLocal8Bit().toStdString());
    return arguments;
}

// Uninstalling goes first, then new libraries, then the catalogue with its firmware. Each step
// runs only when its own check reports work, so a normal start passes through without a dialog.
void CFabriumApp::InstallPending()
{
    CAppSlotVersionSource slotSource(g_DllSimuFbd);
    CQtListDialogs dialogs;
    if (DllUninstallRequested())
    {
        CDllInstallMetier installer(dialogs, slotSource);
        installer.Uninstall();
    }
    if (DllHasNewLibraries())
    {
        IhmMessageBoxId(kTextNewLibraries, MB_OK | MB_ICONINFORMATION);
        CDllInstallMetier installer(dialogs, slotSource);
        installer.InstallNew();
    }
    // New firmware files are taken only with the catalogue that describes their controllers.
    if (DevHasNewCatalogue())
    {
        IhmMessageBoxId(kTextNewCatalogue, MB_OK | MB_ICONINFORMATION);
        CDevInstallCatalogue catalogue(slotSource, dialogs,
                                       static_cast<unsigned>(g_AppLanguage.GetUiLanguage()));
        catalogue.Install();
        // Checked only inside the catalogue branch: firmware that arrives alone is left untouched.
        // Once the catalogue has been offered, its IsInstalled answer decides between installing
        // the firmware and discarding its folder.
        if (DevHasNewFirmware())
        {
            IhmMessageBoxId(kTextNewFirmware, MB_OK | MB_ICONINFORMATION);
            CDevInstallBinaire firmware(slotSource, dialogs);
            if (catalogue.IsInstalled())
                firmware.Install();
            else
                firmware.DeleteNewFolder();
        }
    }
}

// A font that cannot be added gets the id -1 from Qt and start-up continues. Folder and file name
// are joined as they are, so the folder must end with its separator.
void CFabriumApp::AddFonts()
{
    const std::string folder = ProgramFolders::ProgramFolder();
    for (size_t i = 0; i < kFontFiles.size(); ++i)
        m_fontIds[i] =
            QFontDatabase::addApplicationFont(QString::fromStdString(folder + kFontFiles[i]));
}

void CFabriumApp::RemoveFonts()
{
    for (int& id : m_fontIds)
    {
        if (id >= 0)
            QFontDatabase::removeApplicationFont(id);
        // Marked as removed, so a second call does nothing.
        id = -1;
    }
}

void CFabriumApp::PlaceMainWindow()
{
    SWindowPlacement placement = g_AppSettings.placement.value_or(SWindowPlacement());
    // Taken out of the settings once used; SaveMainWindowPlacement puts a fresh one back at exit.
    g_AppSettings.placement.reset();
    m_mainFrame->setGeometry(placement.normalLeft, placement.normalTop,
                             placement.normalRight - placement.normalLeft,
                             placement.normalBottom - placement.normalTop);
    // A window kept minimised opens normal.
    if (placement.showCommand == SWindowPlacement::kShowMaximized)
        m_mainFrame->showMaximized();
    else
        m_mainFrame->showNormal();
}

void CFabriumApp::OnAppAbout()
{
    CAboutDlg dialog(CAppAboutRows::Collect(g_GestMetier, CAppAboutRows::RuntimeLibraries(),
                                            GetCatalogueMajor(), GetCatalogueMinor()),
                     m_mainFrame.get());
    dialog.exec();
}

void CFabriumApp::SaveMainWindowPlacement()
{
    if (!m_mainFrame)
        return;
    SWindowPlacement placement;
    // For a maximised window the normal geometry is the rectangle it returns to, which is what has
    // to be kept; the current geometry serves only when Qt has none.
    const QRect normal = m_mainFrame->normalGeometry().isValid() ? m_mainFrame->normalGeometry()
                                                                 : m_mainFrame->geometry();
    placement.normalLeft = normal.left();
    placement.normalTop = normal.top();
    // Left plus width, not QRect::right(), which is one less. With left 100 and width 800 this
    // stores 900, and PlaceMainWindow gets 900 - 100 = 800 back; right() would lose a pixel on
    // every run.
    placement.normalRight = normal.left() + normal.width();
    placement.normalBottom = normal.top() + normal.height();
    placement.showCommand = m_mainFrame->isMaximized() ? SWindowPlacement::kShowMaximized
                                                       : SWindowPlacement::kShowNormal;
    g_AppSettings.placement = placement;
}

int CFabriumApp::ExitInstance()
{
    // Comes before the resets below because the placement is read from the living window.
    if (m_started)
        WriteSettings();
    m_started = false;
    // A start-up that stopped half-way leaves no window behind.
    CIhmSplashWnd::HideSplash();
    m_frameServices.reset();
    m_runtime.Release();
    // Cleared before the object it points to is destroyed on the next line.
    FctSetWizardDialogs(nullptr);
    m_wizardDialogs.reset();
    m_mainFrame.reset();
    // Follows the window and its services, so their destructors still run with the libraries
    // loaded.
    m_runtime.UnloadLibraries();
    RemoveFonts();
    return 0;
}

void CFabriumApp::WriteSettings()
{
    // The placement must be in g_AppSettings before WriteBack stores the settings.
    SaveMainWindowPlacement();
    m_runtime.WriteBack();
}
