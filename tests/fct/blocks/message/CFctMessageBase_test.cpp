// Guards the message of the communication module's blocks (87, 174): the record that follows
// the block's, read back and stored again byte for byte, with counts and texts past what the
// block holds failing the load and leaving the message as it was; the text as sent, wrapped in
// lines of 30 after an indent; values with decimals, converted and clamped; the problem bits;
// the bytes the module image takes from the message and their decoding from a slot read back;
// and the link events, which clear the modify parameter on the FBD block only. A record cut
// short anywhere leaves the message and its recipients as they were; texts decoded from a slot
// or set by the page keep within what the record holds, NULs as blanks, so that what was read
// back saves into a file that opens again; the station-name width comes from the image builder,
// else from the document, else is 30.
#include "../../templates/FctTypeFixture.h"

#include "FctManagerTestSupport.h"
#include "base/CBaseBufferTaille.h"
#include "base/CBaseException.h"
#include "fct/blocks/message/CFctFbdN7Com.h"
#include "fct/blocks/ladder/CFctLdN7Com.h"
#include "ihm/commmodule/CBaseComMessageSlot.h"

#include <algorithm>
#include <array>

namespace
{

// Two round trips carry these tests. In the first, a filled message is stored as a record and read
// into a second block, then compared or stored again. In the second, BuildSlot assembles slot
// bytes from the message's getters and DecodeFromSlot turns such bytes back into header, text and
// values. Message() gives access to the message side of a block made by Make, and FillMessage
// supplies the example whose lengths and positions several expected results rest on. The remaining
// tests set single fields and check the built text, the problem bits, the unlinking and the texts
// shown beside the block.
constexpr u32 kFile = CBaseBuffer::kPurposeFile;

using FctMessageTest = FctTypeTest;

CFctMessageBase& Message(CFctBase& block)
{
    // The cast is to a reference, so a block without a message side throws std::bad_cast and fails
    // the test instead of handing on a null pointer.
    return dynamic_cast<CFctMessageBase&>(block);
}

std::unique_ptr<CBaseDestinataire> Recipient(const std::string& name, const std::string& address,
                                             u32 ack, u32 access, u32 type)
{
    // Ownership goes to the caller, who passes the entry straight to a book's Add. The arguments
    // are stored unchecked, which lets the problem-bit test use bare types such as 0.
    auto entry = std::make_unique<CBaseDestinataire>();
    entry->name = name;
    entry->address = address;
    entry->ackAllowed = ack;
    entry->accessRight = access;
    entry->recipientType = type;
    return entry;
}

/// The identifiers that follow every record header of that type code, zeroed: objects read
/// back take identities of their own.
std::vector<u8> WithoutIds(std::vector<u8> bytes, std::initializer_list<u32> typeCodes)
{
    for (const u32 code : typeCodes)
    {
        // The type code is laid out low byte first, the order the record has it in, so the search
        // works on raw bytes and does not depend on the machine's own byte order.
        const u8 pattern[4] = {static_cast<u8>(code), static_cast<u8>(code >> 8),
                               static_cast<u8>(code >> 16), static_cast<u8>(code >> 24)};
        // Each hit moves past the four code bytes and blanks the four that follow; the next search
        // starts at those zeros. The min keeps the fill inside the vector when a code stands at
        // its very end, and a search that finds nothing returns end and stops the loop.
        for (auto at = bytes.begin();
             (at = std::search(at, bytes.end(), pattern, pattern + 4)) != bytes.end();)
        {
            at += 4;
            std::fill(at, at + std::min<std::ptrdiff_t>(4, bytes.end() - at), u8{0});
        }
    }
    return bytes;
}

/// A message with a header, a text, both values placed and three recipients.
void FillMessage(CFctBase& block)
{
    // The texts and positions belong together: "Cuve haute" has 10 characters, so the bit value at
    // 10 follows it directly, and "POMPE=_" ends at 17, well before the word value at 40. Changing
    // a text, alias, unit or position here changes the expected slot bytes, the slot size and the
    // alarm description further down.
    CFctMessageBase& message = Message(block);
    message.SetHeader("ALARME CUVE");
    message.SetMessageText("Cuve haute");
    SDescESN7COM& bit = message.GetValues()[0];
    bit.alias = "POMPE";
    bit.dataType = 2;
    bit.insertPosition = 10;
    bit.fieldA = 8;
    bit.fieldB = 17;
    SDescESN7COM& word = message.GetValues()[1];
    word.alias = "NIV";
    word.unit = "cm";
    word.dataType = 5;
    word.inputMin = 0;
    word.inputMax = 1000;
    word.convertedMin = 0;
    word.convertedMax = 100;
    word.insertPosition = 40;
    word.decimals = 1;
    // A value other than 0, so that a field the record dropped would show after reading back.
    word.reserved = 7;
    word.fieldA = 8;
    word.fieldB = 18;
    word.conversion = 2;
    CBaseAnnuaireDestinataire& book = message.GetRecipientBook();
    // The three recipients cover the access rights 3, 2 and 1, which the recipient table shows as
    // read and write, read alone, and neither. The first one also allows acknowledgement, and that
    // moves the header zone of the slot from 49 to 52.
    book.Add(Recipient("Astreinte", "0611223344", 1, 3, 2));
    book.Add(Recipient("Bureau", "bureau@example.org", 0, 2, 3));
    book.Add(Recipient("Centrale", "0102030405", 0, 1, 1));
    message.SetMessageType(CFctMessageBase::kAlarmAndModification);
}

/// The message part of the record alone.
std::vector<u8> StoreMessage(CFctMessageBase& message)
{
    // Serialize runs twice: the first pass just counts bytes, the second writes into a vector of
    // exactly that size. Both passes must therefore produce the same length, and the vector must
    // not be resized while the stream is attached to it.
    CBaseBufferTaille sizing(kFile);
    message.Serialize(sizing);
    std::vector<u8> bytes(sizing.GetPosition());
    CBaseBuffer stream(true, kFile);
    stream.Attach(bytes.data(), static_cast<u32>(bytes.size()));
    message.Serialize(stream);
    return bytes;
}

// Comparing the fields alone would miss anything that is stored but not looked at here, so the
// block that was read is stored a second time and the two byte strings are compared as well.
TEST_F(FctMessageTest, TheRecordReadsBackAndStoresAgainByteForByte)
{
    for (const u16 type : {u16{87}, u16{174}})
    {
        SCOPED_TRACE(type);
        auto block = Make(type);
        FillMessage(*block);
        block->SetParam(3, 1); // P4_MODIF_I3L
        const std::vector<u8> stored = StoreBlock(*block, kFile);

        auto read = Make(type);
        // FillMessage never sets the word's modifiable flag, yet it is expected as 1 after
        // reading: the load works it out from parameter 3. The bit value, whose parameter stays 0,
        // is the counter-check.
        read->SetParam(3, 1);
        // Serialize is called on a block that already exists, so the first 10 bytes of the stored
        // record are left out and the stream starts with what follows them.
        CReadStream stream(std::vector<u8>(stored.begin() + 10, stored.end()), kFile, 3, 32);
        read->Serialize(stream.Get());
        EXPECT_TRUE(stream.Get().IsAtEnd());
        const CFctMessageBase& message = Message(*read);
        // Header and text come back with their padding, 11 + 19 = 30 and 10 + 110 = 120
        // characters, because the setters padded them before they were stored.
        EXPECT_EQ(message.GetHeader(), "ALARME CUVE" + std::string(19, ' '));
        EXPECT_EQ(message.GetMessageText(), "Cuve haute" + std::string(110, ' '));
        EXPECT_EQ(message.GetMessageType(), 2);
        EXPECT_TRUE(message.GetRecipientBook().IsEqual(Message(*block).GetRecipientBook()));
        const SDescESN7COM& word = message.GetValues()[1];
        EXPECT_EQ(word.alias, "NIV");
        EXPECT_EQ(word.unit, "cm");
        EXPECT_EQ(word.inputMax, 1000);
        EXPECT_EQ(word.convertedMax, 100);
        EXPECT_EQ(word.insertPosition, 40);
        EXPECT_EQ(word.decimals, 1);
        EXPECT_EQ(word.reserved, 7u);
        EXPECT_EQ(word.conversion, 2);
        EXPECT_EQ(word.modifiable, 1) << "field A set: the flag follows P4_MODIF_I3L";
        EXPECT_EQ(message.GetValues()[0].modifiable, 0) << "P3_MODIF_I2L is 0";

        const std::vector<u8> again = StoreBlock(*read, kFile);
        // The block, the book and the recipients each carry an identifier after their type code,
        // so all three codes are needed for the comparison. The braces deduce an initializer_list,
        // which requires the three constants to have the same type.
        const auto codes = {kTypeFctBlock, CBaseAnnuaireDestinataire::kTypeCode,
                            CBaseDestinataire::kTypeCode};
        EXPECT_EQ(WithoutIds(again, codes), WithoutIds(stored, codes));

        // A copy holds recipients of its own.
        auto copy = Make(type);
        copy->CopyFrom(*block);
        EXPECT_EQ(Message(*copy).GetHeader(), Message(*block).GetHeader());
        EXPECT_EQ(Message(*copy).GetValues()[1].alias, "NIV");
        ASSERT_EQ(Message(*copy).GetRecipientBook().GetCount(), 3);
        EXPECT_NE(&Message(*copy).GetRecipientBook().GetAt(0),
                  &Message(*block).GetRecipientBook().GetAt(0));
    }
}

// The limits are 30 characters for the header, 120 for the text, 17 for an alias, 30 for a unit
// and two values. Going one past a limit throws, whereas a position outside 0 to 119 does not: it
// loads as -1, meaning the value is not placed. So 103 is kept, while 120 and 0xFFFFFFFE (-2 when
// signed) both become -1.
TEST_F(FctMessageTest, CountsAndTextsPastWhatTheBlockHoldsFailTheLoad)
{
    struct Case
    {
        const char* name;
        std::size_t header;
        std::size_t text;
        u8 count;
        std::size_t alias;
        std::size_t unit;
        u32 insertPosition;
        bool loads;
        int readPosition; ///< of the first value, when it loads
    };
    const Case cases[] = {
        {"every text at its limit", 30, 120, 2, 17, 30, 103, true, 103},
        {"one value", 0, 0, 1, 0, 0, 0, true, 0},
        {"an insert position past the text", 30, 120, 2, 0, 0, 120, true, -1},
        {"a negative insert position", 30, 120, 2, 0, 0, 0xFFFFFFFE, true, -1},
        {"three values", 0, 0, 3, 0, 0, 0, false, 0},
        {"255 values", 0, 0, 255, 0, 0, 0, false, 0},
        {"a header of 31", 31, 0, 2, 0, 0, 0, false, 0},
        {"a text of 121", 0, 121, 2, 0, 0, 0, false, 0},
        {"an alias of 18", 0, 0, 2, 18, 0, 0, false, 0},
        {"a unit of 31", 0, 0, 2, 0, 31, 0, false, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CStreamBytes bytes;
        // The record is written by hand because the setters cut texts to their limits and could
        // not produce the overlong ones. The order is header, text, value count, the values, the
        // recipient book and last the message type.
        bytes.Str(std::string(c.header, 'H')).Str(std::string(c.text, 'T')).U8(c.count);
        // At most two values are written, whatever the count byte claims. For counts of 3 and 255
        // the load has to throw, so what would follow does not matter.
        for (int i = 0; i < std::min<int>(c.count, 2); ++i)
        {
            bytes.Str(std::string(c.alias, 'A')).Str(std::string(c.unit, 'u'));
            bytes.U32(5).U32(0).U32(0).U32(100).U32(100).U32(c.insertPosition);
            bytes.U32(0).U32(0).U32(0).U32(0).U8(0);
        }
        // An empty book: its type code, an identifier and a count of 0. The closing byte is the
        // message type, which the loading cases find again as 1.
        bytes.U32(CBaseAnnuaireDestinataire::kTypeCode).U32(77).U16(0).U8(1);

        auto block = Make(87);
        CFctMessageBase& message = Message(*block);
        // A recognisable old state. After a failed load the header must still be "AVANT" with its
        // 25 blanks, which shows that nothing was taken over from the record before the error.
        message.SetHeader("AVANT");
        CReadStream stream(bytes.Get(), kFile, 3, 32);
        if (!c.loads)
        {
            EXPECT_THROW(message.Serialize(stream.Get()), CBaseException);
            EXPECT_EQ(message.GetHeader(), "AVANT" + std::string(25, ' '));
            EXPECT_EQ(message.GetMessageText(), std::string(120, ' '));
            EXPECT_EQ(message.GetValues().size(), 2u);
            continue;
        }
        message.Serialize(stream.Get());
        EXPECT_TRUE(stream.Get().IsAtEnd());
        // A loaded header is not padded: a record with an empty header gives an empty string,
        // unlike SetHeader, which fills up to 30. Code that compares headers has to allow for both
        // forms.
        EXPECT_EQ(message.GetHeader(), std::string(c.header, 'H'));
        EXPECT_EQ(message.GetValues().size(), 2u) << "a message always holds two values";
        EXPECT_EQ(message.GetValues()[0].insertPosition, c.readPosition);
        EXPECT_EQ(message.GetMessageType(), 1);
    }
}

// The new record differs from the old state in header, text, alias, book and type, so a load that
// replaced one of these too early would show up. The rule it guards is that Serialize changes the
// message once the last byte has been read, and not piece by piece.
TEST_F(FctMessageTest, AStreamCutAnywhereLeavesTheMessageAndItsBookAsTheyWere)
{
    auto source = Make(87);
    CFctMessageBase& other = Message(*source);
    other.SetHeader("NOUVEAU");
    other.SetMessageText("Autre texte");
    other.GetValues()[1].alias = "TEMP";
    other.GetRecipientBook().Add(Recipient("Nuit", "0699887766", 0, 2, 2));
    other.GetRecipientBook().Add(Recipient("Jour", "jour@example.org", 1, 3, 3));
    other.SetMessageType(CFctMessageBase::kModification);
    const std::vector<u8> record = StoreMessage(other);

    auto before = Make(87);
    FillMessage(*before);
    // A reference, not a copy: it stands for the untouched state just as long as nothing is read
    // into that block, which is why the full record is loaded after the loop.
    const CFctMessageBase& kept = Message(*before);
    // Every cut, from the empty stream to the one that lacks the type byte alone, among them
    // cuts inside the book's header, its count and each of its two recipients.
    for (std::size_t length = 0; length < record.size(); ++length)
    {
        SCOPED_TRACE(length);
        // A new block for each cut, so that damage done by one failed load cannot hide or cause a
        // failure at the next length.
        auto block = Make(87);
        FillMessage(*block);
        CFctMessageBase& message = Message(*block);
        CReadStream stream(std::vector<u8>(record.begin(), record.begin() + length), kFile, 3, 32);
        EXPECT_THROW(message.Serialize(stream.Get()), CBaseException);
        EXPECT_EQ(message.GetHeader(), kept.GetHeader());
        EXPECT_EQ(message.GetMessageText(), kept.GetMessageText());
        EXPECT_EQ(message.GetValues()[1].alias, "NIV");
        EXPECT_EQ(message.GetMessageType(), CFctMessageBase::kAlarmAndModification);
        EXPECT_TRUE(message.GetRecipientBook().IsEqual(kept.GetRecipientBook()));
    }

    // The whole record replaces all of it.
    CFctMessageBase& message = Message(*before);
    CReadStream stream(record, kFile, 3, 32);
    message.Serialize(stream.Get());
    EXPECT_EQ(message.GetHeader(), "NOUVEAU" + std::string(23, ' '));
    EXPECT_EQ(message.GetMessageType(), CFctMessageBase::kModification);
    EXPECT_TRUE(message.GetRecipientBook().IsEqual(other.GetRecipientBook()));
}

// SetHeader always leaves 30 characters: shorter input gets blanks, longer input loses its end,
// and a NUL becomes a blank. The NUL case passes its length, 7, because a string built from the
// plain literal would end after "AL". The second half stores the result and reads it back, so the
// record must keep the same 30 characters.
TEST_F(FctMessageTest, TheHeaderIsPaddedAndCutToThirty)
{
    struct Case
    {
        const char* name;
        std::string header;
        std::string expected;
    };
    const std::string thirty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
    const Case cases[] = {
        {"empty", "", std::string(30, ' ')},
        {"short", "ALARME", "ALARME" + std::string(24, ' ')},
        {"thirty", thirty, thirty},
        {"forty", thirty + "456789abcd", thirty},
        {"a NUL", std::string("AL\0ARME", 7), "AL ARME" + std::string(23, ' ')},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto block = Make(87);
        CFctMessageBase& message = Message(*block);
        message.SetHeader(c.header);
        EXPECT_EQ(message.GetHeader(), c.expected);

        auto read = Make(87);
        CReadStream stream(StoreMessage(message), kFile, 3, 32);
        EXPECT_NO_THROW(Message(*read).Serialize(stream.Get()));
        EXPECT_EQ(Message(*read).GetHeader(), c.expected);
    }
}

// The 45 characters split into 30 and 15. With wrapping on, the header gets a line of its own and
// each line gets the indent; with it off, the text follows the header directly and is not
// indented, unless a separating blank is asked for. The padding of header and text does not reach
// the output, so a blank text adds no empty line, and neither does a text of exactly 30.
TEST_F(FctMessageTest, TheTextAsSentIsCutIntoLinesOfThirtyAfterTheIndent)
{
    const std::string text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghi";
    const std::string first = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
    const std::string last = "456789abcdefghi";
    struct Case
    {
        const char* name;
        std::string body;
        bool withHeader;
        int wrap;
        int indent;
        bool leadingBlank;
        std::string expected;
    };
    const Case cases[] = {
        {"45 characters without header", text, false, 1, 3, false, "   " + first + "\n   " + last},
        {"with the header first", text, true, 1, 3, false,
         "   ALARME\n   " + first + "\n   " + last},
        {"not wrapped, the indent only before the header", text, true, 0, 2, false,
         "  ALARME" + text},
        {"header, blank and text as the module gets them", text, true, 0, 0, true,
         "ALARME " + text},
        {"a blank text", "", true, 1, 3, false, "   ALARME"},
        {"exactly 30 characters", first, false, 1, 0, false, first},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto block = Make(87);
        CFctMessageBase& message = Message(*block);
        message.SetHeader("ALARME");
        message.SetMessageText(c.body);
        std::string out;
        message.BuildMessageText(out, c.withHeader, c.wrap, c.indent, false, c.leadingBlank);
        EXPECT_EQ(out, c.expected);
    }
}

// A placed value is written as alias, "=", number and unit, here from position 2, right after
// "xx". The number is clamped to the input range first, then converted, then given its decimal
// comma: 2000 becomes 1000 and then 100, and 105 with 2 decimals becomes 1,05.
TEST_F(FctMessageTest, ValuesAreWrittenOverTheirPlace)
{
    const auto sourceModel = MakeModel(60, "ENTREE", {}, {{"O1R_S", kTypeWord, 0}}, {}, {});
    struct Case
    {
        const char* name;
        int input; ///< 1 bit value, 2 word value
        bool linked;
        bool withValues;
        s32 current;
        int decimals;
        int inputMin, inputMax, convertedMin, convertedMax;
        const char* expected;
    };
    // Three cases guard the arithmetic. With the input range 3 to 3 there is nothing to divide by,
    // so 7 is clamped to 3 and not converted. Over the full range the product is 65535 * -65535,
    // about -4.29 thousand million, too large for 32 bits; divided by 65535 and added to 32767 it
    // gives -32768. Placeholders take 6 characters, enough for "-32768", and 7 when a comma is
    // added.
    const Case cases[] = {
        {"105 with 2 decimals", 2, true, true, 105, 2, -32768, 32767, -32768, 32767,
         "xxNIV=1,05cm"},
        {"-5 with 2 decimals", 2, true, true, -5, 2, -32768, 32767, -32768, 32767, "xxNIV=-0,05cm"},
        {"4 decimals", 2, true, true, 7, 4, -32768, 32767, -32768, 32767, "xxNIV=0,0007cm"},
        {"5 decimals count as none", 2, true, true, 105, 5, -32768, 32767, -32768, 32767,
         "xxNIV=105cm"},
        {"converted", 2, true, true, 500, 0, 0, 1000, 0, 100, "xxNIV=50cm"},
        {"clamped to the input range", 2, true, true, 2000, 0, 0, 1000, 0, 100, "xxNIV=100cm"},
        {"an empty input range clamps only", 2, true, true, 7, 0, 3, 3, 0, 100, "xxNIV=3cm"},
        {"the whole range converted in 64 bits", 2, true, true, 32767, 0, -32768, 32767, 32767,
         -32768, "xxNIV=-32768cm"},
        {"not linked", 2, false, true, 0, 0, -32768, 32767, -32768, 32767, "xxNIV=cm"},
        {"placeholders", 2, false, false, 0, 0, -32768, 32767, -32768, 32767, "xxNIV=______cm"},
        {"placeholders with decimals", 2, false, false, 0, 1, -32768, 32767, -32768, 32767,
         "xxNIV=_______cm"},
        {"bit at 1", 1, true, true, 1, 0, 0, 1, 0, 1, "xxNIV=1"},
        {"bit at 2 shows 0", 1, true, true, 2, 0, 0, 1, 0, 1, "xxNIV=0"},
        {"bit not linked", 1, false, true, 1, 0, 0, 1, 0, 1, "xxNIV="},
        {"bit placeholder", 1, false, false, 1, 0, 0, 1, 0, 1, "xxNIV=_"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Declared before the block that will point at its output, so it is destroyed after it.
        CTestBlock source(60, sourceModel.get());
        auto block = Make(87);
        CFctMessageBase& message = Message(*block);
        message.SetMessageText("xx");
        // Input 0 is the trigger, so input 1 belongs to the first value and input 2 to the second.
        SDescESN7COM& value = message.GetValues()[static_cast<std::size_t>(c.input - 1)];
        value.alias = "NIV";
        value.unit = c.input == 2 ? "cm" : "";
        value.dataType = c.input == 2 ? 5 : 2;
        value.insertPosition = 2;
        value.decimals = c.decimals;
        value.inputMin = c.inputMin;
        value.inputMax = c.inputMax;
        value.convertedMin = c.convertedMin;
        value.convertedMax = c.convertedMax;
        if (c.linked)
        {
            // A link has two sides: the input points to the output, and the output keeps the input
            // in its list. The number is then read through the link, so the current value is set
            // on the output and not on the message.
            block->SetInputSourceOutput(source.GetOutputLinks(0), c.input);
            ASSERT_EQ(source.AddOutputLink(block->GetInputSource(c.input), 0), 1);
            source.GetOutputLinks(0)->value = c.current;
        }
        std::string out;
        message.BuildMessageText(out, false, 0, 0, c.withValues, false);
        EXPECT_EQ(out, c.expected);
    }
}

// A value is written whole or not at all. At 110 its 10 characters end exactly at 120; one
// character of unit makes 11, and then the alias disappears too, leaving a blank text that comes
// out empty. The second call reuses the string, so the result replaces the earlier content and is
// not appended.
TEST_F(FctMessageTest, AValueWithoutRoomInTheTextIsNotWritten)
{
    auto block = Make(87);
    CFctMessageBase& message = Message(*block);
    SDescESN7COM& word = message.GetValues()[1];
    word.alias = "NIV";
    word.dataType = 5;
    word.insertPosition = 110; // "NIV=______" needs 10 characters: 110 + 10 = 120 fits
    std::string out;
    message.BuildMessageText(out, false, 0, 0, false, false);
    EXPECT_EQ(out, std::string(110, ' ') + "NIV=______");
    word.unit = "m";
    message.BuildMessageText(out, false, 0, 0, false, false);
    EXPECT_EQ(out, "");
}

// From the cases, 0x01 stands for no linked value, 0x04 for no recipient, 0x08 for an empty text
// and 0x10 for a modification message whose recipients are neither mobile (2) nor e-mail (3). A
// new block gives 0x01 + 0x04 + 0x08 = 0x0D. An empty text counts for an alarm but not for a
// modification alone: the last case has no text and still gives 0.
TEST_F(FctMessageTest, ProblemBits)
{
    const auto sourceModel = MakeModel(60, "ENTREE", {}, {{"O1R_S", kTypeWord, 0}}, {}, {});
    struct Case
    {
        const char* name;
        u8 type;
        std::vector<u32> recipientTypes;
        bool text;
        bool linked;
        u16 bits;
    };
    const Case cases[] = {
        {"a new block", 0, {}, false, false, 0x0D},
        {"an alarm with everything", 0, {1}, true, true, 0x00},
        {"both kinds, no recipient", 2, {}, true, true, 0x04},
        {"modification without mobile or e-mail recipient", 1, {1, 0}, false, true, 0x10},
        {"modification with an e-mail recipient", 1, {1, 3}, false, false, 0x01},
        {"modification with a mobile recipient", 1, {2}, false, true, 0x00},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTestBlock source(60, sourceModel.get());
        auto block = Make(87);
        CFctMessageBase& message = Message(*block);
        message.SetMessageType(c.type);
        for (const u32 type : c.recipientTypes)
        {
            message.GetRecipientBook().Add(Recipient("R", "1", 0, 1, type));
        }
        if (c.text)
        {
            message.SetMessageText("Alarme");
        }
        if (c.linked)
        {
            // The check needs just the input's side of the link, so the output is not told about
            // it here.
            block->SetInputSourceOutput(source.GetOutputLinks(0), 2);
        }
        // Starting with every bit set shows that CheckMessage overwrites the result; if it merely
        // added bits, no case would pass.
        u16 bits = 0xFFFF;
        message.CheckMessage(bits);
        EXPECT_EQ(bits, c.bits);
    }
}

/// The slot that the module image takes from the message: number, conversion words (big-endian),
/// access codes, the text area from the header zone and the positions.
std::array<u8, CBaseComMessageSlot::kSize> BuildSlot(CFctMessageBase& message)
{
    std::array<u8, CBaseComMessageSlot::kSize> slot{};
    slot[0] = message.GetSlotNumber();
    for (int k = 0; k < 4; ++k)
    {
        // Each of the four words takes two bytes from byte 1 on, high byte first: 1000 is stored
        // as 0x03, 0xE8.
        const auto word = static_cast<u16>(message.GetSlotWord(k));
        slot[1 + 2 * k] = static_cast<u8>(word >> 8);
        slot[2 + 2 * k] = static_cast<u8>(word);
    }
    slot[9] = message.GetSlotAccessCode(0);
    slot[10] = message.GetSlotAccessCode(1);
    slot[171] = message.GetSlotTextStart();
    slot[172] = message.GetSlotHeaderLength();
    slot[173] = message.GetSlotValuePosition(0);
    slot[174] = message.GetSlotValuePosition(1);
    slot[175] = message.GetSlotDecimalPoint();
    slot[176] = message.GetSlotFieldWidth();
    slot[177] = message.GetSlotUnitPosition();
    slot[178] = message.GetSlotUnitLength();
    slot[179] = message.GetSlotAliasPosition(0);
    slot[180] = message.GetSlotAliasLength(0);
    slot[181] = message.GetSlotAliasPosition(1);
    slot[182] = message.GetSlotAliasLength(1);
    slot[185] = message.GetSlotDateTimePosition();
    u8* area = slot.data() + CBaseComMessageSlot::kAreaStart;
    // The area is filled with blanks first, since the built text has no trailing padding and the
    // decoder reads what lies behind it as text.
    std::fill(area, area + CBaseComMessageSlot::kAreaLength, u8{' '});
    std::string text;
    // Header, one blank, then the text, without wrapping and with placeholders for the values.
    // That single blank is the 1 in the position formula: text position p lies at header zone +
    // header length + 1 + p.
    message.BuildMessageText(text, true, 0, 0, false, true);
    // The text begins at the header zone, so byte 171 must already be filled in, and the copy
    // stops where the area ends.
    const std::size_t start = slot[171];
    std::copy_n(text.begin(), std::min(text.size(), CBaseComMessageSlot::kAreaLength - start),
                area + start);
    return slot;
}

// The expected bytes follow from Z = 52 and H = 11. The word's alias starts at 52 + 11 + 1 + 40 =
// 104, its digits at 104 + 3 + 1 = 108, the comma at 108 + 5 = 113 and the unit at 108 + 7 = 115.
// The bit's alias starts at 74 and its digit at 80. The header length counts the text without its
// padding.
TEST_F(FctMessageTest, SlotBytesOfAMessageAndTheirDecoding)
{
    auto block = Make(87);
    FillMessage(*block);
    CFctMessageBase& message = Message(*block);
    message.GetValues()[1].label = "IN1 Q";
    message.GetValues()[1].modifiable = 1;
    block->SetParam(0, 5);
    const std::array<u8, CBaseComMessageSlot::kSize> slot = BuildSlot(message);

    // S = 30 (no builder width), R = 4 (an acknowledging recipient): Z = 52; H = 11; the bit
    // value "POMPE" at 10, the word value "NIV" at 40 with one decimal (L = 7) and unit "cm".
    const std::pair<int, u8> golden[] = {
        {0, 5},   {1, 0},     {2, 0},   {3, 0x03}, {4, 0xE8}, {5, 0},     {6, 0},     {7, 0},
        {8, 100}, {9, 0},     {10, 2},  {171, 52}, {172, 11}, {173, 80},  {174, 108}, {175, 113},
        {176, 7}, {177, 115}, {178, 2}, {179, 74}, {180, 5},  {181, 104}, {182, 3},   {185, 31},
    };
    for (const auto& [offset, value] : golden)
    {
        EXPECT_EQ(slot[offset], value) << "byte " << offset;
    }
    u32 size = 0;
    message.GetSlotSize(size);
    EXPECT_EQ(size, 53u + 11 + 4 + 30 + 19) << "\"Cuve haute\" up to the unit is 53 long";

    auto decoded = Make(87);
    // The message type is not taken from the slot alone: with parameter 1 at 1 the decoded message
    // is an alarm, and with it at 0, as in the test of bad positions, it is a modification.
    decoded->SetParam(1, 1); // P2_CONDITION: an alarm
    CFctMessageBase& back = Message(*decoded);
    // The slot wrapper takes a pointer to writable bytes, hence the cast. The array itself is
    // const, so decoding may read it but must never write to it.
    back.DecodeFromSlot(CBaseComMessageSlot(const_cast<u8*>(slot.data())), 4);
    EXPECT_EQ(back.GetMessageNumber(), 5);
    EXPECT_EQ(back.GetHeader(), "ALARME CUVE");
    // The decoded text keeps the placeholders as ordinary characters, while the aliases, the unit
    // and the positions are recovered separately. The header comes back without padding, unlike
    // after SetHeader.
    std::string text(120, ' ');
    text.replace(0, 10, "Cuve haute").replace(10, 7, "POMPE=_").replace(40, 13, "NIV=_______cm");
    EXPECT_EQ(back.GetMessageText(), text);
    EXPECT_EQ(back.GetMessageType(), 0);
    const SDescESN7COM& bit = back.GetValues()[0];
    EXPECT_EQ(bit.alias, "POMPE");
    EXPECT_EQ(bit.dataType, 2);
    EXPECT_EQ(bit.insertPosition, 10);
    EXPECT_EQ(bit.inputMax, 1);
    EXPECT_EQ(bit.convertedMax, 1);
    EXPECT_EQ(bit.fieldB, 17u);
    const SDescESN7COM& word = back.GetValues()[1];
    EXPECT_EQ(word.alias, "NIV");
    EXPECT_EQ(word.unit, "cm");
    EXPECT_EQ(word.insertPosition, 40);
    EXPECT_EQ(word.decimals, 1);
    EXPECT_EQ(word.inputMax, 1000);
    EXPECT_EQ(word.convertedMax, 100);
    EXPECT_EQ(word.conversion, 2);
    EXPECT_EQ(word.fieldA, 8u);
    EXPECT_EQ(word.fieldB, 18u);

    // Decoded and given its recipients and labels again, the message gives the same slot.
    message.GetRecipientBook().CopyInto(back.GetRecipientBook());
    back.GetValues()[1].label = "IN1 Q";
    back.GetValues()[1].modifiable = 1;
    // The text proper is the first 10 characters; what follows in the decoded text are the
    // placeholders, which BuildMessageText writes again from the values.
    back.SetMessageText(text.substr(0, 10));
    back.SetMessageNumber(back.GetMessageNumber()); // as the document numbers them
    EXPECT_EQ(BuildSlot(back), slot);
}

// A message number past 32 is given as 0, and a value that is not placed gives 0 for its position,
// alias position and alias length. The other value does not move: the word's digits stay at 108,
// because positions count from the start of the text and not from the value before.
TEST_F(FctMessageTest, SlotBytesOfOutOfRangeNumbersAndUnplacedValues)
{
    auto block = Make(87);
    FillMessage(*block);
    CFctMessageBase& message = Message(*block);
    message.GetValues()[0].insertPosition = -1;
    block->SetParam(0, 33);
    const std::array<u8, CBaseComMessageSlot::kSize> slot = BuildSlot(message);
    EXPECT_EQ(slot[0], 0) << "P1_NUMERO 33";
    for (const int offset : {173, 179, 180})
    {
        EXPECT_EQ(slot[offset], 0) << offset;
    }
    EXPECT_EQ(slot[174], 108);

    message.GetValues()[1].insertPosition = -1;
    const std::array<u8, CBaseComMessageSlot::kSize> none = BuildSlot(message);
    for (const int offset : {174, 175, 176, 177, 178, 181, 182})
    {
        EXPECT_EQ(none[offset], 0) << offset;
    }
}

// Each position here points outside its allowed zone: the header would end at 170 in an area of
// 160, the first alias at 165, and the values lie beyond the text or ahead of it. Decoding gives
// empty texts and unplaced values (-1) without failing. The area is full of 'x', so a single
// character read from a wrong place would show in the blank text.
TEST_F(FctMessageTest, ASlotWhosePositionsLeaveTheTextDecodesWithoutThem)
{
    std::array<u8, CBaseComMessageSlot::kSize> slot{};
    std::fill(slot.begin() + 11, slot.begin() + 171, u8{'x'});
    slot[171] = 150; // the header zone
    slot[172] = 20;  // a header running past the area
    slot[173] = 250; // value 0 past the text
    slot[174] = 1;   // value 1 before the header zone
    slot[179] = 155;
    slot[180] = 10; // an alias past the area
    auto block = Make(87);
    CFctMessageBase& message = Message(*block);
    message.DecodeFromSlot(CBaseComMessageSlot(slot.data()), 31);
    // The number follows from the slot index, 31 + 1, although the number byte is 0.
    EXPECT_EQ(message.GetMessageNumber(), 32);
    EXPECT_EQ(message.GetHeader(), "");
    EXPECT_EQ(message.GetMessageText(), std::string(120, ' '));
    EXPECT_EQ(message.GetValues()[0].alias, "");
    EXPECT_EQ(message.GetValues()[0].insertPosition, -1);
    EXPECT_EQ(message.GetValues()[1].insertPosition, -1);
    EXPECT_EQ(message.GetMessageType(), 1) << "P2_CONDITION 0";
}

// A slot can describe longer texts than a record accepts, so decoding cuts a header to 30, an
// alias to 17 and a unit to 30. Without these cuts the message could be stored, but the load would
// throw. Each limit is tested exactly at its value and above it.
TEST_F(FctMessageTest, TextsDecodedFromASlotKeepWithinWhatTheRecordHolds)
{
    // The header zone is 49; the bit value is placed at 10 and the word value at 40 of the
    // text, their bytes worked out from the header length H, the alias lengths and the unit
    // length: alias at H + 49 + p + 1, digits at H + 49 + p + A + 2, the word's unit at its
    // alias position + 6 + A + 1.
    struct Case
    {
        const char* name;
        int header;
        int bitAlias;
        int wordAlias;
        int unit;
        int keptHeader, keptBitAlias, keptWordAlias, keptUnit;
        u8 bytes[10]; ///< 173, 174, 176, 177, 178, 179, 180, 181, 182 and the text's start
    };
    // Example for the bit alias of 18: it starts at 5 + 49 + 10 + 1 = 65 and its digit lies at 65
    // + 18 + 1 = 84. The alias is cut to 17, but the position must still come out as 10, so the
    // cut must not shift it.
    const Case cases[] = {
        {"a header of 30", 30, 0, 0, 0, 30, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 80}},
        {"a header of 31", 31, 0, 0, 0, 30, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 81}},
        {"a header of 40", 40, 0, 0, 0, 30, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 90}},
        {"a bit alias of 17", 5, 17, 0, 0, 5, 17, 0, 0, {83, 0, 0, 0, 0, 65, 17, 0, 0, 55}},
        {"a bit alias of 18", 5, 18, 0, 0, 5, 17, 0, 0, {84, 0, 0, 0, 0, 65, 18, 0, 0, 55}},
        {"a bit alias of 25", 5, 25, 0, 0, 5, 17, 0, 0, {91, 0, 0, 0, 0, 65, 25, 0, 0, 55}},
        {"a word alias of 25", 5, 0, 25, 0, 5, 0, 17, 0, {0, 121, 6, 127, 0, 0, 0, 95, 25, 55}},
        {"a unit of 25", 5, 0, 3, 25, 5, 0, 3, 25, {0, 99, 6, 105, 25, 0, 0, 95, 3, 55}},
        {"a unit of 30", 5, 0, 3, 30, 5, 0, 3, 30, {0, 99, 6, 105, 30, 0, 0, 95, 3, 55}},
        {"a unit of 40", 5, 0, 3, 40, 5, 0, 3, 30, {0, 99, 6, 105, 40, 0, 0, 95, 3, 55}},
    };
    constexpr int kArea = CBaseComMessageSlot::kAreaStart;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::array<u8, CBaseComMessageSlot::kSize> slot{};
        std::fill(slot.begin() + kArea, slot.begin() + kArea + 160, u8{' '});
        slot[171] = 49;
        slot[172] = static_cast<u8>(c.header);
        const int offsets[9] = {173, 174, 176, 177, 178, 179, 180, 181, 182};
        for (int k = 0; k < 9; ++k)
        {
            slot[static_cast<std::size_t>(offsets[k])] = c.bytes[k];
        }
        const auto write = [&](int position, int length, char letter)
        { std::fill_n(slot.begin() + kArea + position, length, static_cast<u8>(letter)); };
        // Each text is written with a letter of its own, so a result taken from the wrong zone is
        // recognised at once. Texts of length 0 write nothing.
        write(49, c.header, 'H');
        write(c.bytes[5], c.bitAlias, 'a');
        write(c.bytes[7], c.wordAlias, 'b');
        write(c.bytes[3], c.unit, 'u');
        write(c.bytes[9], 1, 'T'); // the first character of the text

