// Guards the settings file "Infos.env": its byte layout (defaults and a customised file read
// and written back byte for byte), the migration of old template fields, and what happens to a
// bad file or one that cannot be opened: kept as a backup, every default (templates included)
// applied, one message, never a length read from the file trusted, never saved over.
#include "app/CSettingsFile.h"

#include "AppTestFolders.h"
#include "UnreadableUserFiles.h"
#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"
#include "app/SAppSettings.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{

// Checks CSettingsFile by comparing three things: the settings in memory, the bytes on disk and
// the messages recorded by the sink. A test copies a fixture to Infos.env in its own data folder,
// loads it, and looks at the result code: Read, Replaced or Absent. Saving or serialising the
// settings again must give the expected bytes, so a change to the file layout shows up in the
// fixtures. The message sink, the template normaliser, the user data folder and g_AppSettings are
// global state, which a test that changes them has to put back.
const std::string kFixtures = std::string(J9_TEST_DATA_DIR) + "/app/";
/// The user data folder the defaults fixture was written for.
const std::string kFixtureDataFolder = "/home/technicien/.local/share/fabrium-workbench-j9/";

std::string Fixture(const char* name)
{
    return AppTestFolders::ReadFile(kFixtures + name);
}

class CSettingsFileTest : public ::testing::Test
{
protected:
    void SetUp() override { IhmSetMessageSink(&m_sink); }
    void TearDown() override
    {
        IhmSetMessageSink(nullptr);
        // The normaliser set by a test captures a local variable by reference, so it must not stay
        // installed once that test has ended.
        CSettingsFile::SetTemplateNormaliser(nullptr);
    }

    /// The settings file of the test, holding the bytes of that fixture.
    std::string SettingsFileWith(const char* fixture) const
    {
        const std::string path = m_folders.DataFolder() + "Infos.env";
        AppTestFolders::WriteFile(path, Fixture(fixture));
        return path;
    }

    AppTestFolders m_folders;
    CRecordingMessageSink m_sink;
};

} // namespace

TEST_F(CSettingsFileTest, DefaultsAreWrittenAsTheFixtureAndReadBackUnchanged)
{
    // The default user folder is derived from the user data folder and is written in the file, so
    // the fixture's bytes can only be matched with the folder it was made for. This must come
    // before the call to Defaults.
    ProgramFolders::SetUserDataFolder(kFixtureDataFolder);
    const SAppSettings defaults = CSettingsFile::Defaults();
    EXPECT_EQ(defaults.userFolder, kFixtureDataFolder + "J9User/");
    // The second template holds the logo and is empty here because the program folder of the test
    // has no logo file.
    EXPECT_EQ(defaults.printTemplates[1], "");
    EXPECT_EQ(CSettingsFile::Serialize(defaults), Fixture("settings_defaults.env"));
    ProgramFolders::SetUserDataFolder(m_folders.DataFolder());

    SAppSettings read;
    // A value that differs from the file, to show that Load overwrites it.
    read.userFolder = "to be replaced";
    ASSERT_EQ(CSettingsFile::Load(SettingsFileWith("settings_defaults.env"), read),
              CSettingsFile::LoadResult::Read);
    EXPECT_EQ(read, defaults);
    EXPECT_FALSE(read.placement.has_value());
    EXPECT_TRUE(read.portConfiguration.empty());
    EXPECT_EQ(CSettingsFile::Serialize(read), Fixture("settings_defaults.env"));
    EXPECT_TRUE(m_sink.GetMessages().empty());
}

