/*
 * Plain shifts move values between integers and bytes, so the pointer needs no alignment; no
 * length is checked, and the caller must provide two or four bytes.
 */
#pragma once

// Little-endian encoding of the values of stored records, byte by byte, whatever the host.

#include "base/BaseTypes.h"

constexpr u16 ReadLittleEndian16(const u8* bytes)
{
    return static_cast<u16>(bytes[0] | (bytes[1] << 8));
}

constexpr u32 ReadLittleEndian32(const u8* bytes)
{
    return static_cast<u32>(bytes[0]) | (static_cast<u32>(bytes[1]) << 8) |
           (static_cast<u32>(bytes[2]) << 16) | (static_cast<u32>(bytes[3]) << 24);
}

constexpr void WriteLittleEndian16(u8* bytes, u16 value)
{
    // 0x1234 is stored as 0x34, then 0x12.
    bytes[0] = static_cast<u8>(value);
    bytes[1] = static_cast<u8>(value >> 8);
}

constexpr void WriteLittleEndian32(u8* bytes, u32 value)
{
    bytes[0] = static_cast<u8>(value);
    bytes[1] = static_cast<u8>(value >> 8);
    bytes[2] = static_cast<u8>(value >> 16);
    bytes[3] = static_cast<u8>(value >> 24);
}
