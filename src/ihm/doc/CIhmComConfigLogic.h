#pragma once

// What the connection dialog shows, checks and gives back: the modem (with the remote station
// to call) or the serial port through which the workbench reaches the controller, and its Test
// button, which probes the controller then the module on the chosen port, or places a test
// call through the modem that the same button hangs up.

#include "ihm/doc/IIhmModemLine.h"
#include "ihm/doc/SIhmDialogCheck.h"
#include "platform/SerialPortList.h"

#include <string>
#include <vector>

class CBaseAnnuaireStation;
class IIhmLinkTester;

/// The connection settings the dialog edits.
struct SIhmComConfig
{
    std::string modemName;   ///< the modem's line in modem mode
    std::string portName;    ///< the serial port's device path in serial mode
    std::string stationName; ///< the remote station called in modem mode
    bool modem = false;
};

class CIhmComConfigLogic
{
public:
    /// The radios.
    static constexpr int kModeModem = 0;
    static constexpr int kModeSerial = 1;

    /// One line of the port list: the text shown and the port of the list it stands for, -1
    /// for a stored port the list no longer has.
    struct SPortLine
    {
        std::string text;
        int port = -1;
    };
    /// The controls as the user left them.
    struct SFields
    {
        int mode = kModeSerial;
        int modem = -1;       ///< index in the modems, -1 for none
        int portLine = -1;    ///< index in the port lines, -1 when the text was typed
        std::string portText; ///< the port combo's text
        int station = -1;     ///< index in the stations, -1 for none
    };

    /// `stations` may be null (no book); `modemSettings` is the modem configuration the dialog
    /// keeps a copy of.
    CIhmComConfigLogic(const SIhmComConfig& values, std::vector<SerialPortInfo> ports,
                       const CBaseAnnuaireStation* stations, std::vector<u8> modemSettings);

    /// The modems of the line; the modem selection follows the stored modem.
    void SetModems(std::vector<std::string> modems);
    const std::vector<std::string>& GetModems() const { return m_modems; }
    const std::vector<SPortLine>& GetPortLines() const { return m_portLines; }
    std::vector<std::string> GetStationNames() const;

    /// The controls as the dialog opens: the stored port (an extra line when the list lacks
    /// it), station and modem selected by name, else the first.
    SFields GetInitialFields() const;

    /// Reads the controls into the values. Choosing the modem without a remote station in the
    /// book puts the radio back on the serial port and gives 37585.
    SIhmDialogCheck Read(SFields& fields);
    /// OK: the controls read; serial mode or a modem chosen passes, else 37149.
    SIhmDialogCheck CheckOk(SFields& fields);
    SIhmComConfig GetValues() const { return m_values; }

    /// The Test button (its messages shown): on the serial port, the controller then the
    /// module probed; through the modem, a test call placed (the line restarted for the
    /// dialog's listener), or hung up when one is up.
    void Test(SFields& fields, IIhmLinkTester& tester, IIhmModemLine& line,
              const IIhmModemLine::StateListener& listener);
    /// A test call is up: the button hangs up, OK and Cancel are disabled.
    bool IsTestCallUp() const { return m_testCall; }
    /// A state of the line: disconnected stops the line and ends the test call. True when the
    /// line's modems changed and the lists are to be filled again.
    bool OnLineState(IIhmModemLine& line, u32 state);

private:
    void TestSerial(IIhmLinkTester& tester) const;
    void TestModem(const SFields& fields, IIhmModemLine& line,
                   const IIhmModemLine::StateListener& listener);

    SIhmComConfig m_values;
    std::vector<SerialPortInfo> m_ports;
    std::vector<SPortLine> m_portLines;
    const CBaseAnnuaireStation* m_stations;
    std::vector<std::string> m_modems;
    std::vector<u8> m_modemSettings;
    bool m_testCall = false;
};
