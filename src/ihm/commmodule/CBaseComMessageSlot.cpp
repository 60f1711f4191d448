/*
 * Reads and blanks one message slot through a pointer to memory it does not own. The text getters
 * fetch a position byte and a length byte with GetByte, then let GetAreaText check them against
 * the text area.
 */
#include "ihm/commmodule/CBaseComMessageSlot.h"

#include <cstring>

namespace
{

/// The module image holds its words high byte first.
u16 ReadBigEndian16(const u8* bytes)
{
    return static_cast<u16>((bytes[0] << 8) | bytes[1]);
}

} // namespace

void CBaseComMessageSlot::Clear()
{
    if (m_slot == nullptr)
    {
        return;
    }
    std::memset(m_slot, 0, kAreaStart);
    // Bytes 171 to 185, as 186 - 11 - 160 = 15. The text area keeps its old bytes, but with zero
    // positions and lengths the text getters return none of them.
    std::memset(m_slot + kAreaStart + kAreaLength, 0, kPhoneBookStart - kAreaStart - kAreaLength);
    for (int i = 0; i < kEntryCount; ++i)
    {
        u8* entry = m_slot + kPhoneBookStart + kEntrySize * i;
        for (const int key : {0, 2, 22, 52, 53, 54, 55, 56})
        {
            entry[key] = 0;
        }
    }
}

u8 CBaseComMessageSlot::GetByte(int offset) const
{
    return m_slot != nullptr && offset >= 0 && offset < kSize ? m_slot[offset] : 0;
}

std::string CBaseComMessageSlot::GetMessageText() const
{
    return GetAreaText(GetByte(171), GetByte(172));
}

std::string CBaseComMessageSlot::GetValue2UnitText() const
{
    return GetAreaText(GetByte(177), GetByte(178));
}

std::string CBaseComMessageSlot::GetValue1Alias() const
{
    return GetAreaText(GetByte(179), GetByte(180));
}

std::string CBaseComMessageSlot::GetValue2Alias() const
{
    return GetAreaText(GetByte(181), GetByte(182));
}

std::string CBaseComMessageSlot::GetAreaText(int position, int length) const
{
    // Position 0 means no text. Position 150 with length 10 ends exactly at 160 and passes; 151
    // with 10 is refused whole, not shortened.
    if (m_slot == nullptr || position <= 0 || length <= 0 || position + length > kAreaLength)
    {
        return {};
    }
    const char* area = reinterpret_cast<const char*>(m_slot + kAreaStart);
    return std::string(area + position, static_cast<std::size_t>(length));
}

s16 CBaseComMessageSlot::GetWord(int offset) const
{
    if (m_slot == nullptr)
    {
        return 0;
    }
    // Bytes FF 38 give 0xFF38, which as a signed word is -200.
    return static_cast<s16>(ReadBigEndian16(m_slot + offset));
}
