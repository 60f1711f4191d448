// Guards records not covered beside their classes: a pin's own fields and the link set it
// carries, the link set's and the selection set's whole records with their member lists in
// both stream modes, a macro pin's, the number label's fill read back white, and a picture of
// version 9 without picture id; and the tooltips of spare macro pins by side and signal.
#include "GfxFakes.h"
#include "GfxRecords.h"
#include "templates/FctTypeFixture.h"

#include "app/IhmMessages.h"
#include "gfx/CGfxBitmap.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxGestLien.h"
#include "gfx/CGfxGestSelection.h"
#include "gfx/CGfxGestVue.h"
#include "gfx/CGfxLien.h"
#include "gfx/CGfxMacroConnexion.h"
#include "gfx/CGfxNumBlock.h"
#include "gfx/CGfxSelection.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Cuts the compared fields out of a record; from + count must not pass the record's end, as
// nothing checks it here.
std::vector<u8> Body(const std::vector<u8>& record, std::size_t from, std::size_t count)
{
    return std::vector<u8>(record.begin() + static_cast<long>(from),
                           record.begin() + static_cast<long>(from + count));
}

// The write and the read are deliberately uneven: the written record runs on into the link set,
// while reading the pin stops before it, because the set is a record of its own with its own
// header.
TEST(GfxRecordsTest, PinWritesItsKindIndexAndLinkSetButReadsItsOwnFieldsOnly)
{
    CGfxConnexion source;
    source.SetKind(CGfxConnexion::kOutput);
    source.SetIndex(3);
    source.SetSize(POINT{6, 11});
    CGfxConnexion destination;
    destination.SetKind(CGfxConnexion::kInput);
    destination.MoveTo(POINT{100, 0});
    destination.SetSize(POINT{6, 11});
    std::unique_ptr<CGfxLien> link(GfxNewLink(&source, &destination, false));
    for (u32 purpose : {CBaseBuffer::kPurposeFile, CBaseBuffer::kPurposePayload})
    {
        SCOPED_TRACE(purpose);
        const std::vector<u8> written = GfxWriteRecord(source, purpose);
        // Bytes 0 to 42 are the header and the fields before the pin's own. The pin adds three:
        // its kind, 0 for an output, and its index 3 as 03 00.
        EXPECT_EQ(GfxHex(Body(written, 43, 3)), GfxHex(CGfxBytes().U8(0).U16(3).Get()));
        const std::vector<u8> setHead = CGfxBytes()
                                            .U32(CGfxGestLien::kTypeCode)
                                            .U32(source.GetLinkSet()->GetId())
                                            .U16(1)
                                            .U8(1)
                                            .U8(0)
                                            .Get();
        EXPECT_EQ(GfxHex(Body(written, 46, setHead.size())), GfxHex(setHead))
            << "the link set follows: one link, wired, no label";
        CGfxConnexion copy;
        // 43 + 3 = 46, header included: the read ends exactly where the link set's type code
        // begins.
        EXPECT_EQ(GfxReadRecord(copy, written, purpose), 46u);
        EXPECT_EQ(copy.GetKind(), CGfxConnexion::kOutput);
        EXPECT_EQ(copy.GetIndex(), 3u);
    }
}

// One record, written as a file with the label in it, is read in both modes, so a difference
// between the copies can only come from the mode of reading.
TEST(GfxRecordsTest, LinkSetLabelIsKeptFromAFileOnly)
{
    CGfxGestLien set;
    set.SetLabel("PUMP");
    set.SetWired(false);
    const std::vector<u8> written = GfxWriteRecord(set, CBaseBuffer::kPurposeFile);
    for (u32 purpose : {CBaseBuffer::kPurposeFile, CBaseBuffer::kPurposePayload})
    {
        SCOPED_TRACE(purpose);
        auto* copy = new CGfxGestLien;
        GfxReadRecord(*copy, written, purpose);
        EXPECT_FALSE(copy->IsWired());
        EXPECT_EQ(copy->GetLabel(), purpose == CBaseBuffer::kPurposeFile ? "PUMP" : "");
        delete copy;
    }
}

