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

bool FctReadPayloadHeader(CBaseBuffer& stream)
{
    ReadWord(stream);
    const u32 module = ReadWord(stream);
    ReadWord(stream);
    stream.ReadVersionBytes();
    ReadWord(stream);
    ReadWord(stream);
    u8 last = 0;
    stream.ReadU8(last);
    return module == kFctPayloadModuleValue;
}
