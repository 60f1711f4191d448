/*
 * Deletes, moves and swaps folder trees through small steps that answer 0 or a system error
 * number, which the callers turn into a message and a false answer. DeleteEntry recurses into
 * itself, while MoveTree and MoveEntries call each other once per folder level. The object holds
 * no data: the state of a swap lies in the folder names on disk alone, so PutBackBackup decides
 * from which of the two names exist. ReplaceTree therefore runs that repair first, renames the
 * installed folder away, renames the new one in, and deletes the backup last.
 */
#include "dev/CBaseInstall.h"

#include "app/IhmMessages.h"
#include "platform/PathNames.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

constexpr unsigned kTextMoveError = 37203;
constexpr unsigned kTextDeleteError = 37204;
/// What the owner needs on a folder to empty it: list it (read), remove entries (write) and
/// reach them (search).
constexpr mode_t kOwnerCanEmpty = S_IRWXU;

// Callers append a suffix to the result or ask lstat about it. A slash left on would turn "fw/"
// into "fw/.old", a name inside the folder, or make lstat follow a link. "fw//" becomes "fw"; the
// root "/" stays, since the size test keeps the last character.
std::string WithoutTrailingSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
    {
        path.pop_back();
    }
    return path;
}

/// The names in a folder, without "." and "..", in ascending byte order so that every run
/// meets them alike; the system error number, or 0.
int ListFolder(const std::string& folder, std::vector<std::string>& names)
{
    names.clear();
    DIR* directory = opendir(folder.c_str());
    if (directory == nullptr)
    {
        return errno;
    }
    // readdir answers null both at the end and on a failure, so errno is cleared first to tell the
    // two apart.
    errno = 0;
    while (const dirent* entry = readdir(directory))
    {
        const std::string_view name(entry->d_name);
        if (name != "." && name != "..")
        {
            names.emplace_back(name);
        }
    }
    // Taken before closedir, which may change errno. After a failure the names read so far are
    // still in the list, so callers must look at the error first.
    const int error = errno;
    closedir(directory);
    std::sort(names.begin(), names.end());
    return error;
}

/// 0 with the entry's status, not following a link; else the system error number.
int StatusOf(const std::string& path, struct stat& status)
{
    return lstat(path.c_str(), &status) == 0 ? 0 : errno;
}

bool IsRealFolder(const struct stat& status)
{
    return S_ISDIR(status.st_mode);
}

} // namespace

CBaseInstall::~CBaseInstall() = default;

bool CBaseInstall::HasWaitingFolder(const std::string& folder)
{
    const std::string path = WithoutTrailingSlash(folder);
    if (!FolderExists(path))
    {
        return false;
    }
    std::vector<std::string> names;
    if (ListFolder(path, names) != 0)
    {
        // A folder that cannot be read is not empty as far as we know: leave it to the
        // installer, which reports what fails.
        return true;
    }
    if (names.empty())
    {
        // rmdir refuses a folder that holds anything, so an entry that arrived after the listing
        // is not lost.
        rmdir(path.c_str());
        return false;
    }
    return true;
}

// The backup is a sibling of the installed folder, so the renames of a swap stay within one
// parent: "dir/fw/" gives "dir/fw.old".
std::string CBaseInstall::BackupPath(const std::string& installed)
{
    return WithoutTrailingSlash(installed) + ".old";
}

// The refusal of an existing target is what keeps MoveEntries from overwriting; a plain rename
// would silently replace a file or an empty folder.
int CBaseInstall::RenameEntry(const std::string& from, const std::string& to)
{
    PlatformError error;
    return RenameWithoutReplacing(from, to, &error) ? 0 : error.code;
}

int CBaseInstall::UnlinkEntry(const std::string& path)
{
    return unlink(path.c_str()) == 0 ? 0 : errno;
}

