/*
 * Lists folders by wildcard and finds entries whose names differ from the wanted ones only in
 * ASCII letter case. Both kinds of search read a folder through ReadFolderNames, whose sorting
 * makes the result independent of the order readdir gives. A relative path is resolved element by
 * element, each name found extending the folder that is searched next. PathNoCase falls back to
 * the plain joined path, so its caller gets a path even when nothing matches.
 */
#include "platform/FolderScan.h"

#include "platform/AsciiText.h"
#include "platform/PathNames.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace
{

/// Iterative matcher with one back-track point: the last '*' seen and where it started.
bool MatchesPlain(std::string_view pattern, std::string_view name)
{
    size_t p = 0;
    size_t n = 0;
    size_t starPattern = std::string_view::npos;
    size_t starName = 0;
    while (n < name.size())
    {
        if (p < pattern.size() && pattern[p] == '*')
        {
            starPattern = p++;
            starName = n;
        }
        else if (p < pattern.size() &&
                 (pattern[p] == '?' || LowerAscii(pattern[p]) == LowerAscii(name[n])))
        {
            ++p;
            ++n;
        }
        else if (starPattern != std::string_view::npos)
        {
            // Lets the last star take one more character and tries the rest of the pattern again.
            // With "*ab" and "aab", 'b' fails on the second 'a'; the star then takes the first 'a'
            // and "ab" matches.
            p = starPattern + 1;
            n = ++starName;
        }
        else
        {
            return false;
        }
    }
    // Once the name is used up, only stars may remain in the pattern, since they also match
    // nothing.
    while (p < pattern.size() && pattern[p] == '*')
    {
        ++p;
    }
    return p == pattern.size();
}

/// The names in a folder, or nothing when it cannot be opened.
std::vector<std::string> ReadFolderNames(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* directory = opendir(folder.empty() ? "." : folder.c_str());
    if (directory == nullptr)
    {
        return names;
    }
    while (const dirent* entry = readdir(directory))
    {
        const std::string_view name(entry->d_name);
        if (name != "." && name != "..")
        {
            names.emplace_back(name);
        }
    }
    closedir(directory);
    std::sort(names.begin(), names.end());
    return names;
}

bool IsWanted(const std::string& path, ScanEntries entries)
{
    if (entries == ScanEntries::All)
    {
        return true;
    }
    struct stat status
    {
    };
    // stat follows links, so a link to a folder counts as a folder, and a dangling link is neither
    // file nor folder.
    if (stat(path.c_str(), &status) != 0)
    {
        return false;
    }
    return entries == ScanEntries::Files ? S_ISREG(status.st_mode) : S_ISDIR(status.st_mode);
}

bool EntryExists(const std::string& path)
{
    struct stat status
    {
    };
    // lstat looks at the entry itself, so a dangling link still counts as an existing name.
    return lstat(path.c_str(), &status) == 0;
}

} // namespace

bool MatchesWildcard(std::string_view pattern, std::string_view name)
{
    if (pattern == "*.*")
    {
        return true;
    }
    if (MatchesPlain(pattern, name))
    {
        return true;
    }
    constexpr std::string_view anyExtension = ".*";
    // A final ".*" also matches a name without extension: "readme.*" takes "readme". The size test
    // keeps the pattern ".*" alone from shrinking to an empty one.
    if (pattern.size() > anyExtension.size() && pattern.ends_with(anyExtension))
    {
        return MatchesPlain(pattern.substr(0, pattern.size() - anyExtension.size()), name);
    }
    return false;
}

std::vector<std::string> ScanFolder(const std::string& folder, std::string_view pattern,
                                    ScanEntries entries)
{
    std::vector<std::string> matches;
    for (std::string& name : ReadFolderNames(folder))
    {
        // The pattern is tested first, so that stat runs only for names that match.
        if (MatchesWildcard(pattern, name) && IsWanted(JoinPath(folder, name), entries))
        {
            matches.push_back(std::move(name));
        }
    }
    return matches;
}

std::optional<std::string> FindNameNoCase(const std::string& folder, std::string_view name)
{
    if (!IsPlainFileName(name))
    {
        return std::nullopt;
    }
    // An exact match wins over names that differ in case, and saves reading the folder.
    if (EntryExists(JoinPath(folder.empty() ? "." : folder, name)))
    {
        return std::string(name);
    }
    for (std::string& candidate : ReadFolderNames(folder))
    {
        // When several names differ only in case, the first in byte order is taken: "README"
        // before "Readme".
        if (EqualNoCase(candidate, name))
        {
            return std::move(candidate);
        }
    }
    return std::nullopt;
}

std::optional<std::string> ResolvePathNoCase(const std::string& base, std::string_view relative)
{
    std::string path = base;
    while (!relative.empty())
    {
        const size_t slash = relative.find('/');
        const std::string_view element = relative.substr(0, slash);
        // Without a further slash the rest must be emptied here: npos + 1 wraps to 0, and the same
        // element would come round forever.
        relative =
            slash == std::string_view::npos ? std::string_view() : relative.substr(slash + 1);
        // Leading, doubled and final slashes give empty elements, so "/a//b" is resolved below the
        // base just as "a/b" is.
        if (element.empty())
        {
            continue;
        }
        // Joined as written instead of looked up; after ".." the next element is searched in the
        // parent folder.
        if (element == "." || element == "..")
        {
            path = JoinPath(path, element);
            continue;
        }
        const std::optional<std::string> found = FindNameNoCase(path, element);
        if (!found)
        {
            return std::nullopt;
        }
        path = JoinPath(path, *found);
    }
    // An empty relative path arrives here at once and returns the base unchanged, whether or not
    // it exists.
    return path;
}

std::string PathNoCase(const std::string& folder, std::string_view relative)
{
    std::optional<std::string> found = ResolvePathNoCase(folder, relative);
    return found ? std::move(*found) : JoinPath(folder, relative);
}
