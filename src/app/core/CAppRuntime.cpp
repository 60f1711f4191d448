#include "app/core/CAppRuntime.h"

#include "app/CAppLanguage.h"
#include "app/CBaseRessources.h"
#include "app/CPhoneBookFile.h"
#include "app/CSerialPortList.h"
#include "app/CSettingsFile.h"
#include "app/IhmFolders.h"
#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "app/SAppSettings.h"
#include "app/core/CAppSlotVersionSource.h"
#include "base/BaseDeletedFunctions.h"
#include "base/BaseSubscriptions.h"
#include "base/BaseTextLookup.h"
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
#include "dll/DllLinkContext.h"
#include "fct/blocks/FctRegisterBlockClasses.h"
#include "fct/diagram/FctNewBlock.h"
#include "fct/diagram/FctObjectTypes.h"
#include "fct/library/CFctMetier.h"
#include "fct/macro/CFctMacroDef.h"
#include "fct/old/CFctOldFormatReaders.h"
#include "fct/registry/CFctCatalogueTextes.h"
#include "fct/registry/CFctGestModele.h"
#include "fct/wizard/CFctGestWizard.h"
#include "gfx/GfxRegistration.h"

#include <cstdio>
#include <cstring>

namespace
{

std::string SimulatorFile(const char* format, int build)
{
    char name[64];
    std::snprintf(name, sizeof name, format, build);
    return name;
}

} // namespace

CAppRuntime::CAppRuntime() : m_modelRegistry(g_DllModLog)
{
    // The object model's own messages (stream errors) take the program's texts, and the
    // functions a load removed are reported in an error box.
    BaseSetTextLookup(&IhmLoadString);
    SetDeletedFunctionsList(nullptr);
    g_AppSettings.showCompileResults = false;
}

void CAppRuntime::SetDeletedFunctionsList(
    std::function<void(const std::vector<std::string>& entries, bool showNumbers)> list)
{
    BaseSetDeletedFunctionsDisplay({[](const std::string& text)
                                    { IhmMessageBox(text, MB_OK | MB_ICONERROR); },
                                    std::move(list)});
}

CAppRuntime::~CAppRuntime()
{
    BaseSetDeletedFunctionsDisplay({});
}

void CAppRuntime::ReadProfileAndSettings()
{
    // The branding names the user profile; the language comes from the system, then from the
    // profile's "Lang", and names the text table and the title.
    g_Ressources.Load();
    g_AppLanguage.DetectSystem();
    g_AppSettings = CSettingsFile::Defaults();
    g_AppLanguage.ExchangeLanguageSetting(false, 0);
    g_AppLanguage.LoadLanguageModule();
    g_AppLanguage.FindLanguageNames();

    // The settings override the languages just chosen (a file that cannot be read is kept as
    // a backup with one message, and the defaults stay); the ports that carry the modem they
    // name are left out of the port list.
    CSettingsFile::Load(IhmGetSettingsPath(), g_AppSettings);
    if (g_AppSettings.userFolder.empty())
        g_AppSettings.userFolder = IhmGetDefaultUserFolder();
    g_SerialPorts.EnumerateComPorts(CSerialPortList::ModemPorts(g_AppSettings));
    std::memset(&g_LienComm, 0, 128);
    std::snprintf(g_LienComm.portName, sizeof g_LienComm.portName, "%s",
                  g_AppSettings.portName.c_str());
    g_LienComm.oneAttempt = 0;
    // An unreadable address-book file is kept aside with a warning; what was read before stays
    // in the books.
    CPhoneBookFile::Load(IhmGetPhoneBookPath(), m_stationBook, m_recipientBook);
}

bool CAppRuntime::LoadAllLibraries()
{
    return LoadAndIdentify(g_DllModLog, "J9DC41_ModLog.so") && LoadLibraries();
}

bool CAppRuntime::LoadLibraries()
{
    return LoadAndIdentify(g_DllInterf, "J9DC4c_Interf.so") && LoadSimulators() &&
           LoadAndIdentify(g_DllCompiler, "J9DC42_Compilateur.so") &&
           LoadAndIdentify(g_DllMonitor, "J9DC43_Monitoring.so") &&
           LoadAndIdentify(g_DllDecompiler, "J9DC45_Decompilateur.so") &&
           LoadAndIdentify(g_DllLoader, "J9DC46_Chargeur.so") &&
           LoadAndIdentify(g_DllComm, "J9DC47_Comm.so");
}

bool CAppRuntime::LoadSimulators()
{
    const int build = CAppLanguage::SimulatorBuildFor(g_AppSettings.controllerLanguage);
    return LoadAndIdentify(g_DllSimuFbd, SimulatorFile("J9DC44_simuFBD_%d.so", build)) &&
           LoadAndIdentify(g_DllSimuLd, SimulatorFile("J9DC4a_SimuLD_%d.so", build));
}

bool CAppRuntime::ReloadSimulators()
{
    Free(g_DllSimuFbd);
    Free(g_DllSimuLd);
    return LoadSimulators();
}

void CAppRuntime::UnloadLibraries()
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

void CAppRuntime::LoadBlockLibraries(IDevListDialog& dialog)
{
    CAppSlotVersionSource slotSource(g_DllSimuFbd);
    g_GestMetier.Scan(true);
    g_GestMetier.DropIncompatible(slotSource, dialog);
}

bool CAppRuntime::LoadCatalogue()
{
    m_catalogue.SetModelRegistry(&m_modelRegistry);
    m_catalogue.SetPerformanceSource(&g_GestMetier);
    m_catalogue.SetLanguage(static_cast<unsigned>(g_AppLanguage.GetUiLanguage()));
    if (!m_catalogue.Load("", true))
        return false;
    m_catalogueMajor = m_catalogue.GetParser().GetVersionMajor();
    m_catalogueMinor = m_catalogue.GetParser().GetVersionMinor();
    return true;
}

void CAppRuntime::RegisterBlockTypes()
{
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
    CFctCatalogueTextes texts(g_GestModele, m_catalogueMajor, m_catalogueMinor,
                              static_cast<unsigned>(g_AppLanguage.GetUiLanguage()));
    texts.Load(nullptr);
}

void CAppRuntime::WriteBack()
{
    // Both files go through a temporary file renamed over the old one: a failed write shows
    // the file error and keeps what was there.
    CSettingsFile::Save(IhmGetSettingsPath(), g_AppSettings);
    CPhoneBookFile::Save(IhmGetPhoneBookPath(), m_stationBook, m_recipientBook);
}

void CAppRuntime::Release()
{
    BaseClearSubscriptions();
    g_GestModele.Clear();
    g_GestModele.ClearWizards();
    FctGetWizardSet().DeleteAll();
    FctUnregisterMacroClasses();
    FctSetLibraryBlockCreator(nullptr);
    FctUnregisterObjectTypes();
    GfxUnregisterObjectTypes();
    m_catalogue.Clear();
}

bool CAppRuntime::LoadAndIdentify(CDllBase& library, const std::string& fileName)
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

void CAppRuntime::Free(CDllBase& library)
{
    if (!library.IsLoaded())
        return;
    std::string name;
    library.GetFileName(name);
    library.Unload();
    m_libraryTrace.push_back("free " + name);
}
