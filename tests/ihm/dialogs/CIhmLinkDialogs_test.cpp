// Guards the dialogs around the link as a person uses them, offscreen: the timed box closes
// after its delay, the dialling box follows the fake line to OK or Cancel, the rebuild choice
// keeps the user on a missing file, and the connection dialog shows a gone port and toggles
// its Test button during a test call. Each keeps its screenshot.

#include "ihm/dialogs/CIhmDlgComConfig.h"
#include "ihm/dialogs/CIhmDlgContructionProg.h"
#include "ihm/dialogs/CIhmDlgSplash.h"
#include "ihm/dialogs/CIhmDlgSplashModem.h"
#include "ihm/doc/IIhmLinkTester.h"

#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"
#include "ihm/commmodule/CBaseAnnuaireStation.h"

#include "../../ihm/doc/FakeModemLine.h"
#include "DialogWidgetTest.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <fstream>

namespace
{

// Drives each link dialog without its modal loop: OnInitDialog, show, then clicks, reports from
// the fake line, or a timer tick called by hand. Delays are thus checked by their interval and
// never waited for. The fake line keeps its calls in order, and the sink collects the messages,
// which lets the tests check what the dialogs asked of the modem and told the user.
class LinkDialogsTest : public DialogWidgetTest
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
    // Returns the texts in the order they were raised, as copies that stay valid when the sink
    // changes.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& message : m_sink.GetMessages())
            texts.push_back(message.text);
        return texts;
    }

    CRecordingMessageSink m_sink;
};

