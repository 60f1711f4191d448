// Guards the new-project wizard and the controller chooser on the installed catalogue, driven
// with the mouse: the category pictures, the three pages and what they show, the categories
// without controllers, a picture that cannot be read, and the chooser's no-cancel form.

#include "ihm/dialogs/CIhmChoixModule.h"
#include "ihm/dialogs/CIhmDlgListContExt.h"
#include "ihm/dialogs/CIhmDlgPasswordMacro.h"
#include "ihm/dialogs/CIhmQtDocumentDialogs.h"

#include "DialogWidgetTest.h"
#include "WizardDriver.h"
#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"
#include "dev/CDevCatalogue.h"
#include "dev/CDevExtension.h"
#include "dev/CDevExtensionKinds.h"
#include "dev/CDevJ9.h"
#include "dev/DevReference.h"
#include "platform/ProgramFolders.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

namespace
{

// Drives the wizard and the chooser with mouse events on a catalogue loaded from the source tree,
// then checks both the widgets and the model behind them. The fixture loads the extension kinds
// and the catalogue and routes messages to a recording sink, which the tests read to learn what
// was reported. Tests that build a dialog themselves call OnInitDialog before show. Those that go
// through CIhmQtDocumentDialogs block inside a modal call, so they queue their actions with
// OnModal beforehand.
constexpr const char* kPictures = J9_PROGRAM_DIR "/J9Ctlg/";

class ChoixModuleTest : public DialogWidgetTest
{
protected:
    // A failed ASSERT here makes GoogleTest skip the test body but still run TearDown, so the
    // bodies can rely on a loaded catalogue.
    void SetUp() override
    {
        DialogWidgetTest::SetUp();
        // The wizard's default pictures are the program folder's.
        ProgramFolders::SetProgramFolder(J9_PROGRAM_DIR "/");
        IhmSetMessageSink(&m_sink);
        // The kinds are loaded before the catalogue. They go into the object that Installed()
        // hands out, not into a fixture member, and TearDown does not undo this load.
        ASSERT_TRUE(
            CDevExtensionKinds::Installed().Load(J9_SOURCE_DIR "/data/J9Ctlg/J9ExtKinds.ini"));
        ASSERT_TRUE(m_catalogue.Load(
            J9_SOURCE_DIR "/data/J9Ctlg/" + std::string(CDevCatalogue::kCatalogueFileName), false));
    }
    // The sink is a member of the fixture, so the global pointer to it must be cleared before the
    // fixture is destroyed. The program folder is emptied for the same reason: later tests must
    // not inherit it.
    void TearDown() override
    {
        IhmSetMessageSink(nullptr);
        ProgramFolders::SetProgramFolder("");
        DialogWidgetTest::TearDown();
    }

    // Returns the catalogue's own object, not a copy, so tests can compare pointers and see
    // changes the wizard makes to it. The static_cast is unchecked and relies on the lookup being
    // restricted to CDevJ9::kTypeCode.
    CDevJ9* Controller(const char* reference) const
    {
        return static_cast<CDevJ9*>(m_catalogue.FindDevice(reference, CDevJ9::kTypeCode));
    }

