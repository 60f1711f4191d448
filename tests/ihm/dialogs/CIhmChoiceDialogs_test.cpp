// Guards the firmware and block-library choices as a person uses them, offscreen: a radio
// refills the versions and OK hands the newest file over; the library list ticks with its
// check column, add and remove, sorts on a header click, and has no check column, add or remove
// without check boxes. Each keeps its screenshot.

// The model's headers come before Qt's, whose "slots" keyword would stand for a parameter name.
#include "dev/CDevJ9.h"
#include "dev/CDevModeFonc.h"

#include "ihm/dialogs/CIhmDlgChoixFirmware.h"
#include "ihm/dialogs/CIhmDlgChoixMetier.h"

#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"
#include "base/CBaseGestObjet.h"
#include "base/CBaseObjet.h"
#include "shared/SListeMetiers.h"

#include "DialogWidgetTest.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>

namespace
{

// The message sink and the sort state outlive a single dialog, so both are set before each test
// and put back after it.
class ChoiceDialogsTest : public DialogWidgetTest
{
protected:
    void SetUp() override
    {
        DialogWidgetTest::SetUp();
        IhmSetMessageSink(&m_sink);
        // Without this reset, the order in which the library list opens would depend on the
        // sorting done by an earlier test.
        CIhmLibraryChoiceLogic::ResetSortState();
    }
    void TearDown() override
    {
        CIhmLibraryChoiceLogic::ResetSortState();
        // The sink is a member of the fixture, so its address must be withdrawn before the fixture
        // is destroyed.
        IhmSetMessageSink(nullptr);
        DialogWidgetTest::TearDown();
    }
    CRecordingMessageSink m_sink;
};

/// A radio answers a click on its indicator or its text only.
void ClickIndicator(QRadioButton* radio)
{
    // Six pixels from the left edge at half height falls on the indicator; the middle of a wide
    // radio could lie beyond its text.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
}

// Makes a 16-byte file with the major version at offset 11 and the minor at 12. The versions
// listed come from these bytes, not from the name: the file named with 3_02 is shown as 1.10.
void AddFirmware(const std::filesystem::path& folder, const std::string& name, u8 major, u8 minor)
{
    std::string bytes(16, '\0');
    bytes[11] = static_cast<char>(major);
    bytes[12] = static_cast<char>(minor);
    std::ofstream(folder / name, std::ios::binary) << bytes;
}

TEST_F(ChoiceDialogsTest, FirmwareRadioRefillsAndOkHandsTheFileOver)
{
    // The process id keeps two runs at the same time from sharing, and deleting, one folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("firmware_dialog_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The names decide which radio lists a file: the two with 4_2 appear under mode 2 (FBD) and
    // the one with 4_1 under mode 1 (LD).
    AddFirmware(folder, "J9DC27_3_01_4_2_0---------.bj9", 1, 5);
    AddFirmware(folder, "J9DC27_3_02_4_2_0---------.bj9", 1, 10);
    AddFirmware(folder, "J9DC27_3_03_4_1_0---------.bj9", 2, 1);
    CDevJ9 model;
    model.GetModel().hardwareFamily = 4;
    for (auto [id, name] : {std::pair{2, "FBD"}, std::pair{1, "LD"}})
    {
        CDevModeFonc& mode = model.AddMode(id);
        mode.SetSoftwareVersion(3, 0);
        mode.GetDisplayText().SetText(name);
    }
    CIhmDlgChoixFirmware dialog;
    dialog.SetModel(&model);
    dialog.SetLanguage(0);
    dialog.SetFolder(folder.string() + "/");
    // The setters come first, because the list and buttons are already filled from their values
    // when this call returns.
    dialog.OnInitDialog();
    dialog.show();
    EXPECT_TRUE(dialog.FbdRadio()->isChecked());
    ASSERT_EQ(dialog.VersionList()->count(), 2);
    // The newest version is at the top and selected: minor 10 comes before minor 5, although its
    // file was added second.
    EXPECT_EQ(dialog.VersionList()->item(0)->text(), "1.10");
    EXPECT_EQ(dialog.VersionList()->currentRow(), 0);
    EXPECT_TRUE(dialog.LanguageLine()->text().startsWith("Langue : "));
    Screenshot(dialog, "firmware_choice");
    ClickIndicator(dialog.LadderRadio());
    ASSERT_EQ(dialog.VersionList()->count(), 1);
    // The minor number is padded to two digits, so major 2 and minor 1 read "2.01".
    EXPECT_EQ(dialog.VersionList()->item(0)->text(), "2.01");
    // Going back to FBD refills the list once more, so OK must hand over the newest FBD file and
    // not the ladder one shown a moment ago.
    ClickIndicator(dialog.FbdRadio());
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The kind is the mode id passed to AddMode, 2 for FBD.
    EXPECT_EQ(dialog.GetKind(), 2);
    // TakeFile returns a unique_ptr, so the file belongs to the caller from here on.
    std::unique_ptr<CDevBinaireCible> file = dialog.TakeFile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetFileName(), "J9DC27_3_02_4_2_0---------.bj9");
    std::filesystem::remove_all(folder);
}

