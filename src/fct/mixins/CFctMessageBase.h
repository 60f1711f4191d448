#pragma once

// Mix-in of the two message blocks (FBD 87, ladder 174): the message of the communication
// module with its header, its 120-character text, the two values inserted into it, its type and
// its recipients; its part of the block record; the texts built from it; the values that go
// into its slot of the module image and the decoding of a slot read back.

#include "base/BaseTypes.h"
#include "fct/mixins/SDescESN7COM.h"
#include "ihm/commmodule/CBaseAnnuaireDestinataire.h"
#include "ihm/commmodule/CBaseComMessageSlot.h"

#include <array>
#include <string>
#include <vector>

class CBaseBuffer;
class CFctBase;
class IFctDrawSurface;
class IFctParamPage;
struct FCTMET_DES_PARAM;

class CFctMessageBase
{
public:
    static constexpr int kTextLength = 120;
    static constexpr int kHeaderMinLength = 30;
    /// Longest texts a record holds: a stream that gives longer ones fails the load, and the
    /// header set by the page or any text decoded from a slot is cut to them.
    static constexpr u32 kMaxHeaderLength = 30;
    static constexpr u32 kMaxAliasLength = 17;
    static constexpr u32 kMaxUnitLength = 30;
    static constexpr int kValueCount = 2;
    static constexpr int kLineLength = 30;

    /// Message types.
    static constexpr u8 kAlarm = 0;
    static constexpr u8 kModification = 1;
    static constexpr u8 kAlarmAndModification = 2;

    /// Problem bits of CheckMessage.
    static constexpr u16 kNoValueLinked = 0x01;
    static constexpr u16 kNoRecipient = 0x04;
    static constexpr u16 kBlankText = 0x08;
    static constexpr u16 kNoModifyingRecipient = 0x10;

    CFctMessageBase();
    virtual ~CFctMessageBase() = default;

    /// The message part of the block record: header, text, value count, per value alias, unit,
    /// data type, input min, converted min, input max, converted max, insert position, reserved,
    /// decimals, field A, field B (u32 each) and conversion (u8); the recipient book; the type.
    /// A value count above 2 or a text longer than its limit fails the load with the stream's
    /// exception; an insert position outside the text reads as not shown. Nothing of the
    /// message, its recipients included, changes unless the whole record was read.
    void Serialize(CBaseBuffer& stream);

    /// The message as sent: the header (after indent blanks, trailing blanks removed) when
    /// asked, a blank when asked, then the text with each placed value written over its place
    /// (current values, or underscores), trailing blanks removed, cut into lines of 30 after
    /// indent blanks when wrap is 1.
    void BuildMessageText(std::string& out, bool withHeader, int wrap, int indent, bool withValues,
                          bool leadingBlank) const;
    /// The inputs, values and condition written beside the block.
    void BuildParamText(std::string& out) const;
    /// The parts of the face drawn under the block: the heading (its type, and the title of its
    /// recipients when it has some), the recipients' tab-separated table (with read and write
    /// marks for the types that modify) and BuildParamText.
    void GetExtraText(std::string& heading, std::string& table, std::string& description) const;
    /// The size at (0, 0) of the face drawn under the block: those three parts one under the
    /// other, the table (margin 1, a width per column) one pixel right and two down from the
    /// heading; as wide as the widest part plus 10.
    void MeasureFace(IFctDrawSurface& dc, RECT& rect) const;
    /// Draws the face with its top-left corner at (left, top).
    void DrawFace(IFctDrawSurface& dc, int left, int top) const;

    bool GetSentValue(int index, SDescESN7COM& out) const;
    const std::vector<SDescESN7COM>& GetValues() const { return m_values; }
    std::vector<SDescESN7COM>& GetValues() { return m_values; }

    /// "P1_NUMERO" for the document's mode when in 1..32, else 0; kept and returned.
    u8 UpdateMessageNumber();
    void SetMessageNumber(u8 number);
    u8 GetMessageNumber() const { return m_messageNumber; }

    /// Keeps a value in step with a link made (1) or removed (0) to input 1 or 2.
    void UpdateValueFromLink(int linked, int input);
    /// RefreshValueSource of inputs 1 and 2.
    void SyncValuesWithPage(int force);
    /// The value of a linked input takes its source block, kind, data type and label.
    void RefreshValueSource(int input, int force);
    /// Every value without alias gets one made from its label, unused by the other message
    /// blocks of the program.
    void EnsureAliases();

