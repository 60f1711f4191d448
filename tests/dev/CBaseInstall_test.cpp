// Guards folder deletes, moves and swaps: no link followed out, no overwrite, no half state.
#include "dev/CBaseInstall.h"

#include "DevMessagesFixture.h"
#include "DevTreeSnapshot.h"

#include <cerrno>
#include <filesystem>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;
using Tree = std::map<std::string, std::string>;

/// An installer whose n-th rename, or whose removal of one path, fails as the system would.
class CFaultyInstall : public CBaseInstall
{
public:
    int failRenameNumber = 0; ///< 1 for the first rename; 0 never
    // Compared as text with the path the installer passes, so it must be spelled the same way,
    // from the program folder on.
    std::string failUnlinkPath;
    // Counts the failed rename too and is not reset between calls on the same object.
    int renames = 0;

protected:
    // Returns 0 or an error number, which later shows up in the message to the user. The failing
    // call touches nothing on disk.
    int RenameEntry(const std::string& from, const std::string& to) override
    {
        // The test is for equality, so exactly one rename fails and later ones work again. The
        // installer needs that to put a folder back after the failure.
        if (++renames == failRenameNumber)
        {
            return EIO;
        }
        return CBaseInstall::RenameEntry(from, to);
    }
    int UnlinkEntry(const std::string& path) override
    {
        if (path == failUnlinkPath)
        {
            return EACCES;
        }
        return CBaseInstall::UnlinkEntry(path);
    }
};

// The tests build small trees under the program folder, run one operation and compare snapshots
// and recorded messages. A snapshot maps each relative path to the file's content, to "<folder>"
// or to "-> target" for a link, so one comparison covers structure, content and links.
class CBaseInstallTest : public DevMessagesFixture
{
protected:
    // Adds no separator: the relative name is appended to the folder as it stands.
    std::string Path(const std::string& relative) const { return ProgramFolder() + relative; }

    void MakeOldCatalogue()
    {
        WriteTestFile(Path("J9Ctlg/J9dc15_ctlg.tj9"), "old catalogue");
        WriteTestFile(Path("J9Ctlg/J9Txtctl_0.tj9"), "old texts");
    }

    // Old and new differ in file names as well as in content, so a merge of the two folders
    // instead of a swap would be noticed.
    void MakeNewCatalogue()
    {
        WriteTestFile(Path("J9CtlgNew/J9dc15_ctlg.tj9"), "new catalogue");
        WriteTestFile(Path("J9CtlgNew/lang/J9Txtctl_1.tj9"), "new texts");
    }
};

} // namespace

