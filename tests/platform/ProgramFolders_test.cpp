// Guards where the program finds its installed files and where it writes the user's: a wrong
// program folder loses every library and data file; a wrong user folder writes settings into
// the install or into a relative path.
#include "platform/ProgramFolders.h"

#include "TemporaryFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

namespace
{

/// Sets an environment variable for one test and restores it afterwards.
class ScopedEnvironment
{
public:
    // The old value is saved before the new one is set. A null value removes the variable for the
    // lifetime of the object, which is not the same as setting it to an empty text.
    ScopedEnvironment(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
        {
            // The text is copied because the pointer from getenv may no longer be valid after the
            // setenv below.
            m_old = old;
        }
        if (value != nullptr)
        {
            setenv(name, value, 1);
        }
        else
        {
            unsetenv(name);
        }
    }
    ~ScopedEnvironment()
    {
        // Without an old value the variable was not set at all, so it is removed again and not
        // left empty.
        if (m_old)
        {
            setenv(m_name, m_old->c_str(), 1);
        }
        else
        {
            unsetenv(m_name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* m_name;
    std::optional<std::string> m_old;
};

} // namespace

TEST(ProgramFolders, ProgramFolderIsTheFolderOfTheRunningProgram)
{
    // An empty text clears a folder set earlier, so the real location is asked for.
    ProgramFolders::SetProgramFolder("");
    char buffer[4096] = {};
    // readlink adds no NUL at the end. The zeroed buffer and the one byte held back provide it.
    ASSERT_GT(readlink("/proc/self/exe", buffer, sizeof buffer - 1), 0);
    const std::string program(buffer);
    EXPECT_EQ(ProgramFolders::ProgramFilePath(), program);
    EXPECT_EQ(ProgramFolders::ProgramFolder(), program.substr(0, program.rfind('/') + 1));
}

TEST(ProgramFolders, SettersReplaceEachFolderUntilCleared)
{
    TemporaryFolder folder;
    const std::string installed = ProgramFolders::ProgramFolder();
    // The folders are given with and without a slash at the end, and each must come back with
    // exactly one.
    ProgramFolders::SetProgramFolder(folder / "install");
    ProgramFolders::SetUserDataFolder(folder / "data/");
    ProgramFolders::SetUserConfigFolder(folder / "config");
    EXPECT_EQ(ProgramFolders::ProgramFolder(), folder / "install/");
    EXPECT_EQ(ProgramFolders::UserDataFolder(), folder / "data/");
    EXPECT_EQ(ProgramFolders::UserConfigFolder(), folder / "config/");

    // The set folders are shared by the whole process, so they are cleared here or the tests after
    // this one would still see them.
    ProgramFolders::SetProgramFolder("");
    ProgramFolders::SetUserDataFolder("");
    ProgramFolders::SetUserConfigFolder("");
    EXPECT_EQ(ProgramFolders::ProgramFolder(), installed);
    EXPECT_NE(ProgramFolders::UserDataFolder(), folder / "data/");
}

TEST(ProgramFolders, UserFoldersFollowTheXdgVariables)
{
    struct Case
    {
        const char* name;
        const char* dataHome;
        const char* configHome;
        const char* expectedData;
        const char* expectedConfig;
    };
    // The program's own subfolder is added to the data folder but not to the config folder. Unset,
    // empty and relative variables all lead to the same defaults below HOME.
    const Case cases[] = {
        {"variables set", "/xdg/data", "/xdg/config/", "/xdg/data/fabrium-workbench-j9/",
         "/xdg/config/"},
        {"variables unset", nullptr, nullptr, "/home/tech/.local/share/fabrium-workbench-j9/",
         "/home/tech/.config/"},
        {"empty variables", "", "", "/home/tech/.local/share/fabrium-workbench-j9/",
         "/home/tech/.config/"},
        {"relative variables are ignored", "data", "config",
         "/home/tech/.local/share/fabrium-workbench-j9/", "/home/tech/.config/"},
    };
    ScopedEnvironment home("HOME", "/home/tech");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // These two end with each pass of the loop, so a row starts with the variables restored
        // and not with those of the row before.
        ScopedEnvironment data("XDG_DATA_HOME", c.dataHome);
        ScopedEnvironment config("XDG_CONFIG_HOME", c.configHome);
        EXPECT_EQ(ProgramFolders::UserDataFolder(), c.expectedData);
        EXPECT_EQ(ProgramFolders::UserConfigFolder(), c.expectedConfig);
    }
}