    /// Padded with blanks to 120 characters (cut there).
    void SetMessageText(const std::string& text);
    const std::string& GetMessageText() const { return m_text; }
    /// Padded with blanks to 30 characters (cut there); a NUL is a blank.
    void SetHeader(const std::string& header);
    const std::string& GetHeader() const { return m_header; }
    void SetMessageType(u8 type) { m_type = type; }
    u8 GetMessageType() const { return m_type; }
    void SetRecipients(const CBaseAnnuaireDestinataire& book) { book.CopyInto(m_recipients); }
    void GetRecipients(CBaseAnnuaireDestinataire& book) const { m_recipients.CopyInto(book); }
    const CBaseAnnuaireDestinataire& GetRecipientBook() const { return m_recipients; }
    CBaseAnnuaireDestinataire& GetRecipientBook() { return m_recipients; }

    /// Number, header, text, the values' settings (not their sources), type and recipients.
    void CopyFrom(const CFctMessageBase& other);
    /// After the parameter dialog: every page stores into the record, inside one undo action
    /// "Paramètres" when a page reports a change of its own; then the record's named values
    /// go to the block. Nothing without an active document.
    void ApplyParamPages(FCTMET_DES_PARAM& record, const std::vector<IFctParamPage*>& pages);
    /// The problem bits of the message.
    void CheckMessage(u16& out) const;

    // ---- The message's slot of the module image ----

    /// The station-name width that the image builder sets while it fills the slot; 0 after,
    /// when the document's maximum station-name length is used, or 30 without document.
    void SetStationNameWidth(u8 width) { m_stationWidth = width; }
    void GetSlotSize(u32& out) const;
    u8 GetSlotNumber() { return UpdateMessageNumber(); }
    /// Value 1's conversion: input min, input max, converted min, converted max.
    s16 GetSlotWord(int index) const;
    u8 GetSlotAccessCode(int value) const;    ///< bytes 9, 10
    u8 GetSlotTextStart() const;              ///< byte 171: Z
    u8 GetSlotHeaderLength() const;           ///< byte 172: H
    u8 GetSlotValuePosition(int value) const; ///< bytes 173, 174
    u8 GetSlotDecimalPoint() const;           ///< byte 175
    u8 GetSlotFieldWidth() const;             ///< byte 176
    u8 GetSlotUnitPosition() const;           ///< byte 177
    u8 GetSlotUnitLength() const;             ///< byte 178
    u8 GetSlotAliasPosition(int value) const; ///< bytes 179, 181
    u8 GetSlotAliasLength(int value) const;   ///< bytes 180, 182
    u8 GetSlotDateTimePosition() const;       ///< byte 185
    /// Rebuilds number, header, text, values and type from a slot of a module image read back.
    /// Positions that do not lie inside the text leave the value unplaced. A header, alias or
    /// unit longer than the record holds is cut to its limit, and a NUL in any text read is a
    /// blank; the text and the values' places still follow the lengths the slot gives.
    void DecodeFromSlot(const CBaseComMessageSlot& slot, int slotIndex);
    const std::array<u8, CBaseComMessageSlot::kSize>& GetSlotImage() const { return m_slot; }

private:
    /// The block this is the message of; null when it is part of no block.
    CFctBase* Block() const;
    /// The piece written over a value's place; empty for a type that shows nothing.
    std::string ValuePiece(int index, bool withValues) const;
    /// The station-name width S: the builder's, else the document's (at most 30), else 30.
    int StationWidth() const;
    /// The header zone Z = S + R + 18.
    int HeaderZone() const;
    /// The header without trailing blanks.
    int HeaderLength() const;
    /// Where value i is placed, -1 when it is not or does not exist.
    int PlacedAt(int value) const;
    /// A unique alias made from the label, unused by the other message blocks of the program.
    std::string MakeUniqueAlias(const std::string& label) const;

    CBaseAnnuaireDestinataire m_recipients;
    std::array<u8, CBaseComMessageSlot::kSize> m_slot{};
    u8 m_messageNumber = 0;
    std::string m_header;
    std::string m_text;
    std::vector<SDescESN7COM> m_values;
    u8 m_type = kAlarm;
    u8 m_stationWidth = 0;
};

/// The converted value: clamped to the input range, then mapped onto the converted range when
/// the input range is not empty (64-bit arithmetic, truncated).
int FctConvertMessageValue(const SDescESN7COM& value, int current);
/// A value with d decimals (0..4, else 0): sign, integer part, separator, d digits.
std::string FctFormatDecimals(int value, int decimals, const std::string& separator);
