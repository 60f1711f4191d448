#pragma once

#include "platform/SerialPortList.h"

#include <string>
#include <vector>

struct SAppSettings;

/// The serial ports offered for the direct link to a controller, by device path: the machine's
/// ports (from sysfs), less those that carry the modem the settings name. Built once at
/// start-up; a USB port is shown with its USB tag.
class CSerialPortList
{
public:
    explicit CSerialPortList(std::string sysfsRoot = "/sys");

    /// Where the port list is read (a fake tree in tests).
    void SetSysfsRoot(std::string sysfsRoot) { m_sysfsRoot = std::move(sysfsRoot); }

    /// Lists the machine's ports, less the given modem ports (device paths).
    void EnumerateComPorts(const std::vector<std::string>& modemPorts);
    const std::vector<SerialPortInfo>& GetPorts() const { return m_ports; }
    /// The device paths of the ports, in list order.
    std::vector<std::string> GetPortNames() const;

    /// Appends " (USB)" to the name of a port that belongs to a USB device.
    void TagUsbComPort(std::string& portName) const;

    /// The ports that carry a modem according to the settings: the modem line's port.
    static std::vector<std::string> ModemPorts(const SAppSettings& settings);

private:
    std::string m_sysfsRoot;
    std::vector<SerialPortInfo> m_ports;
};

/// The port list of this run.
extern CSerialPortList g_SerialPorts;

/// Appends the USB tag to a port name that belongs to a USB device (see CSerialPortList).
void IhmTagUsbComPort(std::string& portName);

/// The configured port of the settings with its USB tag, as the connection bar shows it.
std::string IhmGetPortDisplayName();
