// Guards the save of user files: a failed write must leave the old file as it was and no
// temporary file behind, and a successful one must hold exactly the new bytes.
#include "platform/FileContent.h"

#include "platform/FolderScan.h"

#include "TemporaryFolder.h"
#include "TestFiles.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace
{

mode_t ModeOf(const std::string& path)
{
    // The struct keyword is needed because a function has the same name. The empty braces zero the
    // fields, so a failed call reads as mode 0 instead of garbage.
    struct stat status
    {
    };
    stat(path.c_str(), &status);
    // The mask keeps the permission, set-id and sticky bits and drops the file type, so results
    // compare directly with values such as 0644.
    return status.st_mode & 07777;
}

std::vector<std::string> FolderEntries(const TemporaryFolder& folder)
{
    // Callers compare the whole list with the one expected name, so an extra entry fails the test
    // as surely as a missing one.
    return ScanFolder(folder.Path(), "*", ScanEntries::All);
}

} // namespace

TEST(SaveFileAtomically, WritesANewFileWithTheUmaskMode)
{
    TemporaryFolder folder;
    const std::string path = folder / "Infos.env";
    // The length is given because the content has NUL bytes: 10 characters of text and 5 bytes
    // after them make 15. Without it the string would end after the text.
    const std::string content("ORVANEL_J9\0\x07\0\0\0", 15);
    // The umask belongs to the whole process, so it is fixed for one call and put back before the
    // first ASSERT, which would leave the test early. With 022, the usual 0666 for a new file
    // becomes 0644.
    const mode_t oldMask = umask(022);
    PlatformError error;
    const bool saved = SaveFileAtomically(path, content, &error);
    umask(oldMask);
    ASSERT_TRUE(saved) << error.text;
    EXPECT_EQ(ReadTestFile(path), content);
    EXPECT_EQ(ModeOf(path), 0644u);
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"Infos.env"});
}

TEST(SaveFileAtomically, ReplacesTheContentAndKeepsTheMode)
{
    TemporaryFolder folder;
    const std::string path = folder / "PhoneBook.aj9";
    WriteTestFile(path, "a longer old content that must not survive in part");
    // Under the common umask 022 a new file would get 0644, so finding 0600 afterwards shows that
    // the mode came from the replaced file.
    chmod(path.c_str(), 0600);
    ASSERT_TRUE(SaveFileAtomically(path, "new"));
    EXPECT_EQ(ReadTestFile(path), "new");
    EXPECT_EQ(ModeOf(path), 0600u);
    // Empty content is a valid save: it must leave a file of zero bytes, not be refused or keep
    // the previous text.
    ASSERT_TRUE(SaveFileAtomically(path, ""));
    EXPECT_EQ(ReadTestFile(path), "");
}

TEST(SaveFileAtomically, ReplacesTheFileALinkPointsTo)
{
    TemporaryFolder folder;
    WriteTestFile(folder / "real/Infos.env", "old");
    // Renaming a new file onto the link's own path would turn the link into a plain file and leave
    // the real one at "old". The two checks after the save catch each half of that.
    std::filesystem::create_symlink(folder / "real/Infos.env", folder / "Infos.env");
    ASSERT_TRUE(SaveFileAtomically(folder / "Infos.env", "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "Infos.env"));
    EXPECT_EQ(ReadTestFile(folder / "real/Infos.env"), "new");
}

TEST(SaveFileAtomically, FailuresLeaveTheOldFileAndNoTemporary)
{
    TemporaryFolder folder;
    PlatformError error;

    // The target is a folder: the rename fails after the temporary file was written.
    std::filesystem::create_directory(folder / "Infos.env");
    // The file inside gives the test something to read back, to show that the failed save left the
    // folder and its content in place.
    WriteTestFile(folder / "Infos.env/inside", "kept");
    EXPECT_FALSE(SaveFileAtomically(folder / "Infos.env", "new", &error));
    EXPECT_NE(error.code, 0);
    EXPECT_NE(error.text.find("Infos.env"), std::string::npos) << error.text;
    EXPECT_EQ(ReadTestFile(folder / "Infos.env/inside"), "kept");
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"Infos.env"});

    // The folder does not exist: nothing can be created.
    error = {};
    // The error was cleared just before, so the code checked below comes from this call and not
    // from the failed rename.
    EXPECT_FALSE(SaveFileAtomically(folder / "missing/Infos.env", "new", &error));
    EXPECT_EQ(error.code, ENOENT);
}

