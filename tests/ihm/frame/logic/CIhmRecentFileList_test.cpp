// Guards the recent-file list: a fifth project that does not push out the oldest, a project
// opened again that takes two entries, a list that is not there after a restart.
#include "ihm/frame/logic/CIhmRecentFileList.h"

#include "platform/UserProfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace
{

// Each test works on a profile file of its own process in the temporary folder, and TearDown
// deletes it so that no test starts with another's entries.
class RecentFiles : public ::testing::Test
{
protected:
    std::string Path() const
    {
        return (std::filesystem::temp_directory_path() /
                ("recent_" + std::to_string(::getpid()) + ".ini"))
            .string();
    }
    // Removing a file that was never written is not an error.
    void TearDown() override { std::filesystem::remove(Path()); }
};

using Entries = std::vector<std::string>;

// Five projects are added, so the oldest, a, drops out.
TEST_F(RecentFiles, NewestFirstFourAtMostKeptAcrossARestart)
{
    UserProfile profile(Path());
    CIhmRecentFileList list(profile);
    for (const char* path : {"/p/a.pj9", "/p/b.pj9", "/p/c.pj9", "/p/d.pj9", "/p/e.pj9"})
        list.Add(path);
    EXPECT_EQ(list.Entries(), (Entries{"/p/e.pj9", "/p/d.pj9", "/p/c.pj9", "/p/b.pj9"}));

    // A second list on the same profile plays the restart: it sees what Add stored, with no
    // separate save.
    CIhmRecentFileList again(profile);
    again.Load();
    EXPECT_EQ(again.Entries(), list.Entries());
    EXPECT_EQ(profile.ReadString("Recent File List", "File1", ""), "/p/e.pj9");
}

TEST_F(RecentFiles, AProjectOpenedAgainMovesToTheTop)
{
    UserProfile profile(Path());
    CIhmRecentFileList list(profile);
    list.Add("/p/a.pj9");
    list.Add("/p/b.pj9");
    // Differs from the first path only in case, so it replaces that entry and brings its own
    // spelling.
    list.Add("/P/A.PJ9");
    EXPECT_EQ(list.Entries(), (Entries{"/P/A.PJ9", "/p/b.pj9"}));
}

TEST_F(RecentFiles, ARemovedEntryLeavesTheStoredListToo)
{
    UserProfile profile(Path());
    CIhmRecentFileList list(profile);
    list.Add("/p/a.pj9");
    list.Add("/p/b.pj9");
    // Index 0 is the newest entry, b. Index 7 is past the end and must change nothing.
    list.Remove(0);
    list.Remove(7);
    EXPECT_EQ(list.Get(0), "/p/a.pj9");
    EXPECT_EQ(list.Get(1), "");
    CIhmRecentFileList again(profile);
    again.Load();
    EXPECT_EQ(again.Entries(), Entries{"/p/a.pj9"});
}

} // namespace
