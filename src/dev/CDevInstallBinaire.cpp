/*
 * Replaces the installed firmware folder with the checked files of a waiting folder. Install runs
 * the steps in order: put back an interrupted swap, choose the files, note the names left out,
 * build a staging folder and swap it in, then drop the waiting folder. ChooseFiles fills the list
 * of names that LeftOutNames and StageAndSwap both work from. Until the swap, work goes on in the
 * staging folder, so a failed copy costs only that folder.
 */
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

#include <algorithm>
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
constexpr unsigned kTextReadError = 37163;
constexpr unsigned kTextCorrupt = 37185;
constexpr unsigned kTextLeftOut = 37186;
/// The identity bytes: compatibility major, minor and a third byte.
constexpr std::uint64_t kIdentitySize = 3;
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
        // Cleared even when close failed, so the destructor never closes the same number again,
        // when it could already belong to another file.
        m_fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

// Copies until read reports the end of the file, and returns 0 or the error number of the first
// call that failed. A call interrupted by a signal is repeated, not counted as a failure.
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
            // Flushes the data to the disk, so that a late write error shows here, while the copy
            // can still be given up.
            return fsync(to) == 0 ? 0 : errno;
        }
        // A write may take fewer bytes than asked. With n = 65536 and a first write of 4096, done
        // becomes 4096 and the next call asks for the remaining 61440.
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

/// A waiting file that could not be read ends the installation with both folders unchanged.
void ReportUnreadable(const std::string& path)
{
    IhmMessageBox(IhmFormat(kTextReadError, {path}), MB_OK | MB_ICONERROR);
    IhmMessageBoxId(kTextFailed, MB_OK | MB_ICONWARNING);
}

} // namespace

// Both objects are held by reference and must outlive this one.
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
    // O_EXCL makes the open fail when the target exists. That return comes before the unlink
    // below, so a file that was already there is not removed.
    CFileDescriptor target(open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666));
    if (target.Get() < 0)
    {
        return errno;
    }
    int error = CopyContent(source.Get(), target.Get());
    // The target is closed whether or not the copy worked, but the close error counts only after a
    // good copy, so the first error is the one returned.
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

CDevBinaire::EChecksum CDevInstallBinaire::CheckWaitingFile(const CDevBinaire& file,
                                                             std::uint64_t& length)
{
    return file.CheckChecksum(&length);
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
    // Taken before the waiting folder is dropped, since the names come from scanning it.
    const std::string leftOut = LeftOutNames(chosen);
    if (!StageAndSwap(chosen))
    {
        return false;
    }
    // The new firmware is in place whatever comes of this; a failure is shown.
    DropFolder(WaitingFolder());
    if (!leftOut.empty())
    {
        IhmMessageBox(IhmFormat(kTextLeftOut, {leftOut}), MB_OK | MB_ICONWARNING);
    }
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
        const std::string path = JoinPath(waiting, name);
        const CDevBinaireCible file(path);
        std::uint64_t length = 0;
        // The break leaves only the switch and goes on to the compatibility test; each continue
        // moves on to the next file, so a corrupt one never reaches the chosen list.
        switch (CheckWaitingFile(file, length))
        {
        case CDevBinaire::EChecksum::kValid:
            break;
        case CDevBinaire::EChecksum::kCorrupt:
        case CDevBinaire::EChecksum::kTooLong:
            IhmMessageBox(IhmFormat(kTextCorrupt, {name}), MB_OK | MB_ICONERROR);
            continue;
        case CDevBinaire::EChecksum::kCannotOpen:
        case CDevBinaire::EChecksum::kReadFailed:
            // Nothing tells what the file holds: the delivery waits whole for the next start
            // rather than being installed without it.
            ReportUnreadable(path);
            return false;
        }
        // Other firmware files skip this block and are chosen on their checksum alone.
        if (MatchesWildcard(kControllerFirmwarePattern, name))
        {
            u8 major = 0;
            u8 minor = 0;
            u8 third = 0;
            if (!file.ReadIdentityBytes(major, minor, third, false))
            {
                // The length from the checksum pass tells a file that ends before its third
                // identity byte, which is skipped, from a real read failure, which stops
                // everything.
                if (length < CDevBinaire::kIdentityOffset + kIdentitySize)
                {
                    // It reads, but is too short to tell its compatibility: left out.
                    IhmMessageBox(IhmFormat(kTextReadError, {path}), MB_OK | MB_ICONERROR);
                    continue;
                }
                ReportUnreadable(path);
                return false;
            }
            // With slots at major 2, minor 5, a file at 3.0 or 1.9 is incompatible, one at 2.6 is
            // extended, and 2.5 or 2.4 raises no question.
            if (major != slots.major)
            {
                incompatible.push_back(name);
            }
            else if (minor > slots.minor)
            {
                extended.push_back(name);
            }
        }
        // Incompatible and extended files are added here too; their lists only feed the questions
        // below, and a refusal there ends the whole installation instead of removing single names.
        chosen.push_back(name);
    }
    // An empty list asks nothing, and refusing the first list means the second is not shown.
    const bool accepted =
        (incompatible.empty() ||
         m_dialog.ShowList(IhmLoadString(kTextIncompatibleTitle), IhmLoadString(kTextIncompatible),
                           incompatible, IhmLoadString(kTextQuestion))) &&
        (extended.empty() ||
         m_dialog.ShowList(IhmLoadString(kTextExtendedTitle), IhmLoadString(kTextExtended),
                           extended, IhmLoadString(kTextQuestion)));
    // Unlike the earlier returns, which keep the files for another start, this one drops the
    // waiting folder.
    if (!accepted || chosen.empty())
    {
        IhmMessageBoxId(kTextFailed, MB_OK | MB_ICONWARNING);
        DropFolder(waiting);
        return false;
    }
    return true;
}

std::string CDevInstallBinaire::LeftOutNames(const std::vector<std::string>& chosen)
{
    std::string names;
    // Wider than the scan in ChooseFiles: entries of every kind are listed, so those it never
    // looked at are named too.
    for (const std::string& name : ScanFolder(WaitingFolder(), "*", ScanEntries::All))
    {
        if (std::find(chosen.begin(), chosen.end(), name) == chosen.end())
        {
            names += (names.empty() ? "" : "\n") + name;
        }
    }
    return names;
}

bool CDevInstallBinaire::StageAndSwap(const std::vector<std::string>& chosen)
{
    const std::string waiting = WaitingFolder();
    const std::string staging = DevProgramEntry(kStagingFolderName);
    // Remains of an earlier run must go first: CopyFileTo refuses existing files, and a stray one
    // would be swapped in with the rest.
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
        // One failed copy gives up the whole set, so a partly filled folder never reaches the
        // swap.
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
