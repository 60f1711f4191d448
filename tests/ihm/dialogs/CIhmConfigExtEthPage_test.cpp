// Guards the Ethernet extension page as a person uses it, offscreen, on the configuration
// sheet: the address fields follow the addressing radios and the reserved box, an IP address
// typed with an empty gateway fills the gateway when the field is left, a mask of broken ones
// keeps the sheet open with its message, and the bytes the page does not own come back.

#include "ihm/dialogs/CIhmConfigExtEthPage.h"
#include "ihm/dialogs/CIhmConfigProgSheet.h"
#include "ihm/dialogs/CIhmHeldSpinBox.h"

#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"
#include "ihm/doc/SIhmProgramSettings.h"

#include "DialogWidgetTest.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace
{

// Works the Ethernet page through the configuration sheet and compares slot 2's record with the
// expected bytes. The fixture installs a recording message sink before a sheet opens, so a refused
// mask ends up in a list that the test can read. In the modal test a timer queued before Run does
// the typing. Field changes take effect when the focus leaves, so that test first makes the sheet
// the active window.
class EthernetPageTest : public DialogWidgetTest
{
protected:
    void SetUp() override
    {
        DialogWidgetTest::SetUp();
        IhmSetMessageSink(&m_sink);
    }
    void TearDown() override
    {
        // Clears the global pointer before the sink it points to is destroyed with the fixture.
        IhmSetMessageSink(nullptr);
        DialogWidgetTest::TearDown();
    }
    CRecordingMessageSink m_sink;
};

void ClickButton(QAbstractButton* button)
{
    // The point 8 pixels from the left edge, at mid-height, falls on the indicator of a radio or
    // check box, however wide the widget is stretched.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

/// Types a field's text anew and leaves it.
void Retype(QLineEdit* edit, const char* text)
{
    edit->setFocus();
    edit->selectAll();
    // Deleting the selection separately lets an empty text clear the field, since keyClicks would
    // then type nothing.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    // Tab moves the focus away, and that is what triggers the filling of an empty gateway.
    QTest::keyClick(edit, Qt::Key_Tab);
}

SIhmProgramSettings DynamicEthernet()
{
    SIhmProgramSettings settings;
    settings.slot2Page = SIhmProgramSettings::EExtensionPage::kEthernet;
    for (size_t i = 0; i < settings.slot2Settings.size(); ++i)
        settings.slot2Settings[i] = static_cast<u8>(100 + i);
    // Byte 4 selects the addressing: 254 is dynamic, and the static choice is stored as 255. Byte
    // 5 is the timeout shown by the page.
    settings.slot2Settings[4] = 254; // dynamic
    settings.slot2Settings[5] = 10;
    // Bytes 6 to 21 have room for four addresses of four bytes each. They start at zero, while the
    // bytes around them keep the 100-plus-index pattern that reveals stray writes.
    for (size_t i = 6; i < 22; ++i)
        settings.slot2Settings[i] = 0;
    return settings;
}

TEST_F(EthernetPageTest, AStaticAddressTypedReachesTheBlock)
{
    SIhmProgramSettings settings = DynamicEthernet();
    SIhmProgramSettings::ExtensionRecord expected = settings.slot2Settings;
    expected[4] = 255;
    // IP address, mask and gateway follow one another from byte 6: 6 to 9, 10 to 13 and 14 to 17.
    // The gateway equals the IP address because the page fills it in.
    const u8 address[] = {192, 168, 1, 10, 255, 255, 255, 0, 192, 168, 1, 10};
    std::copy(std::begin(address), std::end(address), expected.begin() + 6);

    QTimer::singleShot(
        0,
        [this]
        {
            auto* sheet = dynamic_cast<CIhmConfigProgSheet*>(QApplication::activeModalWidget());
            ASSERT_NE(sheet, nullptr);
            CIhmConfigExtEthPage* page = sheet->EthernetPage();
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(sheet->Tabs()->currentWidget(), page);
            EXPECT_EQ(sheet->Tabs()->tabText(sheet->Tabs()->indexOf(page)), "Extension Ethernet");
            EXPECT_TRUE(page->DynamicRadio()->isChecked());
            for (int i : {CIhmConfigExtEthPage::kAddressIp, CIhmConfigExtEthPage::kAddressMask,
                          CIhmConfigExtEthPage::kAddressGateway,
                          CIhmConfigExtEthPage::kAddressReserved})
                EXPECT_FALSE(page->AddressEdit(i)->isEnabled()) << i;
            EXPECT_EQ(page->TimeoutSpin()->value(), 10);
            Screenshot(*sheet, "config_ext_ethernet_dynamic");

            // Leaving a field needs the focus, which only an active window gives.
            sheet->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
            ClickButton(page->StaticRadio());
            EXPECT_TRUE(page->AddressEdit(CIhmConfigExtEthPage::kAddressIp)->isEnabled());
            // The reserved address depends on its own box and not on the addressing radios, so it
            // stays disabled here.
            EXPECT_FALSE(page->AddressEdit(CIhmConfigExtEthPage::kAddressReserved)->isEnabled());
            // The gateway is emptied before the IP address is typed, because it is filled in only
            // if it is empty when the IP field is left.
            Retype(page->AddressEdit(CIhmConfigExtEthPage::kAddressGateway), "");
            // The zero byte between two bytes of 255 breaks the run of ones, so OK must refuse
            // this mask.
            Retype(page->AddressEdit(CIhmConfigExtEthPage::kAddressMask), "255.0.255.0");
            Retype(page->AddressEdit(CIhmConfigExtEthPage::kAddressIp), "192.168.1.10");
            EXPECT_EQ(page->AddressEdit(CIhmConfigExtEthPage::kAddressGateway)->text(),
                      "192.168.1.10");
            QTest::mouseClick(sheet->Button(CIhmCtrlColorPropertySheet::kIdOk), Qt::LeftButton);
            EXPECT_TRUE(sheet->isVisible());
            ASSERT_EQ(m_sink.GetMessages().size(), 1u);
            EXPECT_EQ(m_sink.GetMessages()[0].text, IhmLoadString(35671));
            // After the refusal the focus is on the faulty field, ready to be corrected.
            EXPECT_EQ(sheet->focusWidget(),
                      page->AddressEdit(CIhmConfigExtEthPage::kAddressMask));
            Retype(page->AddressEdit(CIhmConfigExtEthPage::kAddressMask), "255.255.255.0");
            Screenshot(*sheet, "config_ext_ethernet_static");
            QTest::mouseClick(sheet->Button(CIhmCtrlColorPropertySheet::kIdOk), Qt::LeftButton);
        });
    ASSERT_TRUE(
        CIhmConfigProgSheet::Run(settings, IDocumentDialogs::EConfigurationPage::kSlot2Extension));
    EXPECT_EQ(settings.slot2Settings, expected);
}

TEST_F(EthernetPageTest, TheReservedBoxEnablesItsField)
{
    SIhmProgramSettings settings = DynamicEthernet();
    CIhmConfigProgSheet sheet(settings);
    CIhmConfigExtEthPage* page = sheet.EthernetPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(sheet.PageFor(IDocumentDialogs::EConfigurationPage::kSlot2Extension), page);
    sheet.show();
    // The settings are dynamic here, so the box enables its field whatever the addressing. The
    // second click checks that it also disables it again.
    ClickButton(page->ReservedBox());
    EXPECT_TRUE(page->AddressEdit(CIhmConfigExtEthPage::kAddressReserved)->isEnabled());
    ClickButton(page->ReservedBox());
    EXPECT_FALSE(page->AddressEdit(CIhmConfigExtEthPage::kAddressReserved)->isEnabled());
}

} // namespace