        auto block = Make(87);
        CFctMessageBase& message = Message(*block);
        message.DecodeFromSlot(CBaseComMessageSlot(slot.data()), 0);
        EXPECT_EQ(message.GetHeader(), std::string(static_cast<std::size_t>(c.keptHeader), 'H'));
        // With a header of 40 the text starts at 49 + 40 + 1 = 90. Counting from the cut length of
        // 30 would start it at 80, inside the header.
        EXPECT_EQ(message.GetMessageText()[0], 'T') << "the text follows the slot's whole header";
        const SDescESN7COM& bit = message.GetValues()[0];
        const SDescESN7COM& word = message.GetValues()[1];
        EXPECT_EQ(bit.alias, std::string(static_cast<std::size_t>(c.keptBitAlias), 'a'));
        EXPECT_EQ(word.alias, std::string(static_cast<std::size_t>(c.keptWordAlias), 'b'));
        EXPECT_EQ(word.unit, std::string(static_cast<std::size_t>(c.keptUnit), 'u'));
        // A value whose bytes are all 0 counts as not placed and gets -1, not position 0.
        EXPECT_EQ(bit.insertPosition, c.bitAlias != 0 ? 10 : -1);
        EXPECT_EQ(word.insertPosition, c.wordAlias != 0 ? 40 : -1);

