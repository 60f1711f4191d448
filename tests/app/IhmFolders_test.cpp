// Guards the program's folders: absolute paths are those from the root (a ":\" inside a name
// does not make a path absolute), installed names are found without regard to case and never
// upper-cased, and the files the program writes live in the user data folder.
#include "app/IhmFolders.h"

#include "AppTestFolders.h"

#include <gtest/gtest.h>

TEST(IhmIsAbsolutePath, OnlyPathsFromTheRootAreAbsolute)
{
    struct Case
    {
        const char* path;
        bool absolute;
    } const cases[] = {
        {"/home/j9/projet.pj9", true}, {"//server/share", true},
        {"projet.pj9", false},         {"./projet.pj9", false},
        {"../projet.pj9", false},      {"J9User/a:\\b.pj9", false},
        {"C:\\J9\\projet.pj9", false}, {"", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(IhmIsAbsolutePath(c.path), c.absolute);
    }
}

TEST(IhmFolders, InstalledNamesAreFoundWithoutRegardToCase)
{
    AppTestFolders folders;
    const std::string program = folders.ProgramFolder();
    std::filesystem::create_directories(program + "j9ctlg");
    folders.WriteProgramFile("CUSTOM.INI", "");
    std::filesystem::create_directories(program + "Images/images_lang_ALL");

    std::string catalogue;
    EXPECT_EQ(IhmAppendCatalogueDir(catalogue), program + "j9ctlg/");
    EXPECT_EQ(catalogue, program + "j9ctlg/");
    EXPECT_EQ(IhmGetCustomIniPath(), program + "CUSTOM.INI");
    EXPECT_EQ(IhmGetImageDir(-1), program + "Images/images_lang_ALL/");
    // A folder that does not exist keeps the spelling of the name.
    EXPECT_EQ(IhmGetImageDir(3), program + "Images/Images_Lang_3/");
    EXPECT_EQ(IhmGetExeDir(), program);
}

TEST(IhmFolders, WrittenFilesLiveInTheUserDataFolder)
{
    AppTestFolders folders;
    const std::string data = folders.DataFolder();
    EXPECT_EQ(IhmGetSettingsPath(), data + "Infos.env");
    EXPECT_EQ(IhmGetDefaultUserFolder(), data + "J9User/");
    EXPECT_EQ(IhmGetPhoneBookPath(), data + "J9User/PhoneBook.aj9");
    AppTestFolders::WriteFile(data + "INFOS.ENV", "");
    EXPECT_EQ(IhmGetSettingsPath(), data + "INFOS.ENV");
}

TEST(IhmFolders, ExePathSplitsAtTheFileName)
{
    std::string path;
    int position = 0;
    IhmGetExePath(path, position);
    ASSERT_GT(position, 0);
    EXPECT_EQ(path.substr(position), "app_tests");
    std::string folder = path;
    IhmStripFileName(folder);
    EXPECT_EQ(folder, path.substr(0, position));
    std::string name = "sans_dossier";
    IhmStripFileName(name);
    EXPECT_EQ(name, "");
}