int CBaseInstall::RemoveEmptyFolder(const std::string& path)
{
    return rmdir(path.c_str()) == 0 ? 0 : errno;
}

int CBaseInstall::MakeFolder(const std::string& path)
{
    if (mkdir(path.c_str(), 0777) == 0)
    {
        return 0;
    }
    // Kept before lstat can overwrite errno. An existing name passes only when it is a real
    // folder; a link to a folder still answers EEXIST, so entries are not moved through the link
    // to another place.
    const int error = errno;
    struct stat status
    {
    };
    if (error == EEXIST && lstat(path.c_str(), &status) == 0 && IsRealFolder(status))
    {
        return 0;
    }
    return error;
}

void CBaseInstall::ReportMoveError(int error, const std::string& path)
{
    IhmMessageBox(IhmFormat(kTextMoveError, {error, path}), MB_OK | MB_ICONERROR);
}

void CBaseInstall::ReportDeleteError(int error, const std::string& path)
{
    IhmMessageBox(IhmFormat(kTextDeleteError, {error, path}), MB_OK | MB_ICONERROR);
}

bool CBaseInstall::DeleteTree(const std::string& folder)
{
    return DeleteEntry(WithoutTrailingSlash(folder));
}

bool CBaseInstall::DeleteEntry(const std::string& path)
{
    struct stat status
    {
    };
    if (const int error = StatusOf(path, status); error != 0)
    {
        if (error == ENOENT)
        {
            return true;
        }
        ReportDeleteError(error, path);
        return false;
    }
    if (!IsRealFolder(status))
    {
        // An entry that vanished since the lstat is already gone as wanted, so ENOENT counts as
        // success here and for the folder itself below.
        if (const int error = UnlinkEntry(path); error != 0 && error != ENOENT)
        {
            ReportDeleteError(error, path);
            return false;
        }
        return true;
    }
    // Must come before the listing, as both the listing and the removal of the children need these
    // bits. They are added to the mode that is there: 0555 becomes 0755.
    if ((status.st_mode & kOwnerCanEmpty) != kOwnerCanEmpty &&
        chmod(path.c_str(), status.st_mode | kOwnerCanEmpty) != 0)
    {
        ReportDeleteError(errno, path);
        return false;
    }
    std::vector<std::string> names;
    if (const int error = ListFolder(path, names); error != 0)
    {
        ReportDeleteError(error, path);
        return false;
    }
    // Children go first because rmdir takes only an empty folder. ListFolder has closed the folder
    // by now, so a deep tree does not keep one descriptor open per level.
    for (const std::string& name : names)
    {
        if (!DeleteEntry(JoinPath(path, name)))
        {
            return false;
        }
    }
    if (const int error = RemoveEmptyFolder(path); error != 0 && error != ENOENT)
    {
        ReportDeleteError(error, path);
        return false;
    }
    return true;
}

std::string CBaseInstall::DropPath(const std::string& folder)
{
    return WithoutTrailingSlash(folder) + ".drop";
}

bool CBaseInstall::DropFolder(const std::string& folder)
{
    const std::string path = WithoutTrailingSlash(folder);
    const std::string dropped = DropPath(path);
    struct stat status
    {
    };
    if (StatusOf(path, status) != 0)
    {
        return true;
    }
    // The drop name has to be free before the rename, which refuses an existing target.
    if (!DeleteTree(dropped))
    {
        return false;
    }
    if (const int error = RenameEntry(path, dropped); error != 0)
    {
        ReportMoveError(error, dropped);
        return false;
    }
    return DeleteTree(dropped);
}

// Can be called again after a failure: destination folders that exist are accepted, and entries
// already moved are no longer in the source, so the second run goes on with the rest.
bool CBaseInstall::MoveTree(const std::string& source, const std::string& destination)
{
    const std::string from = WithoutTrailingSlash(source);
    const std::string to = WithoutTrailingSlash(destination);
    if (const int error = MakeFolder(to); error != 0)
    {
        ReportMoveError(error, to);
        return false;
    }
    if (!MoveEntries(from, to))
    {
        return false;
    }
    if (const int error = RemoveEmptyFolder(from); error != 0)
    {
        ReportDeleteError(error, from);
        return false;
    }
    return true;
}

