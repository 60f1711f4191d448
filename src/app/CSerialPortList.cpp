/*
 * Lists the machine's ports without the modem's and gives ports their display names. ModemPorts
 * yields the paths to hand to EnumerateComPorts, which fills the list that GetPortNames reads;
 * until it has run, that list is empty. Tagging does not use the list.
 */
#include "app/CSerialPortList.h"

#include "app/SAppSettings.h"
#include "platform/PathNames.h"

#include <algorithm>

CSerialPortList g_SerialPorts;

CSerialPortList::CSerialPortList(std::string sysfsRoot) : m_sysfsRoot(std::move(sysfsRoot)) {}

void CSerialPortList::EnumerateComPorts(const std::vector<std::string>& modemPorts)
{
    m_ports = ListSerialPorts(m_sysfsRoot);
    std::erase_if(m_ports,
                  [&](const SerialPortInfo& port) {
                      return std::find(modemPorts.begin(), modemPorts.end(), port.devicePath) !=
                             modemPorts.end();
                  });
}

std::vector<std::string> CSerialPortList::GetPortNames() const
{
    std::vector<std::string> names;
    for (const SerialPortInfo& port : m_ports)
        names.push_back(port.devicePath);
    return names;
}

void CSerialPortList::TagUsbComPort(std::string& portName) const
{
    // The machine's ports are read again: the port may be one the list leaves out (a modem).
    for (const SerialPortInfo& port : ListSerialPorts(m_sysfsRoot))
    {
        if (port.devicePath == portName)
        {
            // The whole name is replaced. A name that matches no device path is left as it is.
            portName = port.DisplayName();
            return;
        }
    }
}

std::vector<std::string> CSerialPortList::ModemPorts(const SAppSettings& settings)
{
    // A modem name counts as a port only when it is an absolute path; with another kind of name no
    // port is left out.
    if (IsAbsolutePath(settings.modemName))
        return {settings.modemName};
    return {};
}

void IhmTagUsbComPort(std::string& portName)
{
    g_SerialPorts.TagUsbComPort(portName);
}

std::string IhmGetPortDisplayName()
{
    // A copy is tagged, so the settings keep the bare device path.
    std::string name = g_AppSettings.portName;
    IhmTagUsbComPort(name);
    return name;
}
