// Guards the analogue extension page as a person uses it, offscreen, on the configuration
// sheet: the groups named from the extension's lines, the loaded ranges and kinds, the ramp of
// a PWM output and the frequency of analogue outputs disabled, the clicks reaching the settings
// block, the bytes the page does not own unchanged, and the held arrows stepping faster.

#include "ihm/dialogs/CIhmConfigExtAnaPage.h"
#include "ihm/dialogs/CIhmConfigProgSheet.h"
#include "ihm/dialogs/CIhmHeldSpinBox.h"

#include "ihm/doc/SIhmProgramSettings.h"

#include "DialogWidgetTest.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace
{

// Opens the configuration sheet on a prepared settings block, works its analogue page with clicks,
// and compares the slot's record byte by byte afterwards. Run blocks while the sheet is open, so a
// zero timer is started first and its callback does the clicking from inside the sheet's event
// loop. OK must write the page's bytes back, and Cancel must leave the record as it was.
class AnaloguePageTest : public DialogWidgetTest
{
};

/// Clicks a radio on its indicator (a stretched radio takes no click past its text).
void ClickRadio(QRadioButton* radio)
{
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
}

// Prepares slot 3 with known values in the bytes the page uses and a recognisable pattern in the
// rest.
SIhmProgramSettings AnalogueAtSlot3()
{
    SIhmProgramSettings settings;
    settings.hasSlot3Analogue = true;
    // Each byte first gets its own value, 100 plus its index, so a byte that the page overwrites
    // or shifts by mistake shows up in the final comparison.
    for (size_t i = 0; i < settings.slot3Settings.size(); ++i)
        settings.slot3Settings[i] = static_cast<u8>(100 + i);
    // The high half-byte belongs to input 1 and the low one to input 2, with 2 for 0-10 V and 4
    // for PT100. Switching input 2 to 0-10 V therefore turns 0x24 into 0x22.
    settings.slot3Settings[0] = 0x24; // input 1 0-10 V, input 2 PT100
    settings.slot3Settings[1] = 12;
    settings.slot3Settings[2] = 34;
    settings.slot3Settings[3] = 0; // no frequency
    settings.slot3Settings[4] = 0; // both outputs analogue
    settings.analogueInputLines = {"IB - Entrée analogique", "IC - Entrée analogique"};
    // Group titles use what stands before the dash, blank included: "AA - Sortie analogique" gives
    // "Sortie AA ". The second line has no dash, so its title is just "Sortie ".
    settings.analogueOutputLines = {"AA - Sortie analogique", "sans tiret"};
    return settings;
}

TEST_F(AnaloguePageTest, ClicksReachTheBlockOfItsSlot)
{
    SIhmProgramSettings settings = AnalogueAtSlot3();
    // Starts from the loaded record and changes three bytes, so the comparison also demands that
    // the others come back. Byte 2, the ramp of output 2, keeps its 34 although its field ends up
    // disabled.
    SIhmProgramSettings::ExtensionRecord expected = settings.slot3Settings;
    expected[0] = 0x22; // input 2 now 0-10 V
    expected[3] = 1;    // the first frequency, shown when output 2 became PWM
    expected[4] = 2;    // output 2 PWM
    const SIhmProgramSettings::ExtensionRecord slot2 = settings.slot2Settings;

    // Must be queued before Run, which does not return until the sheet closes.
    QTimer::singleShot(
        0,
        []
        {
            auto* sheet = dynamic_cast<CIhmConfigProgSheet*>(QApplication::activeModalWidget());
            ASSERT_NE(sheet, nullptr);
            CIhmConfigExtAnaPage* page = sheet->AnaloguePage();
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(sheet->ModbusPage(), nullptr);
            EXPECT_EQ(sheet->Tabs()->currentWidget(), page);
            EXPECT_EQ(sheet->Tabs()->tabText(sheet->Tabs()->indexOf(page)),
                      "Extension Analogique");
            EXPECT_EQ(page->InputGroup(0)->title(), "Entrée IB ");
            EXPECT_EQ(page->OutputGroup(0)->title(), "Sortie AA ");
            EXPECT_EQ(page->OutputGroup(1)->title(), "Sortie ");
            EXPECT_TRUE(page->InputRadio(0, CIhmConfigExtAnaModel::kInput1Voltage)->isChecked());
            EXPECT_TRUE(page->InputRadio(1, CIhmConfigExtAnaModel::kInput2Pt100)->isChecked());
            EXPECT_EQ(page->RampSpin(0)->value(), 12);
            EXPECT_EQ(page->RampSpin(1)->value(), 34);
            // With both outputs analogue the ramps can be edited and the frequency cannot, as it
            // applies to PWM outputs.
            EXPECT_TRUE(page->RampSpin(1)->isEnabled());
            EXPECT_FALSE(page->FrequencyList()->isEnabled());
            Screenshot(*sheet, "config_ext_analogue");

            ClickRadio(page->OutputRadio(1, CIhmConfigExtAnaModel::kOutputPwm));
            EXPECT_FALSE(page->RampSpin(1)->isEnabled());
            EXPECT_TRUE(page->RampSpin(0)->isEnabled());
            EXPECT_TRUE(page->FrequencyList()->isEnabled());
            // The record held 0, no frequency. Once an output is PWM the list shows its first
            // entry, which is stored as 1.
            EXPECT_EQ(page->FrequencyList()->currentText(), "78 Hz");
            ClickRadio(page->InputRadio(1, CIhmConfigExtAnaModel::kInput2Voltage));
            Screenshot(*sheet, "config_ext_analogue_pwm");
            QTest::mouseClick(sheet->Button(CIhmCtrlColorPropertySheet::kIdOk), Qt::LeftButton);
        });
    ASSERT_TRUE(
        CIhmConfigProgSheet::Run(settings, IDocumentDialogs::EConfigurationPage::kSlot3Extension));
    EXPECT_EQ(settings.slot3Settings, expected);
    EXPECT_EQ(settings.slot2Settings, slot2);
}

TEST_F(AnaloguePageTest, CancelLeavesTheBlock)
{
    SIhmProgramSettings settings = AnalogueAtSlot3();
    const SIhmProgramSettings::ExtensionRecord before = settings.slot3Settings;
    QTimer::singleShot(
        0,
        []
        {
            auto* sheet = dynamic_cast<CIhmConfigProgSheet*>(QApplication::activeModalWidget());
            ASSERT_NE(sheet, nullptr);
            CIhmConfigExtAnaPage* page = sheet->AnaloguePage();
            // The page is changed before Cancel, so an unchanged record proves that the edit was
            // dropped and not that nothing happened.
            ClickRadio(page->OutputRadio(0, CIhmConfigExtAnaModel::kOutputPwm));
            QTest::mouseClick(sheet->Button(CIhmCtrlColorPropertySheet::kIdCancel),
                              Qt::LeftButton);
        });
    EXPECT_FALSE(
        CIhmConfigProgSheet::Run(settings, IDocumentDialogs::EConfigurationPage::kSlot3Extension));
    EXPECT_EQ(settings.slot3Settings, before);
}

TEST_F(AnaloguePageTest, AnAnalogueSlot2OpensOnItsEntry)
{
    SIhmProgramSettings settings;
    // Slot 2 names its page through an enumeration, whereas slot 3 uses the hasSlot3Analogue flag.
    settings.slot2Page = SIhmProgramSettings::EExtensionPage::kAnalogue;
    settings.slot2Settings[0] = 0x11;
    CIhmConfigProgSheet sheet(settings);
    ASSERT_NE(sheet.AnaloguePage(), nullptr);
    EXPECT_EQ(sheet.PageFor(IDocumentDialogs::EConfigurationPage::kSlot2Extension),
              sheet.AnaloguePage());
    // Asking for the page of a slot that has none gives null, even though the sheet has an
    // analogue page for the other slot.
    EXPECT_EQ(sheet.PageFor(IDocumentDialogs::EConfigurationPage::kSlot3Extension), nullptr);
}

TEST_F(AnaloguePageTest, HeldArrowsStepByOneAtFirst)
{
    CIhmHeldSpinBox spin;
    spin.setRange(0, 99);
    // Two direct steps with no arrow held down must add one each: 0, 1, 2.
    spin.stepBy(1);
    spin.stepBy(1);
    EXPECT_EQ(spin.value(), 2);
}

} // namespace
