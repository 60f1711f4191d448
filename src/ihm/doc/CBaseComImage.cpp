/*
 * Keeps a fixed-size copy of the module's image and decodes parts of it on request into recipient
 * books, message blocks and alarms. The message methods get their slot's address from Slot, which
 * gives null for a bad index, and read fields at fixed offsets from it; the command book is read
 * at its own offset in the image. Decoding leaves out book entries without a name.
 */
#include "ihm/doc/CBaseComImage.h"

#include "fct/mixins/CFctMessageBase.h"
#include "ihm/commmodule/CBaseAnnuaireDestinataire.h"
#include "ihm/commmodule/CBaseComMessageSlot.h"
#include "shared/SProgImage.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace
{

/// Phone-book entry fields.
constexpr int kEntryRight = 0;
constexpr int kEntryNumber = 2;
constexpr int kEntryNumberLength = 20;
constexpr int kEntryEmail = 22;
constexpr int kEntryEmailLength = 30;
constexpr int kEntryAttempts = 53;
constexpr int kEntryDelay = 54;
constexpr int kEntryName = 56;
constexpr int kEntryNameLength = 15;
/// Tenths of a second per minute of acknowledgement delay.
constexpr u32 kDelayPerMinute = 600;

/// Command-book entry fields.
constexpr int kStationRight = 0;
constexpr int kStationKind = 1;
constexpr int kStationNumber = 2;
constexpr int kStationNumberLength = 20;
constexpr int kStationName = 22;
constexpr int kStationNameLength = 15;

/// Slot bytes of a predefined alarm.
constexpr int kTextStart = 171;
constexpr int kSubjectLength = 172;
constexpr int kErrorDigits = 174;

/// Identification bytes that tie the module's configuration to a program.
constexpr int kIdentifyingBytes[] = {184, 185, 199, 200};

std::string TrimmedText(const u8* bytes, int length)
{
    // All length bytes are copied first because a field that fills its width has no terminating
    // zero. The text then ends at the first zero and loses its trailing blanks, so a field of only
    // zeros or blanks comes out empty.
    std::string text(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
    const std::size_t end = text.find('\0');
    if (end != std::string::npos)
    {
        text.resize(end);
    }
    const std::size_t last = text.find_last_not_of(' ');
    text.resize(last == std::string::npos ? 0 : last + 1);
    return text;
}

std::string Padded(std::string text, std::size_t length)
{
    // resize also cuts a text longer than length.
    text.resize(length, ' ');
    return text;
}

} // namespace

CBaseComImage::CBaseComImage(std::span<const u8> image) : m_bytes(kImageSize, 0)
{
    // The vector starts zeroed, so a short image fills only its beginning; bytes beyond kImageSize
    // are dropped.
    std::copy_n(image.begin(), std::min<std::size_t>(image.size(), kImageSize), m_bytes.begin());
}

bool CBaseComImage::MatchesProgram(const SProgImageHeader& header) const
{
    // Viewing the header as raw bytes lets the same offsets serve both sides, as the
    // identification block lies at the start of the image.
    const auto* program = reinterpret_cast<const u8*>(&header);
    return std::all_of(std::begin(kIdentifyingBytes), std::end(kIdentifyingBytes),
                       [&](int offset) { return m_bytes[offset] == program[offset]; });
}

u8* CBaseComImage::Slot(int slot) const
{
    if (slot < 0 || slot >= kSlotCount)
    {
        return nullptr;
    }
    // m_bytes is mutable so that this const method can give the writable pointer that
    // DecodeMessage wraps in a slot. The pointer refers to the image's own bytes and must not
    // outlive it.
    return m_bytes.data() + kMessagesOffset + slot * CBaseComMessageSlot::kSize;
}

int CBaseComImage::FindMessageSlot(u8 number) const
{
    // Without this test, 0 would match the first zeroed slot, such as one that a short image did
    // not fill.
    if (number == 0)
    {
        return -1;
    }
    for (int slot = 0; slot < kSlotCount; ++slot)
    {
        // When several slots carry the same number, the lowest slot wins.
        if (Slot(slot)[0] == number)
        {
            return slot;
        }
    }
    return -1;
}

void CBaseComImage::DecodeMessage(CFctMessageBase& block, int slot) const
{
    u8* bytes = Slot(slot);
    if (bytes == nullptr)
    {
        return;
    }
    block.DecodeFromSlot(CBaseComMessageSlot(bytes), slot);
    // Done last, so that the book ends up with the slot's phone-book entries whatever it held
    // after the block was decoded.
    DecodePhoneBook(block.GetRecipientBook(), slot);
}

void CBaseComImage::DecodePhoneBook(CBaseAnnuaireDestinataire& book, int slot) const
{
    const u8* bytes = Slot(slot);
    if (bytes == nullptr)
    {
        return;
    }
    // The book is emptied only once the slot is known to exist; a bad index leaves it unchanged.
    book.RemoveAll();
    for (int i = 0; i < CBaseComMessageSlot::kEntryCount; ++i)
    {
        const u8* entry =
            bytes + CBaseComMessageSlot::kPhoneBookStart + i * CBaseComMessageSlot::kEntrySize;
        std::string name = TrimmedText(entry + kEntryName, kEntryNameLength);
        if (name.empty())
        {
            continue;
        }
        auto recipient = std::make_unique<CBaseDestinataire>();
        recipient->name = std::move(name);
        std::string number = TrimmedText(entry + kEntryNumber, kEntryNumberLength);
        // A phone number takes precedence over an e-mail address. An entry with neither is still
        // added, as an e-mail recipient with an empty address.
        if (!number.empty())
        {
            recipient->address = std::move(number);
            recipient->recipientType = CBaseDestinataire::kTypeMobilePhone;
        }
        else
        {
            recipient->address = TrimmedText(entry + kEntryEmail, kEntryEmailLength);
            recipient->recipientType = CBaseDestinataire::kTypeEmail;
        }
        // One byte feeds three fields: 1-3 is an access right, 4 or 5 a control right, and 1-5
        // sets variableModify. So 2 gives access 2 and control 0, while 5 gives kAccessNone and
        // control 5.
        const u8 right = entry[kEntryRight];
        recipient->variableModify = right >= 1 && right <= 5 ? 1 : 0;
        recipient->accessRight = right >= 1 && right <= 3 ? right : CBaseDestinataire::kAccessNone;
        recipient->controlRight = right == 4 || right == 5 ? right : 0;
        recipient->attempts = entry[kEntryAttempts];
        // The delay is stored high byte first: bytes 4 and 176 make 1200 tenths of a second, which
        // is 2 minutes. Part minutes are dropped, so 300 gives an ackDelay of 0 with ackAllowed
        // still 1.
        const u32 delay = static_cast<u32>(entry[kEntryDelay] << 8 | entry[kEntryDelay + 1]);
        recipient->ackDelay = delay / kDelayPerMinute;
        recipient->ackAllowed = delay != 0 ? 1 : 0;
        book.Add(std::move(recipient));
    }
}

CBaseComImage::SAlarm CBaseComImage::DecodeAlarm(int slot) const
{
    SAlarm alarm;
    const u8* bytes = Slot(slot);
    if (bytes == nullptr)
    {
        alarm.subject = Padded({}, kAlarmSubjectLength);
        alarm.body = Padded({}, kAlarmBodyLength);
        return alarm;
    }
    // The text start and the subject's length are clamped into the 160-byte area.
    const int area = CBaseComMessageSlot::kAreaLength;
    // start is clamped first so that area - start cannot be negative; a start at the area's end
    // leaves an empty subject.
    const int start = std::min<int>(bytes[kTextStart], area);
    const int length = std::min<int>(bytes[kSubjectLength], area - start);
    const char* text = reinterpret_cast<const char*>(bytes + CBaseComMessageSlot::kAreaStart);
    alarm.subject =
        Padded(std::string(text + start, static_cast<std::size_t>(length)), kAlarmSubjectLength)
            .substr(0, kAlarmSubjectLength);
    // The body follows the subject and one blank.
    const int bodyStart = std::min(start + length + 1, area);
    // With start 0 and length 30 the body begins at 31, and the 129 characters left are cut to
    // 120. When the subject reaches the area's end, nothing is left and the body is all blanks.
    const int bodyLength = std::min<int>(area - bodyStart, kAlarmBodyLength);
    alarm.body = Padded(std::string(text + bodyStart, static_cast<std::size_t>(bodyLength)),
                        kAlarmBodyLength);
    const int digits = bytes[kErrorDigits];
    // Turns an offset in the area into one in the body by taking off the start, the subject and
    // its blank: start 0, length 30 and digits 41 give position 10.
    const int position = digits - length - start - 1;
    // The code's place must lie in the part of the body that the area holds.
    if (digits != 0 && position >= 0 && position < bodyLength)
    {
        alarm.errorPosition = position;
    }
    return alarm;
}

void CBaseComImage::DecodeCommandBook(CBaseAnnuaireDestinataire& book) const
{
    for (int i = 0; i < kStationCount; ++i)
    {
        const u8* entry = m_bytes.data() + kCommandBookOffset + i * kStationSize;
        const std::string name = TrimmedText(entry + kStationName, kStationNameLength);
        if (name.empty())
        {
            continue;
        }
        const u8 right = entry[kStationRight];
        // A value other than 4 or 5 becomes 4, so each named entry gets a control right; in the
        // phone book such a value gives 0.
        const u32 controlRight = right == 4 || right == 5 ? right : 4;
        CBaseDestinataire* existing = nullptr;
        // The trimmed names must be equal, case included. New recipients join the same book, so a
        // name that occurs twice in the command book is added once and then takes the later
        // entry's right.
        for (int j = 0; j < book.GetCount() && existing == nullptr; ++j)
        {
            if (book.GetAt(j).name == name)
            {
                existing = &book.GetAt(j);
            }
        }
        if (existing != nullptr)
        {
            existing->controlRight = controlRight;
            continue;
        }
        auto recipient = std::make_unique<CBaseDestinataire>();
        recipient->name = name;
        recipient->address = TrimmedText(entry + kStationNumber, kStationNumberLength);
        recipient->recipientType = entry[kStationKind] == CBaseDestinataire::kTypeAlarmUnit
                                       ? CBaseDestinataire::kTypeAlarmUnit
                                       : CBaseDestinataire::kTypeMobilePhone;
        recipient->controlRight = controlRight;
        book.Add(std::move(recipient));
    }
}
