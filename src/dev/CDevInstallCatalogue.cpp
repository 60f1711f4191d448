#include "dev/CDevInstallCatalogue.h"

#include "app/IhmMessages.h"
#include "dev/CBaseCatalogException.h"
#include "dev/CDevCatalogue.h"
#include "dev/CDevJ9.h"
#include "dev/DevFiles.h"
#include "dev/IDevListDialog.h"
#include "dev/IDevSlotVersionSource.h"
#include "platform/PathNames.h"
#include "shared/SVersionDll.h"

#include <vector>

namespace
{

constexpr unsigned kTextFailed = 37171;
constexpr unsigned kTextIncompatible = 37172;
constexpr unsigned kTextExtended = 37173;
constexpr unsigned kTextInstallQuestion = 37174;
constexpr unsigned kTextContinueQuestion = 37175;
constexpr unsigned kTextIncompatibleTitle = 37177;
constexpr unsigned kTextExtendedTitle = 37178;
constexpr unsigned kTextUnsupportedVersion = 37166;
constexpr unsigned kTextUnknownError = 38051;

} // namespace

CDevInstallCatalogue::CDevInstallCatalogue(IDevSlotVersionSource& simulator, IDevListDialog& dialog,
                                           unsigned language)
    : m_simulator(simulator), m_dialog(dialog), m_language(language)
{
}

CDevInstallCatalogue::~CDevInstallCatalogue() = default;

std::string CDevInstallCatalogue::WaitingFolder()
{
    return DevProgramEntry(kWaitingFolderName);
}

std::string CDevInstallCatalogue::InstalledFolder()
{
    return DevProgramEntry(kInstalledFolderName);
}

bool DevHasNewCatalogue()
{
    CBaseInstall::RecoverInterruptedSwap(CDevInstallCatalogue::InstalledFolder());
    return CBaseInstall::HasWaitingFolder(CDevInstallCatalogue::WaitingFolder());
}

bool CDevInstallCatalogue::Install()
{
    if (!PutBackInterruptedSwap(InstalledFolder()))
    {
        // The failure is shown; the new catalogue waits for the next start.
        return false;
    }
    const std::string waiting = WaitingFolder();
    // The trial catalogue has no registry: loading it changes nothing that the program uses.
    CDevCatalogue trial;
    trial.SetLanguage(m_language);
    if (!trial.Load(JoinPath(waiting, CDevCatalogue::kCatalogueFileName), false))
    {
        if (trial.HasReadFailed())
        {
            // The file error is shown; nothing says the catalogue is bad, so it waits for the
            // next start instead of being dropped.
            IhmMessageBoxId(kTextFailed, MB_OK | MB_ICONWARNING);
            return false;
        }
        const bool version =
            trial.GetParser().GetLastErrorKind() == CBaseCatalogException::CATALOGUE_ERR_VERSION;
        IhmMessageBoxId(version ? kTextUnsupportedVersion : kTextUnknownError,
                        MB_OK | MB_ICONERROR);
        DropFolder(waiting);
        return false;
    }
    if (!AcceptControllers(trial))
    {
        return false;
    }
    if (!ReplaceTree(waiting, InstalledFolder()))
    {
        // When the installed catalogue could not be put back either, the folder errors shown
        // say so and "your folders stay unchanged" would be untrue.
        if (FolderExists(InstalledFolder()))
        {
            IhmMessageBoxId(kTextFailed, MB_OK | MB_ICONWARNING);
        }
        return false;
    }
    m_installed = true;
    return true;
}

bool CDevInstallCatalogue::AcceptControllers(const CDevCatalogue& trial)
{
    SVersionDll slots{};
    if (!m_simulator.GetSlotVersion(slots))
    {
        // Nothing was decided: the catalogue waits for the next start.
        return false;
    }
    std::vector<std::string> incompatible;
    std::vector<std::string> extended;
    POSITION position = trial.GetHeadPosition();
    while (position != nullptr)
    {
        const auto* controller = dynamic_cast<const CDevJ9*>(trial.GetNext(position));
        if (controller == nullptr)
        {
            continue;
        }
        u8 major = 0;
        u8 minor = 0;
        controller->GetFirmwareVersion(major, minor);
        if (major != slots.major)
        {
            incompatible.push_back(controller->GetName());
        }
        else if (minor > slots.minor)
        {
            extended.push_back(controller->GetName());
        }
    }
    const bool accepted =
        (incompatible.empty() ||
         m_dialog.ShowList(IhmLoadString(kTextIncompatibleTitle), IhmLoadString(kTextIncompatible),
                           incompatible, IhmLoadString(kTextInstallQuestion))) &&
        (extended.empty() ||
         m_dialog.ShowList(IhmLoadString(kTextExtendedTitle), IhmLoadString(kTextExtended),
                           extended, IhmLoadString(kTextContinueQuestion)));
    if (!accepted)
    {
        IhmMessageBoxId(kTextFailed, MB_OK | MB_ICONWARNING);
        DropFolder(WaitingFolder());
    }
    return accepted;
}
