// Guards the About box's component list: the rows in their order (shown reversed), the
// program's version 2.3.1.169, one firmware row per hardware family and program language with
// the greatest second version byte (the later name on a tie), the newest communication-module
// firmware by its three bytes, and unreadable firmware files left out.
#include "../AppTestFolders.h"

#include "app/CBaseRessources.h"
#include "app/CLanguageModule.h"
#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"
#include "app/core/CAppAboutRows.h"
#include "dll/CDllGestMetier.h"
#include "platform/ProgramFolders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

/// A firmware file's head: checksum, then bytes up to the version at offset 11.
std::string FirmwareHead(u8 a, u8 b, u8 c = 0)
{
    std::string bytes(16, '\0');
    bytes[11] = static_cast<char>(a);
    bytes[12] = static_cast<char>(b);
    bytes[13] = static_cast<char>(c);
    return bytes;
}

class AboutRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_Ressources.SetLanguage(1);
        g_Ressources.SetModule(CLanguageModule::Load(std::string(J9_SOURCE_DIR) + "/data/", 1));
        IhmSetMessageSink(&m_sink);
    }
    void TearDown() override { IhmSetMessageSink(nullptr); }

    void Firmware(const std::string& name, const std::string& content)
    {
        m_folders.WriteProgramFile("J9dc27/" + name, content);
    }

    AppTestFolders m_folders;
    CRecordingMessageSink m_sink;
};

TEST_F(AboutRows, NewestFirmwarePerFamilyAndLanguageAfterTheProgramRows)
{
    // FBD, family 1: the greatest second byte is 7, twice; the later name wins.
    Firmware("J9DC27_3_02_1_2_----------.bj9", FirmwareHead(1, 5));
    Firmware("J9DC27_3_03_1_2_----------.bj9", FirmwareHead(2, 7));
    Firmware("J9DC27_4_01_1_2_----------.bj9", FirmwareHead(9, 7));
    // FBD, family 2: a file too short for its version is left out, the readable one stays.
    Firmware("J9DC27_3_01_2_2_----------.bj9", FirmwareHead(3, 4));
    Firmware("J9DC27_3_09_2_2_----------.bj9", "short");
    // Ladder, family 1; and a name of another form that the pattern does not take.
    Firmware("J9DC27_3_02_1_1_----------.bj9", FirmwareHead(1, 2));
    Firmware("J9DC27_3_02_1_2_---.bj9", FirmwareHead(8, 99));
    // The module: (1, 2, 3) twice, the later name wins; (1, 1, 9) is older.
    Firmware("J9DC2G_1_01_1_3_----------.bj9", FirmwareHead(1, 2, 3));
    Firmware("J9DC2G_1_02_1_3_----------.bj9", FirmwareHead(1, 2, 3));
    Firmware("J9DC2G_2_01_1_3_----------.bj9", FirmwareHead(1, 1, 9));

    const CDllGestMetier noLibraries;
    const std::vector<SAppAboutRow> rows = CAppAboutRows::Collect(noLibraries, {}, 3, 1);
    std::string program = ProgramFolders::ProgramFilePath();
    program = program.substr(program.rfind('/') + 1);
    const std::vector<SAppAboutRow> expected = {
        {"Catalogue (J9dc15_ctlg.tj9)", "3.1"},
        {program, "2.3.1.169"},
        // The families in the order their names first come: family 2's file sorts first.
        {"J9DC27_3_01_2_2_----------.bj9 (FBD)", "3.04"},
        {"J9DC27_4_01_1_2_----------.bj9 (FBD)", "9.07"},
        {"J9DC27_3_02_1_1_----------.bj9 (LD)", "1.02"},
        {"J9DC2G_1_02_1_3_----------.bj9 (J9MOD)", "1.02.03"},
    };
    EXPECT_EQ(rows, expected);
    const std::vector<SAppAboutRow> shown = CAppAboutRows::AsShown(rows);
    ASSERT_EQ(shown.size(), expected.size());
    EXPECT_EQ(shown.front(), expected.back());
    EXPECT_EQ(shown.back(), expected.front());
}

TEST_F(AboutRows, WithoutFirmwareOnlyTheLibrariesCatalogueAndProgram)
{
    const CDllGestMetier noLibraries;
    const std::vector<SAppAboutRow> rows =
        CAppAboutRows::Collect(noLibraries, CAppAboutRows::RuntimeLibraries(), 2, 0);
    // The nine run-time libraries, the catalogue and the program.
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[9].version, "2.0");
    EXPECT_EQ(rows[10].version, "2.3.1.169");
}

} // namespace
