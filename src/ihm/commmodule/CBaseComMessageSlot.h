#pragma once

// A view on one 896-byte message slot of the communication module's image: the message number,
// the conversion of the word value, the 160-character text area and the positions and lengths
// of the texts inside it, then ten phone-book entries. Every text read is cut to the area.

#include "base/BaseTypes.h"

#include <string>

class CBaseComMessageSlot
{
public:
    static constexpr int kSize = 896;
    static constexpr int kAreaStart = 11; ///< the text area: slot bytes 11 to 170
    static constexpr int kAreaLength = 160;
    static constexpr int kPhoneBookStart = 186;
    static constexpr int kEntrySize = 71;
    static constexpr int kEntryCount = 10;

    /// Unbound: every operation does nothing, every reader gives 0 or an empty text.
    CBaseComMessageSlot() = default;
    explicit CBaseComMessageSlot(u8* slot) : m_slot(slot) {}
    void Bind(u8* slot) { m_slot = slot; }

    /// Zeroes bytes 0-10 and 171-185 and the bytes of each phone-book entry that hold its
    /// texts and numbers (0, 2, 22, 52 to 56), so that every text reads empty.
    void Clear();

    u8 GetByte(int offset) const;
    /// The object of the message: the area text at position byte 171, length byte 172.
    std::string GetMessageText() const;
    std::string GetValue2UnitText() const; ///< bytes 177, 178
    std::string GetValue1Alias() const;    ///< bytes 179, 180
    std::string GetValue2Alias() const;    ///< bytes 181, 182
    /// The text of the area from that position, at most length characters; empty when a
    /// position or length is 0 or the text does not lie inside the area.
    std::string GetAreaText(int position, int length) const;
    /// The big-endian i16 at bytes 1, 3, 5 and 7.
    s16 GetWord1() const { return GetWord(1); }
    s16 GetWord2() const { return GetWord(3); }
    s16 GetWord3() const { return GetWord(5); }
    s16 GetWord4() const { return GetWord(7); }

private:
    s16 GetWord(int offset) const;

    u8* m_slot = nullptr;
};