/// The u32 at that offset of a record.
u32 U32At(const std::vector<u8>& record, std::size_t offset)
{
    // The lowest byte comes first: 08 00 00 20 gives 0x20000008. The offset must leave four bytes
    // before the record's end.
    return static_cast<u32>(record[offset]) | static_cast<u32>(record[offset + 1]) << 8 |
           static_cast<u32>(record[offset + 2]) << 16 | static_cast<u32>(record[offset + 3]) << 24;
}

/// A set's member list record: its own header, the owner and the members' identifiers.
std::vector<u8> MemberList(u32 listId, u32 owner, const std::vector<u32>& members)
{
    // The fixed part takes 4 + 4 + 4 + 2 = 14 bytes and each member 4 more, hence the 18 bytes
    // expected for one member and the 22 for two.
    CGfxBytes bytes;
    bytes.U32(0x20000000).U32(listId).U32(owner).U16(static_cast<u16>(members.size()));
    for (u32 id : members)
    {
        bytes.U32(id);
    }
    return bytes.Get();
}

// Compares the whole record byte for byte, then reads it into a second set and writes that one
// too, so that a field lost on reading shows up as a difference in the second record.
TEST(GfxRecordsTest, LinkSetRecordWithItsMemberListInBothModes)
{
    CGfxConnexion source;
    source.SetKind(CGfxConnexion::kOutput);
    source.SetSize(POINT{6, 11});
    CGfxConnexion destination;
    destination.SetKind(CGfxConnexion::kInput);
    destination.MoveTo(POINT{100, 0});
    destination.SetSize(POINT{6, 11});
    std::unique_ptr<CGfxLien> link(GfxNewLink(&source, &destination, false));
    CGfxGestLien& set = *source.GetLinkSet();
    set.SetWired(false);
    set.SetLabel("PUMP");
    for (u32 purpose : {CBaseBuffer::kPurposeFile, CBaseBuffer::kPurposePayload})
    {
        SCOPED_TRACE(purpose);
        const std::vector<u8> written = GfxWriteRecord(set, purpose);
        // Own fields: type code, identifier, a count of one link, 0 for not wired, and the label
        // with its closing zero. That is 4 + 4 + 2 + 1 + 5 = 16 bytes, so the whole record has 34.
        const std::vector<u8> own =
            CGfxBytes().U32(0x20000008).U32(set.GetId()).U16(1).U8(0).Str("PUMP").Get();
        ASSERT_EQ(written.size(), own.size() + 18);
        // The list has an identifier of its own that the test can't know beforehand. It is taken
        // from the record, four bytes into the list after its type code, and only checked to
        // differ from the set's.
        const u32 listId = U32At(written, own.size() + 4);
        EXPECT_NE(listId, set.GetId());
        std::vector<u8> expected = own;
        const std::vector<u8> list = MemberList(listId, set.GetId(), {link->GetId()});
        expected.insert(expected.end(), list.begin(), list.end());
        EXPECT_EQ(GfxHex(written), GfxHex(expected));

        // The set reads its own fields; the member list is a record of its own. The label
        // stays only from a project file; a payload's comes from the pin names.
        CGfxGestLien copy;
        // The link belongs to the unique_ptr above, so the copy must not delete it as one of its
        // own members.
        copy.SetOwnsObjects(false);
        EXPECT_EQ(GfxReadRecord(copy, written, purpose), own.size());
        // The read brought back the set's own fields only, so the member is added by hand before
        // the copy is written.
        copy.Add(link.get());
        std::vector<u8> again = GfxWriteRecord(copy, purpose);
        // The copy is emptied before the next assertion, which leaves the test at once when it
        // fails; the link is then out of the copy in either case.
        copy.RemoveAll();
        // A payload drops the four letters of PUMP and keeps the closing zero: 12 own bytes + 18
        // for the list = 30, against 34 from a file.
        ASSERT_EQ(again.size(),
                  purpose == CBaseBuffer::kPurposeFile ? written.size() : written.size() - 4);
        const std::vector<u8> ownAgain =
            CGfxBytes()
                .U32(0x20000008)
                .U32(copy.GetId())
                .U16(1)
                .U8(0)
                .Str(purpose == CBaseBuffer::kPurposeFile ? "PUMP" : "")
                .Get();
        std::vector<u8> expectedAgain = ownAgain;
        // The copy and its list have identifiers of their own, so the expected bytes are built
        // anew; only the link's identifier is the same as in the first record.
        const std::vector<u8> listAgain =
            MemberList(U32At(again, ownAgain.size() + 4), copy.GetId(), {link->GetId()});
        expectedAgain.insert(expectedAgain.end(), listAgain.begin(), listAgain.end());
        EXPECT_EQ(GfxHex(again), GfxHex(expectedAgain));
    }
}

