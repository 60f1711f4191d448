// Guards the firmware choice: the language mask, the radios from the modes (a ladder-only
// controller in the first place), the files of the folder that fit the pattern listed newest
// first, a kind without any file (37164 with its pattern, OK disabled), and the file handed
// over at OK.

#include "ihm/doc/CIhmFirmwareChoiceLogic.h"

#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"
#include "dev/CDevJ9.h"
#include "dev/CDevModeFonc.h"

#include "../dialogs/logic/DialogTexts.h"

#include <filesystem>
#include <fstream>

namespace
{

using Logic = CIhmFirmwareChoiceLogic;

// Each test fills a temporary folder with small firmware files, gives the controller model its
// modes, then builds the logic on both and calls Open. The sink catches what the logic would tell
// the user, so a test can check both the text and the silence.
class FirmwareChoiceTest : public DialogTextsTest
{
protected:
    void SetUp() override
    {
        DialogTextsTest::SetUp();
        // The message sink is global and points into this fixture, so TearDown must set it back to
        // null before the member is destroyed.
        IhmSetMessageSink(&m_sink);
        m_folder = std::filesystem::temp_directory_path() /
                   ("firmware_choice_" + std::to_string(::getpid()));
        // A folder left by an earlier run with the same process id could hold files that fit a
        // pattern and change the lists.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        m_model.GetModel().hardwareFamily = 4;
    }
    void TearDown() override
    {
        std::filesystem::remove_all(m_folder);
        IhmSetMessageSink(nullptr);
        DialogTextsTest::TearDown();
    }
    CDevModeFonc& AddMode(s32 id, const char* name)
    {
        CDevModeFonc& mode = m_model.AddMode(id);
        // The prefix and the 3 of the version open the pattern as J9DC27_3_; the two characters
        // after that are wildcards.
        mode.SetFirmwarePrefix("J9DC27");
        mode.SetSoftwareVersion(3, 0);
        mode.GetDisplayText().SetText(name);
        return mode;
    }
    /// A firmware file with version bytes A and B at offsets 11 and 12.
    void AddFile(const std::string& name, u8 major, u8 minor)
    {
        // Sixteen bytes are enough to reach offset 12; the other bytes stay zero.
        std::string bytes(16, '\0');
        bytes[11] = static_cast<char>(major);
        bytes[12] = static_cast<char>(minor);
        std::ofstream(m_folder / name, std::ios::binary) << bytes;
    }
    std::string Folder() const { return m_folder.string() + "/"; }

    CRecordingMessageSink m_sink;
    std::filesystem::path m_folder;
    CDevJ9 m_model;
};

TEST_F(FirmwareChoiceTest, LanguageMasks)
{
    // The mask has ten places and language n puts its digit at place n, counted from 0. Language 3
    // thus gives three wildcards, the 3, then six more.
    EXPECT_EQ(Logic::LanguageWildcardMask(3), "???3??????");
    EXPECT_EQ(Logic::LanguageWildcardMask(0), "0?????????");
    EXPECT_EQ(Logic::LanguageWildcardMask(9), "?????????9");
    // Values outside 0 to 9 fall back to the mask of language 0.
    EXPECT_EQ(Logic::LanguageWildcardMask(12), "0?????????");
    EXPECT_EQ(Logic::LanguageWildcardMask(-1), "0?????????");
    const CDevModeFonc& fbd = AddMode(2, "FBD");
    EXPECT_EQ(Logic::FirmwarePattern(fbd, 4, 2, 3), "J9DC27_3_??_4_2_???3??????.bj9");
}

TEST_F(FirmwareChoiceTest, NewestFirstAndSelectedAndHandedOver)
{
    AddMode(1, "LD");
    AddMode(2, "FBD");
    AddFile("J9DC27_3_01_4_2_0---------.bj9", 1, 5);
    AddFile("J9dc27_3_02_4_2_0123456789.BJ9", 1, 10); // names without regard to case
    // The language field starts with '-' where the mask wants '0'. Its version 2.00 would head the
    // list if the file slipped through, and the same holds for the next file.
    AddFile("J9DC27_3_03_4_2_-1--------.bj9", 2, 0);  // another language
    AddFile("J9DC27_3_04_5_2_0---------.bj9", 2, 0);  // another family
    AddFile("J9DC27_3_05_4_1_0---------.bj9", 1, 2);  // ladder
    // Language 12 falls back to 0, and with no kind given the logic settles on FBD although the
    // ladder mode was added first.
    Logic logic(&m_model, Logic::kKindNone, true, 12, Folder());
    logic.Open();
    EXPECT_TRUE(m_sink.GetMessages().empty());
    EXPECT_TRUE(logic.IsChoicePossible());
    EXPECT_EQ(logic.GetKind(), Logic::kKindFbd);
    EXPECT_EQ(logic.GetRadioIndex(), Logic::kRadioFbd);
    EXPECT_TRUE(logic.GetRadio(Logic::kRadioFbd).shown);
    EXPECT_EQ(logic.GetRadio(Logic::kRadioLadder).text, "LD");
    // Minor numbers are shown with two digits, so bytes 1 and 5 read 1.05, below 1.10.
    EXPECT_EQ(logic.GetVersionLines(), (std::vector<std::string>{"1.10", "1.05"}));
    EXPECT_TRUE(logic.IsOkEnabled());
    // The index counts in the displayed order, so 0 is the newest, 1.10. The caller receives the
    // ownership and the entry leaves the list, which then holds 1.05 alone.
    std::unique_ptr<CDevBinaireCible> chosen = logic.Choose(0);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->GetFileName(), "J9dc27_3_02_4_2_0123456789.BJ9");
    EXPECT_EQ(logic.GetVersionLines(), std::vector<std::string>{"1.05"});
}

