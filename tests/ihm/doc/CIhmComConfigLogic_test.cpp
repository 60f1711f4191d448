// Guards the connection dialog: a stored port the machine no longer has stays offered and
// chosen, the selections follow the stored names, the modem needs a remote station and a
// modem, the serial test probes the controller then the module on the bare device path, and
// a modem test call toggles with its hang-up.

#include "ihm/doc/CIhmComConfigLogic.h"

#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"
#include "ihm/commmodule/CBaseAnnuaireStation.h"
#include "ihm/doc/IIhmLinkTester.h"

#include "../dialogs/logic/DialogTexts.h"
#include "FakeModemLine.h"

namespace
{

using Logic = CIhmComConfigLogic;

// Exercises the connection dialog's logic with two made-up ports, a two-station book and fakes for
// the serial link and the modem line. Stored values go in at construction and come out as list
// lines and initial selections; control fields then go through Read, CheckOk or Test and come out
// as values, messages or steps logged by the fakes. The modem list is given separately by
// SetModems, which has to precede whatever selects a modem. A test call also keeps state in the
// logic, which the line's reports change through OnLineState.
SerialPortInfo Port(const std::string& name, bool usb)
{
    SerialPortInfo port;
    port.name = name;
    port.devicePath = "/dev/" + name;
    port.isUsb = usb;
    port.usbTag = usb ? "USB" : "";
    return port;
}

/// Records the test's steps and answers as told.
class CFakeLinkTester : public IIhmLinkTester
{
public:
    std::string SwapPort(const std::string& newPort) override
    {
        calls.push_back("port " + newPort);
        // Hands back the port in use before the swap; the caller needs it to restore the link once
        // the test is over.
        return std::exchange(port, newPort);
    }
    bool ProbeController() override
    {
        calls.push_back("probe controller");
        return controllerAnswers;
    }
    bool ProbeModule() override
    {
        calls.push_back("probe module");
        return moduleAnswers;
    }
    void RunModuleCommand() override { calls.push_back("command 26"); }
    // Only logs the step and shows nothing, which is why the case where neither target answers
    // expects no message.
    void ReportNoAnswer() override { calls.push_back("no answer"); }

    std::string port = "/dev/ttyS0";
    bool controllerAnswers = false;
    bool moduleAnswers = false;
    std::vector<std::string> calls;
};

class ComConfigTest : public DialogTextsTest
{
protected:
    void SetUp() override
    {
        DialogTextsTest::SetUp();
        // From here messages land in m_sink, where Messages reads them.
        IhmSetMessageSink(&m_sink);
        for (const char* name : {"Nord", "Sud"})
        {
            auto station = std::make_unique<CBaseStation>();
            station->name = name;
            // The address is "01" and the name, so "Sud" gives "01Sud", the number looked for in
            // the modem's dial step.
            station->address = std::string("01") + name;
            m_book.Add(std::move(station));
        }
    }
    void TearDown() override
    {
        // The sink is a member of this fixture, so the global pointer must be cleared before the
        // fixture is destroyed.
        IhmSetMessageSink(nullptr);
        DialogTextsTest::TearDown();
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& message : m_sink.GetMessages())
            texts.push_back(message.text);
        return texts;
    }

    std::vector<SerialPortInfo> m_ports{Port("ttyS0", false), Port("ttyUSB0", true)};
    CBaseAnnuaireStation m_book;
    CRecordingMessageSink m_sink;
};

TEST_F(ComConfigTest, PortLinesAndTheStalePort)
{
    // The stored values are, in order, modem name, port name, station name and whether the modem
    // is used.
    const Logic logic({"", "/dev/ttyACM3", "", false}, m_ports, &m_book, {});
    ASSERT_EQ(logic.GetPortLines().size(), 3u);
    EXPECT_EQ(logic.GetPortLines()[0].text, "/dev/ttyS0");
    EXPECT_EQ(logic.GetPortLines()[1].text, "/dev/ttyUSB0 (USB)");
    EXPECT_EQ(logic.GetPortLines()[2].text, "/dev/ttyACM3");
    EXPECT_EQ(logic.GetPortLines()[2].port, -1);
    const Logic::SFields fields = logic.GetInitialFields();
    EXPECT_EQ(fields.mode, Logic::kModeSerial);
    EXPECT_EQ(fields.portLine, 2);

    const Logic listed({"", "/dev/ttyUSB0", "", false}, m_ports, &m_book, {});
    EXPECT_EQ(listed.GetPortLines().size(), 2u);
    EXPECT_EQ(listed.GetInitialFields().portLine, 1);
}

