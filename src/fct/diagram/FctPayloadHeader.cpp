#include "fct/diagram/FctPayloadHeader.h"

#include "base/CBaseBuffer.h"

namespace
{

/// The stream throws its exception on a read past its end.
u32 ReadWord(CBaseBuffer& stream)
{
    u32 value = 0;
    stream.ReadU32(value);
    return value;
}

} // namespace

bool FctReadPayloadHeader(CBaseBuffer& stream, SFctPayloadHeader* header)
{
    SFctPayloadHeader read;
    read.size = ReadWord(stream);
    read.module = ReadWord(stream);
    read.mainWindow = ReadWord(stream);
    // The header keeps the seven bytes as they stood; the stream keeps four of them, as its
    // own version bytes always do.
    stream.ReadBytes(read.format.data(), static_cast<u32>(read.format.size()));
    stream.SetVersionByte(0, read.format[0]);
    stream.SetVersionByte(1, read.format[2]);
    stream.SetVersionByte(2, read.format[3]);
    stream.SetVersionByte(3, read.format[4]);
    read.sourceWindow = ReadWord(stream);
    read.sourceViewType = ReadWord(stream);
    stream.ReadU8(read.flag);
    if (header != nullptr)
    {
        *header = read;
    }
    return read.module == kFctPayloadModuleValue;
}

void FctWritePayloadHeader(CBaseBuffer& stream, const SFctPayloadHeader& header)
{
    stream.WriteU32(header.size);
    stream.WriteU32(header.module);
    stream.WriteU32(header.mainWindow);
    stream.WriteBytes(header.format.data(), static_cast<u32>(header.format.size()));
    stream.WriteU32(header.sourceWindow);
    stream.WriteU32(header.sourceViewType);
    stream.WriteU8(header.flag);
}
