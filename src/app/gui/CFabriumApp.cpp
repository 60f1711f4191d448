#include "app/gui/CFabriumApp.h"

#include "app/CAppLanguage.h"
#include "app/CBaseRessources.h"
#include "app/CIhmCommandLineInfo.h"
#include "app/CPhoneBookFile.h"
#include "app/CSerialPortList.h"
#include "app/CSettingsFile.h"
#include "app/IhmFolders.h"
#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "app/SAppSettings.h"
#include "app/gui/CAppSlotVersionSource.h"
#include "app/gui/CIhmSplashWnd.h"
#include "gfx/GfxColours.h"
#include "gfx/GfxRegistration.h"
#include "ihm/dialogs/IhmDialogServices.h"
#include "app/gui/CQtListDialogs.h"
#include "app/gui/CQtMessageBoxSink.h"
#include "base/BaseDeletedFunctions.h"
#include "base/BaseSubscriptions.h"
#include "base/BaseTextLookup.h"
#include "dev/CDevInstallBinaire.h"
#include "dev/CDevInstallCatalogue.h"
#include "dll/CDllDC41.h"
#include "dll/CDllDC42.h"
#include "dll/CDllDC43.h"
#include "dll/CDllDC44.h"
#include "dll/CDllDC45.h"
#include "dll/CDllDC46.h"
#include "dll/CDllDC47.h"
#include "dll/CDllDC4A.h"
#include "dll/CDllDC4C.h"
#include "dll/CDllGestMetier.h"
#include "dll/CDllInstallMetier.h"
#include "dll/DllLinkContext.h"
#include "fct/registry/CFctCatalogueTextes.h"
#include "fct/registry/CFctGestModele.h"
#include "fct/wizard/CFctGestWizard.h"
#include "fct/macro/CFctMacroDef.h"
#include "fct/library/CFctMetier.h"
#include "fct/diagram/FctNewBlock.h"
#include "fct/diagram/FctObjectTypes.h"
#include "fct/blocks/FctRegisterBlockClasses.h"
#include "fct/old/CFctOldFormatReaders.h"
#include "gfx/GfxFonts.h"
#include "ihm/frame/CIhmMainFrame.h"
#include "platform/ProgramFolders.h"
#include "platform/TerminationSignals.h"

#include <QFontDatabase>
#include <QRect>
#include <QSocketNotifier>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace
{

constexpr unsigned kTextNewLibraries = 38122;
constexpr unsigned kTextNewCatalogue = 38123;
constexpr unsigned kTextNewFirmware = 38124;
/// Show command of a maximised window in the stored placement.
constexpr uint32_t kShowMaximized = 3;

/// The message boxes of the program while the application object lives.
CQtMessageBoxSink g_MessageBoxSink;

std::string SimulatorFile(const char* format, int build)
{
    char name[64];
    std::snprintf(name, sizeof name, format, build);
    return name;
}

} // namespace

CFabriumApp::CFabriumApp(int& argc, char** argv)
    : QApplication(argc, argv), m_modelRegistry(g_DllModLog)
{
    setApplicationName(QStringLiteral("Fabrium Workbench J9"));
    setOrganizationName(QStringLiteral("Orvanel"));
    // Windows and sheets measure their texts in the program's own face, at the platform's size.
    setFont(GfxTextFont(font().pointSizeF()));
    IhmSetMessageSink(&g_MessageBoxSink);
    // The object model's own messages (stream errors) take the program's texts, and the
    // functions a load removed are reported in an error box.
    BaseSetTextLookup(&IhmLoadString);
    BaseSetDeletedFunctionsDisplay(
        {[](const std::string& text) { IhmMessageBox(text, MB_OK | MB_ICONERROR); }, nullptr});
    g_AppSettings.showCompileResults = false;
    // A question of a dialog never opens behind the start-up window.
    IhmSetSplashHider(&CIhmSplashWnd::HideSplash);
}

