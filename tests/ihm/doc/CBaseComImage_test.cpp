// The decode of a communication-module image read back from the module: the predefined alarms'
// texts and error-code place, the recipients of a slot's phone book, the command book and the
// bytes that tie the configuration to a program; positions and lengths out of the slot's area
// are kept inside it.

#include "ihm/commmodule/CBaseAnnuaireDestinataire.h"
#include "ihm/doc/CBaseComImage.h"
#include "shared/SProgImage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{

constexpr int kSlotSize = 896;
constexpr int kArea = 11;

class ComImageTest : public ::testing::Test
{
protected:
    u8* Slot(int slot) { return bytes.data() + CBaseComImage::kMessagesOffset + slot * kSlotSize; }
    /// Text into the slot's area from that position.
    void AreaText(int slot, int position, const std::string& text)
    {
        std::memcpy(Slot(slot) + kArea + position, text.data(), text.size());
    }
    /// A phone-book entry: right, kind, number, e-mail, attempts, delay, name.
    void Entry(int slot, int index, u8 right, u8 kind, const std::string& number,
               const std::string& email, u8 attempts, u16 delay, const std::string& name)
    {
        u8* entry = Slot(slot) + 186 + 71 * index;
        std::memset(entry, ' ', 71);
        entry[0] = right;
        entry[1] = kind;
        std::memcpy(entry + 2, number.data(), number.size());
        std::memcpy(entry + 22, email.data(), email.size());
        entry[52] = 30;
        entry[53] = attempts;
        entry[54] = static_cast<u8>(delay >> 8);
        entry[55] = static_cast<u8>(delay);
        std::memcpy(entry + 56, name.data(), name.size());
    }
    /// A command-book entry: right, kind, number, name.
    void Station(int index, u8 right, u8 kind, const std::string& number, const std::string& name)
    {
        u8* entry = bytes.data() + CBaseComImage::kCommandBookOffset + 37 * index;
        std::memset(entry, ' ', 37);
        entry[0] = right;
        entry[1] = kind;
        std::memcpy(entry + 2, number.data(), number.size());
        std::memcpy(entry + 22, name.data(), name.size());
    }

    std::vector<u8> bytes = std::vector<u8>(CBaseComImage::kImageSize, 0);
};

TEST_F(ComImageTest, AnAlarmGivesItsSubjectTheBodyAfterItAndTheErrorCodesPlace)
{
    // Station name width 5, no acknowledgement: the text starts at 5 + 1 + 18 = 24; the
    // subject "Coupure" (7), one blank, the body from 32 whose code "___" is at 7 in it:
    // byte 174 = L + T + e + 1 = 7 + 24 + 7 + 1 = 39.
    u8* slot = Slot(CBaseComImage::kAlarm1Slot);
    slot[0] = 29;
    std::memset(slot + kArea, ' ', 160);
    AreaText(CBaseComImage::kAlarm1Slot, 24, "Coupure Erreur ___ detectee");
    slot[171] = 24;
    slot[172] = 7;
    slot[174] = 39;
    slot[176] = 3;
    const CBaseComImage image(bytes);

    const CBaseComImage::SAlarm alarm = image.DecodeAlarm(CBaseComImage::kAlarm1Slot);
    EXPECT_EQ(alarm.subject, "Coupure" + std::string(23, ' '));
    EXPECT_EQ(alarm.body, "Erreur ___ detectee" + std::string(101, ' '));
    EXPECT_EQ(alarm.errorPosition, 7);
    EXPECT_EQ(image.FindMessageSlot(29), CBaseComImage::kAlarm1Slot);
    EXPECT_EQ(image.FindMessageSlot(0), -1);
}

TEST_F(ComImageTest, AnAlarmsPositionsAreKeptInsideTheArea)
{
    u8* slot = Slot(CBaseComImage::kAlarm2Slot);
    std::memset(slot + kArea, 'x', 160);
    // From 150 only 10 characters of the subject's 50 lie in the area; nothing is left after.
    slot[171] = 150;
    slot[172] = 50;
    slot[174] = 250;
    const CBaseComImage image(bytes);
    const CBaseComImage::SAlarm alarm = image.DecodeAlarm(CBaseComImage::kAlarm2Slot);
    EXPECT_EQ(alarm.subject, std::string(10, 'x') + std::string(20, ' '));
    EXPECT_EQ(alarm.body, std::string(120, ' '));
    EXPECT_EQ(alarm.errorPosition, -1);

    slot[171] = 255;
    slot[172] = 255;
    const CBaseComImage beyond(bytes);
    EXPECT_EQ(beyond.DecodeAlarm(CBaseComImage::kAlarm2Slot).subject, std::string(30, ' '));
    // A slot that is none of the image's decodes as empty.
    EXPECT_EQ(beyond.DecodeAlarm(32).subject, std::string(30, ' '));
    EXPECT_EQ(beyond.DecodeAlarm(-1).errorPosition, -1);
}

