#pragma once

// What the message fuzz targets share: a message stored into the bytes of a project file.

#include "base/CBaseBuffer.h"
#include "base/CBaseBufferTaille.h"
#include "fct/mixins/CFctMessageBase.h"

#include <vector>

inline std::vector<u8> StoreMessage(CFctMessageBase& message)
{
    CBaseBufferTaille sizing(CBaseBuffer::kPurposeFile);
    message.Serialize(sizing);
    std::vector<u8> bytes(sizing.GetPosition());
    CBaseBuffer stream(true, CBaseBuffer::kPurposeFile);
    stream.Attach(bytes.data(), static_cast<u32>(bytes.size()));
    message.Serialize(stream);
    return bytes;
}
