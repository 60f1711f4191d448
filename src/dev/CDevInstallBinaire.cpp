#include "dev/CDevInstallBinaire.h"

#include "app/IhmMessages.h"
#include "dev/CDevBinaire.h"
#include "dev/CDevBinaireCible.h"
#include "dev/DevFiles.h"
#include "dev/IDevListDialog.h"
#include "dev/IDevSlotVersionSource.h"
#include "platform/FolderScan.h"
#include "platform/PathNames.h"
#include "shared/SVersionDll.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace
{

constexpr unsigned kTextFailed = 37171;
constexpr unsigned kTextQuestion = 37175;
constexpr unsigned kTextExtended = 37176;
constexpr unsigned kTextIncompatibleTitle = 37177;
constexpr unsigned kTextExtendedTitle = 37178;
constexpr unsigned kTextIncompatible = 37181;
constexpr unsigned kTextCorrupt = 37185;
constexpr const char* kFirmwarePattern = "*.bj9";
constexpr const char* kControllerFirmwarePattern = "J9dc27_*.bj9";

/// A file descriptor closed with the object.
class CFileDescriptor
{
public:
    explicit CFileDescriptor(int fd) : m_fd(fd) {}
    ~CFileDescriptor()
    {
        if (m_fd >= 0)
        {
            close(m_fd);
        }
    }
    CFileDescriptor(const CFileDescriptor&) = delete;
    CFileDescriptor& operator=(const CFileDescriptor&) = delete;
    int Get() const { return m_fd; }
    /// Closes now; 0 or the system error number.
    int Close()
    {
        const int result = close(m_fd);
        m_fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

int CopyContent(int from, int to)
{
    char buffer[65536];
    for (;;)
    {
        const ssize_t n = read(from, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
        {
            continue;
        }
        if (n < 0)
        {
            return errno;
        }
        if (n == 0)
        {
            return fsync(to) == 0 ? 0 : errno;
        }
        for (ssize_t done = 0; done < n;)
        {
            const ssize_t written = write(to, buffer + done, static_cast<std::size_t>(n - done));
            if (written < 0 && errno == EINTR)
            {
                continue;
            }
            if (written < 0)
            {
                return errno;
            }
            done += written;
        }
    }
}

} // namespace

CDevInstallBinaire::CDevInstallBinaire(IDevSlotVersionSource& simulator, IDevListDialog& dialog)
    : m_simulator(simulator), m_dialog(dialog)
{
}

CDevInstallBinaire::~CDevInstallBinaire() = default;

std::string CDevInstallBinaire::WaitingFolder()
{
    return DevProgramEntry(kWaitingFolderName);
}

std::string CDevInstallBinaire::InstalledFolder()
{
    return DevProgramEntry(CDevBinaire::kFirmwareFolderName);
}

bool DevHasNewFirmware()
{
    CBaseInstall::RecoverInterruptedSwap(CDevInstallBinaire::InstalledFolder());
    return CBaseInstall::HasWaitingFolder(CDevInstallBinaire::WaitingFolder());
}

bool CDevInstallBinaire::DeleteNewFolder()
{
    return DropFolder(WaitingFolder());
}

int CDevInstallBinaire::CopyFileTo(const std::string& from, const std::string& to)
{
    CFileDescriptor source(open(from.c_str(), O_RDONLY));
    if (source.Get() < 0)
    {
        return errno;
    }
    CFileDescriptor target(open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666));
    if (target.Get() < 0)
    {
        return errno;
    }
    int error = CopyContent(source.Get(), target.Get());
    if (const int closeError = target.Close(); error == 0)
    {
        error = closeError;
    }
    if (error != 0)
    {
        unlink(to.c_str());
    }
    return error;
}

bool CDevInstallBinaire::Install()
{
    if (!PutBackInterruptedSwap(InstalledFolder()))
    {
        // The failure is shown; the new files wait for the next start.
        return false;
    }
    std::vector<std::string> chosen;
    if (!ChooseFiles(chosen))
    {
        return false;
    }
    if (!StageAndSwap(chosen))
    {
        return false;
    }
    // The new firmware is in place whatever comes of this; a failure is shown.
    DropFolder(WaitingFolder());
    return true;
}

bool CDevInstallBinaire::ChooseFiles(std::vector<std::string>& chosen)
{
    const std::string waiting = WaitingFolder();
    SVersionDll slots{};
    if (!m_simulator.GetSlotVersion(slots))
    {
        // Nothing was decided: the files wait for the next start.
        return false;
    }
    std::vector<std::string> incompatible;
    std::vector<std::string> extended;
    for (const std::string& name : ScanFolder(waiting, kFirmwarePattern, ScanEntries::Files))
    {
        const CDevBinaireCible file(JoinPath(waiting, name));
        if (!file.HasValidChecksum())
        {
            IhmMessageBox(IhmFormat(kTextCorrupt, {name}), MB_OK | MB_ICONERROR);
            continue;
        }
        if (MatchesWildcard(kControllerFirmwarePattern, name))
        {
            u8 major = 0;
            u8 minor = 0;
            u8 third = 0;
            if (!file.ReadIdentityBytes(major, minor, third))
            {
                continue;
            }
            if (major != slots.major)
            {
                incompatible.push_back(name);
            }
            else if (minor > slots.minor)
            {
                extended.push_back(name);
            }
        }
        chosen.push_back(name);
    }
    const bool accepted =
        (incompatible.empty() ||
         m_dialog.ShowList(IhmLoadString(kTextIncompatibleTitle), IhmLoadString(kTextIncompatible),
                           incompatible, IhmLoadString(kTextQuestion))) &&
        (extended.empty() ||
         m_dialog.ShowList(IhmLoadString(kTextExtendedTitle), IhmLoadString(kTextExtended),
                           extended, IhmLoadString(kTextQuestion)));
    if (!accepted || chosen.empty())
    {
        IhmMessageBoxId(kTextFailed, MB_OK | MB_ICONWARNING);
        DropFolder(waiting);
        return false;
    }
    return true;
}

bool CDevInstallBinaire::StageAndSwap(const std::vector<std::string>& chosen)
{
    const std::string waiting = WaitingFolder();
    const std::string staging = DevProgramEntry(kStagingFolderName);
    if (!DeleteTree(staging))
    {
        return false;
    }
    if (const int error = MakeFolder(staging); error != 0)
    {
        ReportMoveError(error, staging);
        return false;
    }
    for (const std::string& name : chosen)
    {
        const std::string target = JoinPath(staging, name);
        if (const int error = CopyFileTo(JoinPath(waiting, name), target); error != 0)
        {
            ReportMoveError(error, target);
            DeleteTree(staging);
            return false;
        }
    }
    if (!ReplaceTree(staging, InstalledFolder()))
    {
        DeleteTree(staging);
        return false;
    }
    return true;
}
