#pragma once

#include <string>
#include <vector>

/// One serial port of the machine, as the port lists of the connection dialogs show it.
struct SerialPortInfo
{
    std::string name;         ///< the kernel's name: "ttyUSB0", "ttyACM0", "ttyS0"
    std::string devicePath;   ///< "/dev/" and the name
    bool isUsb = false;       ///< the port belongs to a USB device (an adapter or a virtual port)
    std::string usbTag;       ///< "USB" for a USB port, empty otherwise
    std::string usbVendorId;  ///< four hexadecimal digits, as the device gives them
    std::string usbProductId; ///< four hexadecimal digits, as the device gives them
    std::string usbManufacturer;
    std::string usbProduct;
    std::string usbSerialNumber;

    /// The device path, followed for a USB port by its tag in brackets: "/dev/ttyUSB0 (USB)".
    std::string DisplayName() const;
};

/// The serial ports found in <sysfsRoot>/class/tty: every tty that belongs to a device (the
/// entry has a "device" link), less the serial-core ports that have no UART behind them (type
/// 0), sorted by name with their numbers in increasing order (ttyS2 before ttyS10). USB ports
/// carry the identity read from their USB device's folder. Ports that carry a modem are left
/// to the caller, who knows them from the settings.
std::vector<SerialPortInfo> ListSerialPorts(const std::string& sysfsRoot = "/sys");
