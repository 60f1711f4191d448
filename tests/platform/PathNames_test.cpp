// Guards the path texts the program builds its file names from: a doubled or missing '/', a
// folder or extension cut at the wrong place, a name that escapes its folder, a rename that
// replaces what it should keep.
#include "platform/PathNames.h"

#include "TemporaryFolder.h"
#include "TestFiles.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>

// The results are computed while the table is built; the loop only compares them and names the row
// that differs.
TEST(PathNames, SplitsAndJoinsPathTexts)
{
    struct Case
    {
        const char* name;
        std::string actual;
        const char* expected;
    };
    // JoinPath puts "/etc/passwd" below the folder, where the '/' operator of std::filesystem
    // would drop the folder and return the absolute path. An extension starts at the last dot of
    // the file name, so "Projet.v2.pj9" gives ".pj9", and the dot in "j9.d/README" belongs to a
    // folder and does not count.
    const Case cases[] = {
        {"join adds one slash", JoinPath("/opt/j9", "Infos.env"), "/opt/j9/Infos.env"},
        {"join keeps the folder's slash", JoinPath("/opt/j9/", "Infos.env"), "/opt/j9/Infos.env"},
        {"join keeps a leading slash inside", JoinPath("/opt/j9/", "/etc/passwd"),
         "/opt/j9/etc/passwd"},
        {"join to an empty folder", JoinPath("", "J9User/"), "J9User/"},
        {"join of an empty name", JoinPath("/opt/j9", ""), "/opt/j9"},
        {"file name", FileNamePart("/opt/j9/J9Ctlg/J9dc15_ctlg.tj9"), "J9dc15_ctlg.tj9"},
        {"file name without folder", FileNamePart("Infos.env"), "Infos.env"},
        {"folder keeps its slash", FolderPart("/opt/j9/J9Ctlg/J9dc15_ctlg.tj9"), "/opt/j9/J9Ctlg/"},
        {"folder of a bare name", FolderPart("Infos.env"), ""},
        {"extension", ExtensionPart("/opt/j9/Projet.v2.pj9"), ".pj9"},
        {"no extension", ExtensionPart("/opt/j9.d/README"), ""},
        {"replace extension", ReplaceExtension("J9DC1A/J9DC1A00422.dll", ".so"),
         "J9DC1A/J9DC1A00422.so"},
        {"replace adds an extension", ReplaceExtension("a.d/Lang_1", ".ini"), "a.d/Lang_1.ini"},
        {"remove extension", ReplaceExtension("Logo.bmp", ""), "Logo"},
        {"native separators", ToNativeSeparators("J9User\\Projets\\a.pj9"), "J9User/Projets/a.pj9"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(PathNames, TellsPlainNamesFromPaths)
{
    EXPECT_TRUE(IsPlainFileName("PhoneBook.aj9"));
    // Only the whole names "." and ".." are refused; a longer name that starts with dots is an
    // ordinary file name.
    EXPECT_TRUE(IsPlainFileName("..hidden"));
    EXPECT_FALSE(IsPlainFileName(""));
    EXPECT_FALSE(IsPlainFileName("."));
    EXPECT_FALSE(IsPlainFileName(".."));
    EXPECT_FALSE(IsPlainFileName("J9User/x"));
    // The length makes the NUL part of the name. A system call would stop at it and use the file
    // "a" instead.
    EXPECT_FALSE(IsPlainFileName(std::string_view("a\0b", 3)));
    EXPECT_TRUE(IsAbsolutePath("/opt"));
    EXPECT_FALSE(IsAbsolutePath("J9User/"));
}

// A plain prefix test is not enough: "/sysfoo/devices" starts with "/sys", but the next character
// is not a '/'. The folder itself counts as inside, and a slash at the end of the folder's name
// makes no difference.
TEST(PathNames, AFolderHoldsOnlyThePathsBelowItsWholeName)
{
    struct Case
    {
        const char* path;
        const char* folder;
        bool inside;
    } const cases[] = {
        {"/sys/class/tty", "/sys", true},
        {"/sys", "/sys", true},
        {"/sys/devices", "/sys/", true},
        {"/sysfoo/devices", "/sys", false},
        {"/sy", "/sys", false},
        {"/anything", "/", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.path) + " in " + c.folder);
        EXPECT_EQ(IsInsideFolder(c.path, c.folder), c.inside);
    }
}

TEST(PathNames, CreatesFoldersAndRemovesFiles)
{
    TemporaryFolder folder;
    const std::string nested = folder / "J9User/Projets/2024";
    PlatformError error;
    // All three levels below the temporary folder are made by the one call.
    ASSERT_TRUE(CreateFolders(nested, &error)) << error.text;
    EXPECT_TRUE(FolderExists(nested));
    EXPECT_TRUE(CreateFolders(nested + "/")) << "an existing folder is fine";

    WriteTestFile(folder / "file", "x");
    EXPECT_TRUE(FileExists(folder / "file"));
    EXPECT_FALSE(FolderExists(folder / "file"));
    // A regular file stands where a parent folder is needed, so nothing can be created below it.
    EXPECT_FALSE(CreateFolders(folder / "file/sub", &error));
    EXPECT_NE(error.code, 0);
    EXPECT_NE(error.text.find("file"), std::string::npos) << error.text;

    EXPECT_TRUE(RemoveFile(folder / "file"));
    EXPECT_FALSE(FileExists(folder / "file"));
    // Success means that no such file is left, not that this call removed one, so callers need not
    // check for the file first.
    EXPECT_TRUE(RemoveFile(folder / "file")) << "a missing file counts as removed";
}

TEST(PathNames, RealPathResolvesLinksAndDotsOrGivesNothing)
{
    TemporaryFolder folder;
    // The temporary folder may itself lie behind a link, so the expected paths are built from its
    // resolved form and not from folder.Path().
    const std::string root = RealPath(folder.Path());
    ASSERT_FALSE(root.empty());
    WriteTestFile(folder / "J9User/PhoneBook.aj9", "books");
    std::filesystem::create_symlink(folder / "J9User", folder / "link");
    // This link has itself as its target, so following it never reaches a file; RealPath must give
    // an empty text here, as for a missing file.
    std::filesystem::create_symlink(folder / "loop", folder / "loop");
    struct Case
    {
        const char* name;
        std::string path;
        std::string expected;
    };
    const Case cases[] = {
        {"a link to a folder", folder / "link/PhoneBook.aj9", root + "/J9User/PhoneBook.aj9"},
        {"dots", folder / "J9User/../J9User/./PhoneBook.aj9", root + "/J9User/PhoneBook.aj9"},
        {"a missing file", folder / "J9User/missing", ""},
        {"a link to itself", folder / "loop", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RealPath(c.path), c.expected);
    }
}

// The target's name is taken in the first rename, so it must fail with EEXIST and leave both files
// with their own content. A plain POSIX rename would replace the earlier backup without an error.
TEST(PathNames, RenamesWithoutReplacingWhatHasTheName)
{
    TemporaryFolder folder;
    WriteTestFile(folder / "Infos.env", "bad settings");
    WriteTestFile(folder / "Infos.env.bak", "kept earlier");
    PlatformError error;
    EXPECT_FALSE(RenameWithoutReplacing(folder / "Infos.env", folder / "Infos.env.bak", &error));
    EXPECT_EQ(error.code, EEXIST);
    EXPECT_EQ(ReadTestFile(folder / "Infos.env"), "bad settings");
    EXPECT_EQ(ReadTestFile(folder / "Infos.env.bak"), "kept earlier");

    // The same source moves once the new name is free, which shows that the failed try before did
    // not harm it.
    ASSERT_TRUE(RenameWithoutReplacing(folder / "Infos.env", folder / "Infos.env.bak.1", &error))
        << error.text;
    EXPECT_FALSE(std::filesystem::exists(folder / "Infos.env"));
    EXPECT_EQ(ReadTestFile(folder / "Infos.env.bak.1"), "bad settings");

    std::filesystem::create_directory(folder / "J9User");
    ASSERT_TRUE(RenameWithoutReplacing(folder / "J9User", folder / "J9User.bad", &error))
        << "a folder moves too: " << error.text;
    EXPECT_TRUE(FolderExists(folder / "J9User.bad"));
    // A missing source gives ENOENT, so a caller can tell it from a name already taken.
    EXPECT_FALSE(RenameWithoutReplacing(folder / "missing", folder / "other", &error));
    EXPECT_EQ(error.code, ENOENT);
}
