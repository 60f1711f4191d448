#pragma once

// What can stand where a user file should be and not be read as one, for the tests of the
// files that must keep such a thing aside rather than save over it.

#include "AppTestFolders.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

/// One such thing: how to put it at a path, and how to tell that it is intact at another.
struct SUnreadableUserFile
{
    const char* name;
    std::function<void(const std::string& path)> make;
    std::function<bool(const std::string& path)> isIntact;
};

/// A folder in the file's place (it opens, its read fails with EISDIR) and a link to itself (its
/// open fails with ELOOP): both fail for root too, unlike a file without read permission.
inline std::vector<SUnreadableUserFile> UnreadableUserFiles()
{
    return {
        {"a folder in its place (read fails, EISDIR)",
         [](const std::string& path)
         { AppTestFolders::WriteFile(path + "/notes.txt", "the user's notes"); },
         [](const std::string& path)
         { return AppTestFolders::ReadFile(path + "/notes.txt") == "the user's notes"; }},
        {"a link to itself (open fails, ELOOP)",
         [](const std::string& path)
         { std::filesystem::create_symlink(std::filesystem::path(path).filename(), path); },
         [](const std::string& path) { return std::filesystem::is_symlink(path); }},
    };
}