TEST_F(ChoiceDialogsTest, FirmwareWithoutFileHasNoOk)
{
    CDevJ9 model;
    model.AddMode(2).GetDisplayText().SetText("FBD");
    CIhmDlgChoixFirmware dialog;
    dialog.SetModel(&model);
    // With no such folder there is no version to offer: OK stays disabled and exactly one message
    // reaches the recording sink.
    dialog.SetFolder("/nonexistent/");
    dialog.OnInitDialog();
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    EXPECT_EQ(m_sink.GetMessages().size(), 1u);
}

// The entries point at the caller's objects, which must outlive their use. Names and numbers are
// deliberately unsorted, and 530, 9 and 10 order differently as numbers and as text.
std::vector<SIhmLibraryEntry> Entries(CBaseObjet& a, CBaseObjet& b, CBaseObjet& c)
{
    return {{&a, "Compteur rapide", 530, "1.2 (1.0.3)", true},
            {&b, "Copie", 9, "1.0 (1.0.0)", false},
            {&c, "Conversion", 10, "1.1 (1.0.0)", true}};
}

TEST_F(ChoiceDialogsTest, LibraryListTicksAndSorts)
{
    CBaseObjet a, b, c;
    CBaseGestObjet chosen;
    chosen.Add(&b);
    CIhmDlgChoixMetier dialog;
    // The accented letters are single Latin-1 bytes. A hex escape swallows every hex digit after
    // it, so a text where a letter from a to f follows must be split into two literals.
    dialog.SetTitle("Installation des fonctions m\xE9tiers");
    dialog.SetInstruction("Cochez les fonctions \xE0 installer");
    dialog.SetLibraries(Entries(a, b, c));
    dialog.SetChosen(&chosen);
    dialog.OnInitDialog();
    dialog.show();
    QTreeWidget* list = dialog.List();
    // The check column comes first with an empty header, which moves the name to column 1 and the
    // number to column 2.
    ASSERT_EQ(list->columnCount(), 5);
    EXPECT_TRUE(list->headerItem()->text(0).isEmpty());
    EXPECT_EQ(list->headerItem()->text(1), "Nom de la fonction");
    ASSERT_EQ(list->topLevelItemCount(), 3);
    // By name at the first opening.
    EXPECT_EQ(list->topLevelItem(0)->text(1), "Compteur rapide");
    EXPECT_EQ(list->topLevelItem(1)->text(1), "Conversion");
    // Third by name is "Copie", the one object already in the chosen set, so it opens ticked.
    EXPECT_EQ(list->topLevelItem(2)->checkState(0), Qt::Checked);
    EXPECT_TRUE(dialog.AddButton()->isVisible());
    EXPECT_FALSE(dialog.AddButton()->isEnabled());
    list->topLevelItem(0)->setSelected(true);
    EXPECT_TRUE(dialog.AddButton()->isEnabled());
    QTest::mouseClick(dialog.AddButton(), Qt::LeftButton);
    // Add changes the chosen set at once; OK is not clicked anywhere in this test.
    EXPECT_NE(chosen.Find(&a), nullptr);
    EXPECT_EQ(list->topLevelItem(0)->checkState(0), Qt::Checked);
    Screenshot(dialog, "library_choice");
    // A click on the check column toggles.
    const QRect box = list->visualItemRect(list->topLevelItem(2));
    // Item views receive mouse events on their viewport, and visualItemRect gives its position in
    // the same coordinates. The x of 8 lies in the check column.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(8, box.center().y()));
    EXPECT_EQ(chosen.Find(&b), nullptr);
    // The number header: first click descending (its flag was clear), second ascending.
    list->header()->sectionClicked(dialog.ListColumn(CIhmLibraryChoiceLogic::kColumnNumber));
    EXPECT_EQ(list->topLevelItem(0)->text(2), "530");
    list->header()->sectionClicked(dialog.ListColumn(CIhmLibraryChoiceLogic::kColumnNumber));
    // 9 comes before 10, so numbers are compared as numbers; as text the order would be 10, 530,
    // 9.
    EXPECT_EQ(list->topLevelItem(0)->text(2), "9");
    EXPECT_EQ(list->topLevelItem(1)->text(2), "10");
}

