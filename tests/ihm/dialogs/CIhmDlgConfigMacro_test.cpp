// Guards the macro configuration dialog as a person uses it: an identifier too long is refused
// and the dialog stays, a picture chosen then Cancel leaves the macro as it was, and labels
// typed in the grids land on their links on OK.

// The model headers come before Qt's, whose "slots" keyword they use as a plain name.
#include "app/IhmMessages.h"
#include "fct/macro/CFctLienExterne.h"
#include "macro/MacroTestSupport.h"

#include "gfx/GfxColours.h"
#include "ihm/dialogs/CIhmCtrlGrid.h"
#include "ihm/dialogs/CIhmDlgConfigMacro.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace
{

// Builds one macro with an input "A", an input "GONE" and an output "Q", then lets each test drive
// the real dialog over it. Each test calls OnInitDialog before showing the window, works the
// widgets by keys and clicks, and then compares the macro and its links with what was entered.
// Messages raised on the way are read back from the sink, and a chosen picture ends in a recorded
// path.
class ConfigMacroDialogTest : public MacroTest
{
protected:
    void SetUp() override
    {
        MacroTest::SetUp();
        GfxInitColours();
        m_macro = Definition(1, 3);
        m_macro->SetIdentifier("MAC1");
        m_macro->SetName("Pompe");
        m_in = Pin(*m_macro, 0, 0, 1, "A");
        // This link passes 9 where the two others pass 0 and 1: it is the one whose block is gone,
        // so the inputs grid must show one row and not two.
        Pin(*m_macro, 9, 0, 1, "GONE");
        m_out = Pin(*m_macro, 1, 0, 0, "Q");
    }

    // The callback records the path and leaves the macro alone, so an empty list proves that the
    // dialog applied nothing.
    CIhmDlgConfigMacro::PictureApplier Applier()
    {
        return [this](CFctMacroDef&, const std::string& path) { applied.push_back(path); };
    }

    void Retype(QLineEdit* edit, const char* text)
    {
        // Typing through key events makes the edit emit textEdited and apply its validator, which
        // setText would bypass.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    CFctMacroDef* m_macro = nullptr;
    CFctLienExterne* m_in = nullptr;
    CFctLienExterne* m_out = nullptr;
    std::vector<std::string> applied;
    // QApplication holds argc by reference and uses argv for its whole life, so these three
    // members must stay declared before it.
    int m_argc = 1;
    char m_name[8] = "dialogs";
    char* m_argv[1] = {m_name};
    QApplication m_app{m_argc, m_argv};
};

TEST_F(ConfigMacroDialogTest, ATooLongIdentifierKeepsTheDialog)
{
    CIhmDlgConfigMacro dialog(*m_macro, document.graph.GetMacroDefs(), Applier());
    dialog.OnInitDialog();
    dialog.show();
    EXPECT_EQ(dialog.IdentifierEdit()->text(), QString("MAC1"));
    EXPECT_EQ(dialog.Inputs()->rowCount(), 1) << "the link whose block is gone has no row";
    Retype(dialog.IdentifierEdit(), "ABCDEF");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    // A fatal check here keeps the next line from indexing an empty list.
    ASSERT_EQ(sink.GetMessages().size(), 1u);
    EXPECT_EQ(sink.GetMessages()[0].text, IhmLoadString(35691));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(m_macro->GetIdentifier(), "MAC1");
}

TEST_F(ConfigMacroDialogTest, APictureChosenThenCancelLeavesTheMacro)
{
    CIhmDlgConfigMacro dialog(*m_macro, document.graph.GetMacroDefs(), Applier());
    // Replaces the file picker, which would otherwise wait for a person.
    dialog.askPictureFile = []
    { return std::string(J9_PROGRAM_DIR "/J9Ctlg/CATEG_AFFICHEUR.BMP"); };
    dialog.OnInitDialog();
    dialog.show();
    QTest::mouseClick(dialog.BrowseButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.CustomPicture()->isChecked());
    // Saving a picture does not create its folder, so the folder is made first.
    QDir().mkpath(J9_SCREENSHOT_DIR);
    dialog.grab().save(J9_SCREENSHOT_DIR "/macro_configuration.png", "PNG");
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(applied.empty());
    EXPECT_EQ(m_macro->GetIconMode(), 0u);
}

TEST_F(ConfigMacroDialogTest, OkGivesTheTypedLabelsToTheirLinks)
{
    // Without an applier a chosen picture has nowhere to go, hence the disabled Browse button.
    CIhmDlgConfigMacro dialog(*m_macro, document.graph.GetMacroDefs(), nullptr);
    dialog.OnInitDialog();
    dialog.show();
    EXPECT_FALSE(dialog.BrowseButton()->isEnabled()) << "no picture store";
    // Row 0 is "A", since "GONE" has no row; column 3 holds the label that OK copies to the link.
    dialog.Inputs()->item(0, 3)->setText("Marche");
    dialog.Outputs()->item(0, 3)->setText("Moteur");
    Retype(dialog.NameEdit(), "Pompe 2");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_in->label, "Marche");
    EXPECT_EQ(m_out->label, "Moteur");
    EXPECT_EQ(m_macro->GetName(), "Pompe 2");
}

TEST_F(ConfigMacroDialogTest, WithoutCancelOnlyOkCloses)
{
    CIhmDlgConfigMacro dialog(*m_macro, document.graph.GetMacroDefs(), nullptr);
    dialog.SetCancelAllowed(false);
    dialog.OnInitDialog();
    dialog.show();
    EXPECT_FALSE(dialog.CancelButton()->isEnabled());
    // Escape rejects a QDialog by default, so disabling the Cancel button alone would leave this
    // way out.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
}

} // namespace
