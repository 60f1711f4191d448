// Guards the header and footer dialog as a person uses it, offscreen: a field button inserts at
// the selection the cell had, Logo asks before emptying a cell, a chosen picture makes the cell
// read only until Text, and OK gives the cells back. Both modes keep their screenshot.

#include "ihm/dialogs/CIhmDlgPrintConfig.h"
#include "ihm/dialogs/CIhmDlgPrintEnTete.h"
#include "ihm/doc/CIhmPrintInfo.h"

#include "app/CRecordingMessageSink.h"
#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"

#include "DialogWidgetTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace
{

// Works the two print dialogs with clicks and typed keys, then reads the outcome from the widgets,
// the templates or the print info. Each test hands the dialog its data before OnInitDialog, shows
// it, acts on it and closes it with OK or Cancel. The fixture routes messages to a recording sink,
// so a test queues the answer to a question before the click that asks it, and counts the messages
// afterwards. File choosers, the header editor and page setup are replaced by lambdas, which keeps
// a test from waiting on a second window.
class PrintDialogsTest : public DialogWidgetTest
{
protected:
    void SetUp() override
    {
        DialogWidgetTest::SetUp();
        IhmSetMessageSink(&m_sink);
    }
    void TearDown() override
    {
        // The sink is a member of the fixture and dies with it, so it is unhooked first; the base
        // tear-down then runs last, mirroring SetUp.
        IhmSetMessageSink(nullptr);
        DialogWidgetTest::TearDown();
    }

    CRecordingMessageSink m_sink;
};

/// A radio or check box takes clicks on its mark and its text only: click the mark.
void ClickIndicator(QAbstractButton* button)
{
    // Six pixels in from the left at mid height lands on the mark however wide the layout
    // stretches the button; the default click position, the centre, could fall beyond the text and
    // change nothing.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// The index is the one Cell() takes: entry 2 is the cell Logo empties, entry 5 the one the field
// button edits, and entry 0 is left alone to show that an untouched cell comes back unchanged.
const CIhmDlgPrintEnTete::Templates kTemplates = {
    "{Document} - {version}", "", "{titre}", "{auteur}", "{date fichier}", "Page 1"};

TEST_F(PrintDialogsTest, HeaderFieldButtonLogoAndImage)
{
    CIhmDlgPrintEnTete dialog(CIhmPrintEnTeteModel::kDocumentMode);
    dialog.SetTemplates(kTemplates);
    // Stands in for the file chooser; the path it returns ends up in the cell wrapped as
    // "{image:...}".
    dialog.SetImageChooser([](QWidget*) -> std::optional<QString>
                           { return QString("/images/logo.bmp"); });
    dialog.OnInitDialog();
    dialog.show();
    QApplication::setActiveWindow(&dialog); // the cells take the focus
    EXPECT_EQ(dialog.windowTitle(), IhmLoadQString(36103));
    EXPECT_EQ(dialog.OkButton()->text(), QString("Appliquer au document"));
    EXPECT_TRUE(dialog.TextRadio()->isChecked());
    EXPECT_FALSE(dialog.InsertImageButton()->isEnabled());
    Screenshot(dialog, "print_headers_document");

    // The footer's right cell, caret after "Page": the page number goes in there.
    dialog.Cell(5)->setFocus();
    // textCursor() returns a copy, so moving it does nothing until setTextCursor hands it back.
    // Position 4 in "Page 1" is just before the space, which is why the field lands between "Page"
    // and " 1".
    QTextCursor cursor = dialog.Cell(5)->textCursor();
    cursor.setPosition(4);
    dialog.Cell(5)->setTextCursor(cursor);
    QTest::mouseClick(dialog.FieldButton(0), Qt::LeftButton);
    EXPECT_EQ(dialog.Cell(5)->toPlainText(), "Page" + IhmLoadQString(36078) + " 1");

    // Logo on "{titre}": No keeps it, Yes empties it.
    dialog.Cell(2)->setFocus();
    // The question is asked inside click(), so its answer has to be waiting already. After No, the
    // choice must also go back to Text, although the click had moved it to Logo.
    m_sink.PushAnswer(IDNO);
    dialog.LogoRadio()->click();
    EXPECT_EQ(dialog.Cell(2)->toPlainText(), QString("{titre}"));
    EXPECT_TRUE(dialog.TextRadio()->isChecked());
    m_sink.PushAnswer(IDYES);
    dialog.LogoRadio()->click();
    EXPECT_EQ(dialog.Cell(2)->toPlainText(), QString());
    EXPECT_TRUE(dialog.LogoRadio()->isChecked());
    // The cell is now a logo cell with no picture yet: there is nothing to remove, and field
    // buttons are off because they insert text.
    EXPECT_FALSE(dialog.RemoveImageButton()->isEnabled());
    EXPECT_FALSE(dialog.FieldButton(3)->isEnabled());
    // One question for each click on Logo, and no other message so far.
    EXPECT_EQ(m_sink.GetMessages().size(), 2u);

    // A disabled button ignores mouse clicks, so the text that appears also proves that choosing
    // Logo enabled this one.
    QTest::mouseClick(dialog.InsertImageButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.Cell(2)->toPlainText(), QString("{image:/images/logo.bmp}"));
    EXPECT_TRUE(dialog.Cell(2)->isReadOnly());
    EXPECT_TRUE(dialog.RemoveImageButton()->isEnabled());
    Screenshot(dialog, "print_headers_logo");

    // Going back to Text drops the image tag instead of leaving it as editable text. The cell must
    // be writable again as well, or the typed keys below would be ignored.
    dialog.TextRadio()->click();
    EXPECT_EQ(dialog.Cell(2)->toPlainText(), QString());
    EXPECT_FALSE(dialog.Cell(2)->isReadOnly());
    QTest::keyClicks(dialog.Cell(2), "Usine");

    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const auto& templates = dialog.GetTemplates();
    EXPECT_EQ(templates[2], "Usine");
    EXPECT_EQ(IhmToQString(templates[5]), "Page" + IhmLoadQString(36078) + " 1");
    EXPECT_EQ(templates[0], "{Document} - {version}");
}

TEST_F(PrintDialogsTest, HeaderDefaultsModeResetWithoutLogo)
{
    CIhmDlgPrintEnTete dialog(CIhmPrintEnTeteModel::kDefaultsMode);
    // Only cell 1 has text, so the checks after the reset tell the cells it fills (0 and 3) from
    // the one it leaves alone.
    dialog.SetTemplates({"", "centre", "", "", "", ""});
    // The folder does not exist, so no logo can be found there; the reset then gives one message
    // and cell 1 keeps "centre".
    dialog.SetProgramFolder("/nonexistent-j9-folder/");
    dialog.OnInitDialog();
    dialog.show();
    QApplication::setActiveWindow(&dialog); // the cells take the focus
    EXPECT_EQ(dialog.windowTitle(), IhmLoadQString(36403));
    EXPECT_EQ(dialog.ResetButton()->text(), IhmLoadQString(36406));
    QTest::mouseClick(dialog.ResetButton(), Qt::LeftButton);
    EXPECT_EQ(m_sink.GetMessages().size(), 1u);
    EXPECT_EQ(dialog.Cell(0)->toPlainText(), QString("{Document} - {version}"));
    EXPECT_EQ(dialog.Cell(1)->toPlainText(), QString("centre"));
    EXPECT_EQ(dialog.Cell(3)->toPlainText(), QString("{auteur}"));
    Screenshot(dialog, "print_headers_defaults");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    // ToNeutral swaps the displayed field names for their numbers: "{Document}" becomes "{36099}"
    // and "{version}" becomes "{36402}".
    EXPECT_EQ(CIhmPrintEnTeteModel::ToNeutral(dialog.GetTemplates())[0], "{36099} - {36402}");
}

TEST_F(PrintDialogsTest, PrintConfigTogglesAndOperatingFileCheck)
{
    // The dialog works on this object through a pointer, so it is declared first and outlives the
    // dialog.
    CIhmPrintInfo info;
    info.PrintProgram = true;
    info.PrintOperatingFile = false;
    info.ProgramArea = CIhmPrintInfo::kAreaSelection;
    info.ProgramSheets = 2;
    // With these flags the program toggle is visible; the ladder test passes (true, false, false)
    // and finds both toggles hidden.
    CIhmDlgPrintConfig dialog(false, true, false);
    dialog.SetPrintInfo(&info);
    dialog.OnInitDialog();
    dialog.show();
    EXPECT_TRUE(dialog.EditAreaRadio(2)->isChecked());
    EXPECT_EQ(dialog.EditSheets()->currentText(), QString("2 feuilles"));
    EXPECT_TRUE(dialog.ProgramToggle()->isVisible());
    EXPECT_FALSE(dialog.BrowseButton()->isEnabled());
    Screenshot(dialog, "print_config_fbd");

    // Both toggles on: one never changes the other.
    ClickIndicator(dialog.OperatingFileToggle());
    EXPECT_TRUE(dialog.OperatingFileToggle()->isChecked());
    EXPECT_TRUE(dialog.ProgramToggle()->isChecked());
    EXPECT_TRUE(dialog.BrowseButton()->isEnabled());
    ClickIndicator(dialog.ProgramToggle());
    EXPECT_FALSE(dialog.ProgramToggle()->isChecked());
    EXPECT_TRUE(dialog.OperatingFileToggle()->isChecked());
    // Switching the program off also greys the options of its printout.
    EXPECT_FALSE(dialog.EditWindowCheck()->isEnabled());

    // OK with no operating file stays open with 37558.
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(m_sink.GetMessages().size(), 1u);
    EXPECT_EQ(m_sink.GetMessages()[0].text, IhmLoadString(37558));
    // The program box is unchecked by now, so a value still true shows that the refused OK wrote
    // nothing to info.
    EXPECT_TRUE(info.PrintProgram);

    // Both toggles go back to their first state; with the operating file off, no file is required
    // and OK goes through.
    ClickIndicator(dialog.ProgramToggle());
    ClickIndicator(dialog.OperatingFileToggle());
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(info.ProgramArea, CIhmPrintInfo::kAreaSelection);
    EXPECT_EQ(info.ProgramSheets, 2);
    EXPECT_FALSE(info.PrintOperatingFile);
}

TEST_F(PrintDialogsTest, PrintConfigLadderWithoutCommModule)
{
    CIhmPrintInfo info;
    // False on purpose: with no toggle visible to turn the program on, OK must still store true.
    info.PrintProgram = false;
    info.PrintTables = true;
    info.LadderTablesAll = true;
    // Four sheets are passed, yet the greyed list shows "Libre" and OK stores 0.
    info.ProgramSheets = 4;
    CIhmDlgPrintConfig dialog(true, false, false);
    dialog.SetPrintInfo(&info);
    dialog.OnInitDialog();
    dialog.show();
    EXPECT_FALSE(dialog.ProgramToggle()->isVisible());
    EXPECT_FALSE(dialog.OperatingFileToggle()->isVisible());
    EXPECT_FALSE(dialog.EditSheets()->isEnabled());
    EXPECT_EQ(dialog.EditSheets()->currentText(), QString("Libre"));
    EXPECT_TRUE(dialog.LadderAllRadio()->isEnabled());
    EXPECT_FALSE(dialog.LadderIoGroup()->isEnabled());
    ClickIndicator(dialog.LadderCustomRadio());
    EXPECT_TRUE(dialog.LadderIoGroup()->isEnabled());
    Screenshot(dialog, "print_config_ladder");
    // The summary overrides the table choice, so the radio is greyed too, and the I/O group goes
    // grey although Custom is still selected. OK keeps that choice: LadderTablesAll ends up false.
    ClickIndicator(dialog.SummaryCheck());
    EXPECT_FALSE(dialog.LadderAllRadio()->isEnabled());
    EXPECT_FALSE(dialog.LadderIoGroup()->isEnabled());
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(info.PrintProgram);
    EXPECT_EQ(info.ProgramSheets, 0);
    EXPECT_FALSE(info.LadderTablesAll);
}

TEST_F(PrintDialogsTest, PrintConfigHeadersAndMarginsStayAfterCancel)
{
    CIhmPrintInfo info;
    info.Templates = {"{36401}", "", "", "", "", ""};
    // Page setup receives these multiplied by 2540, the hundredths of a millimetre in an inch: 0.5
    // gives 1270, 0.3937007874015748 gives 1000, 0.75 gives 1905 and 1.1 gives 2794.
    info.Margins = {0.5, 0.3937007874015748, 0.75, 1.1};
    CIhmDlgPrintConfig dialog(false, true, false);
    dialog.SetPrintInfo(&info);
    std::string shown;
    // The editor is given the displayed form, "{titre}" for "{36401}", and what it returns is
    // stored in numbers again, so the added "{version}" is saved as "{36402}".
    dialog.SetHeaderEditor(
        [&shown](CIhmPrintEnTeteModel::Templates& templates, QWidget*)
        {
            shown = templates[0];
            templates[0] += " - {version}";
            return true;
        });
    std::vector<CIhmDlgPrintConfig::Margins> seen;
    dialog.SetPageSetup(
        [&seen](const CIhmDlgPrintConfig::Margins& margins, QWidget*)
        {
            seen.push_back(margins);
            return std::optional<CIhmDlgPrintConfig::Margins>(margins); // OK with no change
        });
    dialog.OnInitDialog();
    dialog.show();
    QTest::mouseClick(dialog.HeadersButton(), Qt::LeftButton);
    EXPECT_EQ(shown, "{titre}");
    // Each round converts the margins out and back. A conversion that cut off fractions would
    // drift a little every time, which a hundred rounds make visible in the last value seen.
    for (int i = 0; i < 100; ++i)
        QTest::mouseClick(dialog.PageSetupButton(), Qt::LeftButton);
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // The edited headers went into info when the editor returned, so Cancel does not take them
    // back.
    EXPECT_EQ(info.Templates[0], "{36401} - {36402}");
    const CIhmDlgPrintConfig::Margins expected = {1270, 1000, 1905, 2794};
    ASSERT_EQ(seen.size(), 100u);
    EXPECT_EQ(seen.front(), expected);
    EXPECT_EQ(seen.back(), expected);
}

} // namespace
