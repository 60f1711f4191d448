// A firmware file (controller or communication module) on any bytes: its identity bytes, length
// and checksum are read or refused, the checksum check agrees with the checksum of the whole
// file, and a name of any form gives a family or none.

#include "FuzzSupport.h"
#include "dev/CDevBinaireCible.h"
#include "dev/CDevBinaireN7Com.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    FuzzQuietProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes input(data, size);
    const std::string name(input.Text(48));
    u8 family = 0;
    (void)CDevBinaire(name).GetFamilyFromName(family);

    const std::string_view content = input.Rest();
    const std::string path = FuzzWriteFile("J9DC2G_1_00_1_3_----------.bj9", content);
    const CDevBinaireN7Com file(path);
    u8 a = 0;
    u8 b = 0;
    u8 c = 0;
    u8 major = 0;
    u8 minor = 0;
    u8 third = 0;
    u16 checksum = 0;
    u32 length = 0;
    (void)file.ReadVersionBytes(a, b, c);
    (void)file.ReadIdentityBytes(major, minor, third);
    (void)file.ReadChecksum(checksum);
    if (!file.GetFileLength(length) || length != content.size())
        std::abort();

    std::vector<u8> buffer(4096);
    const size_t read = CDevBinaireCible(path).ReadAll(buffer);
    if (read != (content.size() <= buffer.size() ? content.size() : 0))
        std::abort();
    const std::span<const u8> bytes(reinterpret_cast<const u8*>(content.data()), content.size());
    if (file.HasValidChecksum() != CDevBinaire::VerifyChecksum(bytes))
        std::abort();
    return 0;
}