TEST_F(ComImageTest, APhoneBookGivesItsRecipientsWithTheirRightsAndDelays)
{
    // An alarm unit with access 1 comes back as a mobile phone allowed to modify; 3000 tenths
    // are 5 minutes.
    Entry(3, 0, 1, 1, "0612345678", "", 3, 3000, "Dupont");
    Entry(3, 1, 5, 2, "", "a@b.fr", 2, 0, "Martin");
    Entry(3, 2, 2, 2, "0600000000", "", 1, 600, "");
    Entry(3, 3, 7, 2, "0611111111", "", 1, 0, "Durand");
    const CBaseComImage image(bytes);
    CBaseAnnuaireDestinataire book;
    image.DecodePhoneBook(book, 3);

    ASSERT_EQ(book.GetCount(), 3);
    const CBaseDestinataire& dupont = book.GetAt(0);
    EXPECT_EQ(dupont.name, "Dupont");
    EXPECT_EQ(dupont.address, "0612345678");
    EXPECT_EQ(dupont.recipientType, CBaseDestinataire::kTypeMobilePhone);
    EXPECT_EQ(dupont.variableModify, 1u);
    EXPECT_EQ(dupont.accessRight, 1u);
    EXPECT_EQ(dupont.controlRight, 0u);
    EXPECT_EQ(dupont.attempts, 3u);
    EXPECT_EQ(dupont.ackDelay, 5u);
    EXPECT_EQ(dupont.ackAllowed, 1u);
    const CBaseDestinataire& martin = book.GetAt(1);
    EXPECT_EQ(martin.address, "a@b.fr");
    EXPECT_EQ(martin.recipientType, CBaseDestinataire::kTypeEmail);
    EXPECT_EQ(martin.controlRight, 5u);
    EXPECT_EQ(martin.accessRight, 1u);
    EXPECT_EQ(martin.ackAllowed, 0u);
    const CBaseDestinataire& durand = book.GetAt(2);
    EXPECT_EQ(durand.variableModify, 0u);
    EXPECT_EQ(durand.accessRight, 1u);
    EXPECT_EQ(durand.controlRight, 0u);

    // A slot index outside the image leaves the book as it was.
    image.DecodePhoneBook(book, 32);
    EXPECT_EQ(book.GetCount(), 3);
}

TEST_F(ComImageTest, TheCommandBookAddsNewNamesAndGivesKnownOnesTheirRight)
{
    Station(0, 5, 1, "112", "Poste A");
    Station(1, 9, 2, "0699999999", "Poste B");
    Station(2, 5, 2, "0600000000", "Dupont");
    Station(3, 4, 2, "0600000001", "");
    const CBaseComImage image(bytes);
    CBaseAnnuaireDestinataire book;
    auto known = std::make_unique<CBaseDestinataire>();
    known->name = "Dupont";
    known->address = "0612345678";
    book.Add(std::move(known));

    image.DecodeCommandBook(book);
    ASSERT_EQ(book.GetCount(), 3);
    EXPECT_EQ(book.GetAt(0).address, "0612345678");
    EXPECT_EQ(book.GetAt(0).controlRight, 5u);
    EXPECT_EQ(book.GetAt(1).name, "Poste A");
    EXPECT_EQ(book.GetAt(1).address, "112");
    EXPECT_EQ(book.GetAt(1).recipientType, CBaseDestinataire::kTypeAlarmUnit);
    EXPECT_EQ(book.GetAt(1).controlRight, 5u);
    EXPECT_EQ(book.GetAt(2).name, "Poste B");
    EXPECT_EQ(book.GetAt(2).recipientType, CBaseDestinataire::kTypeMobilePhone);
    EXPECT_EQ(book.GetAt(2).controlRight, 4u);
}

TEST_F(ComImageTest, TheConfigurationBelongsToTheProgramOfTheSameVersionBytes)
{
    SProgImageHeader header{};
    header.versionMajor = 3;
    header.versionMinor = 7;
    header.copied194[5] = 0x41;
    header.copied194[6] = 0x42;
    bytes[184] = 3;
    bytes[185] = 7;
    bytes[199] = 0x41;
    bytes[200] = 0x42;
    EXPECT_TRUE(CBaseComImage(bytes).MatchesProgram(header));
    bytes[200] = 0x43;
    EXPECT_FALSE(CBaseComImage(bytes).MatchesProgram(header));
}

TEST_F(ComImageTest, AShortImageReadsAsZero)
{
    const std::vector<u8> part(100, 0xFF);
    const CBaseComImage image(part);
    EXPECT_EQ(image.FindMessageSlot(0xFF), -1);
    CBaseAnnuaireDestinataire book;
    image.DecodeCommandBook(book);
    EXPECT_EQ(book.GetCount(), 0);
}

} // namespace
