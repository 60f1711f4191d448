// Guards the small settings dialogs as a person uses them, offscreen: the project colours
// (greyed ladder terminals, OK after "Modifier", the document's one undo step, defaults mode),
// the link text, the list of removed blocks with and without numbers, and the About list's
// bold and selected rows. Each keeps its screenshot.

#include "ihm/dialogs/CIhmAProposListCtrl.h"
#include "ihm/dialogs/CIhmDlgCouleurLien.h"
#include "ihm/dialogs/CIhmDlgListeFonctionSuppr.h"
#include "ihm/dialogs/CIhmDlgPreferences.h"
#include "ihm/dialogs/CIhmDlgTextLien.h"

#include "app/CAppLanguage.h"
#include "app/SAppSettings.h"
#include "base/BaseDeletedFunctions.h"
#include "gfx/IhmQtText.h"

#include "DialogWidgetTest.h"
#include "logic/FakeProjectColourTarget.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{

using Model = CIhmProjectColoursModel;

// Exercises the small settings dialogs and the delegate of the About list, checking what is
// displayed and what is handed back. A dialog gets its data and a replacement chooser before
// OnInitDialog, then clicks drive it; results are read from the dialog, from a fake document that
// records calls, or from g_AppSettings. Since those settings are global and a dialog can write to
// them, the fixture copies them before each test and puts them back after. A derived fixture adds
// a temporary program folder for the preferences, whose language lists depend on the files found
// there.
class SettingsDialogsTest : public DialogWidgetTest
{
protected:
    void SetUp() override
    {
        DialogWidgetTest::SetUp();
        m_saved = g_AppSettings;
    }
    void TearDown() override
    {
        g_AppSettings = m_saved;
        DialogWidgetTest::TearDown();
    }

    SAppSettings m_saved;
};

QColor SwatchColour(QLabel* swatch)
{
    // The swatch is a plain label that shows its colour as the background, so the palette's Window
    // role holds it.
    return swatch->palette().color(QPalette::Window);
}

