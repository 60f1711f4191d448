/*
 * Moves a pin reference through a stream; the write and read branches must keep the same field
 * order and widths.
 */
#include "fct/core/FctPinRecord.h"

#include "base/CBaseBuffer.h"

void FctSerializePin(CBaseBuffer& stream, u16& blockNumber, u8& pin)
{
    if (stream.IsStoring())
    {
        stream.WriteU16(blockNumber);
        stream.WriteU8(pin);
    }
    else
    {
        stream.ReadU16(blockNumber);
        stream.ReadU8(pin);
    }
}

void FctSerializePin(CBaseBuffer& stream, u16& blockNumber, u8& pin, u32& kind)
{
    FctSerializePin(stream, blockNumber, pin);
    if (stream.IsStoring())
    {
        stream.WriteU8(static_cast<u8>(kind));
    }
    else
    {
        // One byte is stored, so a kind of 0x0102 comes back as 0x02 with the upper bits cleared.
        u8 storedKind = 0;
        stream.ReadU8(storedKind);
        kind = storedKind;
    }
}
