#pragma once

// What a folder tree holds, read with the standard library so that the installers' tests do
// not rest on the code under test: relative path -> file content, "<folder>" or "-> target".

#include "../platform/TestFiles.h"

#include <filesystem>
#include <map>
#include <string>

inline std::map<std::string, std::string> DevTreeSnapshot(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::map<std::string, std::string> tree;
    std::error_code error;
    if (!fs::exists(fs::symlink_status(folder, error)))
    {
        return tree;
    }
    for (auto it = fs::recursive_directory_iterator(folder, error);
         it != fs::recursive_directory_iterator(); it.increment(error))
    {
        const fs::path& path = it->path();
        const std::string relative = path.lexically_relative(folder).string();
        if (it->is_symlink())
        {
            tree[relative] = "-> " + fs::read_symlink(path).string();
        }
        else if (it->is_directory())
        {
            tree[relative] = "<folder>";
        }
        else
        {
            tree[relative] = ReadTestFile(path.string());
        }
    }
    return tree;
}
