// A block library's controller binary on any bytes: its payload length, payload and stored
// checksum are read or refused, and a payload read is accepted exactly when the stored checksum
// is that of its length and bytes.

#include "FuzzSupport.h"
#include "dev/CDevBinaireMetier.h"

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
    const std::string path = FuzzWriteFile(
        "J9DC1A00300_1.bj9", std::string_view(reinterpret_cast<const char*>(data), size));
    const CDevBinaireMetier file(path);
    u16 length = 0;
    u32 stored = 0;
    const bool hasLength = file.ReadPayloadLength(length);
    if (hasLength != (size >= 2) || (hasLength && length != (data[0] | data[1] << 8)))
        std::abort();
    std::vector<u8> buffer(1 << 16);
    const size_t read = file.ReadPayload(buffer);
    if (!file.ReadStoredChecksum(stored))
        return 0;
    if (read != length || size < 2u + length + 4u)
        std::abort();
    const std::span<const u8> payload(buffer.data(), read);
    // The sum of the two length bytes and of the payload, as the file's bytes give them.
    u32 expected = 0;
    for (size_t i = 0; i < 2u + length; ++i)
        expected += data[i];
    if (file.VerifyChecksum(payload) != (stored == expected))
        std::abort();
    return 0;
}