CFabriumApp::~CFabriumApp()
{
    IhmSetSplashHider(nullptr);
    BaseSetDeletedFunctionsDisplay({});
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
    WatchTerminationSignals();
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

void CFabriumApp::WatchTerminationSignals()
{
    const int descriptor = InstallTerminationSignals();
    if (descriptor < 0)
        return;
    m_terminationNotifier = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
    QObject::connect(m_terminationNotifier.get(), &QSocketNotifier::activated, this,
                     [this, descriptor]
                     {
                         DrainTerminationSignals(descriptor);
                         m_terminationRequested = true;
                         // Every running loop ends, a modal dialog's as well as the main one.
                         QCoreApplication::exit(0);
                     });
}

bool CFabriumApp::InitInstance()
{
    // The branding names the user profile; the language comes from the system, then from the
    // profile's "Lang", and names the text table and the title.
    g_Ressources.Load();
    g_AppLanguage.DetectSystem();
    g_AppSettings = CSettingsFile::Defaults();
    g_AppLanguage.ExchangeLanguageSetting(false, 0);
    g_AppLanguage.LoadLanguageModule();
    g_AppLanguage.FindLanguageNames();

    // The settings override the languages just chosen; the ports that carry the modem they name
    // are left out of the port list.
    ReadSettings();
    g_SerialPorts.EnumerateComPorts(CSerialPortList::ModemPorts(g_AppSettings));
    std::memset(&g_LienComm, 0, 128);
    std::snprintf(g_LienComm.portName, sizeof g_LienComm.portName, "%s",
                  g_AppSettings.portName.c_str());
    g_LienComm.oneAttempt = 0;
    LoadPhoneBook();

    if (!LoadAndIdentify(g_DllModLog, "J9DC41_ModLog.so") || !LoadLibraries())
        return false;
    InstallPending();
    CIhmSplashWnd::EnableSplash(true);
    CIhmSplashWnd::ShowSplash(nullptr);
    AddFonts();
    GfxInitColours();
    GfxRegisterWithModel();

    CAppSlotVersionSource slotSource(g_DllSimuFbd);
    CQtListDialogs dialogs;
    g_GestMetier.Scan(true);
    g_GestMetier.DropIncompatible(slotSource, dialogs);
    FctLoadWizards();

    m_mainFrame = std::make_unique<CIhmMainFrame>();
    m_catalogue.SetModelRegistry(&m_modelRegistry);
    m_catalogue.SetPerformanceSource(&g_GestMetier);
    m_catalogue.SetLanguage(static_cast<unsigned>(g_AppLanguage.GetUiLanguage()));
    if (!m_catalogue.Load("", true))
    {
        m_mainFrame.reset();
        return false;
    }
    m_catalogueMajor = m_catalogue.GetParser().GetVersionMajor();
    m_catalogueMinor = m_catalogue.GetParser().GetVersionMinor();

    // The block classes by type number, and the stored classes for the stream loader, before
    // the registry builds one prototype per type.
    FctRegisterBuiltInBlockClasses();
    FctRegisterObjectTypes();
    GfxRegisterObjectTypes();
    // Projects, undo snapshots and payloads of older versions and generations.
    FctRegisterOldFormatReaders();
    FctRegisterMacroClasses();
    FctRegisterLibraryBlockClass();
    g_GestModele.RegisterFbdTypes();
    g_GestModele.RegisterLadderTypes();
    {
        CFctCatalogueTextes texts(g_GestModele, m_catalogueMajor, m_catalogueMinor,
                                  static_cast<unsigned>(g_AppLanguage.GetUiLanguage()));
        texts.Load(nullptr);
    }
    m_mainFrame->setAcceptDrops(true);

    // The switches hold from here; the project named and the files to compile are kept for the
    // project document, which opens and compiles them. No empty document is created.
    m_commandLine = CIhmCommandLineInfo();
    m_commandLine.ParseCommandLine(Arguments());

    CIhmSplashWnd::HideSplash();
    PlaceMainWindow();
    m_mainFrame->update();

    std::error_code error;
    std::filesystem::create_directories(g_AppSettings.userFolder, error);
    if (::chdir(g_AppSettings.userFolder.c_str()) != 0)
    {
        // The user folder cannot be reached: the working folder stays, the run goes on.
    }
    m_started = true;
    return true;
}

std::vector<std::string> CFabriumApp::Arguments()
{
    std::vector<std::string> arguments;
    const QStringList all = QCoreApplication::arguments();
    for (qsizetype i = 1; i < all.size(); ++i)
        arguments.push_back(all[i].toLocal8Bit().toStdString());
    return arguments;
}

void CFabriumApp::ReadSettings()
{
    // A file that cannot be read is kept as a backup with one message, and the defaults stay.
    CSettingsFile::Load(IhmGetSettingsPath(), g_AppSettings);
    if (g_AppSettings.userFolder.empty())
        g_AppSettings.userFolder = IhmGetDefaultUserFolder();
}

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
        id = -1;
    }
}

void CFabriumApp::PlaceMainWindow()
{
    SWindowPlacement placement = g_AppSettings.placement.value_or(SWindowPlacement());
    g_AppSettings.placement.reset();
    m_mainFrame->setGeometry(placement.normalLeft, placement.normalTop,
                             placement.normalRight - placement.normalLeft,
                             placement.normalBottom - placement.normalTop);
    // A window kept minimised opens normal.
    if (placement.showCommand == kShowMaximized)
        m_mainFrame->showMaximized();
    else
        m_mainFrame->showNormal();
}