TEST_F(LinkDialogsTest, TimedBoxClosesAfterItsDelay)
{
    CIhmDlgSplash box;
    box.SetDelay(0);
    // A delay of 0 does not mean an immediate close: it selects 1500 ms. A delay of 250 is taken
    // as it is.
    EXPECT_EQ(box.GetDelay(), 1500u);
    box.SetDelay(250);
    box.SetText(IhmLoadQString(36141));
    box.OnInitDialog();
    box.show();
    EXPECT_FALSE(box.CancelButton()->isVisible());
    EXPECT_TRUE(box.Timer().isActive());
    EXPECT_EQ(box.Timer().interval(), 250);
    Screenshot(box, "timed_message");
    box.OnTimer(); // the delay is over
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

TEST_F(LinkDialogsTest, DiallingBoxConnectsWithOk)
{
    CFakeModemLine line;
    CIhmDlgSplashModem box(line, "0102030405", "/dev/ttyS1", {});
    // Initialisation only posts the dialling, so the waiting text can be seen before the line is
    // called.
    box.OnInitDialog();
    box.show();
    EXPECT_TRUE(box.CancelButton()->isVisible());
    EXPECT_EQ(box.TextLine()->text(), "Connexion en cours...");
    QCoreApplication::processEvents(); // the dialling it posted to itself
    ASSERT_EQ(line.calls.back(), "dial 0102030405 /dev/ttyS1");
    line.Report(IIhmModemLine::kStateProceeding, -1);
    EXPECT_EQ(box.TextLine()->text(), "Appel en cours...");
    Screenshot(box, "modem_dialling");
    // The connected report carries the device number, 17, which the box must hand on through
    // GetDevice; the other reports here pass -1.
    line.Report(IIhmModemLine::kStateConnected, 17);
    EXPECT_EQ(box.TextLine()->text(), "Connexion r\u00E9ussie");
    EXPECT_TRUE(box.Timer().isActive());
    // Success stays readable for 800 ms, and the box accepts at the tick that follows.
    EXPECT_EQ(box.Timer().interval(), 800);
    box.OnTimer();
    EXPECT_EQ(box.result(), QDialog::Accepted);
    EXPECT_EQ(box.GetDevice(), 17);
}

TEST_F(LinkDialogsTest, DiallingBoxBusyThenDisconnectedCancels)
{
    CFakeModemLine line;
    CIhmDlgSplashModem box(line, "01", "/dev/ttyS1", {});
    box.OnInitDialog();
    box.show();
    QCoreApplication::processEvents();
    line.Report(IIhmModemLine::kStateBusy, -1);
    EXPECT_EQ(box.TextLine()->text(), "Ligne occup\u00E9e...");
    // A busy line changes the text and starts no countdown. The box stays open until the
    // disconnection arrives, whose tick then ends it as rejected.
    EXPECT_FALSE(box.Timer().isActive());
    EXPECT_TRUE(box.isVisible());
    line.Report(IIhmModemLine::kStateDisconnected, -1);
    ASSERT_TRUE(box.Timer().isActive());
    box.OnTimer();
    EXPECT_EQ(box.result(), QDialog::Rejected);
    EXPECT_EQ(line.calls.back(), "shutdown");
}

TEST_F(LinkDialogsTest, DiallingBoxFailedDialAndUserCancel)
{
    CFakeModemLine failing;
    failing.dialAnswer = false;
    CIhmDlgSplashModem failed(failing, "01", "/dev/ttyS1", {});
    failed.OnInitDialog();
    failed.show();
    QCoreApplication::processEvents();
    // A dial refused at once closes the box during event processing, without any timer tick.
    EXPECT_FALSE(failed.isVisible());
    EXPECT_EQ(failed.result(), QDialog::Rejected);

    CFakeModemLine line;
    CIhmDlgSplashModem box(line, "01", "/dev/ttyS1", {});
    box.OnInitDialog();
    box.show();
    QCoreApplication::processEvents();
    QTest::mouseClick(box.CancelButton(), Qt::LeftButton);
    EXPECT_EQ(box.result(), QDialog::Rejected);
    // Order matters: the call is hung up before the line is shut down, so these must be the last
    // two entries.
    EXPECT_EQ(line.calls[line.calls.size() - 2], "hang up");
    EXPECT_EQ(line.calls.back(), "shutdown");
}

TEST_F(LinkDialogsTest, RebuildChoiceKeepsTheUserOnAMissingFile)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "rebuild_choice_dialog";
    std::filesystem::create_directories(folder);
    const std::string existing = (folder / "projet.pj9").string();
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // dialog looks for it.
    std::ofstream(existing) << "x";

    CIhmDlgContructionProg dialog;
    // The starting path names a file that is not there, which is what the first OK must refuse.
    dialog.SetPath((folder / "absent.pj9").string());
    // Takes the place of the file picker and returns the existing file whatever path it is given.
    dialog.SetBrowseFunction([&](const std::string&) { return existing; });
    dialog.OnInitDialog();
    dialog.show();
    EXPECT_TRUE(dialog.AutomaticRadio()->isChecked());
    EXPECT_FALSE(dialog.PathEdit()->isEnabled());
    Screenshot(dialog, "rebuild_choice");
    // Choosing the file option is what unlocks the path, which is disabled under the automatic
    // choice.
    QTest::mouseClick(dialog.FileRadio(), Qt::LeftButton);
    EXPECT_TRUE(dialog.PathEdit()->isEnabled());
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Messages()[0].starts_with("Le fichier ")) << Messages()[0];
    QTest::mouseClick(dialog.BrowseButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.PathEdit()->text(), IhmToQString(existing));
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Choice 1 is the file option, kept after the refused attempt.
    EXPECT_EQ(dialog.GetChoice(), 1);
    EXPECT_EQ(dialog.GetPath(), existing);
    std::filesystem::remove_all(folder);
}

// Plays a link on which nobody answers: both probes fail, the port is handed back unchanged, and
// the reports of no answer are counted.
class CNoLinkTester : public IIhmLinkTester
{
public:
    std::string SwapPort(const std::string& port) override { return port; }
    bool ProbeController() override { return false; }
    bool ProbeModule() override { return false; }
    void RunModuleCommand() override {}
    void ReportNoAnswer() override { ++noAnswers; }
    int noAnswers = 0;
};

