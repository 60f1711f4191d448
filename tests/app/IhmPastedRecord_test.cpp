// Guards the diagnostic copy of pasted records: nothing is written without /W; with it each
// paste's record lands byte for byte in the user data folder (never the program folder, which
// may be read-only), replacing the last one; a copy that cannot be written is reported.
#include "app/IhmPastedRecord.h"

#include "AppTestFolders.h"
#include "app/CIhmCommandLineInfo.h"
#include "app/CRecordingMessageSink.h"
#include "app/IhmFolders.h"
#include "app/IhmMessages.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace
{

class IhmPastedRecordTest : public ::testing::Test
{
protected:
    void SetUp() override { IhmSetMessageSink(&m_sink); }
    void TearDown() override
    {
        g_CommandLineSwitches = SCommandLineSwitches{};
        IhmSetMessageSink(nullptr);
    }

    AppTestFolders m_folders;
    CRecordingMessageSink m_sink;
};

TEST_F(IhmPastedRecordTest, OnlyTheSwitchKeepsTheLastPastedRecordInTheUserDataFolder)
{
    const std::string path = m_folders.DataFolder() + "J9Buffer.bin";
    EXPECT_EQ(IhmGetPastedRecordPath(), path);
    const std::string first("\x10\x00\x00\x00P2\x00\xFF", 8);
    EXPECT_FALSE(IhmKeepPastedRecord(first));
    EXPECT_FALSE(std::filesystem::exists(path));

    CIhmCommandLineInfo info;
    info.ParseCommandLine({"/W"});
    ASSERT_TRUE(g_CommandLineSwitches.keepPastedRecords);
    EXPECT_TRUE(IhmKeepPastedRecord(first));
    EXPECT_EQ(AppTestFolders::ReadFile(path), first);
    const std::string second("\x05\x00", 2);
    EXPECT_TRUE(IhmKeepPastedRecord(second));
    EXPECT_EQ(AppTestFolders::ReadFile(path), second) << "the last paste replaces the one before";
    EXPECT_FALSE(std::filesystem::exists(m_folders.ProgramFolder() + "J9Buffer.bin"));
    EXPECT_TRUE(m_sink.GetMessages().empty());
}

TEST_F(IhmPastedRecordTest, ACopyThatCannotBeWrittenIsReported)
{
    g_CommandLineSwitches.keepPastedRecords = true;
    // A folder where the file should be: the save cannot replace it.
    std::filesystem::create_directories(m_folders.DataFolder() + "J9Buffer.bin");
    EXPECT_FALSE(IhmKeepPastedRecord("abc"));
    ASSERT_EQ(m_sink.GetMessages().size(), 1u);
}

} // namespace
