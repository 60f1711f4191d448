/*
 * Opens, saves and sets aside files of user data without giving up their old content when a step
 * fails. An open that fails for any reason but absence leads to IhmKeepBadUserFile, which renames
 * the file out of the way of the next save. Failed saves and files set aside are both announced
 * through IhmReportUserFileError, which shows one box per event.
 */
#include "app/IhmUserFiles.h"

#include "app/IhmMessages.h"
#include "base/CBaseFile.h"
#include "platform/FileContent.h"
#include "platform/PathNames.h"

#include <cerrno>
#include <cstdio>
#include <optional>
#include <system_error>

namespace
{

constexpr unsigned kFileAccessErrorText = 37095;
/// Kept copies of one file beyond which the file is left where it is.
constexpr int kMostKeptCopies = 1000;

/// Renames the file to keepPath, else to the first free one of keepPath + ".1", ".2"..., so
/// that a copy kept earlier stays; the name it got, or nothing with the error.
std::optional<std::string> KeepUnderFreeName(const std::string& path, const std::string& keepPath,
                                             PlatformError& error)
{
    // Tries keepPath, then the suffixes .1 to .999.
    for (int copy = 0; copy < kMostKeptCopies; ++copy)
    {
        std::string name = copy == 0 ? keepPath : keepPath + "." + std::to_string(copy);
        if (RenameWithoutReplacing(path, name, &error))
            return name;
        // Only a name already taken justifies trying another. When every name is taken, error
        // still holds the last EEXIST for the caller's report.
        if (error.code != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

void IhmReportUserFileError(const std::string& path, const std::string& why)
{
    std::fprintf(stderr, "%s\n", why.c_str());
    // In batch mode the error icon makes this report count as a failure.
    IhmMessageBoxFormat(kFileAccessErrorText, FileNamePart(path).c_str(), MB_OK | MB_ICONERROR);
}

IhmUserFileOpening IhmOpenUserFile(CBaseFile& file, const std::string& path,
                                   const std::string& keepPath)
{
    std::error_code openError;
    if (file.Open(path, openError))
        return IhmUserFileOpening::Opened;
    // When a part of the path is a plain file, nothing can exist at the path either, so this also
    // counts as absent.
    if (openError == std::errc::no_such_file_or_directory ||
        openError == std::errc::not_a_directory)
        return IhmUserFileOpening::Absent;
    IhmKeepBadUserFile(path, keepPath, "cannot be opened: " + openError.message());
    return IhmUserFileOpening::KeptAside;
}

std::string IhmMemoryStreamBytes(CBaseFile& file)
{
    // Reading needs the stream in loading mode; the earlier mode is put back below so that the
    // caller can go on writing.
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
    // A path without a folder part needs no folder created. If creating one fails the save is not
    // attempted, so error describes the first failure.
    if ((folder.empty() || CreateFolders(folder, &error)) &&
        SaveFileAtomically(path, bytes, &error))
        return true;
    IhmReportUserFileError(path, error.text);
    return false;
}

void IhmKeepBadUserFile(const std::string& path, const std::string& keepPath,
                        const std::string& reason)
{
    PlatformError error;
    // If no rename succeeds, the file stays at path, and the report gives both the original reason
    // and the rename error.
    if (const std::optional<std::string> keptAs = KeepUnderFreeName(path, keepPath, error))
        IhmReportUserFileError(path, path + ": " + reason + "; kept as " + *keptAs);
    else
        IhmReportUserFileError(path, path + ": " + reason + "; it could not be kept as " +
                                         keepPath + ": " + error.text);
}
