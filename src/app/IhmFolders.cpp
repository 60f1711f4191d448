#include "app/IhmFolders.h"

#include "platform/FolderScan.h"
#include "platform/PathNames.h"
#include "platform/ProgramFolders.h"

#include <optional>

namespace
{

/// The entry of the folder named so without regard to case, else the name as spelled.
std::string InFolderNoCase(const std::string& folder, std::string_view relative)
{
    std::optional<std::string> found = ResolvePathNoCase(folder, relative);
    return found ? *found : folder + std::string(relative);
}

} // namespace

std::string IhmGetExePath(std::string& out, int& position)
{
    out = ProgramFolders::ProgramFilePath();
    size_t slash = out.rfind('/');
    if (out.empty() || slash == std::string::npos)
    {
        out.clear();
        position = -1;
        return out;
    }
    position = static_cast<int>(slash + 1);
    return out;
}

void IhmStripFileName(std::string& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        path.clear();
    else
        path.resize(slash + 1);
}

std::string IhmGetExeDir()
{
    return ProgramFolders::ProgramFolder();
}

std::string IhmAppendCatalogueDir(std::string& out)
{
    out = InFolderNoCase(IhmGetExeDir(), "J9Ctlg");
    out += '/';
    return out;
}

std::string IhmGetCustomIniPath()
{
    return InFolderNoCase(IhmGetExeDir(), "Custom.ini");
}

std::string IhmGetImageDir(int language)
{
    std::string folder = language == -1 ? "Images/Images_Lang_ALL"
                                        : "Images/Images_Lang_" + std::to_string(language);
    return InFolderNoCase(IhmGetExeDir(), folder) + '/';
}

bool IhmIsAbsolutePath(std::string_view path)
{
    return IsAbsolutePath(path);
}

std::string IhmGetUserDataDir()
{
    return ProgramFolders::UserDataFolder();
}

std::string IhmGetSettingsPath()
{
    return InFolderNoCase(IhmGetUserDataDir(), "Infos.env");
}

std::string IhmGetDefaultUserFolder()
{
    return InFolderNoCase(IhmGetUserDataDir(), "J9User") + '/';
}

std::string IhmGetPhoneBookPath()
{
    return InFolderNoCase(IhmGetUserDataDir(), "J9User/PhoneBook.aj9");
}
