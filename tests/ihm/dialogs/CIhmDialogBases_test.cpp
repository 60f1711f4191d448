// Guards the bases of the dialogs as a person uses them: Cancel pressed counts even when released
// elsewhere, the list box shows what its strings hold and asks its question with Oui and Non,
// the sheet's tabs reach down to the first visible button, and "?" reaches the registered help.

#include "ihm/dialogs/CIhmCtrlColorPropertyPage.h"
#include "ihm/dialogs/CIhmCtrlColorPropertySheet.h"
#include "ihm/dialogs/CIhmDlgHelp.h"
#include "ihm/dialogs/CIhmDlgListBox.h"
#include "ihm/dialogs/IhmDialogServices.h"

#include "DialogWidgetTest.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class DialogBasesTest : public DialogWidgetTest
{
};

// A push button only counts as clicked when it is released over itself, so the flag has to come
// from the press alone.
TEST_F(DialogBasesTest, CancelPressedAndReleasedOutsideSetsTheFlagAndTheDialogStays)
{
    CIhmDlgHelp dialog;
    auto* cancel = new QPushButton("Annuler", &dialog);
    cancel->setGeometry(10, 10, 80, 24);
    auto* other = new QPushButton("Autre", &dialog);
    other->setGeometry(120, 10, 80, 24);
    dialog.SetCancelButton(cancel);
    dialog.resize(220, 60);
    dialog.show();
    QTest::mousePress(cancel, Qt::LeftButton);
    QTest::mouseRelease(other, Qt::LeftButton);
    EXPECT_TRUE(dialog.IsCancelRequested());
    // This is the check that tells whether the dialog stayed open: the result is 0 both before any
    // answer and after a rejection.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);

    // The counterpart: with no cancel button registered, a full click on an ordinary button leaves
    // the flag down.
    CIhmDlgHelp withoutCancel;
    auto* button = new QPushButton("OK", &withoutCancel);
    withoutCancel.show();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(withoutCancel.IsCancelRequested());
}

TEST_F(DialogBasesTest, HelpGoesToTheRegisteredServiceAtTheDialogsTopic)
{
    std::vector<u32> opened;
    CIhmDlgHelp dialog;
    dialog.SetHelpTopic(10009);
    // Relies on no service being registered when the test starts, which is why tests must remove
    // theirs at the end.
    dialog.OnHelp(); // no service yet: nothing happens
    IhmSetHelpService([&](u32 topic) { opened.push_back(topic); });
    dialog.OnHelp();
    CIhmDlgHelp contents;
    contents.OnHelp();
    // The service writes to a local vector by reference, so it has to go before that vector does.
    IhmSetHelpService(nullptr);
    // Two entries for three calls: the one made without a service left nothing. The 0 comes from
    // the second dialog, which was never given a topic.
    EXPECT_EQ(opened, (std::vector<u32>{10009, 0}));
}

// The strings are read by position: the first is the title, the second the heading and the rest
// are the rows. With one string the heading and the list must simply stay empty.
TEST_F(DialogBasesTest, ListBoxWithTheTitleOnly)
{
    const std::vector<std::string> strings{"Titre seul"};
    CIhmDlgListBox box(strings);
    // Called by hand because the box is not run with exec in this test.
    box.OnInitDialog();
    EXPECT_EQ(box.windowTitle(), "Titre seul");
    EXPECT_TRUE(box.Heading()->text().isEmpty());
    EXPECT_EQ(box.List()->count(), 0);
}

