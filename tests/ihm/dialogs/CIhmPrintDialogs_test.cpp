// Guards the header and footer dialog as a person uses it, offscreen: a field button inserts at
// the selection the cell had, Logo asks before emptying a cell, a chosen picture makes the cell
// read only until Text, and OK gives the cells back. Both modes keep their screenshot.

#include "ihm/dialogs/CIhmDlgPrintEnTete.h"

#include "app/CRecordingMessageSink.h"
#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"

#include "DialogWidgetTest.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace
{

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
        IhmSetMessageSink(nullptr);
        DialogWidgetTest::TearDown();
    }

    CRecordingMessageSink m_sink;
};

const CIhmDlgPrintEnTete::Templates kTemplates = {
    "{Document} - {version}", "", "{titre}", "{auteur}", "{date fichier}", "Page 1"};

TEST_F(PrintDialogsTest, HeaderFieldButtonLogoAndImage)
{
    CIhmDlgPrintEnTete dialog(CIhmPrintEnTeteModel::kDocumentMode);
    dialog.SetTemplates(kTemplates);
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
    QTextCursor cursor = dialog.Cell(5)->textCursor();
    cursor.setPosition(4);
    dialog.Cell(5)->setTextCursor(cursor);
    QTest::mouseClick(dialog.FieldButton(0), Qt::LeftButton);
    EXPECT_EQ(dialog.Cell(5)->toPlainText(), "Page" + IhmLoadQString(36078) + " 1");

    // Logo on "{titre}": No keeps it, Yes empties it.
    dialog.Cell(2)->setFocus();
    m_sink.PushAnswer(IDNO);
    dialog.LogoRadio()->click();
    EXPECT_EQ(dialog.Cell(2)->toPlainText(), QString("{titre}"));
    EXPECT_TRUE(dialog.TextRadio()->isChecked());
    m_sink.PushAnswer(IDYES);
    dialog.LogoRadio()->click();
    EXPECT_EQ(dialog.Cell(2)->toPlainText(), QString());
    EXPECT_TRUE(dialog.LogoRadio()->isChecked());
    EXPECT_FALSE(dialog.RemoveImageButton()->isEnabled());
    EXPECT_FALSE(dialog.FieldButton(3)->isEnabled());
    EXPECT_EQ(m_sink.GetMessages().size(), 2u);

    QTest::mouseClick(dialog.InsertImageButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.Cell(2)->toPlainText(), QString("{image:/images/logo.bmp}"));
    EXPECT_TRUE(dialog.Cell(2)->isReadOnly());
    EXPECT_TRUE(dialog.RemoveImageButton()->isEnabled());
    Screenshot(dialog, "print_headers_logo");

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
    dialog.SetTemplates({"", "centre", "", "", "", ""});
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
    EXPECT_EQ(CIhmPrintEnTeteModel::ToNeutral(dialog.GetTemplates())[0], "{36099} - {36402}");
}

} // namespace
