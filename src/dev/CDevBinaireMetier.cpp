/*
 * Reads a block library's binary piece by piece: each reader goes back to the file, and those for
 * the payload and its checksum first fetch the stored length, which tells how much to read and
 * where.
 */
#include "dev/CDevBinaireMetier.h"

#include "base/BaseByteOrder.h"

#include <limits>

namespace
{

constexpr std::uint64_t kPayloadOffset = 2;

} // namespace

bool CDevBinaireMetier::ReadPayloadLength(u16& length) const
{
    u8 bytes[2] = {};
    if (!ReadBytesAt(0, bytes))
    {
        return false;
    }
    length = ReadLittleEndian16(bytes);
    return true;
}

std::size_t CDevBinaireMetier::ReadPayload(std::span<u8> buffer) const
{
    u16 length = 0;
    if (!ReadPayloadLength(length) || length > buffer.size())
    {
        return 0;
    }
    if (!ReadBytesAt(kPayloadOffset, buffer.first(length)))
    {
        return 0;
    }
    return length;
}

bool CDevBinaireMetier::ReadStoredChecksum(u32& checksum) const
{
    u16 length = 0;
    u8 bytes[4] = {};
    // The checksum has no fixed place: a stored length of 300 puts it at offset 2 + 300 = 302.
    if (!ReadPayloadLength(length) || !ReadBytesAt(kPayloadOffset + length, bytes))
    {
        return false;
    }
    checksum = ReadLittleEndian32(bytes);
    return true;
}

bool CDevBinaireMetier::VerifyChecksum(std::span<const u8> payload) const
{
    u32 stored = 0;
    return payload.size() <= std::numeric_limits<u16>::max() && ReadStoredChecksum(stored) &&
           stored == ComputeChecksum(payload);
}

u32 CDevBinaireMetier::ComputeChecksum(std::span<const u8> payload)
{
    // The cast keeps 16 bits, hence the limit of 65535 bytes. For 300 bytes (0x012C) the sum
    // starts at 44 + 1 = 45.
    const auto length = static_cast<u16>(payload.size());
    u32 sum = static_cast<u32>(length & 0xFF) + static_cast<u32>(length >> 8);
    for (const u8 byte : payload)
    {
        sum += byte;
    }
    return sum;
}
