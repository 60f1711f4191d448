/*
 * Turns graphics into byte records and back through a memory stream, and builds expected records
 * by hand to compare them with. A written record is cut to the bytes the stream used; a read
 * starts after the header, on a copy of the record, and its result still counts that header. The
 * builder appends to one vector and returns itself, so that calls chain in record order.
 */
#include "GfxRecords.h"

#include <cstring>

namespace
{

constexpr u32 kBlockSize = 1 << 16;

} // namespace

std::vector<u8> GfxWriteRecord(CBaseObjet& object, u32 purpose)
{
    std::vector<u8> block(kBlockSize);
    CBaseBuffer stream(true, purpose);
    stream.Attach(block.data(), kBlockSize);
    object.Serialize(stream);
    block.resize(stream.GetPosition());
    return block;
}

u32 GfxReadRecord(CBaseObjet& object, const std::vector<u8>& record, u32 purpose)
{
    std::vector<u8> block = record;
    CBaseBuffer stream(false, purpose);
    stream.Attach(block.data(), static_cast<u32>(block.size()));
    stream.Skip8();
    object.Serialize(stream);
    return stream.GetPosition();
}

std::string GfxHex(const std::vector<u8>& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (const u8 byte : bytes)
    {
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
        text += ' ';
    }
    return text;
}

CGfxBytes& CGfxBytes::U8(u8 value)
{
    m_bytes.push_back(value);
    return *this;
}

CGfxBytes& CGfxBytes::U16(u16 value)
{
    // Low byte first: 0x0102 gives 02 01, and U32 sends its low half first through here.
    return U8(static_cast<u8>(value)).U8(static_cast<u8>(value >> 8));
}

CGfxBytes& CGfxBytes::U32(u32 value)
{
    return U16(static_cast<u16>(value)).U16(static_cast<u16>(value >> 16));
}

CGfxBytes& CGfxBytes::Rect(const RECT& rect)
{
    return U32(static_cast<u32>(rect.left))
        .U32(static_cast<u32>(rect.top))
        .U32(static_cast<u32>(rect.right))
        .U32(static_cast<u32>(rect.bottom));
}

CGfxBytes& CGfxBytes::Str(const char* text)
{
    const std::size_t length = std::strlen(text);
    m_bytes.insert(m_bytes.end(), text, text + length);
    return U8(0);
}
