// Guards the user profile that replaces the registry: a value not found again after a restart,
// a store written outside the user's configuration folder, a branding name that escapes it, a
// failed write reported as success, a change lost between writers on two threads.
#include "platform/UserProfile.h"

#include "platform/ProgramFolders.h"

#include "TemporaryFolder.h"
#include "TestFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace
{

class UserProfileTest : public ::testing::Test
{
protected:
    void SetUp() override { ProgramFolders::SetUserConfigFolder(m_config.Path()); }
    void TearDown() override { ProgramFolders::SetUserConfigFolder(""); }

    TemporaryFolder m_config;
};

} // namespace

TEST_F(UserProfileTest, StoresValuesUnderCompanyProductAndVersion)
{
    UserProfile profile("Orvanel", "J9", "2.3");
    EXPECT_EQ(profile.Path(), m_config / "Orvanel/J9-2.3.ini");
    EXPECT_EQ(profile.ReadString("", "Lang", "absent"), "absent");
    EXPECT_EQ(profile.ReadInt("", "Lang", 1), 1);

    PlatformError error;
    ASSERT_TRUE(profile.WriteInt("", "Lang", 7, &error)) << error.text;
    ASSERT_TRUE(profile.WriteString("Recent File List", "File1", "/home/tech/Pompe.pj9", &error));
    ASSERT_TRUE(profile.WriteString("Recent File List", "File2", "/home/tech/Lampe.pj9", &error));

    // Another object of the same product, as after a restart, sees what was stored.
    const UserProfile again("Orvanel", "J9", "2.3");
    EXPECT_EQ(again.ReadInt("", "lang", 0), 7);
    EXPECT_EQ(again.ReadString("recent file list", "file1", ""), "/home/tech/Pompe.pj9");
    EXPECT_EQ(again.KeyNames("Recent File List"), (std::vector<std::string>{"File1", "File2"}));
    EXPECT_EQ(UserProfile("Orvanel", "J9", "2.4").ReadInt("", "Lang", 0), 0);

    ASSERT_TRUE(profile.DeleteKey("Recent File List", "File1", &error)) << error.text;
    EXPECT_EQ(again.ReadString("Recent File List", "File1", "gone"), "gone");
    ASSERT_TRUE(profile.DeleteSection("Recent File List", &error)) << error.text;
    EXPECT_TRUE(again.KeyNames("Recent File List").empty());
    EXPECT_EQ(again.ReadInt("", "Lang", 0), 7);
}

TEST_F(UserProfileTest, BrandingNamesStayInsideTheConfigurationFolder)
{
    struct Case
    {
        const char* name;
        const char* company;
        const char* product;
        const char* expected;
    };
    const Case cases[] = {
        {"separators", "../../etc", "a/b", ".._.._etc/a_b-2.3.ini"},
        {"parent folder", "..", "J9", "_../J9-2.3.ini"},
        {"empty company", "", "J9", "_/J9-2.3.ini"},
        {"backslash and control", "Orva\\nel", "J\t9", "Orva_nel/J_9-2.3.ini"},
        {"Windows-1252 letters", "Soci\xe9t\xe9", "J9", "Soci\xc3\xa9t\xc3\xa9/J9-2.3.ini"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UserProfile profile(c.company, c.product, "2.3");
        EXPECT_EQ(profile.Path(), m_config / c.expected);
        EXPECT_TRUE(profile.WriteString("", "Lang", "1"));
        EXPECT_TRUE(std::filesystem::exists(profile.Path()));
    }
}

TEST_F(UserProfileTest, AFailedWriteIsReported)
{
    // A file where the company folder should be: the folder cannot be made.
    WriteTestFile(m_config / "Orvanel", "not a folder");
    UserProfile profile("Orvanel", "J9", "2.3");
    PlatformError error;
    EXPECT_FALSE(profile.WriteString("", "Lang", "1", &error));
    EXPECT_NE(error.code, 0);
    EXPECT_FALSE(error.text.empty());
    EXPECT_EQ(ReadTestFile(m_config / "Orvanel"), "not a folder");

    UserProfile good("Other", "J9", "2.3");
    EXPECT_FALSE(good.WriteString("", "Lang", "1\n[Injected]", &error));
    EXPECT_FALSE(std::filesystem::exists(good.Path()));
}

TEST_F(UserProfileTest, WritersOnTwoThreadsLoseNoChange)
{
    // Each write builds its own profile object, as the program's callers do.
    constexpr int kKeysPerThread = 100;
    const auto writeKeys = [](const char* prefix)
    {
        for (int i = 0; i < kKeysPerThread; ++i)
        {
            UserProfile("Orvanel", "J9", "2.3")
                .WriteInt("Recent File List", prefix + std::to_string(i), i);
        }
    };
    std::thread first(writeKeys, "first");
    std::thread second(writeKeys, "second");
    first.join();
    second.join();
    EXPECT_EQ(UserProfile("Orvanel", "J9", "2.3").KeyNames("Recent File List").size(),
              2u * kKeysPerThread);
}