// Unlike the link set, this set keeps all its own fields in either mode, so the second record has
// the same length as the first and differs only in the identifiers of the set and its list.
TEST(GfxRecordsTest, SelectionSetRecordWithItsMemberListInBothModes)
{
    std::unique_ptr<CGfxSelection> first(GfxNewSelection(nullptr, 0));
    std::unique_ptr<CGfxSelection> second(GfxNewSelection(nullptr, 0));
    CGfxGestSelection set;
    set.Add(first.get());
    set.Add(second.get());
    set.SetOrigin(POINT{-3, 77});
    set.SetZoomBytes(3, 2);
    set.SetKeepCopies(true);
    for (u32 purpose : {CBaseBuffer::kPurposeFile, CBaseBuffer::kPurposePayload})
    {
        SCOPED_TRACE(purpose);
        const std::vector<u8> written = GfxWriteRecord(set, purpose);
        // Count, origin, first graphic kind (no frame frames anything: 0), keep copies, zoom.
        const auto own = [](u32 id)
        {
            return CGfxBytes()
                .U32(0x80000002)
                .U32(id)
                .U16(2)
                .U32(static_cast<u32>(-3))
                .U32(77)
                .U32(0)
                .U8(1)
                .U8(3)
                .U8(2)
                .Get();
        };
        // 25 bytes: 8 of header, 2 of count, 8 of origin, 4 of graphic kind and three single
        // bytes. With the list of two members the record has 47.
        const std::size_t ownSize = own(set.GetId()).size();
        ASSERT_EQ(written.size(), ownSize + 22);
        std::vector<u8> expected = own(set.GetId());
        const std::vector<u8> list =
            MemberList(U32At(written, ownSize + 4), set.GetId(), {first->GetId(), second->GetId()});
        expected.insert(expected.end(), list.begin(), list.end());
        EXPECT_EQ(GfxHex(written), GfxHex(expected));

        CGfxGestSelection copy;
        EXPECT_EQ(GfxReadRecord(copy, written, purpose), ownSize);
        EXPECT_EQ(copy.GetOrigin(), (POINT{-3, 77}));
        EXPECT_TRUE(copy.GetKeepCopies());
        // Same members in the same order as in the first set, because the list record keeps that
        // order.
        copy.Add(first.get());
        copy.Add(second.get());
        const std::vector<u8> again = GfxWriteRecord(copy, purpose);
        copy.RemoveAll();
        ASSERT_EQ(again.size(), written.size());
        std::vector<u8> expectedAgain = own(copy.GetId());
        const std::vector<u8> listAgain =
            MemberList(U32At(again, ownSize + 4), copy.GetId(), {first->GetId(), second->GetId()});
        expectedAgain.insert(expectedAgain.end(), listAgain.begin(), listAgain.end());
        EXPECT_EQ(GfxHex(again), GfxHex(expectedAgain));
    }
    // The frames belong to the unique_ptrs, so the set lets them go before they are deleted.
    set.RemoveAll();
}