// Derives the device path from the name, so "ttyUSB0" gives "/dev/ttyUSB0", and sets the tag that
// the list shows in brackets for a USB port.
SerialPortInfo Port(const std::string& name, bool usb)
{
    SerialPortInfo port;
    port.name = name;
    port.devicePath = "/dev/" + name;
    port.isUsb = usb;
    port.usbTag = usb ? "USB" : "";
    return port;
}

TEST_F(LinkDialogsTest, ConnectionShowsTheGonePortAndTogglesTheTestCall)
{
    CBaseAnnuaireStation book;
    auto station = std::make_unique<CBaseStation>();
    station->name = "Nord";
    station->address = "0102";
    // The book takes over the station, so the local pointer is empty from here on.
    book.Add(std::move(station));
    CFakeModemLine line;
    line.modems = {"/dev/ttyS3"};
    CNoLinkTester tester;
    CIhmDlgComConfig dialog(line, tester);
    dialog.SetPorts({Port("ttyS0", false), Port("ttyUSB0", true)});
    dialog.SetStationBook(&book);
    // The saved port is not among the two offered, and the false at the end selects the serial
    // link.
    dialog.SetValues({"", "/dev/ttyACM4", "", false});
    dialog.OnInitDialog();
    dialog.show();
    // Two ports found plus the saved one that is gone: it is kept in the list and selected, so
    // opening the dialog does not silently change the setting.
    ASSERT_EQ(dialog.PortCombo()->count(), 3);
    EXPECT_EQ(dialog.PortCombo()->itemText(1), "/dev/ttyUSB0 (USB)");
    EXPECT_EQ(dialog.PortCombo()->currentText(), "/dev/ttyACM4");
    EXPECT_TRUE(dialog.SerialRadio()->isChecked());
    EXPECT_FALSE(dialog.ModemCombo()->isEnabled());
    Screenshot(dialog, "connection");
    // On the serial link the test probes the controller side, gets nothing and must report that
    // once.
    QTest::mouseClick(dialog.TestButton(), Qt::LeftButton);
    EXPECT_EQ(tester.noAnswers, 1);

    QTest::mouseClick(dialog.ModemRadio(), Qt::LeftButton);
    EXPECT_TRUE(dialog.ModemCombo()->isEnabled());
    EXPECT_FALSE(dialog.PortCombo()->isEnabled());
    QTest::mouseClick(dialog.TestButton(), Qt::LeftButton);
    // The same button now ends the call. OK and Cancel are locked meanwhile, so the dialog cannot
    // be closed by them during a call.
    EXPECT_EQ(dialog.TestButton()->text(), "&Raccrocher");
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    EXPECT_FALSE(dialog.CancelButton()->isEnabled());
    QTest::mouseClick(dialog.TestButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.TestButton()->text(), "&Tester");
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.GetValues().modem);
    // Neither list was touched: the one modem and the one station were already selected.
    EXPECT_EQ(dialog.GetValues().modemName, "/dev/ttyS3");
    EXPECT_EQ(dialog.GetValues().stationName, "Nord");
}

TEST_F(LinkDialogsTest, ConnectionModemWithoutStationGoesBack)
{
    CBaseAnnuaireStation empty;
    CFakeModemLine line;
    CNoLinkTester tester;
    CIhmDlgComConfig dialog(line, tester);
    dialog.SetPorts({Port("ttyS0", false)});
    dialog.SetStationBook(&empty);
    dialog.SetValues({"", "/dev/ttyS0", "", false});
    dialog.OnInitDialog();
    dialog.show();
    // With an empty station book there is nobody to call, so the choice falls back to the serial
    // link and one message says why.
    QTest::mouseClick(dialog.ModemRadio(), Qt::LeftButton);
    EXPECT_TRUE(dialog.SerialRadio()->isChecked());
    EXPECT_EQ(Messages(), std::vector<std::string>{IhmLoadString(37585)});
}

} // namespace
