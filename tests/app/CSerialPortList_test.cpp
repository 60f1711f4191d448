// Guards the ports offered for the direct link: the machine's ports from a fake sysfs tree,
// the one that carries the modem left out, and a USB port shown with its USB tag.
#include "app/CSerialPortList.h"

#include "AppTestFolders.h"
#include "app/SAppSettings.h"

#include <gtest/gtest.h>

namespace
{

namespace fs = std::filesystem;

/// A sysfs tree with one on-board serial port and two USB ports.
class FakeSysfs
{
public:
    // Lays out the two depths at which a USB vendor file can sit. For ttyUSB0 the "device" link
    // ends in 1-2/1-2:1.0/ttyUSB0, so idVendor in 1-2 is two levels up; for ttyACM0 it ends in
    // 1-3/1-3:1.0, so idVendor in 1-3 is one level up. ttyS0 has a type file and no idVendor above
    // it.
    FakeSysfs()
    {
        AddTty("ttyS0", "platform/serial8250/tty/ttyS0", "platform/serial8250");
        AppTestFolders::WriteFile(Devices() + "platform/serial8250/tty/ttyS0/type", "4\n");
        AddTty("ttyUSB0", kUsbInterface + "/ttyUSB0/tty/ttyUSB0", kUsbInterface + "/ttyUSB0");
        AppTestFolders::WriteFile(Devices() + kUsbDevice + "/idVendor", "0403\n");
        AddTty("ttyACM0", kModemInterface + "/tty/ttyACM0", kModemInterface);
        AppTestFolders::WriteFile(Devices() + kModemDevice + "/idVendor", "1546\n");
    }

    std::string Root() const { return m_folder / "sys"; }

private:
    // The four constants are initialised in the order written, and each interface path is built
    // from its device path, so the device must stay first.
    inline static const std::string kUsbDevice = "pci0000:00/usb1/1-2";
    inline static const std::string kUsbInterface = kUsbDevice + "/1-2:1.0";
    inline static const std::string kModemDevice = "pci0000:00/usb1/1-3";
    inline static const std::string kModemInterface = kModemDevice + "/1-3:1.0";

    std::string Devices() const { return Root() + "/devices/"; }

    // Builds the port's folder, then the links to and from it; a folder must exist before a link
    // can be created inside it. Links are relative: for ttyS0 "device" is ../.. and the class
    // entry is ../../devices/platform/serial8250/tty/ttyS0.
    void AddTty(const std::string& name, const std::string& ttyFolder, const std::string& device)
    {
        const fs::path tty = Devices() + ttyFolder;
        fs::create_directories(tty);
        fs::create_directories(Devices() + device);
        fs::create_directory_symlink(fs::relative(Devices() + device, tty), tty / "device");
        fs::create_directories(Root() + "/class/tty");
        fs::create_directory_symlink(fs::relative(tty, Root() + "/class/tty"),
                                     Root() + "/class/tty/" + name);
    }

    TemporaryFolder m_folder;
};

} // namespace

TEST(CSerialPortList, ModemPortIsLeftOutAndUsbPortsAreTagged)
{
    FakeSysfs sysfs;
    CSerialPortList list(sysfs.Root());
    SAppSettings settings;
    settings.modemName = "/dev/ttyACM0";
    list.EnumerateComPorts(CSerialPortList::ModemPorts(settings));
    EXPECT_EQ(list.GetPortNames(), (std::vector<std::string>{"/dev/ttyS0", "/dev/ttyUSB0"}));

    // The tag comes from the tree, not from the list or the name: ttyACM0 is tagged although it
    // was left out above, and ttyUSB7, absent from the tree, stays bare.
    struct Case
    {
        const char* port;
        const char* shown;
    } const cases[] = {
        {"/dev/ttyUSB0", "/dev/ttyUSB0 (USB)"},
        {"/dev/ttyS0", "/dev/ttyS0"},
        {"/dev/ttyACM0", "/dev/ttyACM0 (USB)"},
        {"/dev/ttyUSB7", "/dev/ttyUSB7"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.port);
        // TagUsbComPort changes the string in place, so it gets a copy.
        std::string name = c.port;
        list.TagUsbComPort(name);
        EXPECT_EQ(name, c.shown);
    }
}

// Default settings exclude no port. The expected order is alphabetical, whereas the tree was built
// in the order ttyS0, ttyUSB0, ttyACM0.
TEST(CSerialPortList, WithoutAModemEveryPortIsOffered)
{
    FakeSysfs sysfs;
    CSerialPortList list(sysfs.Root());
    list.EnumerateComPorts(CSerialPortList::ModemPorts(SAppSettings()));
    EXPECT_EQ(list.GetPortNames(),
              (std::vector<std::string>{"/dev/ttyACM0", "/dev/ttyS0", "/dev/ttyUSB0"}));
}

TEST(CSerialPortList, ConfiguredPortIsShownWithItsTag)
{
    FakeSysfs sysfs;
    // IhmGetPortDisplayName takes no argument and works on the two globals, so both are set here
    // and put back below; otherwise later tests would look in this fake tree.
    g_SerialPorts.SetSysfsRoot(sysfs.Root());
    g_AppSettings.portName = "/dev/ttyUSB0";
    EXPECT_EQ(IhmGetPortDisplayName(), "/dev/ttyUSB0 (USB)");
    g_SerialPorts.SetSysfsRoot("/sys");
    g_AppSettings = SAppSettings();
}
