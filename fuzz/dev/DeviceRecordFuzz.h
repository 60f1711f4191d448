#pragma once

// What the fuzz targets of a project's stored devices share: the input is a
// format family, a minor number and the bytes of one device record, which is
// read or refused with a stream error; what is read keeps its connection counts
// within their tables.

#include "FuzzSupport.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseException.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

/// Reads one record of the Device class from the input; aborts when the model
/// it read has counts outside its tables (HasValidCounts of the model's record
/// type).
template <class Device> int FuzzDeviceRecord(const uint8_t* data, size_t size)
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

    auto device = std::make_unique<Device>();
    try
    {
        device->Serialize(stream);
    }
    catch (const CBaseException&)
    {
        return 0;
    }
    if (!HasValidCounts(device->GetModel()))
        std::abort();
    return 0;
}
