/*
 * Works out where the program, its data and its configuration live. Each folder getter first takes
 * the override stored by its setter, and only when that is empty derives the folder from the
 * running executable, the XDG variables or the home folder. The overrides are the only shared
 * state, guarded by one mutex; derived paths are computed anew on each call, so a changed override
 * or variable shows at the next call. An empty result means that no folder could be derived.
 */
#include "platform/ProgramFolders.h"

#include <cstdlib>
#include <mutex>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace
{

constexpr const char* kDataFolderName = "fabrium-workbench-j9/";

/// The folders set by the setters, shared by every thread.
struct FolderOverrides
{
    std::mutex mutex;
    std::string programFolder;
    std::string userDataFolder;
    std::string userConfigFolder;
};

FolderOverrides& Overrides()
{
    static FolderOverrides overrides;
    return overrides;
}

// Empty stays empty, because an empty override means "not set"; adding the slash would turn it
// into "/", the root folder.
std::string WithTrailingSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
    {
        folder += '/';
    }
    return folder;
}

std::string ReadOverride(std::string FolderOverrides::*member)
{
    FolderOverrides& overrides = Overrides();
    std::lock_guard<std::mutex> lock(overrides.mutex);
    // The returned copy is made before the lock is released, so a concurrent setter cannot change
    // it.
    return overrides.*member;
}

void WriteOverride(std::string FolderOverrides::*member, const std::string& folder)
{
    FolderOverrides& overrides = Overrides();
    std::lock_guard<std::mutex> lock(overrides.mutex);
    overrides.*member = WithTrailingSlash(folder);
}

/// An XDG base folder variable counts only when it holds an absolute path.
std::string AbsoluteEnvironmentFolder(const char* name)
{
    const char* value = std::getenv(name);
    // The first-character test also rejects an empty variable.
    if (value == nullptr || value[0] != '/')
    {
        return {};
    }
    return WithTrailingSlash(value);
}

/// The folder under the home folder, or empty when there is no home folder.
std::string UnderHome(const char* relative)
{
    const std::string home = ProgramFolders::HomeFolder();
    if (home.empty())
    {
        return {};
    }
    // HomeFolder returns its text as found, so "/home/u" needs the slash to give
    // "/home/u/.config/".
    return WithTrailingSlash(home) + relative;
}

} // namespace

std::string ProgramFolders::ProgramFilePath()
{
    std::vector<char> buffer(4096);
    for (;;)
    {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
        {
            return {};
        }
        // readlink cuts a long path silently and adds no NUL, so a completely filled buffer may
        // hold a truncated path: 4096 bytes read into 4096 means another try with 8192.
        if (static_cast<size_t>(length) < buffer.size())
        {
            return std::string(buffer.data(), static_cast<size_t>(length));
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::string ProgramFolders::ProgramFolder()
{
    std::string folder = ReadOverride(&FolderOverrides::programFolder);
    if (!folder.empty())
    {
        return folder;
    }
    const std::string program = ProgramFilePath();
    const size_t slash = program.rfind('/');
    if (slash == std::string::npos)
    {
        return {};
    }
    // The slash is kept: "/opt/x/prog" gives "/opt/x/".
    return program.substr(0, slash + 1);
}

void ProgramFolders::SetProgramFolder(const std::string& folder)
{
    WriteOverride(&FolderOverrides::programFolder, folder);
}

std::string ProgramFolders::UserDataFolder()
{
    std::string folder = ReadOverride(&FolderOverrides::userDataFolder);
    if (!folder.empty())
    {
        return folder;
    }
    const std::string dataHome = AbsoluteEnvironmentFolder("XDG_DATA_HOME");
    if (!dataHome.empty())
    {
        return dataHome + kDataFolderName;
    }
    const std::string fallback = UnderHome(".local/share/");
    // Without this test a missing home folder would yield a relative path instead of an empty one.
    return fallback.empty() ? std::string() : fallback + kDataFolderName;
}

void ProgramFolders::SetUserDataFolder(const std::string& folder)
{
    WriteOverride(&FolderOverrides::userDataFolder, folder);
}

std::string ProgramFolders::UserConfigFolder()
{
    std::string folder = ReadOverride(&FolderOverrides::userConfigFolder);
    if (!folder.empty())
    {
        return folder;
    }
    const std::string configHome = AbsoluteEnvironmentFolder("XDG_CONFIG_HOME");
    if (!configHome.empty())
    {
        return configHome;
    }
    return UnderHome(".config/");
}

void ProgramFolders::SetUserConfigFolder(const std::string& folder)
{
    WriteOverride(&FolderOverrides::userConfigFolder, folder);
}

std::string ProgramFolders::HomeFolder()
{
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0')
    {
        return home;
    }
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when it has no size to suggest.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives result 0 with `found` null, so both are tested.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr)
    {
        return {};
    }
    // pw_dir points into `buffer`; the returned string copies it before the buffer is freed.
    return found->pw_dir;
}
