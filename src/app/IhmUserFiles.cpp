#include "app/IhmUserFiles.h"

#include "app/IhmMessages.h"
#include "base/CBaseFile.h"
#include "platform/FileContent.h"
#include "platform/PathNames.h"

#include <cstdio>
#include <filesystem>

namespace
{

constexpr unsigned kFileAccessErrorText = 37095;

void ShowFileError(const std::string& path)
{
    IhmMessageBoxFormat(kFileAccessErrorText, FileNamePart(path).c_str(), MB_OK | MB_ICONERROR);
}

} // namespace

std::string IhmMemoryStreamBytes(CBaseFile& file)
{
    const bool storing = file.IsStoring();
    std::string bytes(file.GetLength(), '\0');
    file.Rewind();
    file.SetStoring(false);
    file.ReadBytes(bytes.data(), static_cast<u32>(bytes.size()));
    file.SetStoring(storing);
    return bytes;
}

bool IhmSaveUserFile(const std::string& path, std::string_view bytes)
{
    PlatformError error;
    const std::string folder = FolderPart(path);
    if ((folder.empty() || CreateFolders(folder, &error)) &&
        SaveFileAtomically(path, bytes, &error))
        return true;
    std::fprintf(stderr, "%s\n", error.text.c_str());
    ShowFileError(path);
    return false;
}

void IhmKeepBadUserFile(const std::string& path, const std::string& keepPath,
                        const std::string& reason)
{
    std::error_code error;
    std::filesystem::rename(path, keepPath, error);
    if (error)
        std::fprintf(stderr, "%s: %s; it could not be kept as %s: %s\n", path.c_str(),
                     reason.c_str(), keepPath.c_str(), error.message().c_str());
    else
        std::fprintf(stderr, "%s: %s; kept as %s\n", path.c_str(), reason.c_str(),
                     keepPath.c_str());
    ShowFileError(path);
}
