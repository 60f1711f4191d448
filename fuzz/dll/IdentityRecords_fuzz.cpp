// The identity records read back from a controller and its communication module, on any bytes
// and for any part number: every field is taken inside the record, and a reference is a text of
// at most eight characters.

#include "dll/DllIdentity.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 + kIdentitySize)
        return 0;
    const int part = static_cast<int8_t>(data[0]);
    // Copies of exactly the records' sizes, so that a read beyond them is caught.
    std::array<u8, kIdentitySize> controller{};
    std::memcpy(controller.data(), data + 1, kIdentitySize);
    const DllIdentityRecord record(controller);

    (void)DllGetIdentityByte(record, part);
    (void)DllGetIdentitySerial(record);
    (void)DllDecodeIdentityVersions(record, part);
    if (const char* reference = DllGetIdentityReference(record, part))
    {
        const auto* start = reinterpret_cast<const char*>(controller.data());
        if (reference < start || reference + 8 > start + kIdentitySize)
            std::abort();
    }
    if (size >= 1 + kIdentitySize + kModuleIdentitySize)
    {
        std::array<u8, kModuleIdentitySize> module{};
        std::memcpy(module.data(), data + 1 + kIdentitySize, kModuleIdentitySize);
        (void)DllDecodeModuleIdentityVersions(DllModuleIdentityRecord(module));
    }
    return 0;
}