TEST_F(SettingsDialogsTest, LadderColoursGreyTheTerminalsAndModifyEnablesOk)
{
    CFakeProjectColourTarget document;
    // Colours are packed with red in the lowest byte: 0x0000FF is pure red, and 0xFFC000 is red 0,
    // green 192, blue 255. Entry 1 is the link-off colour that the test changes.
    document.colours = {0x0000FF, 0xFF0000, 0, 0x00FF00, 0xFFC000, 0xC0C0FF};
    document.editBackground = 0x101010;
    document.supervisionBackground = 0x202020;
    CIhmDlgCouleurLien dialog(true, &document);
    int asked = 0;
    dialog.SetChooser(
        [&asked](u32, QWidget*) -> std::optional<u32>
        {
            ++asked;
            return 0x00FF80; // red 128, green 255, blue 0
        });
    dialog.OnInitDialog();
    dialog.show();

    EXPECT_FALSE(dialog.TerminalGroup()->isEnabled());
    EXPECT_EQ(dialog.TerminalGroup()->title(), IhmLoadQString(36241));
    EXPECT_FALSE(dialog.ModifyButton(Model::kNumberPin)->isEnabled());
    // The greyed terminal swatches take the button colour instead of the document's own, so a
    // ladder user does not see a colour that has no use there.
    EXPECT_EQ(SwatchColour(dialog.Swatch(Model::kStatePin)),
              dialog.palette().color(QPalette::Button));
    EXPECT_EQ(SwatchColour(dialog.Swatch(Model::kEditBackground)), QColor(0x10, 0x10, 0x10));
    // Nothing has been modified yet, so there is nothing to apply; the first accepted choice
    // enables OK.
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    EXPECT_TRUE(dialog.ResetButton()->isVisible());
    EXPECT_EQ(dialog.OkButton()->text(), QString("Appliquer au document"));
    Screenshot(dialog, "project_colours_ladder");

    QTest::mouseClick(dialog.ModifyButton(Model::kLinkOff), Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    EXPECT_EQ(SwatchColour(dialog.Swatch(Model::kLinkOff)), QColor(128, 255, 0));
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Entry 1 alone differs. The terminal colours, though never displayed, must come back as they
    // were and not as the grey of their swatches.
    const std::array<u32, 6> colours = {0x0000FF, 0x00FF80, 0, 0x00FF00, 0xFFC000, 0xC0C0FF};
    EXPECT_EQ(document.colours, colours);
    // The opening call has to come first and the closing one last; a write outside the pair would
    // not belong to the undo step.
    EXPECT_EQ(document.calls.front(), "begin Modification des couleurs");
    EXPECT_EQ(document.calls.back(), "end");
    EXPECT_EQ(document.editBackground, 0x101010u);
}

TEST_F(SettingsDialogsTest, DefaultColoursHideResetAndWriteTheSettings)
{
    // Starting from the built-in colours makes the swatch check below independent of the settings
    // loaded before.
    g_AppSettings.colours = Model::BuiltInDefaults();
    // Without a document the dialog edits the defaults: Reset is hidden, OK has another label, and
    // the result goes to g_AppSettings.
    CIhmDlgCouleurLien dialog(false, nullptr);
    dialog.SetChooser([](u32, QWidget*) -> std::optional<u32> { return 0x336699; });
    dialog.OnInitDialog();
    dialog.show();
    EXPECT_FALSE(dialog.ResetButton()->isVisible());
    EXPECT_EQ(dialog.OkButton()->text(), QString("Définir comme couleurs par défaut"));
    EXPECT_TRUE(dialog.TerminalGroup()->isEnabled());
    EXPECT_EQ(SwatchColour(dialog.Swatch(Model::kStatePin)), QColor(0, 192, 255));
    Screenshot(dialog, "project_colours_defaults");

    QTest::mouseClick(dialog.ModifyButton(Model::kLinkEdition), Qt::LeftButton);
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(g_AppSettings.colours[SAppSettings::kColourLinkEdition], 0x336699u);
    // The new link-edition colour is also what the dialog reports for the ladder when no document
    // is open.
    EXPECT_EQ(dialog.GetNoDocumentLadderColour(), 0x336699u);
}

TEST_F(SettingsDialogsTest, ColourCancelWritesNothing)
{
    CFakeProjectColourTarget document;
    CIhmDlgCouleurLien dialog(false, &document);
    dialog.SetChooser([](u32, QWidget*) -> std::optional<u32> { return 0x336699; });
    dialog.OnInitDialog();
    QTest::mouseClick(dialog.ModifyButton(Model::kLinkOn), Qt::LeftButton);
    // The change lived in the dialog alone. An empty call list shows that Cancel does not even
    // open an undo step, which would leave an empty entry in the document's history.
    dialog.reject();
    EXPECT_TRUE(document.calls.empty());
}

TEST_F(SettingsDialogsTest, LinkTextComesBackAsTyped)
{
    CIhmDlgTextLien dialog;
    dialog.SetText("Pompe 1");
    dialog.OnInitDialog();
    dialog.show();
    EXPECT_EQ(dialog.Edit()->text(), QString("Pompe 1"));
    Screenshot(dialog, "link_text");
    dialog.Edit()->clear();
    QTest::keyClicks(dialog.Edit(), "Vanne ");
    dialog.Edit()->insert(QString("é")); // no key of the test keyboard types it
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    // The text comes back with one byte per character: "é" is \xE9, where UTF-8 would give
    // \xC3\xA9.
    EXPECT_EQ(dialog.GetText(), "Vanne \xE9");
}

TEST_F(SettingsDialogsTest, DeletedBlocksWithAndWithoutNumbers)
{
    // A line is the block number, a line break, then the description. "\xE8" is a one-byte "è";
    // the escape ends there because "q" is no hexadecimal digit, whereas a letter from a to f
    // would be taken into it.
    const std::vector<std::string> lines = {"B12\nBiblioth\xE8que absente", "B40\nType inconnu"};
    struct Case
    {
        const char* name;
        bool numbers;
        int columns;
        QString firstCell;
    };
    const Case cases[] = {{"deleted_blocks_numbers", true, 2, "B12"},
                          {"deleted_blocks_descriptions", false, 1, "Type inconnu"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CIhmDlgListeFonctionSuppr dialog;
        dialog.SetLines(lines);
        dialog.SetShowNumbers(c.numbers);
        dialog.OnInitDialog();
        dialog.show();
        QTreeWidget* list = dialog.List();
        ASSERT_EQ(list->columnCount(), c.columns);
        ASSERT_EQ(list->topLevelItemCount(), 2);
        // With numbers, the first cell of row 0 is "B12". Without them the number is dropped and
        // the description moves to column 0, read here from row 1.
        EXPECT_EQ(list->topLevelItem(c.numbers ? 0 : 1)->text(0), c.firstCell);
        // The description is the last column in both layouts, so columns - 1 finds it at index 1
        // or 0.
        EXPECT_EQ(list->headerItem()->text(c.columns - 1), QString("Description de l'erreur"));
        EXPECT_EQ(list->header()->sectionSize(0), c.numbers ? 100 : 450);
        Screenshot(dialog, c.name);
    }
}

TEST_F(SettingsDialogsTest, LoadReportShowsTheListDialog)
{
    // Registers the dialog as the way to show the list; the display is global, so it is cleared
    // again after the report.
    BaseSetDeletedFunctionsDisplay({nullptr, &CIhmDlgListeFonctionSuppr::ShowList});
    BaseAddDeletedFunction("B1\nType inconnu");
    BaseAddDeletedFunction("B2\nBiblioth\xE8que absente");
    // Starts at a value no row count can have, so a dialog that never appeared is not mistaken for
    // an empty list.
    int rows = -1;
    // The report runs the dialog modally: read it and close it once it is up.
    QTimer::singleShot(0,
                       [&rows]
                       {
                           auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                           ASSERT_NE(dialog, nullptr);
                           rows = dialog->findChild<QTreeWidget*>()->topLevelItemCount();
                           dialog->accept();
                       });
    BaseReportDeletedFunctions(true);
    BaseSetDeletedFunctionsDisplay({});
    EXPECT_EQ(rows, 2);
    // Reporting also empties the list, so the next load does not show these blocks again.
    EXPECT_TRUE(BaseGetDeletedFunctions().empty());
}

TEST_F(SettingsDialogsTest, AboutListDrawsDataOneBoldAndTheSelectionHighlighted)
{
    QTreeWidget list;
    list.setRootIsDecorated(false);
    // A view does not take ownership of its delegate; giving the list as parent is what gets it
    // deleted.
    list.setItemDelegate(new CIhmAProposListCtrl(&list));
    list.setHeaderLabels({IhmLoadQString(36039), IhmLoadQString(36040)});
    list.resize(300, 120);
    // Leaves 65 of the 300 pixels to the version column. The check at columnWidth(0) + 60 reads x
    // = 295, well inside that second column.
    list.setColumnWidth(0, 300 - 65);
    const struct
    {
        const char* element;
        const char* version;
        int data;
    } rows[] = {
        {"Atelier & outils", "1.0", 1}, {"Compilateur", "2.3", 0}, {"Simulateur", "2.4", 0}};
    for (const auto& row : rows)
    {
        auto* item = new QTreeWidgetItem({row.element, row.version});
        // This role marks the row to draw in bold; row 0 alone has 1, and the selected row is a
        // different one, so the two effects stay apart.
        item->setData(0, CIhmAProposListCtrl::kItemDataRole, row.data);
        list.addTopLevelItem(item);
    }
    list.setCurrentItem(list.topLevelItem(1));
    list.show();
    const QImage image = list.viewport()->grab().toImage();
    const QRect selected = list.visualItemRect(list.topLevelItem(1));
    const QRect plain = list.visualItemRect(list.topLevelItem(2));
    // The selected row fills both columns with the highlight; the others the window colour.
    const QColor highlight = list.palette().color(QPalette::Highlight);
    // Samples near the bottom left corner of the row, where the text does not cover the
    // background.
    EXPECT_EQ(image.pixelColor(selected.left() + 1, selected.bottom() - 1), highlight);
    EXPECT_EQ(image.pixelColor(list.columnWidth(0) + 60, selected.bottom() - 1), highlight);
    EXPECT_EQ(image.pixelColor(plain.left() + 1, plain.bottom() - 1),
              list.palette().color(QPalette::Base));
    Screenshot(list, "about_list");
}

/// A program folder holding the text tables 0, 1 and 3 and the simulators 0 and 1.
class PreferencesDialogTest : public SettingsDialogsTest
{
protected:
    void SetUp() override
    {
        SettingsDialogsTest::SetUp();
        g_AppLanguage.FindLanguageNames();
        // The process number keeps test programs running at the same time out of each other's
        // folder.
        m_folder = std::filesystem::temp_directory_path() /
                   ("j9_preferences_dialog_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder / "texts");
        // Number 2 is left out so that position and language number differ: entry 2 of the list
        // stands for language 3. The files are empty, since their presence is enough to be listed.
        for (int i : {0, 1, 3})
            std::ofstream(m_folder / "texts" / ("Texts_" + std::to_string(i) + ".ini")) << "";
        for (int i : {0, 1})
            std::ofstream(m_folder / ("J9DC44_simuFBD_" + std::to_string(i) + ".so")) << "";
    }
    void TearDown() override
    {
        std::filesystem::remove_all(m_folder);
        SettingsDialogsTest::TearDown();
    }

    std::filesystem::path m_folder;
};

TEST_F(PreferencesDialogTest, ListsChooseAndOkGivesTheChoice)
{
    CIhmDlgPreferences dialog;
    dialog.SetProgramFolder(m_folder.string() + "/");
    SIhmPreferences values;
    // Language 5 has no text table here, so the interface list starts with no selection.
    values.uiLanguage = 5;
    // Language 4 has no simulator of its own in the folder; the list selects entry 1, "Anglais",
    // and OK returns 1 in place of 4.
    values.controllerLanguage = 4;
    values.startPaused = true;
    dialog.SetValues(values);
    QString browseStart;
    dialog.SetFolderChooser(
        [&browseStart](const QString& start, QWidget*) -> std::optional<QString>
        {
            browseStart = start;
            return QString("/data/projets");
        });
    dialog.OnInitDialog();
    dialog.show();
    ASSERT_EQ(dialog.UiCombo()->count(), 3);
    EXPECT_EQ(dialog.UiCombo()->itemData(2).toInt(), 3);
    EXPECT_EQ(dialog.ControllerCombo()->itemText(1), QString("Anglais"));
    EXPECT_EQ(dialog.UiCombo()->currentIndex(), -1);
    EXPECT_EQ(dialog.ControllerCombo()->currentIndex(), 1);
    Screenshot(dialog, "preferences");

    QTest::mouseClick(dialog.BrowseButton(), Qt::LeftButton);
    // No working folder was set, so browsing starts from the current directory.
    EXPECT_EQ(browseStart, QDir::currentPath());
    EXPECT_EQ(dialog.FolderEdit()->text(), QString("/data/projets"));
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    // The interface language stays 5 because nothing was chosen in its list, and startPaused
    // passes through; the controller language and the folder are what OK changes.
    SIhmPreferences expected = values;
    expected.controllerLanguage = 1;
    expected.workingFolder = "/data/projets";
    EXPECT_EQ(dialog.GetValues(), expected);
}

TEST_F(PreferencesDialogTest, CancelReturnsWhatWasPassed)
{
    CIhmDlgPreferences dialog;
    dialog.SetProgramFolder(m_folder.string() + "/");
    SIhmPreferences values;
    values.uiLanguage = 1;
    values.workingFolder = "/home/user/";
    dialog.SetValues(values);
    dialog.OnInitDialog();
    dialog.show();
    dialog.UiCombo()->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, the signal that marks a choice by the user, so the
    // test sends it by hand.
    emit dialog.UiCombo()->activated(2);
    // Entry 2 is language 3, for which the folder has no simulator, and the controller list shows
    // no selection.
    EXPECT_EQ(dialog.ControllerCombo()->currentIndex(), -1);
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    // The interface choice made above is discarded as a whole: after Cancel the values equal the
    // ones passed in.
    EXPECT_EQ(dialog.GetValues(), values);
}

} // namespace