TEST_F(ChoiceDialogsTest, ControllerListWithoutCheckBoxes)
{
    CBaseObjet a, b, c;
    SListeMetiersCible controller{};
    controller.count = 2;
    // The two bytes hold the number with the low byte first: {9, 0} is 9, which is "Copie" among
    // the libraries, and {0x15, 0x03} is 0x0315, or 789.
    controller.entries[0] = {{9, 0}, 1, 1, 4, 1};
    controller.entries[1] = {{0x15, 0x03}, 2, 2, 0, 1}; // 789, not installed
    CIhmDlgChoixMetier dialog;
    dialog.SetTitle("Fonctions m\xE9tiers du contr\xF4leur");
    dialog.SetLibraries(Entries(a, b, c));
    dialog.SetControllerList(&controller);
    dialog.SetControllerSoftware({3, 12});
    dialog.SetCheckBoxes(false);
    dialog.SetBinariesColumn(false);
    dialog.OnInitDialog();
    dialog.show();
    QTreeWidget* list = dialog.List();
    // Dropping the check and binaries columns leaves three of the five, so the name is now in
    // column 0 and the version in column 2.
    ASSERT_EQ(list->columnCount(), 3);
    EXPECT_EQ(list->headerItem()->text(0), "Nom de la fonction");
    EXPECT_FALSE(dialog.AddButton()->isVisible());
    EXPECT_FALSE(dialog.RemoveButton()->isVisible());
    EXPECT_FALSE(dialog.Instruction()->isVisible());
    // Three libraries plus one row for number 789, which matches none of them; number 9 shares the
    // row of "Copie".
    ASSERT_EQ(list->topLevelItemCount(), 4);
    QStringList versions;
    for (int i = 0; i < 4; ++i)
        versions << list->topLevelItem(i)->text(0) + "=" + list->topLevelItem(i)->text(2);
    // The controller's version replaces the library's own 1.0, and the software version set above
    // follows in brackets.
    EXPECT_TRUE(versions.contains("Copie=1.4 (3.12)")) << versions.join(", ").toStdString();
    EXPECT_TRUE(versions.contains("Inconnu (fonction non disponible dans VQN J9)=2.0 (3.12)"))
        << versions.join(", ").toStdString();
    Screenshot(dialog, "library_choice_controller");
}

} // namespace
