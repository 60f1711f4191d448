// Guards the Modbus extension page as a person uses it, offscreen, on the configuration sheet:
// each parameter shows its own control, a baud rate chosen in the list reaches the settings
// block with its code, a slave address out of range loads as 1, and the bytes the page does
// not own come back unchanged.

#include "ihm/dialogs/CIhmConfigExtPage.h"
#include "ihm/dialogs/CIhmConfigProgSheet.h"

#include "ihm/doc/SIhmProgramSettings.h"

#include "DialogWidgetTest.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

namespace
{

class ModbusPageTest : public DialogWidgetTest
{
};

/// Clicks a row of a list.
void ClickRow(QListWidget* list, int row)
{
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

TEST_F(ModbusPageTest, ABaudRateChosenReachesTheBlock)
{
    SIhmProgramSettings settings;
    settings.slot2Page = SIhmProgramSettings::EExtensionPage::kModbus;
    for (size_t i = 0; i < settings.slot2Settings.size(); ++i)
        settings.slot2Settings[i] = static_cast<u8>(100 + i);
    settings.slot2Settings[0] = 16;
    settings.slot2Settings[1] = 99; // no baud rate: shows "57600"
    settings.slot2Settings[2] = 0;  // no slave address: loads as 1
    settings.slot2Settings[3] = 2;
    SIhmProgramSettings::ExtensionRecord expected = settings.slot2Settings;
    expected[1] = 17;
    expected[2] = 1;

    QTimer::singleShot(
        0,
        []
        {
            auto* sheet = dynamic_cast<CIhmConfigProgSheet*>(QApplication::activeModalWidget());
            ASSERT_NE(sheet, nullptr);
            CIhmConfigExtPage* page = sheet->ModbusPage();
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(sheet->Tabs()->currentWidget(), page);
            EXPECT_EQ(sheet->Tabs()->tabText(sheet->Tabs()->indexOf(page)), "Extension MODBUS");
            EXPECT_EQ(page->ChoiceList()->currentItem()->text(), "4 fils, RTU");
            Screenshot(*sheet, "config_ext_modbus");

            ClickRow(page->ParameterList(), CIhmConfigExtPage::kParameterParity);
            EXPECT_TRUE(page->ParityRadio(2)->isVisible());
            EXPECT_TRUE(page->ParityRadio(2)->isChecked());
            EXPECT_FALSE(page->ChoiceList()->isVisible());
            ClickRow(page->ParameterList(), CIhmConfigExtPage::kParameterSlave);
            EXPECT_TRUE(page->SlaveSpin()->isVisible());
            EXPECT_EQ(page->SlaveSpin()->value(), 1);
            ClickRow(page->ParameterList(), CIhmConfigExtPage::kParameterBaudRate);
            EXPECT_EQ(page->ChoiceList()->currentItem()->text(), "57600");
            ClickRow(page->ChoiceList(), 3);
            EXPECT_EQ(page->ChoiceList()->currentItem()->text(), "19200");
            QTest::mouseClick(sheet->Button(CIhmCtrlColorPropertySheet::kIdOk), Qt::LeftButton);
        });
    ASSERT_TRUE(
        CIhmConfigProgSheet::Run(settings, IDocumentDialogs::EConfigurationPage::kSlot2Extension));
    EXPECT_EQ(settings.slot2Settings, expected);
}

} // namespace