TEST_F(CSettingsFileTest, CustomisedSettingsComeBackAsWritten)
{
    // Starts from the defaults, so a field that Load failed to set would keep its default and fail
    // wherever the fixture holds another value.
    SAppSettings s = CSettingsFile::Defaults();
    ASSERT_EQ(CSettingsFile::Load(SettingsFileWith("settings_customised.env"), s),
              CSettingsFile::LoadResult::Read);
    EXPECT_EQ(s.userFolder, "/home/technicien/Projets/");
    EXPECT_TRUE(s.connectThroughModem);
    EXPECT_EQ(s.modemName, "/dev/ttyACM1");
    EXPECT_EQ(s.stationName, "Station Nord");
    EXPECT_EQ(s.portName, "/dev/ttyUSB0");
    EXPECT_EQ(s.portConfiguration, (std::vector<uint8_t>{1, 2, 3, 4, 5}));
    ASSERT_TRUE(s.placement.has_value());
    // The first number is the length of the placement block. Here it is 44; the bad-file test has
    // a fixture with 43, which is refused.
    EXPECT_EQ(*s.placement, (SWindowPlacement{44, 0, 3, -1, -1, -8, -8, 10, 20, 810, 620}));
    EXPECT_FALSE(s.showSimulationBar);
    EXPECT_EQ(s.colours, (std::array<uint32_t, 8>{0x0000FF, 0x00FF00, 0xFF0000, 0x123456, 0x654321,
                                                  0x00C0C0, 0x00FFFF, 0x808080}));
    EXPECT_TRUE(s.showCompileResults);
    EXPECT_EQ(s.controllerLanguage, 2u);
    EXPECT_FALSE(s.controllerLanguageFlag);
    EXPECT_EQ(s.simulationLanguage, 4u);
    EXPECT_FALSE(s.showBeginnerDialog);
    EXPECT_TRUE(s.startPaused);
    EXPECT_EQ(s.simulationPeriodLadder, 150);
    EXPECT_EQ(s.simulationPeriodFbd, 120);
    EXPECT_EQ(s.monitoringPeriodLadder, 700);
    EXPECT_EQ(s.monitoringPeriodFbd, 400);
    EXPECT_EQ(s.simulationStepLadder, 5);
    EXPECT_EQ(s.simulationStepFbd, 20);
    EXPECT_EQ(s.acceleration, 8u);
    EXPECT_TRUE(s.showRefreshPeriod);
    EXPECT_EQ(s.ladderCursorStyle, 2u);
    // The accented letters are single bytes 0xE9, not UTF-8 pairs, so the text must come through
    // without conversion. Each \xE9 escape ends where it should because neither "t" nor the
    // closing quote is a hexadecimal digit.
    EXPECT_EQ(s.printTemplates,
              (std::array<std::string, 6>{"{36099} - {36402}", "{36082:/opt/j9/Logo.bmp}",
                                          "Chantier \xE9t\xE9", "{36397}", "{36399} {36400}",
                                          "{36078} / {36079}"}));

    // The test does not create the "written" folder, so Save has to do it.
    const std::string path = m_folders.DataFolder() + "written/Infos.env";
    ASSERT_TRUE(CSettingsFile::Save(path, s));
    EXPECT_EQ(AppTestFolders::ReadFile(path), Fixture("settings_customised.env"));
}

TEST_F(CSettingsFileTest, PortConfigurationIsKeptAsGivenAndWrittenWithItsLength)
{
    const uint8_t block[] = {9, 8, 7};
    IhmSetComConfigBlob(block, sizeof block);
    // A null block is ignored whatever length comes with it: the three bytes set just before are
    // still there.
    IhmSetComConfigBlob(nullptr, 12);
    EXPECT_EQ(g_AppSettings.portConfiguration, (std::vector<uint8_t>{9, 8, 7}));
    const std::string path = m_folders.DataFolder() + "Infos.env";
    ASSERT_TRUE(CSettingsFile::Save(path, g_AppSettings));
    SAppSettings read;
    ASSERT_EQ(CSettingsFile::Load(path, read), CSettingsFile::LoadResult::Read);
    EXPECT_EQ(read.portConfiguration, g_AppSettings.portConfiguration);
    // g_AppSettings outlives the test, so the block is cleared for those that follow.
    g_AppSettings = SAppSettings();
}

TEST_F(CSettingsFileTest, OldTemplatesAreNormalisedAndTheirDateFieldsBecomePrintFields)
{
    std::vector<std::string> normalised;
    // Records each text and leaves it unchanged, so the new field numbers checked below come from
    // Load itself. Six calls are expected, one for each template.
    CSettingsFile::SetTemplateNormaliser([&](std::string& text) { normalised.push_back(text); });
    SAppSettings s;
    ASSERT_EQ(CSettingsFile::Load(SettingsFileWith("settings_old_date_tokens.env"), s),
              CSettingsFile::LoadResult::Read);
    EXPECT_EQ(normalised.size(), 6u);
    EXPECT_EQ(s.printTemplates[0], "{36399} {36400}");
    EXPECT_EQ(s.printTemplates[5], "{36400}/{36399}");
}