TEST(SaveFileAtomically, AWriteThatRunsOutOfSpaceKeepsTheOldContent)
{
    TemporaryFolder folder;
    const std::string path = folder / "PhoneBook.aj9";
    WriteTestFile(path, "old book");

    // A file size limit makes the write fail part-way, as a full disk would.
    rlimit oldLimit{};
    getrlimit(RLIMIT_FSIZE, &oldLimit);
    // By default this signal ends the process when a write passes the size limit. Ignored, it lets
    // the write fail with EFBIG instead, so this must come before the limit is lowered.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = oldLimit;
    // Lowers the soft limit alone: an unprivileged process can raise that again up to the hard
    // limit, but could not undo a lowered hard limit. The 100000 bytes saved below pass 4096, so
    // the write cannot complete.
    limit.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    PlatformError error;
    const bool saved = SaveFileAtomically(path, std::string(100000, 'x'), &error);
    // The limit holds for the whole process, so it is lifted before any check can leave the test;
    // the 200000-byte file of a later test would not fit under it.
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(error.code, EFBIG);
    EXPECT_EQ(ReadTestFile(path), "old book");
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"PhoneBook.aj9"});
}

TEST(ReadWholeFile, ReadsEveryByteOrReportsTheError)
{
    TemporaryFolder folder;
    std::string content(200000, '\0');
    for (size_t i = 0; i < content.size(); ++i)
    {
        // As 7 is odd, the low byte runs through all 256 values before it repeats: i = 36 gives
        // 252, and i = 37 gives 259, stored as 3. Zero and high bytes thus occur throughout the
        // content.
        content[i] = static_cast<char>(i * 7);
    }
    WriteTestFile(folder / "big.bin", content);
    std::string read;
    ASSERT_TRUE(ReadWholeFile(folder / "big.bin", read));
    EXPECT_EQ(read, content);

    PlatformError error;
    // The string still holds the 200000 bytes of the successful read; a failed read must empty it,
    // so that a caller cannot take old content for new.
    EXPECT_FALSE(ReadWholeFile(folder / "missing.bin", read, &error));
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(error.code, ENOENT);
    EXPECT_NE(error.text.find("missing.bin"), std::string::npos);
}

TEST(SaveFileAtomically, RemovesTheTemporaryFilesOfEarlierSavesThatWereKilled)
{
    // A save killed after it created its temporary file left it behind for good.
    TemporaryFolder folder;
    WriteTestFile(folder / "Infos.env", "old");
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    // The one name to be removed is a dot, the target's name, a dot and twelve lower-case hex
    // digits, on a file an hour old. Each kept name breaks one of these conditions: age, digit
    // count, letter case, target name or leading dot.
    struct Case
    {
        const char* name;
        bool recent;
        bool removed;
    } const cases[] = {
        {".Infos.env.0badc0de0001", false, true},
        {".Infos.env.0badc0de0002", true, false},  // may be another process's save
        {".Infos.env.0badc0de", false, false},     // not a name our saves give
        {".Infos.env.0BADC0DE0003", false, false}, // nor this one
        {".PhoneBook.aj9.0badc0de0004", false, false},
        {"Infos.env.0badc0de0005", false, false},
    };
    for (const Case& c : cases)
    {
        WriteTestFile(folder / c.name, "left by a killed save");
        // Writing sets the time to now, so the file can be aged only after it is written. Those
        // marked recent keep the present time.
        if (!c.recent)
            std::filesystem::last_write_time(folder / c.name, old);
    }
    // The clean-up is part of a save, so this single call must both replace the target and remove
    // the leftover.
    ASSERT_TRUE(SaveFileAtomically(folder / "Infos.env", "new"));
    EXPECT_EQ(ReadTestFile(folder / "Infos.env"), "new");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(std::filesystem::exists(folder / c.name), !c.removed);
    }
}