TEST_F(CBaseInstallTest, DeleteTreeRemovesEverythingButWhatLinksPointTo)
{
    WriteTestFile(Path("outside/keep.txt"), "keep");
    WriteTestFile(Path("tree/a.txt"), "a");
    WriteTestFile(Path("tree/sub/deeper/b.txt"), "b");
    WriteTestFile(Path("tree/readonly/c.txt"), "c");
    fs::permissions(Path("tree/readonly/c.txt"), fs::perms::owner_read);
    // On POSIX, removing an entry needs write permission on its folder, not on the file. For an
    // ordinary user the deletion therefore has to change this folder's mode first.
    fs::permissions(Path("tree/readonly"), fs::perms::owner_read | fs::perms::owner_exec);
    // Both links lead out of the tree. A deletion that followed them would destroy
    // outside/keep.txt, which the snapshot taken before the call would reveal.
    fs::create_directory_symlink(Path("outside"), Path("tree/sub/link_to_folder"));
    fs::create_symlink(Path("outside/keep.txt"), Path("tree/link_to_file"));
    const Tree outside = DevTreeSnapshot(Path("outside"));

    CBaseInstall install;
    EXPECT_TRUE(install.DeleteTree(Path("tree/")));

    // symlink_status looks at the entry itself. A plain exists follows links and would report a
    // leftover broken link as absent.
    EXPECT_FALSE(fs::exists(fs::symlink_status(Path("tree"))));
    EXPECT_EQ(DevTreeSnapshot(Path("outside")), outside);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CBaseInstallTest, DeleteTreeOpensAFolderItsOwnerMayNotList)
{
    if (geteuid() == 0)
    {
        GTEST_SKIP() << "the super-user lists any folder: the mode under test changes nothing";
    }
    WriteTestFile(Path("tree/unlisted/a.txt"), "a");
    // Write and execute without read: entries can be reached by name but not listed, so the
    // deletion must widen the mode before it can find a.txt.
    fs::permissions(Path("tree/unlisted"), fs::perms::owner_write | fs::perms::owner_exec);

    CBaseInstall install;
    EXPECT_TRUE(install.DeleteTree(Path("tree")));

    EXPECT_FALSE(fs::exists(fs::symlink_status(Path("tree"))));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CBaseInstallTest, DeleteTreeOfALinkRemovesTheLinkOnly)
{
    WriteTestFile(Path("real/file.txt"), "data");
    fs::create_directory_symlink(Path("real"), Path("linked"));

    CBaseInstall install;
    EXPECT_TRUE(install.DeleteTree(Path("linked")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(Path("linked"))));
    EXPECT_EQ(ReadTestFile(Path("real/file.txt")), "data");

    // A folder that is not there is already deleted.
    EXPECT_TRUE(install.DeleteTree(Path("missing")));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CBaseInstallTest, DeleteTreeStopsAtAFailureAndSaysWhere)
{
    WriteTestFile(Path("tree/a.txt"), "a");
    WriteTestFile(Path("tree/b.txt"), "b");
    CFaultyInstall install;
    // The check on b.txt below relies on a.txt being handled first, whatever order the file system
    // lists the two in.
    install.failUnlinkPath = Path("tree/a.txt");

    EXPECT_FALSE(install.DeleteTree(Path("tree")));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Erreur n°" + std::to_string(EACCES) +
                                                   " lors de la suppression du fichier ou du "
                                                   "répertoire " +
                                                   Path("tree/a.txt") + "."});
    EXPECT_TRUE(fs::exists(Path("tree/a.txt")));
    EXPECT_TRUE(fs::exists(Path("tree/b.txt"))) << "the operation ends at the first failure";
}

TEST_F(CBaseInstallTest, MoveTreeKeepsTheStructureAndRemovesTheEmptiedSource)
{
    WriteTestFile(Path("from/top.txt"), "top");
    WriteTestFile(Path("from/one/two/three/deep.txt"), "deep");
    fs::create_directories(Path("from/empty"));
    // The link's target is relative and must be moved as text: the snapshot expects "-> top.txt",
    // which then names the moved file in the new folder.
    fs::create_symlink("top.txt", Path("from/alias"));
    // The target already exists with a file of its own, so the move has to merge into it and leave
    // that file alone.
    WriteTestFile(Path("to/already.txt"), "already");

    CBaseInstall install;
    EXPECT_TRUE(install.MoveTree(Path("from"), Path("to/")));

    const Tree expected = {{"already.txt", "already"},
                           {"alias", "-> top.txt"},
                           {"empty", "<folder>"},
                           {"one", "<folder>"},
                           {"one/two", "<folder>"},
                           {"one/two/three", "<folder>"},
                           {"one/two/three/deep.txt", "deep"},
                           {"top.txt", "top"}};
    EXPECT_EQ(DevTreeSnapshot(Path("to")), expected);
    EXPECT_FALSE(fs::exists(Path("from")));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CBaseInstallTest, MoveTreeNeverOverwrites)
{
    WriteTestFile(Path("from/a.txt"), "new a");
    WriteTestFile(Path("from/b.txt"), "new b");
    WriteTestFile(Path("to/a.txt"), "old a");

    CBaseInstall install;
    // POSIX rename silently replaces an existing file, so the clash has to be detected separately.
    // It is reported as EEXIST with the path in the target, and b.txt, which comes after a.txt, is
    // not moved any more.
    EXPECT_FALSE(install.MoveTree(Path("from"), Path("to")));

    EXPECT_EQ(Messages(), std::vector<std::string>{"Erreur n°" + std::to_string(EEXIST) +
                                                   " lors du déplacement du fichier " +
                                                   Path("to/a.txt") + "."});
    EXPECT_EQ(ReadTestFile(Path("to/a.txt")), "old a");
    EXPECT_EQ(ReadTestFile(Path("from/a.txt")), "new a");
    EXPECT_EQ(ReadTestFile(Path("from/b.txt")), "new b") << "the rest stays in the source";
}