void CFabriumApp::SaveMainWindowPlacement()
{
    if (!m_mainFrame)
        return;
    SWindowPlacement placement;
    const QRect normal = m_mainFrame->normalGeometry().isValid() ? m_mainFrame->normalGeometry()
                                                                 : m_mainFrame->geometry();
    placement.normalLeft = normal.left();
    placement.normalTop = normal.top();
    placement.normalRight = normal.left() + normal.width();
    placement.normalBottom = normal.top() + normal.height();
    placement.showCommand =
        m_mainFrame->isMaximized() ? kShowMaximized : SWindowPlacement::kShowNormal;
    g_AppSettings.placement = placement;
}

void CFabriumApp::LoadPhoneBook()
{
    // An unreadable file is kept aside with a warning; what was read before stays in the books.
    CPhoneBookFile::Load(IhmGetPhoneBookPath(), m_stationBook, m_recipientBook);
}

int CFabriumApp::ExitInstance()
{
    if (m_started)
        WriteSettings();
    m_started = false;
    // A start-up that stopped half-way leaves no window behind.
    CIhmSplashWnd::HideSplash();
    BaseClearSubscriptions();
    g_GestModele.Clear();
    g_GestModele.ClearWizards();
    FctGetWizardSet().DeleteAll();
    FctUnregisterMacroClasses();
    FctSetLibraryBlockCreator(nullptr);
    FctUnregisterObjectTypes();
    GfxUnregisterObjectTypes();
    m_catalogue.Clear();
    m_mainFrame.reset();
    UnloadLibraries();
    RemoveFonts();
    return 0;
}

void CFabriumApp::WriteSettings()
{
    SaveMainWindowPlacement();
    // Both files go through a temporary file renamed over the old one: a failed write shows
    // the file error and keeps what was there.
    CSettingsFile::Save(IhmGetSettingsPath(), g_AppSettings);
    CPhoneBookFile::Save(IhmGetPhoneBookPath(), m_stationBook, m_recipientBook);
}

bool CFabriumApp::LoadAndIdentify(CDllBase& library, const std::string& fileName)
{
    if (!library.Load(fileName))
        return false;
    // A library that cannot tell its version has said so; it stays loaded.
    SVersionDll version{};
    library.Init(&version);
    std::string name;
    std::string versionText;
    library.GetFileName(name);
    library.GetVersionText(versionText);
    m_libraryTrace.push_back("load " + name + " " + versionText);
    return true;
}

void CFabriumApp::Free(CDllBase& library)
{
    if (!library.IsLoaded())
        return;
    std::string name;
    library.GetFileName(name);
    library.Unload();
    m_libraryTrace.push_back("free " + name);
}

bool CFabriumApp::LoadLibraries()
{
    return LoadAndIdentify(g_DllInterf, "J9DC4c_Interf.so") && LoadSimulators() &&
           LoadAndIdentify(g_DllCompiler, "J9DC42_Compilateur.so") &&
           LoadAndIdentify(g_DllMonitor, "J9DC43_Monitoring.so") &&
           LoadAndIdentify(g_DllDecompiler, "J9DC45_Decompilateur.so") &&
           LoadAndIdentify(g_DllLoader, "J9DC46_Chargeur.so") &&
           LoadAndIdentify(g_DllComm, "J9DC47_Comm.so");
}

bool CFabriumApp::LoadSimulators()
{
    const int build = CAppLanguage::SimulatorBuildFor(g_AppSettings.controllerLanguage);
    return LoadAndIdentify(g_DllSimuFbd, SimulatorFile("J9DC44_simuFBD_%d.so", build)) &&
           LoadAndIdentify(g_DllSimuLd, SimulatorFile("J9DC4a_SimuLD_%d.so", build));
}

void CFabriumApp::UnloadLibraries()
{
    // Each library goes after those that call into it: the block libraries (whose release
    // reaches the simulator and the logic model), the loader with the monitoring library and the
    // serial link it drives, the compiler and the decompiler, the simulators, the shared
    // variables they all use, and the logic model last.
    g_GestMetier.UnloadAll();
    m_libraryTrace.push_back("free block libraries");
    Free(g_DllLoader);
    Free(g_DllMonitor);
    Free(g_DllComm);
    Free(g_DllCompiler);
    Free(g_DllDecompiler);
    Free(g_DllSimuFbd);
    Free(g_DllSimuLd);
    Free(g_DllInterf);
    Free(g_DllModLog);
}
