// The serial-port list read from a sysfs tree. The tree is built once: USB devices (one whose
// identity each input writes, one without identity under a hub that has one), a UART, a plain
// device, and for each tty name a set of prepared entries (no device link, a device on USB or
// not, with or without a type, a link loop, a link to nowhere, a link climbing out of the tree,
// no entry at all). Each input points every tty name at one of its entries and writes every
// attribute file, so that nothing stays from one input to the next. The list holds exactly the
// ttys whose entry has a device and a type other than "0", in their natural order, USB ports
// with the first line of their device's attributes.

#include "FuzzSupport.h"
#include "platform/SerialPortList.h"

#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace
{

/// The tty names, in the order the list sorts them (ttyS2 before ttyS10).
constexpr std::array<const char*, 8> kTtys = {"console", "ttyACM0", "ttyS0",   "ttyS2",
                                              "ttyS10",  "ttyUSB0", "ttyUSB1", "x"};

/// The attribute files that each input writes, relative to the tree.
constexpr std::array<const char*, 7> kAttributes = {"devices/pci0/usb1/1-1/idVendor",
                                                    "devices/pci0/usb1/1-1/idProduct",
                                                    "devices/pci0/usb1/1-1/manufacturer",
                                                    "devices/pci0/usb1/1-1/product",
                                                    "devices/pci0/usb1/1-1/serial",
                                                    "attr/type_a",
                                                    "attr/type_b"};
constexpr size_t kTypeA = 5;
constexpr size_t kTypeB = 6;

/// The identity of the hub, which the device without identity below it shows.
constexpr std::array<std::pair<const char*, const char*>, 5> kHub = {{{"idVendor", "0001"},
                                                                      {"idProduct", "0002"},
                                                                      {"manufacturer", "Hub maker"},
                                                                      {"product", "Hub"},
                                                                      {"serial", "H1"}}};

enum class Usb
{
    No,
    Device, ///< the device whose identity the input writes
    Hub     ///< the hub's identity
};

/// A prepared entry of a tty, in ttys/<name>/<index>/ (three levels below the tree).
struct SEntry
{
    const char* device; ///< target of its "device" link; null for none
    int type;           ///< the attribute its "type" links to: -1 none, else kTypeA or kTypeB
    bool hasDevice;     ///< the device link resolves
    Usb usb;
};

constexpr std::array<SEntry, 10> kEntries = {{
    {nullptr, -1, false, Usb::No},
    {"../../../devices/pci0/usb1/1-1/1-1:1.0", -1, true, Usb::Device},
    {"../../../devices/pci0/usb1/1-1/1-1:1.0", kTypeA, true, Usb::Device},
    {"../../../devices/platform/serial8250", kTypeB, true, Usb::No},
    {"device", -1, false, Usb::No},
    {"../../../nowhere", kTypeA, false, Usb::No},
    {"../../../../../../../../../../../../../../..", -1, true, Usb::No},
    {"../../../devices/pci0/usb1/1-2/1-2:1.0", kTypeB, true, Usb::Hub},
    {"../../../devices/pci0/usb1/1-1", -1, true, Usb::Device},
    {"../../../devices/plain", kTypeA, true, Usb::No},
}};
/// One more choice: the tty's name in class/tty links to an entry that does not exist.
constexpr size_t kChoices = kEntries.size() + 1;

const std::string& Root()
{
    static const std::string root = FuzzTemporaryFolder() + "sys";
    return root;
}

void WriteText(const std::string& path, std::string_view text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    if (!file)
        std::abort();
}

void Link(const std::string& target, const std::string& path)
{
    ::unlink(path.c_str());
    if (::symlink(target.c_str(), path.c_str()) != 0)
        std::abort();
}

void BuildTree()
{
    namespace fs = std::filesystem;
    const std::string& root = Root();
    for (const char* folder :
         {"class/tty", "attr", "devices/pci0/usb1/1-1/1-1:1.0", "devices/pci0/usb1/1-2/1-2:1.0",
          "devices/platform/serial8250", "devices/plain"})
        fs::create_directories(root + "/" + folder);
    for (const auto& [name, value] : kHub)
        WriteText(root + "/devices/pci0/usb1/" + name, value);
    for (const char* tty : kTtys)
    {
        for (size_t i = 0; i < kEntries.size(); ++i)
        {
            const std::string folder = root + "/ttys/" + tty + "/" + std::to_string(i);
            fs::create_directories(folder);
            if (kEntries[i].device != nullptr)
                Link(kEntries[i].device, folder + "/device");
            if (kEntries[i].type >= 0)
                Link(std::string("../../../") + kAttributes[kEntries[i].type], folder + "/type");
        }
    }
}

/// The first line of an attribute as written.
std::string FirstLine(std::string_view text)
{
    return std::string(text.substr(0, text.find_first_of("\r\n")));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    BuildTree();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string& root = Root();
    FuzzBytes input(data, size);
    std::array<size_t, kTtys.size()> chosen{};
    for (size_t t = 0; t < kTtys.size(); ++t)
    {
        chosen[t] = input.U8() % kChoices;
        Link("../../ttys/" + std::string(kTtys[t]) + "/" + std::to_string(chosen[t]),
             root + "/class/tty/" + kTtys[t]);
    }
    std::array<std::string, kAttributes.size()> lines;
    for (size_t a = 0; a < kAttributes.size(); ++a)
    {
        const std::string_view text = input.Text(40);
        WriteText(root + "/" + kAttributes[a], text);
        lines[a] = FirstLine(text);
    }

    const std::vector<SerialPortInfo> ports = ListSerialPorts(root);
    size_t next = 0;
    for (size_t t = 0; t < kTtys.size(); ++t)
    {
        const bool exists = chosen[t] < kEntries.size();
        const SEntry& entry = kEntries[exists ? chosen[t] : 0];
        const bool listed =
            exists && entry.hasDevice && (entry.type < 0 || lines[entry.type] != "0");
        if (!listed)
            continue;
        if (next == ports.size())
            std::abort();
        const SerialPortInfo& port = ports[next++];
        if (port.name != kTtys[t] || port.devicePath != "/dev/" + port.name)
            std::abort();
        if (port.isUsb != (entry.usb != Usb::No) || port.usbTag != (port.isUsb ? "USB" : ""))
            std::abort();
        const std::array<std::string, 5> identity = {port.usbVendorId, port.usbProductId,
                                                     port.usbManufacturer, port.usbProduct,
                                                     port.usbSerialNumber};
        for (size_t i = 0; i < identity.size(); ++i)
        {
            const std::string expected = entry.usb == Usb::Device ? lines[i]
                                         : entry.usb == Usb::Hub  ? kHub[i].second
                                                                  : "";
            if (identity[i] != expected)
                std::abort();
        }
    }
    if (next != ports.size())
        std::abort();
    return 0;
}