TEST_F(CBaseInstallTest, ReplaceTreeSwapsAndDropsTheBackup)
{
    MakeOldCatalogue();
    MakeNewCatalogue();
    // Taken before the call, because a successful swap leaves no new folder to compare with.
    const Tree fresh = DevTreeSnapshot(Path("J9CtlgNew"));

    CBaseInstall install;
    EXPECT_TRUE(install.ReplaceTree(Path("J9CtlgNew/"), Path("J9Ctlg/")));

    EXPECT_EQ(DevTreeSnapshot(Path("J9Ctlg")), fresh);
    EXPECT_FALSE(fs::exists(Path("J9CtlgNew")));
    EXPECT_FALSE(fs::exists(CBaseInstall::BackupPath(Path("J9Ctlg"))));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CBaseInstallTest, AFailedRenameLeavesBothFoldersAsTheyWere)
{
    struct Case
    {
        const char* name;
        // Rename 1 takes the installed folder to its backup name, rename 2 gives the new folder
        // the installed name. If 2 fails, a further rename must bring the backup back, or no
        // catalogue would be installed.
        int failingRename;
    } const cases[] = {
        {"the installed folder cannot become the backup", 1},
        {"the new folder cannot take the installed name", 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The cases share one program folder and one message record, so both are cleared before
        // each case.
        m_sink.Clear();
        fs::remove_all(Path("J9Ctlg"));
        fs::remove_all(Path("J9CtlgNew"));
        MakeOldCatalogue();
        MakeNewCatalogue();
        const Tree old = DevTreeSnapshot(Path("J9Ctlg"));
        const Tree fresh = DevTreeSnapshot(Path("J9CtlgNew"));

        CFaultyInstall install;
        install.failRenameNumber = c.failingRename;
        EXPECT_FALSE(install.ReplaceTree(Path("J9CtlgNew"), Path("J9Ctlg")));

        EXPECT_EQ(DevTreeSnapshot(Path("J9Ctlg")), old);
        EXPECT_EQ(DevTreeSnapshot(Path("J9CtlgNew")), fresh);
        EXPECT_FALSE(fs::exists(CBaseInstall::BackupPath(Path("J9Ctlg"))));
        // One message only: undoing the first rename must not report anything of its own.
        ASSERT_EQ(Messages().size(), 1u);
        // rfind with position 0 finds the text only at the very start, so this checks the
        // beginning and leaves the path after it open.
        EXPECT_EQ(
            Messages()[0].rfind("Erreur n°" + std::to_string(EIO) + " lors du déplacement", 0), 0u);
    }
}

TEST_F(CBaseInstallTest, ABackupLeftByAnInterruptedSwapIsPutBackFirst)
{
    // The installed folder went to its backup and the run stopped before the new one came.
    WriteTestFile(CBaseInstall::BackupPath(Path("J9Ctlg")) + "/J9dc15_ctlg.tj9", "old catalogue");
    MakeNewCatalogue();
    CFaultyInstall install;
    install.failRenameNumber = 3; // backup back, installed to backup, then the new one fails

    EXPECT_FALSE(install.ReplaceTree(Path("J9CtlgNew"), Path("J9Ctlg")));
    // A fourth rename has undone the second, so the old catalogue is installed again although the
    // run started with only its backup.
    EXPECT_EQ(DevTreeSnapshot(Path("J9Ctlg")), (Tree{{"J9dc15_ctlg.tj9", "old catalogue"}}));

    // A backup beside a complete installed folder is stale: it goes.
    m_sink.Clear();
    WriteTestFile(CBaseInstall::BackupPath(Path("J9Ctlg")) + "/stale.txt", "stale");
    CBaseInstall plain;
    // The new folder is still there from the failed swap above, which is why it is not created
    // again.
    EXPECT_TRUE(plain.ReplaceTree(Path("J9CtlgNew"), Path("J9Ctlg")));
    EXPECT_EQ(ReadTestFile(Path("J9Ctlg/J9dc15_ctlg.tj9")), "new catalogue");
    EXPECT_FALSE(fs::exists(CBaseInstall::BackupPath(Path("J9Ctlg"))));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CBaseInstallTest, RecoveryPutsBackTheFolderThatASwapLeftUnderItsBackupName)
{
    struct Case
    {
        const char* name;
        bool installed;
        bool backup;
        // The file content tells which folder survived: a backup is used only when there is no
        // installed folder; otherwise the installed one wins and the backup is deleted.
        Tree after;
    } const cases[] = {
        {"cut between the two renames", false, true, {{"J9dc15_ctlg.tj9", "backup"}}},
        {"cut before the backup was deleted", true, true, {{"J9dc15_ctlg.tj9", "installed"}}},
        {"nothing left over", true, false, {{"J9dc15_ctlg.tj9", "installed"}}},
        {"nothing at all", false, false, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::remove_all(Path("J9Ctlg"));
        fs::remove_all(CBaseInstall::BackupPath(Path("J9Ctlg")));
        if (c.installed)
        {
            WriteTestFile(Path("J9Ctlg/J9dc15_ctlg.tj9"), "installed");
        }
        if (c.backup)
        {
            WriteTestFile(CBaseInstall::BackupPath(Path("J9Ctlg")) + "/J9dc15_ctlg.tj9", "backup");
        }

        // Having nothing to recover is also a success, even when neither folder exists; the
        // snapshot of a missing folder is then empty.
        EXPECT_TRUE(CBaseInstall::RecoverInterruptedSwap(Path("J9Ctlg/")));

        EXPECT_EQ(DevTreeSnapshot(Path("J9Ctlg")), c.after);
        EXPECT_FALSE(fs::exists(CBaseInstall::BackupPath(Path("J9Ctlg"))));
        EXPECT_TRUE(Messages().empty());
    }
}

TEST_F(CBaseInstallTest, AWaitingFolderCountsOnlyWhenItHoldsSomething)
{
    struct Case
    {
        const char* name;
        const char* file; ///< created under the program folder, or null
        const char* folder;
        bool waiting;
        // The query has a side effect: an empty folder is removed by the call itself. A folder
        // holding just an empty subfolder counts as waiting and stays, and a plain file of that
        // name is neither counted nor removed.
        bool remains;
    } const cases[] = {
        {"missing", nullptr, nullptr, false, false},
        {"empty, removed by the test", nullptr, "J9dc27New", false, false},
        {"holding a file", "J9dc27New/J9dc27_x.bj9", nullptr, true, true},
        {"holding an empty folder", nullptr, "J9dc27New/sub", true, true},
        {"a file, not a folder", "J9dc27New", nullptr, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::remove_all(Path("J9dc27New"));
        if (c.file != nullptr)
        {
            WriteTestFile(Path(c.file), "x");
        }
        if (c.folder != nullptr)
        {
            fs::create_directories(Path(c.folder));
        }
        EXPECT_EQ(CBaseInstall::HasWaitingFolder(Path("J9dc27New/")), c.waiting);
        EXPECT_EQ(fs::exists(Path("J9dc27New")), c.remains);
    }
}
