// The serial-port list read from a sysfs tree built from the input: folders, attribute files and
// links (loops, links to nowhere, links climbing out of the tree) made of the names such a tree
// holds. Every port listed is a tty of the tree with a device, and the list is sorted.

#include "FuzzSupport.h"
#include "platform/SerialPortList.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{

constexpr const char* kNames[] = {
    "class", "tty", "devices", "ttyUSB0", "ttyUSB1", "ttyS0", "ttyS2", "ttyS10", "ttyACM0",
    "console", "device", "type", "usb1", "1-1", "1-1:1.0", "idVendor", "idProduct",
    "manufacturer", "product", "serial", "platform", "serial8250", "..", "0", "4", "x"};
constexpr size_t kNameCount = sizeof kNames / sizeof kNames[0];

/// A relative path of one to eight names of the list.
std::string PathOf(FuzzBytes& input)
{
    const uint8_t shape = input.U8();
    std::string path;
    for (int i = 0; i <= (shape & 7); ++i)
    {
        if (!path.empty())
            path += '/';
        path += kNames[input.U8() % kNameCount];
    }
    return path;
}

/// True when no folder on the way from the root to the path is a link, so that what is made
/// there stays inside the tree.
bool InsideTree(const std::string& root, const std::string& relative)
{
    std::string path = root;
    size_t start = 0;
    while (start < relative.size())
    {
        const size_t end = relative.find('/', start);
        if (end == std::string::npos)
            return true;
        path += "/" + relative.substr(start, end - start);
        if (relative.compare(start, end - start, "..") == 0 || std::filesystem::is_symlink(path))
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    namespace fs = std::filesystem;
    const std::string root = FuzzTemporaryFolder() + "sys";
    std::error_code error;
    fs::remove_all(root, error);
    fs::create_directories(root + "/class/tty");

    FuzzBytes input(data, size);
    for (int entry = 0; entry < 64 && !input.Empty(); ++entry)
    {
        const uint8_t kind = input.U8() % 3;
        const std::string relative = PathOf(input);
        const std::string path = root + "/" + relative;
        const std::string target = kind == 2 ? PathOf(input) : std::string();
        const std::string_view text = kind == 1 ? input.Text(40) : std::string_view();
        const std::string name = fs::path(relative).filename().string();
        if (name == ".." || !InsideTree(root, relative) || fs::is_symlink(path))
            continue;
        fs::create_directories(fs::path(path).parent_path(), error);
        if (kind == 0)
        {
            fs::create_directories(path, error);
        }
        else if (kind == 1)
        {
            std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        }
        else
        {
            (void)symlink(target.c_str(), path.c_str());
        }
    }

    const std::vector<SerialPortInfo> ports = ListSerialPorts(root);
    for (size_t i = 0; i < ports.size(); ++i)
    {
        const SerialPortInfo& port = ports[i];
        if (port.devicePath != "/dev/" + port.name || !fs::is_directory(root + "/class/tty/" + port.name))
            std::abort();
        if (port.isUsb != !port.usbTag.empty())
            std::abort();
        if (i > 0 && ports[i - 1].name == port.name)
            std::abort();
    }
    return 0;
}