bool CBaseInstall::MoveEntries(const std::string& source, const std::string& destination)
{
    std::vector<std::string> names;
    if (const int error = ListFolder(source, names); error != 0)
    {
        ReportMoveError(error, source);
        return false;
    }
    for (const std::string& name : names)
    {
        const std::string from = JoinPath(source, name);
        const std::string to = JoinPath(destination, name);
        struct stat status
        {
        };
        if (const int error = StatusOf(from, status); error != 0)
        {
            ReportMoveError(error, from);
            return false;
        }
        // A folder is recreated and filled, not renamed, so that it merges with one of the same
        // name at the destination. A link to a folder is not a real folder and takes the rename
        // branch.
        if (IsRealFolder(status))
        {
            if (!MoveTree(from, to))
            {
                return false;
            }
        }
        else if (const int error = RenameEntry(from, to); error != 0)
        {
            ReportMoveError(error, to);
            return false;
        }
    }
    return true;
}

bool CBaseInstall::RecoverInterruptedSwap(const std::string& installed)
{
    // The file-system steps are virtual members, so this static form needs an object; a plain one
    // uses the real system calls.
    CBaseInstall plain;
    return plain.PutBackInterruptedSwap(installed);
}

bool CBaseInstall::PutBackInterruptedSwap(const std::string& installed)
{
    const std::string target = WithoutTrailingSlash(installed);
    return PutBackBackup(target, BackupPath(target));
}

bool CBaseInstall::PutBackBackup(const std::string& target, const std::string& backup)
{
    struct stat status
    {
    };
    // Without a backup there is nothing to mend, even when the target is missing too, as before a
    // first install.
    if (StatusOf(backup, status) != 0)
    {
        return true;
    }
    if (StatusOf(target, status) == 0)
    {
        // The swap was done and only the deletion of the backup is missing.
        return DeleteTree(backup);
    }
    // The swap stopped between its two renames: the backup is the installed folder.
    if (const int error = RenameEntry(backup, target); error != 0)
    {
        ReportMoveError(error, target);
        return false;
    }
    return true;
}

bool CBaseInstall::ReplaceTree(const std::string& staged, const std::string& installed)
{
    const std::string newFolder = WithoutTrailingSlash(staged);
    const std::string target = WithoutTrailingSlash(installed);
    const std::string backup = BackupPath(target);
    // This also frees the backup name; with a stale backup left there, the first rename below
    // would fail.
    if (!PutBackInterruptedSwap(target))
    {
        return false;
    }
    struct stat status
    {
    };
    // Remembered because the target is about to lose its name. Only when a folder was installed is
    // there a backup to put back or delete; a first install goes straight to the second rename.
    const bool hasInstalled = StatusOf(target, status) == 0;
    if (hasInstalled)
    {
        if (const int error = RenameEntry(target, backup); error != 0)
        {
            ReportMoveError(error, backup);
            return false;
        }
    }
    // Until this rename succeeds no folder bears the installed name. A run that stops here leaves
    // the backup alone on disk, the case in which PutBackBackup renames it back.
    if (const int error = RenameEntry(newFolder, target); error != 0)
    {
        ReportMoveError(error, target);
        if (hasInstalled)
        {
            if (const int restoreError = RenameEntry(backup, target); restoreError != 0)
            {
                ReportMoveError(restoreError, target);
            }
        }
        return false;
    }
    if (hasInstalled)
    {
        // The answer is ignored on purpose: the new folder is in place, DeleteTree has shown any
        // failure, and the next repair tries the leftover backup again.
        DeleteTree(backup);
    }
    return true;
}
