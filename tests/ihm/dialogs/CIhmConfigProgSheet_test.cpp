// Guards the program configuration sheet as a person uses it, offscreen: every tab can be
// visited and OK hands the edited values over, Cancel hands nothing over, a refused password
// keeps the sheet open on its page, the advanced options keep their answer only after OK, and a
// ladder program shows neither the password group nor the PWM row. Each page keeps its
// screenshot.

#include "ihm/dialogs/CIhmConfigProgPage1.h"
#include "ihm/dialogs/CIhmConfigProgPage2.h"
#include "ihm/dialogs/CIhmConfigProgSheet.h"
#include "ihm/dialogs/CIhmDlgPropCompileOpt.h"

#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"
#include "ihm/doc/SIhmProgramSettings.h"

#include "DialogWidgetTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <cstring>

namespace
{

using EPage = IDocumentDialogs::EConfigurationPage;

// Opens the configuration sheet on a prepared settings block, acts on its widgets and compares the
// block afterwards. RunSheet queues the driver, blocks in the modal loop and returns whether the
// sheet was accepted; the ladder and advanced-options tests build the sheet or page directly
// instead. Messages sent by the pages go to the recording sink that the fixture installs for the
// length of a test, so a refusal can be checked by its text.
class ConfigProgSheetTest : public DialogWidgetTest
{
protected:
    void SetUp() override
    {
        DialogWidgetTest::SetUp();
        IhmSetMessageSink(&m_sink);
    }
    void TearDown() override
    {
        // The sink belongs to the fixture, so it is detached here, before the fixture is destroyed
        // and the pointer left dangling.
        IhmSetMessageSink(nullptr);
        DialogWidgetTest::TearDown();
    }
    std::vector<std::string> Messages() const
    {
        // Keeps the texts in the order they were sent, so one comparison checks both their content
        // and their number.
        std::vector<std::string> texts;
        for (const auto& message : m_sink.GetMessages())
            texts.push_back(message.text);
        return texts;
    }
    CRecordingMessageSink m_sink;
};

// The `fbd` flag sets both the program kind and the presence of a PWM output; a test that needs
// them to differ changes hasPwm afterwards.
SIhmProgramSettings Settings(bool fbd = true)
{
    SIhmProgramSettings settings;
    // Copies the five letters without a terminator. The Cancel test reads the title as a C string,
    // so it relies on the rest of the array being zero from construction.
    std::memcpy(settings.title.data(), "POMPE", 5);
    std::memcpy(settings.author.data(), "Atelier", 7);
    settings.versionMajor = 1;
    settings.versionMinor = 2;
    settings.comment = "Station de relevage";
    settings.fbdProgram = fbd;
    settings.hasPwm = fbd;
    // The range 1 to 90 has to contain both the factor loaded here, 5, and the 12 set by the first
    // test, because a spin box clamps to its limits.
    settings.minCycleFactor = 1;
    settings.maxCycleFactor = 90;
    settings.cycleFactor = 5;
    settings.watchdogAction = 1;
    settings.pwmFrequency = 2;
    settings.macroPassword = 1234;
    return settings;
}

/// Runs `drive` on the sheet once its modal loop has started.
template <typename Drive> bool RunSheet(SIhmProgramSettings& settings, EPage page, Drive drive)
{
    // Capturing by reference works because Run does not return until the sheet has closed, so
    // `drive` is still alive when the timer fires. The driver must close the sheet itself.
    QTimer::singleShot(0,
                       [&]
                       {
                           auto* sheet = dynamic_cast<CIhmConfigProgSheet*>(
                               QApplication::activeModalWidget());
                           ASSERT_NE(sheet, nullptr);
                           drive(*sheet);
                       });
    return CIhmConfigProgSheet::Run(settings, page);
}

void Retype(QLineEdit* edit, const char* text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

TEST_F(ConfigProgSheetTest, EveryTabThenOkHandsTheValuesOver)
{
    SIhmProgramSettings settings = Settings();
    const bool ok = RunSheet(
        settings, EPage::kConfiguration,
        [&](CIhmConfigProgSheet& sheet)
        {
            EXPECT_EQ(sheet.windowTitle(), "Configuration du programme");
            // isHidden tells that the button itself was hidden, whatever the state of its parents.
            EXPECT_TRUE(sheet.Button(CIhmCtrlColorPropertySheet::kIdApply)->isHidden());
            EXPECT_EQ(sheet.Tabs()->currentWidget(), sheet.ConfigurationPage());
            EXPECT_EQ(sheet.Tabs()->tabText(0), "Propriétés");
            EXPECT_EQ(sheet.Tabs()->tabText(1), "Configuration");
            CIhmConfigProgPage2* page2 = sheet.ConfigurationPage();
            Screenshot(sheet, "config_prog_page2_fbd");
            page2->CycleFactorSpin()->setValue(12);
            page2->WatchdogCombo()->setCurrentIndex(2);
            // Leaves page 2 after editing it, so OK pressed on page 1 must still deliver the
            // values of both pages.
            sheet.Tabs()->setCurrentIndex(0);
            EXPECT_EQ(sheet.Tabs()->currentIndex(), 0);
            CIhmConfigProgPage1* page1 = sheet.PropertiesPage();
            // Types 30 characters, more than the 24 the settings can hold.
            Retype(page1->TitleEdit(), "RELEVAGE NORD ET SUD - POMPE 3");
            Retype(page1->VersionMajorEdit(), "3");
            Screenshot(sheet, "config_prog_page1");
            QTest::mouseClick(sheet.Button(CIhmCtrlColorPropertySheet::kIdOk), Qt::LeftButton);
        });
    ASSERT_TRUE(ok);
    EXPECT_TRUE(m_sink.GetMessages().empty());
    // The length is given because a full title has no terminator; the first 24 characters end at
    // the "P" of "POMPE".
    EXPECT_EQ(std::string(settings.title.data(), 24), "RELEVAGE NORD ET SUD - P");
    EXPECT_EQ(settings.versionMajor, 3);
    // The minor version was not touched and must keep the 2 it was loaded with.
    EXPECT_EQ(settings.versionMinor, 2);
    EXPECT_EQ(settings.cycleFactor, 12);
    EXPECT_EQ(settings.watchdogAction, 2);
    EXPECT_EQ(settings.macroPassword, 1234);
}

TEST_F(ConfigProgSheetTest, CancelHandsNothingOver)
{
    SIhmProgramSettings settings = Settings();
    const bool ok = RunSheet(
        settings, EPage::kProperties,
        [&](CIhmConfigProgSheet& sheet)
        {
            Retype(sheet.PropertiesPage()->TitleEdit(), "AUTRE");
            sheet.Tabs()->setCurrentIndex(1);
            // A refused password would stop a leave, but Cancel reads nothing back.
            Retype(sheet.ConfigurationPage()->ConfirmationEdit(), "9");
            QTest::mouseClick(sheet.Button(CIhmCtrlColorPropertySheet::kIdCancel), Qt::LeftButton);
        });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(m_sink.GetMessages().empty());
    EXPECT_EQ(std::string(settings.title.data()), "POMPE");
    EXPECT_EQ(settings.macroPassword, 1234);
}

TEST_F(ConfigProgSheetTest, ARefusedPasswordKeepsTheSheetOnItsPage)
{
    SIhmProgramSettings settings = Settings();
    const bool ok = RunSheet(
        settings, EPage::kConfiguration,
        [&](CIhmConfigProgSheet& sheet)
        {
            CIhmConfigProgPage2* page = sheet.ConfigurationPage();
            EXPECT_EQ(page->PasswordEdit()->text(), "1234");
            // Both fields are retyped, and the confirmation swaps the last two digits, so the two
            // have the same length but differ.
            Retype(page->PasswordEdit(), "1234");
            Retype(page->ConfirmationEdit(), "1243");
            // Changing tab is the first refusal: the sheet returns to page 2, index 1.
            sheet.Tabs()->setCurrentIndex(0);
            EXPECT_EQ(sheet.Tabs()->currentIndex(), 1);
            // OK is the second refusal: the sheet stays open.
            QTest::mouseClick(sheet.Button(CIhmCtrlColorPropertySheet::kIdOk), Qt::LeftButton);
            EXPECT_TRUE(sheet.isVisible());
            // The refusal puts the focus on the confirmation with its four characters selected, so
            // that typing replaces them.
            EXPECT_EQ(sheet.focusWidget(), page->ConfirmationEdit());
            EXPECT_EQ(page->ConfirmationEdit()->selectedText().size(), 4);
            Retype(page->ConfirmationEdit(), "1234");
            QTest::mouseClick(sheet.Button(CIhmCtrlColorPropertySheet::kIdOk), Qt::LeftButton);
        });
    ASSERT_TRUE(ok);
    // Loads the expected text by its id, so the test does not depend on the wording.
    const std::string different = IhmLoadString(37092);
    // One message for the tab change and one for the first OK; the last OK, with matching fields,
    // adds none.
    EXPECT_EQ(Messages(), (std::vector<std::string>{different, different}));
    EXPECT_EQ(settings.macroPassword, 1234);
}

TEST_F(ConfigProgSheetTest, LadderHidesThePasswordGroupAndThePwmRow)
{
    // Shown and enabled are separate expectations: the program kind decides whether the PWM row
    // appears, and hasPwm whether it can be used.
    struct Case
    {
        const char* name;
        bool fbd;
        bool hasPwm;
        bool pwmShown;
        bool pwmEnabled;
        bool groupShown;
        const char* screenshot;
    };
    const Case cases[] = {
        {"FBD without a PWM output", true, false, true, false, true, nullptr},
        {"ladder", false, false, false, false, false, "config_prog_page2_ladder"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SIhmProgramSettings settings = Settings(c.fbd);
        // Overrides the value that Settings derived from the program kind, which makes the case of
        // an FBD program with a greyed PWM row possible.
        settings.hasPwm = c.hasPwm;
        CIhmConfigProgSheet sheet(settings);
        // The sheet is prepared by hand, without a modal loop: the start page is chosen before
        // OnInitDialog, and show must follow because isVisible is false while a parent is not
        // shown.
        sheet.SetStartPage(sheet.ConfigurationPage());
        sheet.OnInitDialog();
        sheet.show();
        CIhmConfigProgPage2* page = sheet.ConfigurationPage();
        EXPECT_EQ(page->PwmCombo()->isVisible(), c.pwmShown);
        EXPECT_EQ(page->PwmLabel()->isVisible(), c.pwmShown);
        EXPECT_EQ(page->PwmCombo()->isEnabled(), c.pwmEnabled);
        EXPECT_EQ(page->PasswordGroup()->isVisible(), c.groupShown);
        EXPECT_FALSE(page->FilterCombo()->isVisible());
        if (c.screenshot != nullptr)
            Screenshot(sheet, c.screenshot);
    }
}

TEST_F(ConfigProgSheetTest, LockedMacrosDisableThePasswordAndKeepIt)
{
    SIhmProgramSettings settings = Settings();
    settings.macrosLocked = true;
    const bool ok = RunSheet(settings, EPage::kConfiguration,
                             [&](CIhmConfigProgSheet& sheet)
                             {
                                 CIhmConfigProgPage2* page = sheet.ConfigurationPage();
                                 EXPECT_FALSE(page->ProtectCheck()->isEnabled());
                                 EXPECT_FALSE(page->PasswordEdit()->isEnabled());
                                 // The box stays ticked although disabled, since the program has a
                                 // password.
                                 EXPECT_TRUE(page->ProtectCheck()->isChecked());
                                 QTest::mouseClick(sheet.Button(CIhmCtrlColorPropertySheet::kIdOk),
                                                   Qt::LeftButton);
                             });
    ASSERT_TRUE(ok);
    // Disabled fields must not be taken for an empty password when OK stores the page.
    EXPECT_EQ(settings.macroPassword, 1234);
}

TEST_F(ConfigProgSheetTest, ClearingProtectionEnablesNothingAndStoresNoPassword)
{
    SIhmProgramSettings settings = Settings();
    const bool ok = RunSheet(
        settings, EPage::kConfiguration,
        [&](CIhmConfigProgSheet& sheet)
        {
            CIhmConfigProgPage2* page = sheet.ConfigurationPage();
            // The click aims near the left edge, where the tick box is, since the middle of a wide
            // check box can lie beyond its clickable part.
            QTest::mouseClick(page->ProtectCheck(), Qt::LeftButton, {}, QPoint(6, 6));
            EXPECT_FALSE(page->ProtectCheck()->isChecked());
            EXPECT_FALSE(page->PasswordEdit()->isEnabled());
            EXPECT_FALSE(page->ConfirmationEdit()->isEnabled());
            QTest::mouseClick(sheet.Button(CIhmCtrlColorPropertySheet::kIdOk), Qt::LeftButton);
        });
    ASSERT_TRUE(ok);
    // Storing 0 is how the settings say that there is no password; the 1234 loaded at the start is
    // dropped.
    EXPECT_EQ(settings.macroPassword, 0);
}

TEST_F(ConfigProgSheetTest, AdvancedOptionsKeepTheAnswerOnlyAfterOk)
{
    struct Case
    {
        const char* name;
        bool pressOk;
        int expected;
    };
    // The option starts ticked, although Settings does not set it. Unticking and pressing OK gives
    // 1, while Cancel leaves 2.
    const Case cases[] = {{"untick then OK", true, 1}, {"untick then Cancel", false, 2}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SIhmProgramSettings settings = Settings();
        CIhmConfigProgPage2 page(settings);
        // Queued before the click because the click opens a modal dialog and does not return until
        // that dialog closes.
        QTimer::singleShot(
            0,
            [&]
            {
                auto* dialog =
                    dynamic_cast<CIhmDlgPropCompileOpt*>(QApplication::activeModalWidget());
                ASSERT_NE(dialog, nullptr);
                EXPECT_EQ(dialog->windowTitle(), "Options avancées");
                EXPECT_TRUE(dialog->AcceleratedCheck()->isChecked());
                if (c.pressOk)
                    Screenshot(*dialog, "config_prog_advanced_options");
                QTest::mouseClick(dialog->AcceleratedCheck(), Qt::LeftButton, {}, QPoint(6, 6));
                QTest::mouseClick(c.pressOk ? dialog->OkButton() : dialog->CancelButton(),
                                  Qt::LeftButton);
            });
        QTest::mouseClick(page.AdvancedButton(), Qt::LeftButton);
        // Store runs in both cases, so the Cancel case shows that the page itself ignored the
        // unticked box.
        page.Store(settings);
        EXPECT_EQ(settings.compileOption, c.expected);
    }
}

} // namespace
