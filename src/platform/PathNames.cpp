/*
 * Splits, joins and compares '/'-separated paths as plain text, and wraps a few POSIX calls that
 * look up, create, remove or rename entries on disk. The text helpers never touch the file system.
 * The calls that change the disk return false on failure and report the errno value with the path
 * concerned.
 */
#include "platform/PathNames.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::string JoinPath(std::string_view folder, std::string_view name)
{
    // Leading slashes of the name go, so it is joined below the folder even when it looks
    // absolute: "a/" and "/b" give "a/b". An empty folder adds no slash.
    while (!name.empty() && name.front() == '/')
    {
        name.remove_prefix(1);
    }
    std::string path(folder);
    if (!path.empty() && path.back() != '/' && !name.empty())
    {
        path += '/';
    }
    path += name;
    return path;
}

std::string FileNamePart(std::string_view path)
{
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string FolderPart(std::string_view path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

namespace
{

/// Offset of the dot that starts the extension of the file name, or npos.
size_t ExtensionOffset(std::string_view path)
{
    const size_t slash = path.rfind('/');
    const size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder: "a.b/c" has no extension.
    if (dot == std::string_view::npos || dot < nameStart)
    {
        return std::string_view::npos;
    }
    return dot;
}

} // namespace

std::string ExtensionPart(std::string_view path)
{
    const size_t dot = ExtensionOffset(path);
    return dot == std::string_view::npos ? std::string() : std::string(path.substr(dot));
}

std::string ReplaceExtension(std::string_view path, std::string_view extension)
{
    const size_t dot = ExtensionOffset(path);
    std::string result(dot == std::string_view::npos ? path : path.substr(0, dot));
    result += extension;
    return result;
}

std::string ToNativeSeparators(std::string_view path)
{
    std::string result(path);
    for (char& c : result)
    {
        if (c == '\\')
        {
            c = '/';
        }
    }
    return result;
}

bool IsInsideFolder(std::string_view path, std::string_view folder)
{
    // The size test keeps the root folder "/" from becoming empty.
    while (folder.size() > 1 && folder.back() == '/')
    {
        folder.remove_suffix(1);
    }
    if (path.substr(0, folder.size()) != folder)
    {
        return false;
    }
    // A shared prefix is not enough: "/ab" is not inside "/a", because the character after the
    // prefix has to be a slash. The index is valid, since a path of equal length was accepted
    // before.
    return path.size() == folder.size() || folder == "/" || path[folder.size()] == '/';
}

bool IsAbsolutePath(std::string_view path)
{
    return !path.empty() && path.front() == '/';
}

bool IsPlainFileName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

std::string RealPath(const std::string& path)
{
    // With a null buffer realpath allocates the result, which has to be released with free. A
    // failure, such as a missing file, gives an empty string.
    char* resolved = realpath(path.c_str(), nullptr);
    if (resolved == nullptr)
    {
        return {};
    }
    std::string result(resolved);
    std::free(resolved);
    return result;
}

bool FileExists(const std::string& path)
{
    struct stat status
    {
    };
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool FolderExists(const std::string& path)
{
    struct stat status
    {
    };
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool CreateFolders(const std::string& path, PlatformError* error)
{
    if (path.empty())
    {
        SetPlatformError(error, ENOENT, "(empty folder name)");
        return false;
    }
    // Each prefix that ends before a '/' is one folder to create, from the root down.
    for (size_t end = path.find('/', 1);; end = path.find('/', end + 1))
    {
        const std::string folder = path.substr(0, end);
        // For "/a/b" this creates "/a", then "/a/b"; the search starts at 1 to skip the root
        // slash. EEXIST is accepted because the upper folders are usually there.
        if (!folder.empty() && mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST)
        {
            SetPlatformError(error, errno, folder);
            return false;
        }
        if (end == std::string::npos)
        {
            break;
        }
    }
    // EEXIST is also what mkdir reports for a regular file of that name, so the result is checked
    // once more.
    if (!FolderExists(path))
    {
        SetPlatformError(error, ENOTDIR, path);
        return false;
    }
    return true;
}

bool RemoveFile(const std::string& path, PlatformError* error)
{
    // A file that is already gone counts as removed.
    if (unlink(path.c_str()) != 0 && errno != ENOENT)
    {
        SetPlatformError(error, errno, path);
        return false;
    }
    return true;
}

bool RenameWithoutReplacing(const std::string& from, const std::string& to, PlatformError* error)
{
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
    {
        return true;
    }
    // These codes mean that the file system or the kernel does not support the flag, so the test
    // for an existing target is made separately here.
    if (errno == EINVAL || errno == ENOSYS)
    {
        struct stat status
        {
        };
        // lstat does not follow links, so a link whose target is missing still counts as an
        // existing entry.
        if (lstat(to.c_str(), &status) == 0)
        {
            SetPlatformError(error, EEXIST, to);
            return false;
        }
        if (std::rename(from.c_str(), to.c_str()) == 0)
        {
            return true;
        }
    }
    SetPlatformError(error, errno, from);
    return false;
}