        // What was decoded saves into a record that loads again, unchanged.
        const std::vector<u8> record = StoreMessage(message);
        auto read = Make(87);
        CReadStream stream(record, kFile, 3, 32);
        ASSERT_NO_THROW(Message(*read).Serialize(stream.Get()));
        EXPECT_EQ(Message(*read).GetHeader(), message.GetHeader());
        EXPECT_EQ(Message(*read).GetValues()[0].alias, bit.alias);
        EXPECT_EQ(Message(*read).GetValues()[1].alias, word.alias);
        EXPECT_EQ(Message(*read).GetValues()[1].unit, word.unit);
    }
}

// The strings are built with explicit lengths, since the plain literals would end at the NUL. The
// blank has to replace the NUL in the text as well as in the alias and unit, because the text
// contains the same characters again at 40 and 50.
TEST_F(FctMessageTest, NulBytesOfASlotDecodeAsBlanksThatARecordKeeps)
{
    // Header zone 49, header "AB\0CD" (5), text from 55 starting "xy\0z"; the word value at
    // 40 with alias "N\0V" (3): alias at 5 + 49 + 40 + 1 = 95, digits at 95 + 3 + 1 = 99, unit
    // "c\0m" (3) at 95 + 6 + 3 + 1 = 105, which is text position 50.
    std::array<u8, CBaseComMessageSlot::kSize> slot{};
    u8* area = slot.data() + CBaseComMessageSlot::kAreaStart;
    std::fill_n(area, CBaseComMessageSlot::kAreaLength, u8{' '});
    const auto write = [&](int position, const std::string& text)
    { std::copy(text.begin(), text.end(), area + position); };
    write(49, std::string("AB\0CD", 5));
    write(55, std::string("xy\0z", 4));
    write(95, std::string("N\0V", 3));
    write(105, std::string("c\0m", 3));
    slot[171] = 49;
    slot[172] = 5;
    slot[174] = 99;
    slot[176] = 6;
    slot[177] = 105;
    slot[178] = 3;
    slot[181] = 95;
    slot[182] = 3;

    auto block = Make(87);
    CFctMessageBase& message = Message(*block);
    message.DecodeFromSlot(CBaseComMessageSlot(slot.data()), 2);
    std::string text(120, ' ');
    text.replace(0, 4, "xy z").replace(40, 3, "N V").replace(50, 3, "c m");
    EXPECT_EQ(message.GetHeader(), "AB CD");
    EXPECT_EQ(message.GetMessageText(), text);
    EXPECT_EQ(message.GetValues()[1].alias, "N V");
    EXPECT_EQ(message.GetValues()[1].unit, "c m");
    EXPECT_EQ(message.GetValues()[1].insertPosition, 40);

    auto read = Make(87);
    CReadStream stream(StoreMessage(message), kFile, 3, 32);
    Message(*read).Serialize(stream.Get());
    EXPECT_EQ(Message(*read).GetHeader(), "AB CD");
    EXPECT_EQ(Message(*read).GetMessageText(), text);
    EXPECT_EQ(Message(*read).GetValues()[1].alias, "N V");
    EXPECT_EQ(Message(*read).GetValues()[1].unit, "c m");
}

