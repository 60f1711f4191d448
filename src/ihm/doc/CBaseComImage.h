#pragma once

// The communication module's configuration image read back from the module, decoded into the
// project: the message of each slot for the program's message blocks, the two predefined
// alarms and the recipients the module accepts control commands from. The image comes from
// outside: every slot index, text position and length read from it is checked against the
// image, so that a short or damaged image decodes into empty texts and books.

#include "base/BaseTypes.h"

#include <span>
#include <string>
#include <vector>

class CBaseAnnuaireDestinataire;
class CFctMessageBase;
struct SProgImageHeader;

class CBaseComImage
{
public:
    /// The image as the loader reads it: identification block, command book, message image.
    static constexpr int kIdentificationSize = 256;
    static constexpr int kCommandBookOffset = 256;
    static constexpr int kCommandBookSize = 370;
    static constexpr int kMessagesOffset = 626;
    static constexpr int kSlotCount = 32;
    static constexpr int kImageSize = 29298;
    /// The two predefined alarms' slots.
    static constexpr int kAlarm1Slot = 28;
    static constexpr int kAlarm2Slot = 31;
    /// The command book: ten entries of 37 bytes (right 0, kind 1, number 2-21, name 22-36).
    static constexpr int kStationCount = 10;
    static constexpr int kStationSize = 37;
    /// A predefined alarm's subject and body lengths.
    static constexpr std::size_t kAlarmSubjectLength = 30;
    static constexpr std::size_t kAlarmBodyLength = 120;

    /// A predefined alarm as the slot holds it.
    struct SAlarm
    {
        std::string subject;    ///< padded with blanks to 30 characters
        std::string body;       ///< padded with blanks to 120 characters
        int errorPosition = -1; ///< in the body; -1 when the alarm shows no error code
    };

    /// A copy of the image; what lies past its end reads as zero.
    explicit CBaseComImage(std::span<const u8> image);

    /// Whether the module's configuration belongs to the program of that header: the program
    /// version (identification bytes 184, 185) and header bytes 199 and 200, copied into the
    /// identification block when the program was written.
    bool MatchesProgram(const SProgImageHeader& header) const;

    /// The slot (0-31) whose message number is that one; -1 when none (or for number 0).
    int FindMessageSlot(u8 number) const;
    /// Hands the slot to the block, which reloads its texts, values and number from it, then
    /// rebuilds the block's recipients from the slot's phone book; nothing for a slot outside
    /// 0-31.
    void DecodeMessage(CFctMessageBase& block, int slot) const;
    /// Replaces the book's entries by the recipients of the slot's ten phone-book entries.
    void DecodePhoneBook(CBaseAnnuaireDestinataire& book, int slot) const;
    /// The predefined alarm of the slot: its subject, the body after it and the error code's
    /// place in the body.
    SAlarm DecodeAlarm(int slot) const;
    /// Completes the book from the command book's entries: a name not yet in the book becomes
    /// a recipient with that number, kind and control-command right; a name already there
    /// only takes the right.
    void DecodeCommandBook(CBaseAnnuaireDestinataire& book) const;

    const std::vector<u8>& Bytes() const { return m_bytes; }

private:
    /// The slot's first byte; null outside 0-31.
    u8* Slot(int slot) const;

    mutable std::vector<u8> m_bytes;
};
