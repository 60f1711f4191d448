/*
 * Finds installed files whose names may differ in case; an exact match wins.
 */
#include "dev/DevFiles.h"

#include "app/IhmFolders.h"
#include "platform/FolderScan.h"
#include "platform/PathNames.h"

std::string DevResolveInstalledFile(const std::string& path)
{
    if (FileExists(path))
    {
        return path;
    }
    const std::string folder = FolderPart(path);
    const auto name =
        FindNameNoCase(folder.empty() ? std::string(".") : folder, FileNamePart(path));
    // FolderPart must keep its trailing separator, because the name is appended directly.
    return name ? folder + *name : path;
}

std::string DevProgramEntry(const std::string& name)
{
    return DevResolveInstalledFile(IhmGetExeDir() + name);
}