TEST_F(ComConfigTest, SelectionsByExactNameElseTheFirst)
{
    Logic logic({"/dev/ttyS4", "", "Sud", true}, m_ports, &m_book, {});
    logic.SetModems({"/dev/ttyS3", "/dev/ttyS4"});
    Logic::SFields fields = logic.GetInitialFields();
    EXPECT_EQ(fields.mode, Logic::kModeModem);
    EXPECT_EQ(fields.station, 1);
    EXPECT_EQ(fields.modem, 1);
    // Neither stored name is found: "sud" differs from "Sud" by its case and ttyS9 is not among
    // the modems, so both selections fall to entry 0.
    Logic other({"/dev/ttyS9", "", "sud", true}, m_ports, &m_book, {});
    other.SetModems({"/dev/ttyS3", "/dev/ttyS4"});
    EXPECT_EQ(other.GetInitialFields().station, 0);
    EXPECT_EQ(other.GetInitialFields().modem, 0);
}

TEST_F(ComConfigTest, ReadingTheControls)
{
    Logic logic({}, m_ports, &m_book, {});
    logic.SetModems({"/dev/ttyS3"});
    Logic::SFields fields;
    fields.mode = Logic::kModeSerial;
    fields.modem = 0;
    fields.station = 1;
    fields.portLine = 1;
    ASSERT_TRUE(logic.CheckOk(fields).Passed());
    EXPECT_EQ(logic.GetValues().portName, "/dev/ttyUSB0");
    EXPECT_EQ(logic.GetValues().modemName, "");
    EXPECT_EQ(logic.GetValues().stationName, "Sud");
    EXPECT_FALSE(logic.GetValues().modem);

    // With no line selected, the text typed in the control becomes the port, whether or not the
    // machine lists it.
    fields.portLine = -1;
    fields.portText = "/dev/pts/7";
    ASSERT_TRUE(logic.CheckOk(fields).Passed());
    EXPECT_EQ(logic.GetValues().portName, "/dev/pts/7");

    fields.mode = Logic::kModeModem;
    ASSERT_TRUE(logic.CheckOk(fields).Passed());
    EXPECT_TRUE(logic.GetValues().modem);
    EXPECT_EQ(logic.GetValues().modemName, "/dev/ttyS3");
    // The typed port is still in the fields, yet modem mode gives an empty port name: the two ways
    // to connect exclude each other in the values.
    EXPECT_EQ(logic.GetValues().portName, "");
}

TEST_F(ComConfigTest, ModemWithoutStationGoesBackToTheSerialPort)
{
    CBaseAnnuaireStation empty;
    // An empty book and no book at all must behave alike. The cast gives both list elements the
    // same pointer type, without which the list's type could not be deduced.
    for (const CBaseAnnuaireStation* book : {&empty, static_cast<CBaseAnnuaireStation*>(nullptr)})
    {
        Logic logic({}, m_ports, book, {});
        Logic::SFields fields;
        fields.mode = Logic::kModeModem;
        // Read takes the fields by reference and changes them: besides returning the message, it
        // puts the mode back to serial.
        const SIhmDialogCheck check = logic.Read(fields);
        EXPECT_EQ(check.textId, 37585u);
        EXPECT_EQ(fields.mode, Logic::kModeSerial);
    }
}

TEST_F(ComConfigTest, OkInModemModeNeedsAModem)
{
    Logic logic({}, m_ports, &m_book, {});
    Logic::SFields fields;
    fields.mode = Logic::kModeModem;
    fields.station = 0;
    // A station is selected, so the missing modem is what is refused here, with the same text as
    // for a test call without a modem.
    EXPECT_EQ(logic.CheckOk(fields).textId, 37149u);
    logic.SetModems({"/dev/ttyS3"});
    fields.modem = 0;
    EXPECT_TRUE(logic.CheckOk(fields).Passed());
}