TEST_F(DialogBasesTest, ListBoxInformationAndQuestion)
{
    bool splashHidden = false;
    // The hider refers to a local flag, so it is removed again at the end of the test.
    IhmSetSplashHider([&] { splashHidden = true; });
    const std::vector<std::string> strings{"Blocs supprim\xE9s", "Ces blocs ne sont pas permis :",
                                           "B001 Temporisateur", "B007 Compteur"};
    {
        CIhmDlgListBox info(strings);
        // The splash is already hidden by the constructor, before OnInitDialog or show.
        EXPECT_TRUE(splashHidden);
        info.OnInitDialog();
        info.show();
        EXPECT_TRUE(info.OkButton()->isVisible());
        EXPECT_FALSE(info.YesButton()->isVisible());
        EXPECT_FALSE(info.NoButton()->isVisible());
        EXPECT_FALSE(info.Question()->isVisible());
        EXPECT_EQ(info.OkButton()->text(), "OK");
        // Four strings less the title and the heading leave two rows, so row 1 is the fourth
        // string.
        ASSERT_EQ(info.List()->count(), 2);
        EXPECT_EQ(info.List()->item(1)->text(), "B007 Compteur");
        EXPECT_EQ(info.Heading()->text(), "Ces blocs ne sont pas permis :");
        Screenshot(info, "list_box_information");
    }
    CIhmDlgListBox question(strings);
    // Set before OnInitDialog, which prepares the box: an identifier here replaces OK by Oui and
    // Non and shows the question text.
    question.m_nQuestionId = 38021;
    question.OnInitDialog();
    question.show();
    EXPECT_FALSE(question.OkButton()->isVisible());
    EXPECT_EQ(question.YesButton()->text(), "Oui");
    EXPECT_EQ(question.NoButton()->text(), "Non");
    EXPECT_TRUE(question.Question()->isVisible());
    EXPECT_FALSE(question.Question()->text().isEmpty());
    Screenshot(question, "list_box_question");
    // The window's close box answers like Non.
    question.close();
    EXPECT_EQ(question.result(), QDialog::Rejected);
    IhmSetSplashHider(nullptr);
}

TEST_F(DialogBasesTest, AQuestionGivenInWordsIsAskedWithOuiAndNon)
{
    const std::vector<std::string> strings{"Biblioth\xE8ques", "Ces biblioth\xE8ques seront retir\xE9" "es :", "J9DC1A00422"};
    CIhmDlgListBox question(strings);
    // The question can also be given as text, with no identifier set; the buttons must change in
    // the same way.
    question.m_questionText = "Continuer ?";
    question.OnInitDialog();
    question.show();
    EXPECT_TRUE(question.YesButton()->isVisible());
    EXPECT_FALSE(question.OkButton()->isVisible());
    EXPECT_EQ(question.Question()->text(), "Continuer ?");
}

TEST_F(DialogBasesTest, YesEndsTheQuestionLikeOk)
{
    const std::vector<std::string> strings{"Question"};
    CIhmDlgListBox question(strings);
    question.m_nQuestionId = 38021;
    // exec blocks until the box is closed, so the click has to be queued first. The zero timer
    // fires once the box's own event loop is running.
    QTimer::singleShot(0, [&] { QTest::mouseClick(question.YesButton(), Qt::LeftButton); });
    EXPECT_EQ(question.exec(), QDialog::Accepted);
}

TEST_F(DialogBasesTest, SheetTabsEndAboveTheFirstVisibleButton)
{
    CIhmCtrlColorPropertySheet sheet;
    auto* page = new CIhmCtrlColorPropertyPage(41404);
    new QLabel("Une page", page);
    sheet.AddPage(page);
    sheet.AddPage(new CIhmCtrlColorPropertyPage(41405));
    sheet.show();
    // Positions are read after show, when the sheet has laid out its buttons. The tabs must end
    // above the top of OK, the first button visible in this state.
    const int okTop = sheet.Button(CIhmCtrlColorPropertySheet::kIdOk)->geometry().top();
    EXPECT_EQ(sheet.Tabs()->geometry().top(), 2);
    EXPECT_LT(sheet.Tabs()->geometry().bottom(), okTop);
    Screenshot(sheet, "property_sheet");

    // With OK and Apply hidden and the wizard buttons shown, Back becomes the reference. Its top
    // is read afresh, as the earlier value belonged to the other layout.
    sheet.Button(CIhmCtrlColorPropertySheet::kIdOk)->hide();
    sheet.HideApplyButton();
    sheet.ShowWizardButtons(true);
    const int backTop = sheet.Button(CIhmCtrlColorPropertySheet::kIdBack)->geometry().top();
    EXPECT_EQ(sheet.Button(CIhmCtrlColorPropertySheet::kIdBack)->text(), "< Pr\u00E9c\u00E9dent");
    EXPECT_LT(sheet.Tabs()->geometry().bottom(), backTop);
    Screenshot(sheet, "property_sheet_wizard");
}
