#include "platform/FileContent.h"

#include "platform/FolderScan.h"
#include "platform/PathNames.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

/// Closes a descriptor on every way out of a scope.
class DescriptorCloser
{
public:
    explicit DescriptorCloser(int descriptor) : m_descriptor(descriptor) {}
    ~DescriptorCloser()
    {
        if (m_descriptor >= 0)
        {
            close(m_descriptor);
        }
    }
    DescriptorCloser(const DescriptorCloser&) = delete;
    DescriptorCloser& operator=(const DescriptorCloser&) = delete;

    /// Closes now and reports the result, which for a written file can hold a late write error.
    bool CloseNow()
    {
        const int descriptor = m_descriptor;
        m_descriptor = -1;
        return close(descriptor) == 0;
    }

private:
    int m_descriptor;
};

bool WriteAll(int descriptor, std::string_view content)
{
    while (!content.empty())
    {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            return false;
        }
        content.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

/// The file that a save of `path` replaces: the target of a link, else the path itself.
std::string ReplacedFile(const std::string& path)
{
    struct stat status
    {
    };
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
    {
        return path;
    }
    std::string target = RealPath(path);
    return target.empty() ? path : target;
}

/// The random part of a temporary file's name: 12 lower-case hexadecimal digits.
constexpr size_t kTemporarySuffixDigits = 12;
/// A temporary file older than this belongs to no save still running.
constexpr time_t kStaleTemporaryAge = 60; ///< in seconds

/// Whether `entry` has the name that CreateTemporaryFile gives a temporary file of `name`.
bool IsTemporaryNameOf(std::string_view entry, std::string_view name)
{
    const size_t prefix = 1 + name.size() + 1;
    if (entry.size() != prefix + kTemporarySuffixDigits || entry[0] != '.' ||
        entry.substr(1, name.size()) != name || entry[prefix - 1] != '.')
    {
        return false;
    }
    return entry.substr(prefix).find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

/// Removes the temporary files of saves of `name` that were stopped before their rename, so
/// that a kill during a save leaves nothing behind for good. A recent one may be another
/// process's save still running and is left alone.
void RemoveStaleTemporaryFiles(const std::string& folder, const std::string& name)
{
    for (const std::string& entry : ScanFolder(folder, "." + name + ".*", ScanEntries::Files))
    {
        const std::string path = folder + entry;
        struct stat status
        {
        };
        if (IsTemporaryNameOf(entry, name) && lstat(path.c_str(), &status) == 0 &&
            S_ISREG(status.st_mode) && status.st_mtime + kStaleTemporaryAge < time(nullptr))
        {
            unlink(path.c_str());
        }
    }
}

/// Creates a new, empty temporary file "<folder>.<name>.<random>" beside the file it will
/// replace; the umask applies to its mode as to any new file. Returns the descriptor or -1.
int CreateTemporaryFile(const std::string& folder, const std::string& name, std::string& path)
{
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%08x%04x", random(), counter++ & 0xFFFF);
        path = folder + "." + name + suffix;
        const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST)
        {
            return descriptor;
        }
    }
    return -1;
}

/// Makes the rename itself durable; a folder that refuses fsync is not an error of the save.
void SyncFolder(const std::string& folder)
{
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor >= 0)
    {
        fsync(descriptor);
        close(descriptor);
    }
}

SafeSaveFaultHook& FaultHook()
{
    static SafeSaveFaultHook hook;
    return hook;
}

/// The error a test injects at the step; 0 without one.
int InjectedFault(ESafeSaveStep step)
{
    const SafeSaveFaultHook& hook = FaultHook();
    return hook ? hook(step) : 0;
}

} // namespace

void SetSafeSaveFaultHook(SafeSaveFaultHook hook)
{
    FaultHook() = std::move(hook);
}

bool ReadWholeFile(const std::string& path, std::string& content, PlatformError* error)
{
    content.clear();
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
    {
        SetPlatformError(error, errno, path);
        return false;
    }
    DescriptorCloser closer(descriptor);
    std::vector<char> buffer(65536);
    for (;;)
    {
        const ssize_t count = read(descriptor, buffer.data(), buffer.size());
        if (count < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            SetPlatformError(error, errno, path);
            content.clear();
            return false;
        }
        if (count == 0)
        {
            return true;
        }
        content.append(buffer.data(), static_cast<size_t>(count));
    }
}

bool SaveFileAtomically(const std::string& path, std::string_view content, PlatformError* error)
{
    const std::string target = ReplacedFile(path);
    const std::string folder = FolderPart(target);
    const std::string name = FileNamePart(target);
    if (name.empty())
    {
        SetPlatformError(error, EISDIR, path);
        return false;
    }

    RemoveStaleTemporaryFiles(folder, name);
    if (const int injected = InjectedFault(ESafeSaveStep::kCreate); injected != 0)
    {
        SetPlatformError(error, injected, path);
        return false;
    }
    std::string temporary;
    const int descriptor = CreateTemporaryFile(folder, name, temporary);
    if (descriptor < 0)
    {
        SetPlatformError(error, errno, path);
        return false;
    }
    DescriptorCloser closer(descriptor);

    int failure = 0;
    struct stat oldStatus
    {
    };
    if (stat(target.c_str(), &oldStatus) == 0 && fchmod(descriptor, oldStatus.st_mode & 07777) != 0)
    {
        failure = errno;
    }
    if (failure == 0)
    {
        failure = InjectedFault(ESafeSaveStep::kWrite);
    }
    if (failure == 0 && !WriteAll(descriptor, content))
    {
        failure = errno;
    }
    if (failure == 0)
    {
        failure = InjectedFault(ESafeSaveStep::kFlush);
    }
    if (failure == 0 && fsync(descriptor) != 0)
    {
        failure = errno;
    }
    if (!closer.CloseNow() && failure == 0)
    {
        failure = errno;
    }
    if (failure == 0)
    {
        failure = InjectedFault(ESafeSaveStep::kRename);
    }
    if (failure == 0 && rename(temporary.c_str(), target.c_str()) != 0)
    {
        failure = errno;
    }
    if (failure != 0)
    {
        unlink(temporary.c_str());
        SetPlatformError(error, failure, path);
        return false;
    }
    SyncFolder(folder);
    return true;
}
