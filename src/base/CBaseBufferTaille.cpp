/*
 * Adds up the size of a payload without storing any of it: each write adds its encoded length to
 * one running count and reports success. Making the same writes here first gives the block size,
 * read through GetPosition.
 */
#include "base/CBaseBufferTaille.h"

#include <cstring>

CBaseBufferTaille::CBaseBufferTaille(u32 purpose) : CBaseBuffer(true, purpose) {}

bool CBaseBufferTaille::WriteU8(u8)
{
    m_count += 1;
    return true;
}

bool CBaseBufferTaille::WriteU16(u16)
{
    m_count += 2;
    return true;
}

bool CBaseBufferTaille::WriteU32(u32)
{
    m_count += 4;
    return true;
}

// The text "ab" counts 3, and an empty text still counts 1.
bool CBaseBufferTaille::WriteString(const std::string& text)
{
    // As the memory stream writes it: the bytes up to the first NUL, then one NUL.
    m_count += static_cast<u32>(std::strlen(text.c_str()) + 1);
    return true;
}

bool CBaseBufferTaille::WriteRect(const RECT&)
{
    m_count += 16;
    return true;
}

bool CBaseBufferTaille::WritePoint(const POINT&)
{
    m_count += 8;
    return true;
}

bool CBaseBufferTaille::WriteBytes(const void*, u32 n)
{
    m_count += n;
    return true;
}

bool CBaseBufferTaille::WriteBool(bool)
{
    m_count += 1;
    return true;
}
