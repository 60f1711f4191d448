/*
 * Writes and reads the block at the start of a project file. The magic decides how much the reader
 * takes: for an unknown or partner file it returns right after the magic, with the other fields at
 * their defaults, so callers must look at the kind before they use the version. The two
 * generations that are read differ only in the language word.
 */
#include "ihm/doc/IhmProjectHeader.h"

#include "base/CBaseBuffer.h"
#include "base/CBaseException.h"

#include <cstring>
#include <string_view>

namespace
{

constexpr char kMagicCurrent[] = "ORVANEL_J9";
constexpr char kMagicPrevious[] = "ORVANEL_J8";
constexpr char kMagicPartner[] = "VERNAQUIL_N7";
constexpr u32 kReservedBytes = 61;

EIhmFileKind KindOfMagic(std::string_view magic)
{
    if (magic == kMagicCurrent)
    {
        return EIhmFileKind::kCurrent;
    }
    if (magic == kMagicPrevious)
    {
        return EIhmFileKind::kPreviousGeneration;
    }
    if (magic == kMagicPartner)
    {
        return EIhmFileKind::kPartner;
    }
    return EIhmFileKind::kUnknown;
}

u8 ReadByte(CBaseBuffer& stream)
{
    u8 value = 0;
    stream.ReadU8(value);
    return value;
}

} // namespace

void IhmWriteProjectHeader(CBaseBuffer& stream, u16 language)
{
    // sizeof includes the NUL that ends the magic for the reader. The sizes add up as 11 + 2 + 9 +
    // 61 = 83 bytes.
    stream.WriteBytes(kMagicCurrent, sizeof kMagicCurrent);
    stream.WriteU16(language);
    const u8 fixed[] = {
        0, 0, static_cast<u8>(EIhmFileKind::kCurrent), SIhmProjectHeader::kCurrentVersion,
        0, 0, SIhmProjectHeader::kFormatMajor,         SIhmProjectHeader::kFormatMinor,
        1};
    stream.WriteBytes(fixed, sizeof fixed);
    const u8 reserved[kReservedBytes] = {};
    stream.WriteBytes(reserved, sizeof reserved);
}

SIhmProjectHeader IhmReadProjectHeader(CBaseBuffer& stream)
{
    SIhmProjectHeader header;
    // The magic is NUL-terminated; reading stops at the NUL or at the limit, so that a file
    // without one is refused instead of read to its end.
    std::string magic;
    for (;;)
    {
        const u8 byte = ReadByte(stream);
        if (byte == 0)
        {
            break;
        }
        magic.push_back(static_cast<char>(byte));
        // The longest known magic has 12 characters, so its NUL arrives on the 13th read, before
        // this limit is reached.
        if (magic.size() >= SIhmProjectHeader::kMagicLimit)
        {
            header.kind = EIhmFileKind::kUnknown;
            return header;
        }
    }
    header.kind = KindOfMagic(magic);
    if (header.kind != EIhmFileKind::kCurrent && header.kind != EIhmFileKind::kPreviousGeneration)
    {
        return header;
    }
    if (header.kind == EIhmFileKind::kCurrent)
    {
        stream.ReadU16(header.language);
    }
    else
    {
        // This generation stores no language word; reading one would swallow the two bytes that
        // come next.
        header.language = 2;
    }
    // Two zero bytes and the kind as a number are passed over to reach the version; the magic has
    // already settled the kind.
    ReadByte(stream);
    ReadByte(stream);
    ReadByte(stream);
    header.version = ReadByte(stream);
    ReadByte(stream);
    ReadByte(stream);
    header.formatMajor = ReadByte(stream);
    header.formatMinor = ReadByte(stream);
    ReadByte(stream);
    stream.Skip(kReservedBytes);
    return header;
}