TEST_F(FirmwareChoiceTest, ARadioChangeRefillsTheList)
{
    // The modes are added in the opposite order to the test above; the radios still follow the
    // kind.
    AddMode(2, "FBD");
    AddMode(1, "LD");
    AddFile("J9DC27_3_01_4_2_0---------.bj9", 1, 5);
    AddFile("J9DC27_3_05_4_1_0---------.bj9", 1, 2);
    AddFile("J9DC27_3_06_4_1_0---------.bj9", 1, 3);
    Logic logic(&m_model, Logic::kKindFbd, true, 0, Folder());
    logic.Open();
    EXPECT_EQ(logic.GetVersionLines(), std::vector<std::string>{"1.05"});
    // Selecting the radio changes the kind digit of the pattern from 2 to 1, so the old 1.05 goes
    // and the two ladder files come in, newest first.
    logic.SelectRadio(Logic::kRadioLadder);
    EXPECT_EQ(logic.GetKind(), Logic::kKindLadder);
    EXPECT_EQ(logic.GetVersionLines(), (std::vector<std::string>{"1.03", "1.02"}));
}

TEST_F(FirmwareChoiceTest, ALadderOnlyControllerShowsOneRadioInTheFirstPlace)
{
    AddMode(1, "Ladder");
    AddFile("J9DC27_3_05_4_1_0---------.bj9", 1, 2);
    // FBD is asked for, but the model has only the ladder mode, so Open replaces the kind.
    Logic logic(&m_model, Logic::kKindFbd, true, 0, Folder());
    logic.Open();
    EXPECT_EQ(logic.GetKind(), Logic::kKindLadder);
    EXPECT_FALSE(logic.GetRadio(Logic::kRadioFbd).shown);
    EXPECT_TRUE(logic.GetRadio(Logic::kRadioLadder).shown);
    EXPECT_EQ(logic.GetRadio(Logic::kRadioLadder).text, "Ladder");
    EXPECT_TRUE(logic.IsLadderRadioFirst());
    EXPECT_EQ(logic.GetRadioIndex(), Logic::kRadioLadder);
    EXPECT_EQ(logic.GetVersionLines(), std::vector<std::string>{"1.02"});
}

TEST_F(FirmwareChoiceTest, NoFileGivesTheMessageWithThePatternAndNoOk)
{
    AddMode(2, "FBD");
    Logic logic(&m_model, Logic::kKindNone, true, 3, Folder());
    logic.Open();
    ASSERT_EQ(m_sink.GetMessages().size(), 1u);
    // The \xF4 is one byte, the Latin-1 o with circumflex; the escape ends there because 'l' is no
    // hexadecimal digit.
    EXPECT_EQ(m_sink.GetMessages()[0].text,
              "Le logiciel du contr\xF4leur J9DC27_3_??_4_2_???3??????.bj9 est introuvable.");
    EXPECT_TRUE(logic.GetVersionLines().empty());
    EXPECT_FALSE(logic.IsOkEnabled());
    // Choosing from an empty list gives null instead of an entry.
    EXPECT_EQ(logic.Choose(0), nullptr);
}

TEST_F(FirmwareChoiceTest, NoChoiceWithoutModesOrWithMoreThanTwo)
{
    Logic none(&m_model, Logic::kKindNone, true, 0, Folder());
    none.Open();
    EXPECT_FALSE(none.IsChoicePossible());
    EXPECT_FALSE(none.IsOkEnabled());
    AddMode(1, "A");
    AddMode(2, "B");
    AddMode(3, "C");
    // This file fits the FBD mode, so the refusal below comes from the three modes and not from an
    // empty folder.
    AddFile("J9DC27_3_01_4_2_0---------.bj9", 1, 5);
    Logic three(&m_model, Logic::kKindNone, true, 0, Folder());
    three.Open();
    EXPECT_FALSE(three.IsChoicePossible());
    EXPECT_FALSE(three.IsOkEnabled());
}

TEST_F(FirmwareChoiceTest, AGivenKindThatMayNotChangeLocksTheModes)
{
    AddMode(1, "LD");
    AddMode(2, "FBD");
    // The false argument forbids changing the given kind; the second logic differs only in that
    // argument. The folder is empty for both, which has no bearing on the mode group.
    Logic locked(&m_model, Logic::kKindLadder, false, 0, Folder());
    locked.Open();
    EXPECT_FALSE(locked.IsModeGroupEnabled());
    EXPECT_EQ(locked.GetRadioIndex(), Logic::kRadioLadder);
    Logic free(&m_model, Logic::kKindLadder, true, 0, Folder());
    free.Open();
    EXPECT_TRUE(free.IsModeGroupEnabled());
}

TEST_F(FirmwareChoiceTest, AFileWhoseVersionCannotBeReadIsNotOffered)
{
    AddMode(2, "FBD");
    AddFile("J9DC27_3_01_4_2_0---------.bj9", 1, 5);
    // The name fits the pattern, but five bytes end before the version at offsets 11 and 12, so
    // only the reading of the version can drop the file.
    std::ofstream(m_folder / "J9DC27_3_02_4_2_0---------.bj9") << "short";
    Logic logic(&m_model, Logic::kKindFbd, true, 0, Folder());
    logic.Open();
    EXPECT_EQ(logic.GetVersionLines(), std::vector<std::string>{"1.05"});
}

} // namespace