    CRecordingMessageSink m_sink;
    CDevCatalogue m_catalogue;
};

TEST_F(ChoixModuleTest, ANewProjectThroughTheThreePages)
{
    // The null third argument means that no project is open, which makes the wizard start on the
    // controller page; the test of an open project passes a device and a language instead.
    CIhmChoixModule wizard(nullptr, m_catalogue, nullptr, 0, false, kPictures);
    wizard.OnInitDialog();
    wizard.show();
    EXPECT_TRUE(m_sink.GetMessages().empty()) << "every category picture was read";
    EXPECT_EQ(wizard.windowTitle(), QString("Choix du contrôleur"));
    EXPECT_EQ(wizard.CurrentPage(), CIhmChoixModuleModel::kPageController);
    EXPECT_FALSE(wizard.NextButton()->isEnabled()) << "no controller chosen yet";
    EXPECT_FALSE(wizard.BackButton()->isVisible());
    EXPECT_FALSE(wizard.CategoryButton(0)->icon().isNull()) << "category 1 has its pictures";
    EXPECT_TRUE(wizard.CategoryButton(2)->icon().isNull()) << "category 3 has one picture only";
    // The button breaks its caption over two lines, while the tooltip carries the same words on
    // one line.
    EXPECT_EQ(wizard.CategoryButton(2)->text(), QString("Extensions\nd'entrées/sorties"));
    EXPECT_EQ(wizard.CategoryButton(2)->toolTip(), QString("Extensions d'entrées/sorties"));
    // Button indexes start at 0, so index 6 is the seventh. The button object exists here and is
    // merely hidden, unlike a category whose picture failed, which yields a null pointer.
    EXPECT_FALSE(wizard.CategoryButton(6)->isVisible()) << "four categories: no seventh";

    WizardClick(wizard.CategoryButton(0));
    EXPECT_TRUE(wizard.CategoryButton(0)->isChecked());
    // The count 7 comes from the installed catalogue's first category, so adding or removing a
    // controller there changes it.
    EXPECT_EQ(wizard.ControllerList()->topLevelItemCount(), 7);
    WizardClickRow(*wizard.ControllerList(), "FJ920D24");
    EXPECT_EQ(wizard.Model().GetController(), Controller("FJ920D24"));
    EXPECT_TRUE(wizard.NextButton()->isEnabled());
    Screenshot(wizard, "wizard_page1_controller");

    WizardClick(wizard.NextButton());
    ASSERT_EQ(wizard.CurrentPage(), CIhmChoixModuleModel::kPageExtensions);
    EXPECT_TRUE(wizard.BackButton()->isVisible());
    // The catalogue's FJ920D24 texts: name and characteristic tokens upper-cased with their
    // underscores as blanks, the designation as written; the two characteristics joined under
    // the inputs, the summary under the outputs.
    const char* const summary[] = {"FJ9-20 24VDC", "Contrôleur 12 entrées 8 sorties",
                                   "HORLOGE + EXTENSIBLE",
                                   "12 ENTRÉES DONT 2 ANALOGIQUES, 8 SORTIES DONT 2 PWM"};
    for (int row = 0; row < 4; ++row)
    {
        // A row too long for its place is cut with an ellipsis and given whole as its tooltip.
        const QLabel* label = wizard.SummaryLabel(CIhmChoixModuleModel::kPageExtensions, row);
        // An empty tooltip means the label shows its text uncut; otherwise the tooltip holds the
        // full text. Taking whichever is whole keeps the check independent of the fonts on the
        // machine.
        const QString whole = label->toolTip().isEmpty() ? label->text() : label->toolTip();
        EXPECT_EQ(whole, QString::fromUtf8(summary[row])) << row;
        // The displayed text, cut or not, must fit the label's width in the label's own font.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << row;
    }
    EXPECT_NE(WizardRowOf(*wizard.CompatibleList(), "FJ9XD10R"), nullptr);
    // Each row is selected before Add is clicked, because Add acts on the selected compatible row.
    // The order of adding matters later: it decides which place label shows which extension.
    for (const char* extension : {"FJ9XD10R", "FJ9XMB24"})
    {
        WizardClickRow(*wizard.CompatibleList(), extension);
        WizardClick(wizard.AddButton());
    }
    ASSERT_EQ(wizard.ChosenList()->topLevelItemCount(), 2);
    EXPECT_FALSE(wizard.RemoveButton()->isEnabled()) << "no chosen row selected";
    WizardClickRow(*wizard.CompatibleList(), "FJ9XD10T");
    EXPECT_FALSE(wizard.AddButton()->isEnabled()) << "its position is taken by FJ9XD10R";
    int inputs = 0;
    int outputs = 0;
    // The expected totals are read from the model, so this checks that the label follows the model
    // and not that the sums themselves are right.
    wizard.Model().GetTotals(inputs, outputs);
    EXPECT_EQ(wizard.TotalsLabel(CIhmChoixModuleModel::kPageExtensions)->text(),
              QString("%1 E / %2 S").arg(inputs).arg(outputs));
    Screenshot(wizard, "wizard_page2_extensions");

    WizardClick(wizard.NextButton());
    ASSERT_EQ(wizard.CurrentPage(), CIhmChoixModuleModel::kPageLanguage)
        << "FJ920D24 offers both languages";
    const auto* d10r = m_catalogue.FindDevice("FJ9XD10R", CDevExtension::kTypeCode);
    const auto* mb24 = m_catalogue.FindDevice("FJ9XMB24", CDevExtension::kTypeCode);
    // Places are filled in the order of adding: FJ9XD10R in place 0, FJ9XMB24 in place 1. Place 3
    // was never filled and shows the placeholder text.
    EXPECT_EQ(wizard.PlaceLabel(0)->text().toStdString(), d10r->GetName());
    EXPECT_EQ(wizard.PlaceLabel(1)->text().toStdString(), mb24->GetName());
    EXPECT_EQ(wizard.PlaceLabel(3)->text(), QString("Non sélectionné"));
    EXPECT_EQ(wizard.Model().GetLanguage(), CIhmChoixModuleModel::kLanguageFbd);
    WizardClick(wizard.LadderButton());
    EXPECT_EQ(wizard.Model().GetLanguage(), CIhmChoixModuleModel::kLanguageLadder);
    Screenshot(wizard, "wizard_page3_language");
    // Going back and forward again shows that the language page can be left and re-entered. FBD is
    // then clicked explicitly because ladder was the last choice made.
    WizardClick(wizard.BackButton());
    EXPECT_EQ(wizard.CurrentPage(), CIhmChoixModuleModel::kPageExtensions);
    WizardClick(wizard.NextButton());
    WizardClick(wizard.FbdButton());
    WizardClick(wizard.FinishButton());
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    // Finishing stores the language in the catalogue's own controller, which is why looking the
    // device up again shows the new mode.
    EXPECT_EQ(Controller("FJ920D24")->GetCurrentModeId(), CIhmChoixModuleModel::kLanguageFbd);
}

TEST_F(ChoixModuleTest, CategoriesWithoutControllersKeepNextDisabled)
{
    CIhmChoixModule wizard(nullptr, m_catalogue, nullptr, 0, false, kPictures);
    wizard.OnInitDialog();
    wizard.show();
    for (int category : {2, 3})
    {
        SCOPED_TRACE(category);
        // Returning to category 0 first gives each pass a state where Next is enabled, without a
        // row being clicked. Otherwise the second pass would start with Next already disabled and
        // prove nothing.
        WizardClick(wizard.CategoryButton(0));
        ASSERT_TRUE(wizard.NextButton()->isEnabled());
        WizardClick(wizard.CategoryButton(category));
        EXPECT_TRUE(wizard.CategoryButton(category)->isChecked());
        EXPECT_FALSE(wizard.CategoryButton(0)->isChecked());
        EXPECT_EQ(wizard.ControllerList()->topLevelItemCount(), 0);
        EXPECT_FALSE(wizard.NextButton()->isEnabled());
        // A click on the disabled button must leave the wizard on the controller page, so the
        // state is checked by its effect as well as by the flag.
        QTest::mouseClick(wizard.NextButton(), Qt::LeftButton);
        EXPECT_EQ(wizard.CurrentPage(), CIhmChoixModuleModel::kPageController);
    }
}

TEST_F(ChoixModuleTest, AnUnreadablePictureIsReportedAndItsCategoryGetsNoButton)
{
    // A fresh folder without pictures makes every picture read fail. The slash is added because
    // the folder argument is given with a trailing one, as in kPictures.
    QTemporaryDir empty;
    CIhmChoixModule wizard(nullptr, m_catalogue, nullptr, 0, false,
                           empty.path().toStdString() + "/");
    wizard.OnInitDialog();
    // Two messages match the two categories that lose their buttons, 0 and 1. Category 2 shows
    // text and so adds no message.
    ASSERT_EQ(m_sink.GetMessages().size(), 2u);
    EXPECT_EQ(m_sink.GetMessages()[0].text, IhmFormat(35570, {std::string("CATEG_AFFICHEUR.BMP")}));
    EXPECT_EQ(wizard.CategoryButton(0), nullptr);
    EXPECT_EQ(wizard.CategoryButton(1), nullptr);
    EXPECT_NE(wizard.CategoryButton(2), nullptr) << "a text button needs no picture";
}

TEST_F(ChoixModuleTest, TheWizardOfAnOpenProjectStartsOnItsLanguagePage)
{
    CDevJ9 project;
    // The project is a copy, so it is a different object from the catalogue's controller; the
    // wizard has to find the matching row by itself.
    project.CopyFrom(*Controller("FJ920D24"));
    CIhmChoixModule wizard(nullptr, m_catalogue, &project, CIhmChoixModuleModel::kLanguageLadder,
                           false, kPictures);
    wizard.OnInitDialog();
    wizard.show();
    EXPECT_EQ(wizard.CurrentPage(), CIhmChoixModuleModel::kPageLanguage);
    EXPECT_EQ(wizard.Model().GetLanguage(), CIhmChoixModuleModel::kLanguageLadder);
    // Two steps back lead from the language page over the extensions page to the controller page.
    WizardClick(wizard.BackButton());
    WizardClick(wizard.BackButton());
    EXPECT_EQ(wizard.CurrentPage(), CIhmChoixModuleModel::kPageController);
    EXPECT_TRUE(wizard.CategoryButton(0)->isChecked()) << "the project's category preselected";
    EXPECT_TRUE(WizardRowOf(*wizard.ControllerList(), "FJ920D24")->isSelected());
}

TEST_F(ChoixModuleTest, ChooserWithoutCancelClosesOnlyWithOk)
{
    CIhmDlgListContExt chooser(true);
    chooser.SetDevices(m_catalogue);
    chooser.OnInitDialog();
    chooser.show();
    EXPECT_FALSE(chooser.CancelButton()->isVisible());
    EXPECT_EQ(chooser.windowTitle(), QString("Choix du type de contrôleur"));
    EXPECT_FALSE(chooser.OkButton()->isEnabled()) << "rows and none selected";
    QTest::keyClick(&chooser, Qt::Key_Escape);
    EXPECT_TRUE(chooser.isVisible());
    // Escape reaches a QDialog through reject(), and so can other ways of closing it. Calling it
    // directly checks that the refusal sits there and not just in the key handling.
    chooser.reject();
    EXPECT_TRUE(chooser.isVisible());
    WizardClickRow(*chooser.List(), "FJ920D24");
    EXPECT_TRUE(chooser.OkButton()->isEnabled());
    Screenshot(chooser, "controller_chooser");
    WizardClick(chooser.OkButton());
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    EXPECT_EQ(chooser.GetChosen(), Controller("FJ920D24"));
}

TEST_F(ChoixModuleTest, ChooserDoubleClickTakesTheRow)
{
    CIhmDlgListContExt chooser(false);
    chooser.SetDevices(m_catalogue);
    chooser.OnInitDialog();
    chooser.show();
    EXPECT_TRUE(chooser.CancelButton()->isVisible());
    QTreeWidgetItem* item = WizardRowOf(*chooser.List(), "FJ920B24");
    ASSERT_NE(item, nullptr);
    // visualItemRect gives viewport coordinates, so the mouse events must be sent to the viewport
    // and not to the list itself.
    const QPoint at = chooser.List()->visualItemRect(item).center();
    QTest::mouseClick(chooser.List()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(chooser.List()->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    EXPECT_EQ(chooser.GetChosen(), Controller("FJ920B24"));
}

/// Runs `drive` on the modal dialog once it is open.
template <typename Dialog, typename Drive> void OnModal(Drive drive)
{
    // A zero timer fires once an event loop runs, which here is the loop of the modal dialog.
    // OnModal must therefore be called before the blocking call, and `drive` is captured by value
    // because OnModal has returned by then.
    QTimer::singleShot(0,
                       [drive]
                       {
                           auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
                           ASSERT_NE(dialog, nullptr);
                           drive(*dialog);
                       });
}

TEST_F(ChoixModuleTest, TheDocumentsControllerChangeNeverAsksTheLanguage)
{
    // A project whose controller the catalogue lacks: the wizard with the fixed choice.
    CDevJ9 project;
    project.CopyFrom(*Controller("FJ920D24"));
    // Overwriting the reference in the copy makes a device the catalogue cannot match, while the
    // rest of it stays that of FJ920D24.
    DevStringToRef("FJ9GONE1", project.GetModel().reference);
    CIhmQtDocumentDialogs dialogs(nullptr);
    int pages = 0;
    OnModal<CIhmChoixModule>(
        [&pages](CIhmChoixModule& wizard)
        {
            EXPECT_EQ(wizard.CurrentPage(), CIhmChoixModuleModel::kPageController);
            WizardChooseController(wizard, 0, "FJ920D24", {"FJ9XD10R"});
            // `pages` can be captured by reference because the callback runs inside
            // RunControllerChange, while this test's locals are still alive.
            pages = wizard.CurrentPage();
        });
    // The caller owns the returned controller, hence the unique_ptr; the checks below compare its
    // reference and not its address.
    std::unique_ptr<CDevJ9> chosen(dialogs.RunControllerChange(m_catalogue, project));
    ASSERT_NE(chosen, nullptr);
    EXPECT_NE(pages, CIhmChoixModuleModel::kPageLanguage);
    EXPECT_EQ(chosen->GetReference(), "FJ920D24");
    // FJ920D24 offers both languages, so FBD here is what the wizard settles on without asking.
    EXPECT_EQ(chosen->GetCurrentModeId(), CIhmChoixModuleModel::kLanguageFbd);
    // Slot numbers are not list indexes: the single extension chosen is found in slot 2.
    ASSERT_NE(chosen->GetExtensionBySlot(2), nullptr);
    EXPECT_EQ(chosen->GetExtensionBySlot(2)->GetReference(), "FJ9XD10R");
}

TEST_F(ChoixModuleTest, TheDocumentsMacroPasswordAndControllerChoice)
{
    CIhmQtDocumentDialogs dialogs(nullptr);
    OnModal<CIhmDlgPasswordMacro>(
        [](CIhmDlgPasswordMacro& dialog)
        {
            QLineEdit* edit = dialog.findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            // The leading zeros check that the text is read as decimal: "0042" must give 42,
            // whereas an octal reading would give 34.
            QTest::keyClicks(edit, "0042");
            QTest::keyClick(edit, Qt::Key_Return);
        });
    int number = 0;
    EXPECT_TRUE(dialogs.AskMacroPassword(number));
    EXPECT_EQ(number, 42);

    OnModal<CIhmDlgListContExt>(
        [](CIhmDlgListContExt& chooser)
        {
            EXPECT_FALSE(chooser.CancelButton()->isVisible());
            WizardClickRow(*chooser.List(), "FJ920B24");
            WizardClick(chooser.OkButton());
        });
    // Unlike RunControllerChange, this returns the catalogue's own device, so the pointers are
    // equal and the caller must not delete it.
    EXPECT_EQ(dialogs.ChooseController(m_catalogue), Controller("FJ920B24"));
}

} // namespace
