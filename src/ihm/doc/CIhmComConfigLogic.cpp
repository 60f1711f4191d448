/*
 * Turns stored connection settings into list selections, reads the controls back into settings,
 * and tries them out. Read is the common entry of CheckOk and Test: it stores the choice in
 * m_values, and the tests then work from those values. A serial test borrows the tester's port and
 * gives it back, whereas a modem test leaves a call up after it returns. That call is tracked by
 * m_testCall, which a second press or a disconnected state in OnLineState clears.
 */
#include "ihm/doc/CIhmComConfigLogic.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "ihm/commmodule/CBaseAnnuaireStation.h"
#include "ihm/doc/IIhmLinkTester.h"

#include <algorithm>

namespace
{

constexpr unsigned kTextConnected = 36141;
constexpr unsigned kTextNoStation = 37585;
constexpr unsigned kTextChooseModem = 37149;

SIhmDialogCheck Refusal(unsigned textId)
{
    return {textId, IhmLoadString(textId), MB_ICONEXCLAMATION, -1};
}

/// The index of the exact name, else 0 (the first), -1 in an empty list.
int IndexOrFirst(const std::vector<std::string>& names, const std::string& name)
{
    if (names.empty())
        return -1;
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? 0 : static_cast<int>(found - names.begin());
}

} // namespace

CIhmComConfigLogic::CIhmComConfigLogic(const SIhmComConfig& values,
                                       std::vector<SerialPortInfo> ports,
                                       const CBaseAnnuaireStation* stations,
                                       std::vector<u8> modemSettings)
    : m_values(values), m_ports(std::move(ports)), m_stations(stations),
      m_modemSettings(std::move(modemSettings))
{
    bool stored = false;
    for (std::size_t i = 0; i < m_ports.size(); ++i)
    {
        // Each line keeps the index of its port, so the display text never has to be parsed to
        // find the device path.
        m_portLines.push_back({m_ports[i].DisplayName(), static_cast<int>(i)});
        stored = stored || m_ports[i].devicePath == values.portName;
    }
    // A port that is gone since it was chosen stays offered, on a line of its own.
    if (!stored && !values.portName.empty())
        m_portLines.push_back({values.portName, -1});
}

void CIhmComConfigLogic::SetModems(std::vector<std::string> modems)
{
    m_modems = std::move(modems);
}

std::vector<std::string> CIhmComConfigLogic::GetStationNames() const
{
    std::vector<std::string> names;
    if (m_stations != nullptr)
    {
        for (int i = 0; i < m_stations->GetCount(); ++i)
            names.push_back(m_stations->GetAt(i).name);
    }
    return names;
}

CIhmComConfigLogic::SFields CIhmComConfigLogic::GetInitialFields() const
{
    SFields fields;
    fields.mode = m_values.modem ? kModeModem : kModeSerial;
    for (std::size_t i = 0; i < m_portLines.size(); ++i)
    {
        const SPortLine& line = m_portLines[i];
        // The stored name is a device path, so it is compared with the path of a listed port and
        // not with its display text. Only an extra line is compared by its text.
        const std::string& name =
            line.port >= 0 ? m_ports[static_cast<std::size_t>(line.port)].devicePath : line.text;
        if (!m_values.portName.empty() && name == m_values.portName)
        {
            fields.portLine = static_cast<int>(i);
            fields.portText = line.text;
        }
    }
    // A stored name that is no longer in the list selects entry 0, and an empty list gives -1.
    fields.station = IndexOrFirst(GetStationNames(), m_values.stationName);
    fields.modem = IndexOrFirst(m_modems, m_values.modemName);
    return fields;
}