// Each fixture fails in its own way: by version, by missing bytes, by a wrong block length, or by
// a length that reaches past the end of the file. All must end alike, with the file moved to the
// backup path and one error message.
TEST_F(CSettingsFileTest, BadFileIsKeptAsBackupAndEveryDefaultApplied)
{
    struct Case
    {
        const char* name;
        const char* fixture;
    } const cases[] = {
        {"older version", "settings_version6.env"},
        {"cut short", "settings_truncated.env"},
        {"placement length 43", "settings_placement_length_43.env"},
        {"port configuration longer than the file", "settings_port_configuration_too_long.env"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_sink.Clear();
        const std::string path = SettingsFileWith(c.fixture);
        // Each case keeps its file as the first backup, not beside the one of the case before.
        std::filesystem::remove(CSettingsFile::BackupPath(path));
        const SAppSettings defaults = CSettingsFile::Defaults();
        // Starts equal to the defaults, so the comparison after Load fails if any value read
        // before the error was left in the settings.
        SAppSettings s = defaults;
        EXPECT_EQ(CSettingsFile::Load(path, s), CSettingsFile::LoadResult::Replaced);
        EXPECT_EQ(s, defaults);
        // Compared with literal text because the check above would also pass if Defaults gave
        // empty templates.
        EXPECT_EQ(s.printTemplates[0], "{36099} - {36402}");
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_EQ(AppTestFolders::ReadFile(CSettingsFile::BackupPath(path)), Fixture(c.fixture));
        ASSERT_EQ(m_sink.GetMessages().size(), 1u);
        EXPECT_EQ(m_sink.GetMessages()[0].type, MB_OK | MB_ICONERROR);
    }
}

TEST_F(CSettingsFileTest, AFileThatCannotBeOpenedOrReadIsKeptAndNeverSavedOver)
{
    for (const SUnreadableUserFile& c : UnreadableUserFiles())
    {
        SCOPED_TRACE(c.name);
        m_sink.Clear();
        const std::string path = m_folders.DataFolder() + "Infos.env";
        // Clears both paths with remove_all, since a pass can leave something other than a plain
        // file at either of them.
        std::filesystem::remove_all(path);
        std::filesystem::remove_all(CSettingsFile::BackupPath(path));
        c.make(path);

        SAppSettings s = CSettingsFile::Defaults();
        EXPECT_EQ(CSettingsFile::Load(path, s), CSettingsFile::LoadResult::Replaced);
        EXPECT_EQ(s, CSettingsFile::Defaults());
        ASSERT_EQ(m_sink.GetMessages().size(), 1u);
        EXPECT_EQ(m_sink.GetMessages()[0].type, MB_OK | MB_ICONERROR);
        EXPECT_NE(m_sink.GetMessages()[0].text.find("Infos.env"), std::string::npos);
        EXPECT_TRUE(c.isIntact(CSettingsFile::BackupPath(path)));

        // The save at the end of the run writes a new file beside what was kept.
        ASSERT_TRUE(CSettingsFile::Save(path, s));
        // The new file holds exactly the serialised defaults, so nothing of the unreadable one is
        // carried over.
        EXPECT_EQ(AppTestFolders::ReadFile(path), CSettingsFile::Serialize(s));
        EXPECT_TRUE(c.isIntact(CSettingsFile::BackupPath(path)));
    }
}

TEST_F(CSettingsFileTest, FileWithAnotherHeaderIsNotTakenForSettings)
{
    std::string bytes = Fixture("settings_defaults.env");
    // Puts the digit character '8' in the header and leaves the rest a good defaults file, so the
    // header alone must cause the refusal.
    bytes[9] = '8';
    const std::string path = m_folders.DataFolder() + "Infos.env";
    AppTestFolders::WriteFile(path, bytes);
    SAppSettings s;
    EXPECT_EQ(CSettingsFile::Load(path, s), CSettingsFile::LoadResult::Replaced);
    EXPECT_EQ(AppTestFolders::ReadFile(CSettingsFile::BackupPath(path)), bytes);
}

// With no file to read, the caller's settings are left as passed in and no message is shown.
TEST_F(CSettingsFileTest, NoFileKeepsTheDefaults)
{
    SAppSettings s = CSettingsFile::Defaults();
    EXPECT_EQ(CSettingsFile::Load(m_folders.DataFolder() + "Infos.env", s),
              CSettingsFile::LoadResult::Absent);
    EXPECT_EQ(s, CSettingsFile::Defaults());
    EXPECT_TRUE(m_sink.GetMessages().empty());
}

TEST_F(CSettingsFileTest, LogoIsInTheTemplatesOnlyWhenItExists)
{
    EXPECT_EQ(CSettingsFile::Defaults().printTemplates[1], "");
    // Two bytes are enough: the file only has to exist, not be a real picture. Defaults looks for
    // it at each call, so the second call gives another result than the first.
    m_folders.WriteProgramFile("logo.BMP", "BM");
    EXPECT_EQ(CSettingsFile::Defaults().printTemplates[1],
              "{36082:" + m_folders.ProgramFolder() + "logo.BMP}");
    EXPECT_TRUE(m_sink.GetMessages().empty());
}

TEST_F(CSettingsFileTest, RefusedSaveIsReportedAndLeavesNothingHalfWritten)
{
    // A plain file where a folder is needed makes the save fail for every user, even one whom
    // access rights would not stop.
    AppTestFolders::WriteFile(m_folders.DataFolder() + "blocked", "a file, not a folder");
    EXPECT_FALSE(CSettingsFile::Save(m_folders.DataFolder() + "blocked/Infos.env",
                                     CSettingsFile::Defaults()));
    ASSERT_EQ(m_sink.GetMessages().size(), 1u);
    // The file standing in the way must keep its contents: Save may not replace it with a folder
    // to get through.
    EXPECT_EQ(AppTestFolders::ReadFile(m_folders.DataFolder() + "blocked"), "a file, not a folder");
}
