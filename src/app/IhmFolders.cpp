/*
 * Builds the paths of the program's files from two roots, the program folder for what is installed
 * and the user data folder for what is written per user. Nothing is cached: each call asks
 * ProgramFolders again. The catalogue, image and default user folders end in '/', so a file name
 * can be appended directly.
 */
#include "app/IhmFolders.h"

#include "platform/FolderScan.h"
#include "platform/PathNames.h"
#include "platform/ProgramFolders.h"

#include <filesystem>
#include <system_error>

namespace
{

constexpr const char* kLibraryVisibilityFile = "FMVis.ini";

} // namespace

std::string IhmGetExePath(std::string& out, int& position)
{
    out = ProgramFolders::ProgramFilePath();
    size_t slash = out.rfind('/');
    // Without a folder part there is no file name offset to give: the path is emptied and position
    // is -1.
    if (out.empty() || slash == std::string::npos)
    {
        out.clear();
        position = -1;
        return out;
    }
    // Offset of the file name: for "/opt/app/prog" the last slash is at 8 and position is 9.
    position = static_cast<int>(slash + 1);
    return out;
}

void IhmStripFileName(std::string& path)
{
    path = FolderPart(path);
}

std::string IhmGetExeDir()
{
    return ProgramFolders::ProgramFolder();
}

std::string IhmAppendCatalogueDir(std::string& out)
{
    out = PathNoCase(IhmGetExeDir(), "J9Ctlg");
    out += '/';
    return out;
}

std::string IhmGetCustomIniPath()
{
    return PathNoCase(IhmGetExeDir(), "Custom.ini");
}

std::string IhmGetImageDir(int language)
{
    // -1 selects the folder shared by all languages; language 3 gives "Images/Images_Lang_3/".
    std::string folder = language == -1 ? "Images/Images_Lang_ALL"
                                        : "Images/Images_Lang_" + std::to_string(language);
    return PathNoCase(IhmGetExeDir(), folder) + '/';
}

bool IhmIsAbsolutePath(std::string_view path)
{
    return IsAbsolutePath(path);
}

std::string IhmGetUserDataDir()
{
    return ProgramFolders::UserDataFolder();
}

std::string IhmGetUserLibraryVisibilityPath()
{
    return PathNoCase(IhmGetUserDataDir(), kLibraryVisibilityFile);
}

std::string IhmGetLibraryVisibilityPath()
{
    // With an error code the test does not throw on a file system error; it answers false and the
    // program's own file is chosen.
    std::error_code error;
    const std::string user = IhmGetUserLibraryVisibilityPath();
    // The user's file wins when it exists; the fallback path is returned without checking that a
    // file is there.
    return std::filesystem::is_regular_file(user, error)
               ? user
               : PathNoCase(IhmGetExeDir(), kLibraryVisibilityFile);
}

std::string IhmGetSettingsPath()
{
    return PathNoCase(IhmGetUserDataDir(), "Infos.env");
}

std::string IhmGetDefaultUserFolder()
{
    return PathNoCase(IhmGetUserDataDir(), "J9User") + '/';
}

std::string IhmGetPhoneBookPath()
{
    return PathNoCase(IhmGetUserDataDir(), "J9User/PhoneBook.aj9");
}

std::string IhmGetPastedRecordPath()
{
    return PathNoCase(IhmGetUserDataDir(), "J9Buffer.bin");
}