// The date position is the station width + 1, and the header zone lies 18 further on: 12 gives 13
// and 31. A builder width of 0 means none is set, whereas a document length of 0 is a real width
// and gives 1 and 19. A document length above 30 counts as 30.
TEST_F(FctMessageTest, TheStationNameWidthComesFromTheBuilderElseTheDocumentElseIsThirty)
{
    struct Case
    {
        const char* name;
        u8 builderWidth;
        bool inManager;
        bool withDocument;
        u16 documentLength;
        u8 dateTimePosition; ///< byte 185: S + 1
        u8 textStart;        ///< byte 171: S + 1 + 18 without acknowledging recipient
    };
    const Case cases[] = {
        {"the builder's width first", 12, true, true, 20, 13, 31},
        {"else the document's length", 0, true, true, 20, 21, 39},
        {"a document length of 0", 0, true, true, 0, 1, 19},
        {"a document length past 30 counts as 30", 0, true, true, 45, 31, 49},
        {"a manager without document", 0, true, false, 20, 31, 49},
        {"a block in no manager", 0, false, false, 20, 31, 49},
        {"the builder's width without document", 7, false, false, 20, 8, 26},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // This local document hides the fixture's member of the same name, so each case has its
        // own length. It is declared before the manager that points to it and so is destroyed
        // after it.
        CFakeProjectDocument document;
        document.maxStationNameLength = c.documentLength;
        CFctGestFonction manager;
        if (c.withDocument)
        {
            manager.SetOwner(&document);
        }
        auto made = Make(87);
        CFctBase* block = made.get();
        if (c.inManager)
        {
            // The block is handed over to the manager, so the test goes on with the raw pointer
            // taken before.
            manager.AddPlain(made.release());
        }
        CFctMessageBase& message = Message(*block);
        message.SetStationNameWidth(c.builderWidth);
        EXPECT_EQ(message.GetSlotDateTimePosition(), c.dateTimePosition);
        EXPECT_EQ(message.GetSlotTextStart(), c.textStart);
    }
}