// A macro pin carries no link set in its record, so the read must use up the whole record, where
// the plain pin above stops at byte 46.
TEST(GfxRecordsTest, MacroPinRoundTrips)
{
    std::unique_ptr<CGfxMacroConnexion> pin(
        GfxNewMacroConnexion(CGfxConnexion::kInput, 4, POINT{6, 11}, POINT{10, 20}));
    pin->SetSignalKind(GfxSignal::kNumber);
    for (u32 purpose : {CBaseBuffer::kPurposeFile, CBaseBuffer::kPurposePayload})
    {
        SCOPED_TRACE(purpose);
        const std::vector<u8> written = GfxWriteRecord(*pin, purpose);
        // Nine bytes from offset 43: kind 1 for an input, index 4, the signal kind in four bytes,
        // one byte of 255 and an empty string, which is just its closing zero.
        const std::vector<u8> body =
            CGfxBytes().U8(1).U16(4).U32(GfxSignal::kNumber).U8(255).Str("").Get();
        EXPECT_EQ(GfxHex(Body(written, 43, body.size())), GfxHex(body));
        CGfxMacroConnexion copy;
        EXPECT_EQ(GfxReadRecord(copy, written, purpose), written.size());
        std::vector<u8> again = GfxWriteRecord(copy, purpose);
        // Bytes 4 to 7 hold the object's identifier, which differs between pin and copy. The
        // original's is put in its place so that the rest can be compared whole.
        std::copy(written.begin() + 4, written.begin() + 8, again.begin() + 4);
        EXPECT_EQ(GfxHex(again), GfxHex(written));
    }
}

TEST(GfxRecordsTest, NumberLabelFillIsReadBackWhite)
{
    CGfxNumBlock label;
    label.SetFillColour(0x123456);
    const std::vector<u8> written = GfxWriteRecord(label, CBaseBuffer::kPurposeFile);
    CGfxNumBlock copy;
    // Black beforehand, so that white afterwards must come from the read and not from the value a
    // new label starts with.
    copy.SetFillColour(0);
    GfxReadRecord(copy, written, CBaseBuffer::kPurposeFile);
    EXPECT_EQ(copy.GetFillColour(), 0xFFFFFFu);
}

TEST(GfxRecordsTest, PictureOfVersionNineHasNoId)
{
    CGfxBitmap picture;
    picture.SetPath("pump.bmp");
    const std::vector<u8> written = GfxWriteRecord(picture, CBaseBuffer::kPurposeFile);
    // The picture id is the last field, so cutting four bytes off a current record gives the older
    // layout.
    std::vector<u8> version9(written.begin(), written.end() - 4);
    std::vector<u8> block = version9;
    CBaseBuffer stream(false, CBaseBuffer::kPurposeFile);
    // The version must be set before Serialize, which goes by it to leave out the id.
    stream.SetVersionByte(3, 9);
    stream.Attach(block.data(), static_cast<u32>(block.size()));
    stream.Skip8();
    CGfxBitmap copy;
    copy.Serialize(stream);
    // Ending exactly at the shortened size shows that the read neither reached for the missing id
    // nor left anything behind.
    EXPECT_EQ(stream.GetPosition(), version9.size());
    EXPECT_EQ(copy.GetPath(), "pump.bmp");
    EXPECT_EQ(copy.GetPictureId(), 0u);
}

class GfxMacroPinTooltipTest : public FctTypeTest
{
};

// The text depends on the side and the signal together, so the four combinations are each tried
// with a pin of their own.
TEST_F(GfxMacroPinTooltipTest, SparePinsNameTheInputOrOutputTheyWouldCreate)
{
    struct Case
    {
        u32 kind;
        u32 signal;
        unsigned text;
    } cases[] = {{CGfxConnexion::kOutput, GfxSignal::kBit, 41640},
                 {CGfxConnexion::kInput, GfxSignal::kBit, 41641},
                 {CGfxConnexion::kOutput, GfxSignal::kNumber, 41642},
                 {CGfxConnexion::kInput, GfxSignal::kNumber, 41643}};
    // The pins are shown in a view of the macro kind, the place where spare pins are offered.
    CFakeGfxView view(GfxViewType::kMacro);
    CGfxGestVue container;
    container.SetView(&view);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        std::unique_ptr<CGfxMacroConnexion> pin(
            GfxNewMacroConnexion(c.kind, 0, POINT{6, 11}, POINT{0, 0}));
        pin->SetSignalKind(c.signal);
        container.Add(pin.get());
        ASSERT_NE(pin->GetTooltip(), nullptr);
        EXPECT_EQ(*pin->GetTooltip(), IhmLoadString(c.text));
        // The comparison above would also hold for two empty strings, so a text missing from the
        // resources is caught here.
        EXPECT_FALSE(pin->GetTooltip()->empty());
        // The pin is deleted at the end of this pass; it leaves the container first, which would
        // otherwise keep a pointer to it.
        container.Remove(pin.get());
    }
}

} // namespace
