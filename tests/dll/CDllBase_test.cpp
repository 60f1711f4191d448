// Guards the wrapper base: a library that cannot be loaded, or lacks one of its entries, is
// reported with its path and leaves the wrapper unloaded, so that no later call runs into a
// half-bound or freed library (a failed reload included); with reports off the same failures
// are silent; the handles that the loader and the monitoring library receive never change while
// the polling thread holds the loader lock.
#include "dll/CDllDC41.h"
#include "dll/CDllDC42.h"
#include "dll/CDllDC43.h"
#include "dll/CDllDC44.h"
#include "dll/CDllDC45.h"
#include "dll/CDllDC46.h"
#include "dll/CDllDC47.h"
#include "dll/CDllDC4A.h"
#include "dll/CDllDC4C.h"

#include "DllTestFixture.h"

#include "dll/DllLoaderLock.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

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

TEST_F(DllBaseTest, AFailedReloadLeavesNoEntryIntoTheFreedLibrary)
{
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<CDllBase>()> make;
        std::string file;
        std::string missingEntryText;
    } const cases[] = {
        {"logic models", [] { return std::make_unique<CDllDC41>(); },
         ProgramFolder() + kModLogFileName, "Erreur fonction mod\xE8le logique inconnue"},
        {"compiler", [] { return std::make_unique<CDllDC42>(); }, kCompilateurFileName,
         "Erreur fonction compilateur inconnue"},
        {"monitoring", [] { return std::make_unique<CDllDC43>(); }, kMonitorFileName,
         "Erreur fonction monitoring inconnue"},
        {"FBD simulator", [] { return std::make_unique<CDllDC44>(); }, "J9DC44_simuFBD_0.so",
         "Erreur fonction simulation inconnue"},
        {"decompiler", [] { return std::make_unique<CDllDC45>(); }, kDecompilateurFileName,
         "Erreur fonction d\xE9"
         "compilateur inconnue"},
        {"loader", [] { return std::make_unique<CDllDC46>(); }, kChargeurFileName,
         "Erreur fonction chargeur/d\xE9"
         "chargeur inconnue"},
        {"serial link", [] { return std::make_unique<CDllDC47>(); }, kCommFileName,
         "Erreur inconnue"},
        {"ladder simulator", [] { return std::make_unique<CDllDC4A>(); }, "J9DC4a_SimuLD_0.so",
         "Erreur fonction simulation inconnue"},
        {"shared variables", [] { return std::make_unique<CDllDC4C>(); }, kInterfFileName,
         "Erreur fonction simulation inconnue"},
    };
    const std::string absent = FakesFolder() + "J9DC4x_Absent.so";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_sink.Clear();
        const std::unique_ptr<CDllBase> wrapper = c.make();
        ASSERT_TRUE(wrapper->Load(c.file));
        EXPECT_FALSE(wrapper->Load(absent));
        EXPECT_FALSE(wrapper->IsLoaded());

        // The entries went with the library they pointed into: the call is refused.
        SVersionDll version{};
        EXPECT_FALSE(wrapper->Init(&version));
        EXPECT_EQ(Texts(), (std::vector<std::string>{
                               "Erreur lors du chargement de la DLL " + absent,
                               "Module " + c.file + " : " + c.missingEntryText + "."}));
    }
}

TEST_F(DllBaseTest, AReloadWaitsForThePollingThreadToLeaveTheLoader)
{
    // Load and Unload changed a module handle without the loader lock while the polling thread,
    // holding it, was handing the handles to the loader.
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<CDllBase>()> make;
        std::string file;
    } const cases[] = {
        {"logic model", [] { return std::make_unique<CDllDC41>(); }, ProgramFolder() + kModLogFileName},
        {"FBD simulator", [] { return std::make_unique<CDllDC44>(); },
         FakesFolder() + "J9DC44_simuFBD_0.so"},
        {"ladder simulator", [] { return std::make_unique<CDllDC4A>(); },
         FakesFolder() + "J9DC4a_SimuLD_0.so"},
        {"serial link", [] { return std::make_unique<CDllDC47>(); },
         FakesFolder() + "J9DC47_Comm.so"},
        {"loader", [] { return std::make_unique<CDllDC46>(); },
         FakesFolder() + "J9DC46_Chargeur.so"},
        {"monitoring", [] { return std::make_unique<CDllDC43>(); },
         FakesFolder() + "J9DC43_Monitoring.so"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<CDllBase> wrapper = c.make();
        ASSERT_TRUE(wrapper->Load(c.file));
        std::atomic<bool> stop{false};
        std::atomic<int> changedUnderTheLock{0};
        std::atomic<int> rounds{0};
        std::thread poller(
            [&]
            {
                while (!stop.load())
                {
                    std::lock_guard lock(DllLoaderCriticalSection());
                    void* const before = wrapper->GetModule();
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                    if (wrapper->GetModule() != before)
                        ++changedUnderTheLock;
                    ++rounds;
                }
            });
        for (int i = 0; i < 40; ++i)
        {
            wrapper->Unload();
            EXPECT_TRUE(wrapper->Load(c.file));
        }
        stop.store(true);
        poller.join();
        EXPECT_GT(rounds.load(), 0);
        EXPECT_EQ(changedUnderTheLock.load(), 0);
        wrapper->Unload();
    }
}
