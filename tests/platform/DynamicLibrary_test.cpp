// Guards the loading of run-time and block libraries: a library looked for outside the program
// folder or through the system's search path, a file name missed for its letter case, an error
// without the system's text, a handle that stays loaded after Close.
#include "platform/DynamicLibrary.h"

#include "platform/ProgramFolders.h"

#include "TemporaryFolder.h"
#include "TestFiles.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace
{

using Entry = int (*)(int);

class DynamicLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override { ProgramFolders::SetProgramFolder(J9_PLATFORM_FIXTURE_DIR); }
    void TearDown() override { ProgramFolders::SetProgramFolder(""); }
};

bool StillLoaded(const std::string& path)
{
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr)
    {
        dlclose(handle);
    }
    return handle != nullptr;
}

} // namespace

TEST_F(DynamicLibraryTest, LoadsFromTheProgramFolderAndBindsAnEntry)
{
    DynamicLibrary library;
    ASSERT_TRUE(library.Open("J9Test_Fixture.so")) << library.LastError();
    EXPECT_EQ(library.Path(), std::string(J9_PLATFORM_FIXTURE_DIR) + "/J9Test_Fixture.so");
    auto entry = reinterpret_cast<Entry>(library.Symbol("J9TEST_ENTRY"));
    ASSERT_NE(entry, nullptr) << library.LastError();
    EXPECT_EQ(entry(0), 1);
    EXPECT_EQ(entry(5), -5);
    EXPECT_EQ(DynamicLibrary::FindSymbol(library.Handle(), "J9TEST_ENTRY"),
              reinterpret_cast<void*>(entry));

    EXPECT_EQ(library.Symbol("J9TEST_entry"), nullptr) << "entry names are case-sensitive";
    EXPECT_NE(library.LastError().find("J9TEST_entry"), std::string::npos) << library.LastError();
    EXPECT_EQ(DynamicLibrary::FindSymbol(nullptr, "J9TEST_ENTRY"), nullptr);

    const std::string path = library.Path();
    library.Close();
    EXPECT_FALSE(library.IsOpen());
    EXPECT_FALSE(StillLoaded(path));
    library.Close(); // a second close does nothing

    // Loaded afresh, its state starts over; reopening by its own path works too.
    ASSERT_TRUE(library.Open(path));
    ASSERT_TRUE(library.Open(library.Path())) << library.LastError();
    entry = reinterpret_cast<Entry>(library.Symbol("J9TEST_ENTRY"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry(0), 1);
}

TEST_F(DynamicLibraryTest, FindsTheFileWithoutRegardToItsCase)
{
    DynamicLibrary library;
    ASSERT_TRUE(library.Open("j9TEST_fixture.SO")) << library.LastError();
    EXPECT_EQ(library.Path(), std::string(J9_PLATFORM_FIXTURE_DIR) + "/J9Test_Fixture.so");
}

TEST_F(DynamicLibraryTest, ReportsTheSystemsErrorText)
{
    TemporaryFolder folder;
    WriteTestFile(folder / "J9Broken.so", "not a shared object");
    struct Case
    {
        const char* name;
        std::string path;
        const char* expectedText;
    };
    const Case cases[] = {
        {"missing file", "J9Missing.so", "J9Missing.so"},
        {"not a library", folder / "J9Broken.so", "J9Broken.so"},
        // A bare system library name must not be found through the system's search path.
        {"system library name", "libc.so.6", "libc.so.6"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        DynamicLibrary library;
        EXPECT_FALSE(library.Open(c.path));
        EXPECT_FALSE(library.IsOpen());
        EXPECT_EQ(library.Handle(), nullptr);
        EXPECT_NE(library.LastError().find(c.expectedText), std::string::npos)
            << library.LastError();
        EXPECT_EQ(library.Symbol("J9TEST_ENTRY"), nullptr);
    }
}

TEST_F(DynamicLibraryTest, MovingHandsTheLibraryOver)
{
    DynamicLibrary first;
    ASSERT_TRUE(first.Open("J9Test_Fixture.so"));
    void* handle = first.Handle();
    DynamicLibrary second(std::move(first));
    EXPECT_FALSE(first.IsOpen());
    EXPECT_EQ(second.Handle(), handle);
    {
        DynamicLibrary third;
        third = std::move(second);
        EXPECT_EQ(third.Handle(), handle);
    }
    EXPECT_FALSE(StillLoaded(std::string(J9_PLATFORM_FIXTURE_DIR) + "/J9Test_Fixture.so"));
}
