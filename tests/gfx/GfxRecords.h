#pragma once

// Writes a graphic's record into a memory stream of either mode and reads it back into another
// object, as the loader does (the header read first), so that records can be compared byte
// for byte.

#include "base/CBaseBuffer.h"
#include "base/CBaseObjet.h"

#include <string>
#include <vector>

/// The record of the object, written in a stream of that purpose (2 file, 0x80 payload).
std::vector<u8> GfxWriteRecord(CBaseObjet& object, u32 purpose);
/// Reads the record's body into the object (its header skipped); returns the bytes read.
u32 GfxReadRecord(CBaseObjet& object, const std::vector<u8>& record, u32 purpose);
/// The bytes in hexadecimal, for readable differences.
std::string GfxHex(const std::vector<u8>& bytes);
/// Little-endian bytes of values, for records written by hand.
class CGfxBytes
{
public:
    CGfxBytes& U8(u8 value);
    CGfxBytes& U16(u16 value);
    CGfxBytes& U32(u32 value);
    CGfxBytes& Rect(const RECT& rect);
    CGfxBytes& Str(const char* text);
    const std::vector<u8>& Get() const { return m_bytes; }

private:
    std::vector<u8> m_bytes;
};