// In both block types, removing the word's link empties the value and its modifiable flag. They
// differ in two ways: the FBD block (87) also resets parameter 3 while the ladder element (174)
// keeps it, and unlinking an input without source changes nothing on the FBD block.
TEST_F(FctMessageTest, RemovingTheWordLinkClearsItsModifyParameterOnTheFbdBlockOnly)
{
    const auto sourceModel = MakeModel(60, "ENTREE", {}, {{"O1R_S", kTypeWord, 0}}, {}, {});
    for (const u16 type : {u16{87}, u16{174}})
    {
        SCOPED_TRACE(type);
        CTestBlock source(60, sourceModel.get());
        auto block = Make(type);
        CFctMessageBase& message = Message(*block);
        block->SetParam(3, 1);
        SDescESN7COM& word = message.GetValues()[1];
        word.alias = "NIV";
        word.modifiable = 1;
        block->SetInputSourceOutput(source.GetOutputLinks(0), 2);
        ASSERT_EQ(source.AddOutputLink(block->GetInputSource(2), 0), 1);
        block->Unlink(2, kPinInput, nullptr);
        EXPECT_EQ(word.alias, "");
        EXPECT_EQ(word.modifiable, 0);
        EXPECT_EQ(block->GetParam(3), type == 87 ? 0 : 1);

        // The ladder element clears the value even when the input had no source.
        word.alias = "NIV";
        // The first Unlink has already removed the source, so this call meets an input with
        // nothing to detach.
        block->Unlink(2, kPinInput, nullptr);
        EXPECT_EQ(word.alias, type == 87 ? "NIV" : "");
    }
}

