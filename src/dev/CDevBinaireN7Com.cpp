/*
 * Finds communication-module firmware in the firmware folder by file name pattern and reads such a
 * file's head. Both searches list through one helper, whose name order settles ties between equal
 * versions: TakeNewest keeps the last of them.
 */
#include "dev/CDevBinaireN7Com.h"

#include "app/IhmMessages.h"
#include "platform/FolderScan.h"
#include "platform/PathNames.h"

namespace
{

constexpr unsigned kTextFirmwareNotFound = 37164;
// Wider than the search for one version: the software version and the field that
// DevFindCommModuleFirmware fixes at 1 are left open.
constexpr const char* kListPattern = "J9DC2G_?_??_?_3_??????????.bj9";

/// The module files of the firmware folder matching the pattern, in ascending name order (the
/// choice among equal versions must not depend on the order of the directory).
std::vector<std::unique_ptr<CDevBinaireN7Com>> ListModuleFiles(const std::string& pattern)
{
    std::vector<std::unique_ptr<CDevBinaireN7Com>> files;
    const std::string folder = CDevBinaire::FirmwareFolder();
    for (const std::string& name : ScanFolder(folder, pattern, ScanEntries::Files))
    {
        files.push_back(std::make_unique<CDevBinaireN7Com>(JoinPath(folder, name)));
    }
    return files;
}

} // namespace

bool CDevBinaireN7Com::ReadVersionBytes(u8& a, u8& b, u8& c) const
{
    u8 bytes[3] = {};
    if (!ReadBytesAt(kVersionOffset, bytes))
    {
        return false;
    }
    a = bytes[0];
    b = bytes[1];
    c = bytes[2];
    return true;
}

bool CDevBinaireN7Com::GetFileLength(u32& length) const
{
    return ReadLength(length, false);
}

std::unique_ptr<CDevBinaireN7Com> DevFindCommModuleFirmware(u8 softwareVersion)
{
    const std::string pattern =
        "J9DC2G_" + std::to_string(softwareVersion) + "_??_1_3_??????????.bj9";
    std::vector<std::unique_ptr<CDevBinaireN7Com>> files = ListModuleFiles(pattern);
    if (files.empty())
    {
        IhmMessageBox(IhmFormat(kTextFirmwareNotFound, {pattern}), MB_OK | MB_ICONERROR);
        return nullptr;
    }
    // The choice rests on byte B alone, read by the base class's two-byte reader; byte C plays no
    // part. The chosen file leaves the list, and the others are deleted with it.
    return CDevBinaire::TakeNewest(files);
}

void DevListCommModuleFirmware(std::vector<std::unique_ptr<CDevBinaireN7Com>>& files)
{
    for (auto& file : ListModuleFiles(kListPattern))
    {
        files.push_back(std::move(file));
    }
}
