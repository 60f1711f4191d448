#include "platform/SerialPortList.h"

#include "platform/FileContent.h"
#include "platform/FolderScan.h"
#include "platform/PathNames.h"

#include <algorithm>
#include <sys/stat.h>

namespace
{

/// The first line of a sysfs attribute, without its line end; empty when it cannot be read.
std::string ReadAttribute(const std::string& path)
{
    std::string text;
    if (!ReadWholeFile(path, text))
    {
        return {};
    }
    const size_t end = text.find_first_of("\r\n");
    if (end != std::string::npos)
    {
        text.resize(end);
    }
    return text;
}

/// The folder of the USB device above a tty's device, or empty when the tty is not on USB:
/// the nearest folder, from the device up, that holds "idVendor", staying inside sysfs.
std::string FindUsbDeviceFolder(const std::string& deviceFolder, const std::string& sysfsRoot)
{
    std::string folder = deviceFolder;
    while (folder.size() > sysfsRoot.size() && IsInsideFolder(folder, sysfsRoot))
    {
        if (FileExists(folder + "/idVendor"))
        {
            return folder;
        }
        folder.resize(folder.rfind('/'));
    }
    return {};
}

/// Orders names by their text, and by the value of a trailing number where the texts before
/// it are equal.
bool ComesBefore(const std::string& a, const std::string& b)
{
    const size_t aDigits = a.find_last_not_of("0123456789") + 1;
    const size_t bDigits = b.find_last_not_of("0123456789") + 1;
    const int stems = a.compare(0, aDigits, b, 0, bDigits);
    if (stems != 0 || aDigits == a.size() || bDigits == b.size())
    {
        return stems != 0 ? stems < 0 : a < b;
    }
    const std::string aNumber = a.substr(aDigits);
    const std::string bNumber = b.substr(bDigits);
    if (aNumber.size() != bNumber.size())
    {
        return aNumber.size() < bNumber.size();
    }
    return aNumber < bNumber;
}

} // namespace

std::string SerialPortInfo::DisplayName() const
{
    return usbTag.empty() ? devicePath : devicePath + " (" + usbTag + ")";
}

std::vector<SerialPortInfo> ListSerialPorts(const std::string& sysfsRoot)
{
    std::vector<SerialPortInfo> ports;
    const std::string root = RealPath(sysfsRoot);
    if (root.empty())
    {
        return ports;
    }
    const std::string classFolder = root + "/class/tty";
    for (const std::string& name : ScanFolder(classFolder, "*", ScanEntries::Folders))
    {
        const std::string entry = classFolder + "/" + name;
        const std::string device = RealPath(entry + "/device");
        if (device.empty())
        {
            continue; // virtual consoles, pseudo-terminals and the like
        }
        // The serial core gives each of its ports a type; 0 means no UART answered there.
        const std::string type = ReadAttribute(entry + "/type");
        if (type == "0")
        {
            continue;
        }
        SerialPortInfo port;
        port.name = name;
        port.devicePath = "/dev/" + name;
        const std::string usb = FindUsbDeviceFolder(device, root);
        if (!usb.empty())
        {
            port.isUsb = true;
            port.usbTag = "USB";
            port.usbVendorId = ReadAttribute(usb + "/idVendor");
            port.usbProductId = ReadAttribute(usb + "/idProduct");
            port.usbManufacturer = ReadAttribute(usb + "/manufacturer");
            port.usbProduct = ReadAttribute(usb + "/product");
            port.usbSerialNumber = ReadAttribute(usb + "/serial");
        }
        ports.push_back(std::move(port));
    }
    std::sort(ports.begin(), ports.end(),
              [](const SerialPortInfo& a, const SerialPortInfo& b)
              { return ComesBefore(a.name, b.name); });
    return ports;
}