TEST_F(FctMessageTest, TextsBesideTheBlock)
{
    struct Case
    {
        const char* name;
        u8 type;
        bool recipients;
        const char* heading;
        const char* table;
    };
    const Case cases[] = {
        {"an alarm without recipient", 0, false, "Type : Alarme", ""},
        {"modification", 1, true, "Type : Modification de variables\nPersonnes autorisées :",
         "Nom\tN° Tél/Email\tLecture\tEcriture\nAstreinte\t0611223344\tX\tX\n"
         "Bureau\tbureau@example.org\tX\t\nCentrale\t0102030405\t\t\n"},
        {"both", 2, true,
         "Type : Alarme avec modification de variables\nDestinataires du message :",
         "Nom\tN° Tél/Email\tLecture\tEcriture\nAstreinte\t0611223344\tX\tX\n"
         "Bureau\tbureau@example.org\tX\t\nCentrale\t0102030405\t\t\n"},
        {"alarm", 0, true, "Type : Alarme\nDestinataires du message :",
         "Nom\tN° Tél/Email\nAstreinte\t0611223344\nBureau\tbureau@example.org\n"
         "Centrale\t0102030405\n"},
        {"an unknown type", 9, true, "Type : ???\n??? :",
         "Nom\tN° Tél/Email\nAstreinte\t0611223344\nBureau\tbureau@example.org\n"
         "Centrale\t0102030405\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto block = Make(87);
        FillMessage(*block);
        CFctMessageBase& message = Message(*block);
        if (!c.recipients)
        {
            message.GetRecipientBook().RemoveAll();
        }
        message.SetMessageType(c.type);
        std::string heading;
        std::string table;
        std::string description;
        message.GetExtraText(heading, table, description);
        EXPECT_EQ(Utf8(heading), c.heading);
        EXPECT_EQ(Utf8(table), c.table);
        std::string text;
        block->GetParamText(text);
        EXPECT_EQ(Utf8(text), "Voir détails plus loin");
    }
}

// The first line of the text is "Cuve hautePOMPE=_", 17 characters, and 13 blanks up to 30. The
// second starts at text position 30, so the word value at 40 follows after 10 blanks; the blanks
// behind it are dropped. Neither input is linked, which gives the two "---" entries.
TEST_F(FctMessageTest, DescriptionOfAnAlarm)
{
    auto block = Make(87);
    FillMessage(*block);
    CFctMessageBase& message = Message(*block);
    message.SetMessageType(CFctMessageBase::kAlarm);
    block->SetParam(1, 2); // falling edge
    std::string description;
    message.BuildParamText(description);
    // The placed values show as placeholders; the text wraps at 30 after 3 blanks.
    EXPECT_EQ(Utf8(description), "\nEntrées Connectées :\n   TOR :  ---\n   ANA :  ---\n"
                                 "Message à transmettre :\n   ALARME CUVE\n   Cuve hautePOMPE=_" +
                                     std::string(13, ' ') + "\n   " + std::string(10, ' ') +
                                     "NIV=_______cm\nCondition de génération du message :\n"
                                     "   Transition MARCHE à ARRET");
}

} // namespace
