// Guards the wrapper base: a library that cannot be loaded, or lacks one of its entries, is
// reported with its path and leaves the wrapper unloaded, so that no later call runs into a
// half-bound library; with reports off the same failures are silent.
#include "dll/CDllDC41.h"

#include "DllTestFixture.h"

namespace
{

using DllBaseTest = DllWrapperTest;

const char* const kMissingEntryFile = "J9DC41_ModLog_MissingPerf.so";

} // namespace

TEST_F(DllBaseTest, MissingLibraryIsReportedWithItsPathAndKeepsThePathOfTheLastLoad)
{
    CDllDC41 wrapper;
    const std::string real = ProgramFolder() + kModLogFileName;
    ASSERT_TRUE(wrapper.Load(real));

    const std::string absent = FakesFolder() + "J9DC41_Absent.so";
    EXPECT_FALSE(wrapper.Load(absent));
    ASSERT_EQ(m_sink.GetMessages().size(), 1u);
    EXPECT_EQ(m_sink.GetMessages()[0].text, "Erreur lors du chargement de la DLL " + absent);
    EXPECT_EQ(m_sink.GetMessages()[0].type, MB_OK);
    EXPECT_FALSE(wrapper.IsLoaded());
    EXPECT_EQ(wrapper.GetModule(), nullptr);
    EXPECT_EQ(wrapper.GetPath(), real);
}

TEST_F(DllBaseTest, MissingEntryIsReportedAndUnloadsTheLibrary)
{
    CDllDC41 wrapper;
    const std::string path = FakesFolder() + kMissingEntryFile;
    EXPECT_FALSE(wrapper.Load(path));
    ASSERT_EQ(m_sink.GetMessages().size(), 1u);
    EXPECT_EQ(m_sink.GetMessages()[0].text,
              "Module " + path + " : Erreur fonction mod\xE8le logique inconnue.");
    EXPECT_EQ(m_sink.GetMessages()[0].type, MB_ICONERROR);
    EXPECT_FALSE(wrapper.IsLoaded());
    std::string version;
    wrapper.GetVersionText(version);
    EXPECT_EQ(version, "255.255");

    // Every later call fails the same way, without touching the freed library.
    SModeleLogique model{};
    EXPECT_FALSE(wrapper.GetLogicModel(1, &model));
    ASSERT_EQ(m_sink.GetMessages().size(), 2u);
    EXPECT_EQ(m_sink.GetMessages()[1].text, m_sink.GetMessages()[0].text);
}

TEST_F(DllBaseTest, WithReportsOffLoadFailuresAreSilent)
{
    CDllDC41 wrapper;
    wrapper.SetReportErrors(false);
    EXPECT_FALSE(wrapper.Load(FakesFolder() + "J9DC41_Absent.so"));
    EXPECT_FALSE(wrapper.Load(FakesFolder() + kMissingEntryFile));
    EXPECT_FALSE(wrapper.IsLoaded());
    EXPECT_TRUE(m_sink.GetMessages().empty());
}

TEST_F(DllBaseTest, FileNameAndFolderComeFromTheLoadedPath)
{
    struct Case
    {
        const char* name;
        std::string path;
        std::string file;
        std::string folder;
    } const cases[] = {
        {"absolute path", FakesFolder() + kMissingEntryFile, kMissingEntryFile, FakesFolder()},
        {"file name alone, taken in the program folder", kMissingEntryFile, kMissingEntryFile, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CDllDC41 wrapper;
        wrapper.SetReportErrors(false);
        // The library loads, then fails on its missing entry: the path is the one given.
        wrapper.Load(c.path);
        std::string file;
        std::string folder;
        wrapper.GetFileName(file);
        wrapper.GetFolder(folder);
        EXPECT_EQ(file, c.file);
        EXPECT_EQ(folder, c.folder);
    }
}

TEST_F(DllBaseTest, UnloadFreesOnceAndLoadingAgainStartsOver)
{
    CDllDC41 wrapper;
    ASSERT_TRUE(wrapper.Load(ProgramFolder() + kModLogFileName));
    EXPECT_NE(wrapper.GetModule(), nullptr);
    SVersionDll version{};
    ASSERT_TRUE(wrapper.Init(&version));
    EXPECT_TRUE(wrapper.IsVersion(1, 7));
    wrapper.Unload();
    EXPECT_FALSE(wrapper.IsLoaded());
    wrapper.Unload();
    EXPECT_FALSE(wrapper.IsLoaded());

    // The library was freed with its registrations: a new load registers the pseudo-blocks
    // again without a duplicate, and its version is unknown until it is asked again.
    EXPECT_TRUE(wrapper.Load(ProgramFolder() + kModLogFileName));
    EXPECT_TRUE(wrapper.IsVersion(255, 255));
    EXPECT_TRUE(m_sink.GetMessages().empty());
    wrapper.Unload();
}
