// Guards the list of serial ports offered for the link, read from a fake sysfs tree: a
// console or pseudo-terminal offered as a port, a serial-core port without a UART listed, a
// USB adapter shown without its tag or identity, ports in a confusing order.
#include "platform/SerialPortList.h"

#include "TemporaryFolder.h"
#include "TestFiles.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{

namespace fs = std::filesystem;

/// A sysfs tree laid out as the kernel lays it out, with relative links as it makes them.
class FakeSysfs
{
public:
    /// Adds the class entry of a tty whose device folder is `devicePath` (under devices/), the
    /// tty's own folder being `ttyFolder` (under devices/ too).
    void AddTty(const std::string& name, const std::string& ttyFolder,
                const std::string& devicePath)
    {
        const fs::path tty = Root() / "devices" / ttyFolder;
        fs::create_directories(tty);
        WriteTestFile((tty / "dev").string(), "188:0\n");
        if (!devicePath.empty())
        {
            fs::create_directories(Root() / "devices" / devicePath);
            fs::create_directory_symlink(fs::relative(Root() / "devices" / devicePath, tty),
                                         tty / "device");
        }
        fs::create_directories(Root() / "class/tty");
        fs::create_directory_symlink(fs::relative(tty, Root() / "class/tty"),
                                     Root() / "class/tty" / name);
    }

    void AddAttribute(const std::string& folder, const std::string& name, const std::string& value)
    {
        WriteTestFile((Root() / "devices" / folder / name).string(), value + "\n");
    }

    fs::path Root() const { return fs::path(m_folder.Path()) / "sys"; }

private:
    TemporaryFolder m_folder;
};

constexpr const char* kUsbDevice = "pci0000:00/0000:00:14.0/usb1/1-2";
constexpr const char* kAcmDevice = "pci0000:00/0000:00:14.0/usb1/1-3";

} // namespace

TEST(SerialPortList, ListsRealSerialDevicesWithTheirUsbIdentity)
{
    FakeSysfs sysfs;
    const std::string usbInterface = std::string(kUsbDevice) + "/1-2:1.0";
    sysfs.AddTty("ttyUSB0", usbInterface + "/ttyUSB0/tty/ttyUSB0", usbInterface + "/ttyUSB0");
    sysfs.AddAttribute(kUsbDevice, "idVendor", "0403");
    sysfs.AddAttribute(kUsbDevice, "idProduct", "6001");
    sysfs.AddAttribute(kUsbDevice, "manufacturer", "FTDI");
    sysfs.AddAttribute(kUsbDevice, "product", "FT232R USB UART");
    sysfs.AddAttribute(kUsbDevice, "serial", "A50285BI");

    const std::string acmInterface = std::string(kAcmDevice) + "/1-3:1.0";
    sysfs.AddTty("ttyACM0", acmInterface + "/tty/ttyACM0", acmInterface);
    sysfs.AddAttribute(kAcmDevice, "idVendor", "2341");
    sysfs.AddAttribute(kAcmDevice, "idProduct", "0043");

    for (const char* name : {"ttyS0", "ttyS1", "ttyS10", "ttyS2"})
    {
        sysfs.AddTty(name, std::string("platform/serial8250/tty/") + name, "platform/serial8250");
    }
    sysfs.AddAttribute("platform/serial8250/tty/ttyS0", "type", "4");
    sysfs.AddAttribute("platform/serial8250/tty/ttyS1", "type", "0"); // no UART there
    sysfs.AddAttribute("platform/serial8250/tty/ttyS10", "type", "4");
    sysfs.AddAttribute("platform/serial8250/tty/ttyS2", "type", "4");
    sysfs.AddTty("tty0", "virtual/tty/tty0", "");
    sysfs.AddTty("console", "virtual/tty/console", "");
    sysfs.AddTty("ptmx", "virtual/tty/ptmx", "");

    const std::vector<SerialPortInfo> ports = ListSerialPorts(sysfs.Root().string());
    std::vector<std::string> names;
    for (const SerialPortInfo& port : ports)
    {
        names.push_back(port.DisplayName());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"/dev/ttyACM0 (USB)", "/dev/ttyS0", "/dev/ttyS2",
                                               "/dev/ttyS10", "/dev/ttyUSB0 (USB)"}));

    const SerialPortInfo& adapter = ports.back();
    EXPECT_EQ(adapter.name, "ttyUSB0");
    EXPECT_EQ(adapter.devicePath, "/dev/ttyUSB0");
    EXPECT_TRUE(adapter.isUsb);
    EXPECT_EQ(adapter.usbTag, "USB");
    EXPECT_EQ(adapter.usbVendorId, "0403");
    EXPECT_EQ(adapter.usbProductId, "6001");
    EXPECT_EQ(adapter.usbManufacturer, "FTDI");
    EXPECT_EQ(adapter.usbProduct, "FT232R USB UART");
    EXPECT_EQ(adapter.usbSerialNumber, "A50285BI");

    const SerialPortInfo& acm = ports.front();
    EXPECT_TRUE(acm.isUsb);
    EXPECT_EQ(acm.usbVendorId, "2341");
    EXPECT_EQ(acm.usbProduct, "") << "a device without a product string";

    EXPECT_FALSE(ports[1].isUsb);
    EXPECT_TRUE(ports[1].usbTag.empty());
}

TEST(SerialPortList, AMissingTreeGivesNoPort)
{
    TemporaryFolder folder;
    EXPECT_TRUE(ListSerialPorts(folder / "nothing").empty());
    EXPECT_TRUE(ListSerialPorts(folder.Path()).empty());
}

TEST(SerialPortList, ADeviceOutsideTheTreeIsNotTakenForUsb)
{
    // A device link to "/sysfoo/..." passed the prefix test for "/sys", and the port was shown
    // as USB with the identity of a device of another tree.
    FakeSysfs sysfs;
    const fs::path outside = fs::path(sysfs.Root().string() + "foo") / "devices/usb9/9-1";
    fs::create_directories(outside / "ttyUSB1");
    WriteTestFile((outside / "idVendor").string(), "dead\n");
    sysfs.AddTty("ttyUSB1", "virtual/tty/ttyUSB1", "");
    fs::create_directory_symlink(outside / "ttyUSB1",
                                 sysfs.Root() / "devices/virtual/tty/ttyUSB1/device");

    const std::vector<SerialPortInfo> ports = ListSerialPorts(sysfs.Root().string());
    ASSERT_EQ(ports.size(), 1u);
    EXPECT_FALSE(ports[0].isUsb);
    EXPECT_EQ(ports[0].usbVendorId, "");
}