SIhmDialogCheck CIhmComConfigLogic::Read(SFields& fields)
{
    const std::vector<std::string> stations = GetStationNames();
    // Tested before anything is stored, so a refusal leaves m_values as they were. Only the
    // caller's radio is moved back to serial.
    if (fields.mode == kModeModem && stations.empty())
    {
        fields.mode = kModeSerial;
        return Refusal(kTextNoStation);
    }
    const auto within = [](int index, std::size_t size)
    { return index >= 0 && static_cast<std::size_t>(index) < size; };
    m_values.modem = fields.mode == kModeModem;
    m_values.modemName = within(fields.modem, m_modems.size())
                             ? m_modems[static_cast<std::size_t>(fields.modem)]
                             : std::string();
    if (within(fields.portLine, m_portLines.size()))
    {
        const SPortLine& line = m_portLines[static_cast<std::size_t>(fields.portLine)];
        m_values.portName =
            line.port >= 0 ? m_ports[static_cast<std::size_t>(line.port)].devicePath : line.text;
    }
    else
    {
        // No line is selected, so the typed text becomes the port name as it stands.
        m_values.portName = fields.portText;
    }
    m_values.stationName = within(fields.station, stations.size())
                               ? stations[static_cast<std::size_t>(fields.station)]
                               : std::string();
    // Only the name belonging to the chosen mode survives. The station name is kept in both modes.
    if (m_values.modem)
        m_values.portName.clear();
    else
        m_values.modemName.clear();
    return {};
}

SIhmDialogCheck CIhmComConfigLogic::CheckOk(SFields& fields)
{
    // The values have been stored by the time the modem is checked, so a refusal for lack of a
    // modem still leaves them updated.
    if (SIhmDialogCheck check = Read(fields); !check.Passed())
        return check;
    if (!m_values.modem || !m_values.modemName.empty())
        return {};
    return Refusal(kTextChooseModem);
}

void CIhmComConfigLogic::Test(SFields& fields, IIhmLinkTester& tester, IIhmModemLine& line,
                              const IIhmModemLine::StateListener& listener)
{
    if (SIhmDialogCheck check = Read(fields); !check.Passed())
    {
        IhmMessageBox(check.message, MB_OK | check.icon);
        return;
    }
    if (m_values.modem)
        TestModem(fields, line, listener);
    else
        TestSerial(tester);
}

void CIhmComConfigLogic::TestSerial(IIhmLinkTester& tester) const
{
    // The port's line may carry the USB tag after a blank: the device path stands before it.
    const std::string port = m_values.portName.substr(0, m_values.portName.find(' '));
    // SwapPort hands back the port in use before the test. Each outcome below runs on to the
    // second swap, so an early return added here would leave the tester on the trial port.
    const std::string saved = tester.SwapPort(port);
    if (tester.ProbeController())
    {
        IhmMessageBoxId(kTextConnected, MB_OK | MB_ICONINFORMATION);
    }
    else if (tester.ProbeModule())
    {
        // Reached only when the controller stayed silent and the module answered on the same port.
        tester.RunModuleCommand();
        IhmMessageBoxId(kTextConnected, MB_OK | MB_ICONINFORMATION);
    }
    else
    {
        tester.ReportNoAnswer();
    }
    tester.SwapPort(saved);
}

void CIhmComConfigLogic::TestModem(const SFields& fields, IIhmModemLine& line,
                                   const IIhmModemLine::StateListener& listener)
{
    std::string number;
    if (m_stations != nullptr && fields.station >= 0 && fields.station < m_stations->GetCount())
        number = m_stations->GetAt(fields.station).address;
    if (m_values.modemName.empty())
    {
        IhmMessageBoxId(kTextChooseModem, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // A call is already up, so this press ends it and does not dial again.
    if (m_testCall)
    {
        line.HangUp();
        line.Shutdown();
        m_testCall = false;
        return;
    }
    line.Shutdown();
    // Dial runs only on a line that initialised. A line that initialises but refuses to dial, as
    // CIhmAbsentModemLine does, falls through to the cleanup below with m_testCall still false.
    if (line.Initialize(listener) && line.Dial(number, m_values.modemName, m_modemSettings))
    {
        m_testCall = true;
        return;
    }
    line.HangUp();
    line.Shutdown();
}

bool CIhmComConfigLogic::OnLineState(IIhmModemLine& line, u32 state)
{
    if (state == IIhmModemLine::kStateDisconnected)
    {
        line.Shutdown();
        // Without this, the next press of Test would hang up a call that has already ended instead
        // of placing a new one.
        m_testCall = false;
    }
    return state == IIhmModemLine::kStateModemsChanged;
}
