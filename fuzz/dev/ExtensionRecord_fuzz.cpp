// The stored extension of a project on any bytes, for every format family and minor number:
// read, or refused with a stream error; what is read keeps its connection counts within their
// tables.

#include "FuzzSupport.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseException.h"
#include "dev/CDevExtension.h"
#include "shared/SModeleExtension.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes input(data, size);
    const uint8_t family = input.U8();
    const uint8_t minor = input.U8();
    const std::string_view rest = input.Rest();
    std::vector<uint8_t> bytes(rest.begin(), rest.end());
    CBaseBuffer stream(false, CBaseBuffer::kPurposeFile);
    stream.Attach(bytes.data(), static_cast<u32>(bytes.size()));
    stream.SetVersionByte(2, family);
    stream.SetVersionByte(3, minor);

    auto extension = std::make_unique<CDevExtension>();
    try
    {
        extension->Serialize(stream);
    }
    catch (const CBaseException&)
    {
        return 0;
    }
    if (!HasValidCounts(extension->GetModel()))
        std::abort();
    return 0;
}