TEST_F(ComConfigTest, SerialTest)
{
    struct Case
    {
        const char* name;
        bool controller;
        bool module;
        std::vector<std::string> calls;
        std::vector<std::string> messages;
    };
    const std::string connected = IhmLoadString(36141);
    const Case cases[] = {
        {"the controller answers",
         true,
         false,
         {"port /dev/ttyUSB0", "probe controller", "port /dev/ttyS0"},
         {connected}},
        {"the module only",
         false,
         true,
         {"port /dev/ttyUSB0", "probe controller", "probe module", "command 26", "port /dev/ttyS0"},
         {connected}},
        {"neither",
         false,
         false,
         {"port /dev/ttyUSB0", "probe controller", "probe module", "no answer", "port /dev/ttyS0"},
         {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The sink is shared by the cases, so messages of the previous one must go before this one
        // is compared.
        m_sink.Clear();
        Logic logic({}, m_ports, &m_book, {});
        CFakeLinkTester tester;
        tester.controllerAnswers = c.controller;
        tester.moduleAnswers = c.module;
        CFakeModemLine line;
        Logic::SFields fields;
        fields.mode = Logic::kModeSerial;
        fields.portLine = 1; // shown "/dev/ttyUSB0 (USB)"
        logic.Test(fields, tester, line, nullptr);
        // The module is probed only when the controller stays silent, and command 26 follows only
        // if the module answers. In each case the last step puts back /dev/ttyS0, the port the
        // fake started with.
        EXPECT_EQ(tester.calls, c.calls);
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(tester.port, "/dev/ttyS0");
        EXPECT_TRUE(line.calls.empty());
    }
}

TEST_F(ComConfigTest, TypedUsbLineTestsOnTheBarePath)
{
    Logic logic({}, m_ports, &m_book, {});
    CFakeLinkTester tester;
    tester.controllerAnswers = true;
    CFakeModemLine line;
    Logic::SFields fields;
    // Here the text comes from the edit control and not from a list line; the " (USB)" ending must
    // be removed, since no device has that path.
    fields.portText = "/dev/ttyUSB0 (USB)";
    logic.Test(fields, tester, line, nullptr);
    EXPECT_EQ(tester.calls.front(), "port /dev/ttyUSB0");
}

TEST_F(ComConfigTest, ModemTestCallToggles)
{
    Logic logic({}, m_ports, &m_book, {9, 8});
    logic.SetModems({"/dev/ttyS3"});
    CFakeLinkTester tester;
    CFakeModemLine line;
    int states = 0;
    const auto listener = [&](u32 state, int)
    {
        ++states;
        // The reports are passed back to the logic as the dialog would do; this is how it learns
        // that the call has ended.
        logic.OnLineState(line, state);
    };
    Logic::SFields fields;
    fields.mode = Logic::kModeModem;
    fields.station = 1;
    fields.modem = 0;
    logic.Test(fields, tester, line, listener);
    EXPECT_TRUE(logic.IsTestCallUp());
    // The line is shut down before it is initialized, so a test starts from a closed line. The
    // dial step shows the station's address and the modem's path.
    EXPECT_EQ(line.calls,
              (std::vector<std::string>{"shutdown", "initialize", "dial 01Sud /dev/ttyS3"}));
    EXPECT_EQ(line.dialSettings, (std::vector<u8>{9, 8}));
    line.calls.clear();
    logic.Test(fields, tester, line, listener); // "&Raccrocher"
    EXPECT_FALSE(logic.IsTestCallUp());
    // Only the first and last steps are fixed: the call is hung up before the line is closed.
    EXPECT_EQ(line.calls.front(), "hang up");
    EXPECT_EQ(line.calls.back(), "shutdown");
    EXPECT_TRUE(tester.calls.empty());

    // The far end hangs up during a test call.
    logic.Test(fields, tester, line, listener);
    ASSERT_TRUE(logic.IsTestCallUp());
    // The disconnection reaches the logic through the listener and ends the test call without a
    // second press of the button.
    line.Report(IIhmModemLine::kStateDisconnected, -1);
    EXPECT_FALSE(logic.IsTestCallUp());
    EXPECT_GE(states, 2);
}

TEST_F(ComConfigTest, ModemTestWithoutModemOrFailedDial)
{
    Logic logic({}, m_ports, &m_book, {});
    CFakeLinkTester tester;
    CFakeModemLine line;
    Logic::SFields fields;
    fields.mode = Logic::kModeModem;
    fields.station = 0;
    logic.Test(fields, tester, line, nullptr);
    EXPECT_EQ(Messages(), std::vector<std::string>{IhmLoadString(37149)});
    // The missing modem is found before the line is touched, so there is nothing to close.
    EXPECT_TRUE(line.calls.empty());

    logic.SetModems({"/dev/ttyS3"});
    fields.modem = 0;
    line.dialAnswer = false;
    logic.Test(fields, tester, line, nullptr);
    EXPECT_FALSE(logic.IsTestCallUp());
    // A dial that fails leaves no call up, and the line already initialized for it is closed
    // again.
    EXPECT_EQ(line.calls.back(), "shutdown");
}

TEST_F(ComConfigTest, ModemsChangedRefillsTheLists)
{
    Logic logic({}, m_ports, &m_book, {});
    CFakeModemLine line;
    // The return value tells the caller whether its lists must be filled again: true for a change
    // of modems, false for a mere connection.
    EXPECT_TRUE(logic.OnLineState(line, IIhmModemLine::kStateModemsChanged));
    EXPECT_FALSE(logic.OnLineState(line, IIhmModemLine::kStateConnected));
}

} // namespace
