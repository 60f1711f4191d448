// Guards records not covered beside their classes: a pin's own fields and the link set it
// carries, a macro pin's, the number label's fill read back white, and a picture of version 9
// without picture id; and the tooltips of spare macro pins by side and signal.
#include "GfxFakes.h"
#include "GfxRecords.h"
#include "templates/FctTypeFixture.h"

#include "app/IhmMessages.h"
#include "gfx/CGfxBitmap.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxGestLien.h"
#include "gfx/CGfxGestVue.h"
#include "gfx/CGfxLien.h"
#include "gfx/CGfxMacroConnexion.h"
#include "gfx/CGfxNumBlock.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

std::vector<u8> Body(const std::vector<u8>& record, std::size_t from, std::size_t count)
{
    return std::vector<u8>(record.begin() + static_cast<long>(from),
                           record.begin() + static_cast<long>(from + count));
}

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
        EXPECT_EQ(GfxReadRecord(copy, written, purpose), 46u);
        EXPECT_EQ(copy.GetKind(), CGfxConnexion::kOutput);
        EXPECT_EQ(copy.GetIndex(), 3u);
    }
}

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

TEST(GfxRecordsTest, MacroPinRoundTrips)
{
    std::unique_ptr<CGfxMacroConnexion> pin(
        GfxNewMacroConnexion(CGfxConnexion::kInput, 4, POINT{6, 11}, POINT{10, 20}));
    pin->SetSignalKind(GfxSignal::kNumber);
    for (u32 purpose : {CBaseBuffer::kPurposeFile, CBaseBuffer::kPurposePayload})
    {
        SCOPED_TRACE(purpose);
        const std::vector<u8> written = GfxWriteRecord(*pin, purpose);
        const std::vector<u8> body =
            CGfxBytes().U8(1).U16(4).U32(GfxSignal::kNumber).U8(255).Str("").Get();
        EXPECT_EQ(GfxHex(Body(written, 43, body.size())), GfxHex(body));
        CGfxMacroConnexion copy;
        EXPECT_EQ(GfxReadRecord(copy, written, purpose), written.size());
        std::vector<u8> again = GfxWriteRecord(copy, purpose);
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
    copy.SetFillColour(0);
    GfxReadRecord(copy, written, CBaseBuffer::kPurposeFile);
    EXPECT_EQ(copy.GetFillColour(), 0xFFFFFFu);
}

TEST(GfxRecordsTest, PictureOfVersionNineHasNoId)
{
    CGfxBitmap picture;
    picture.SetPath("pump.bmp");
    const std::vector<u8> written = GfxWriteRecord(picture, CBaseBuffer::kPurposeFile);
    std::vector<u8> version9(written.begin(), written.end() - 4);
    std::vector<u8> block = version9;
    CBaseBuffer stream(false, CBaseBuffer::kPurposeFile);
    stream.SetVersionByte(3, 9);
    stream.Attach(block.data(), static_cast<u32>(block.size()));
    stream.Skip8();
    CGfxBitmap copy;
    copy.Serialize(stream);
    EXPECT_EQ(stream.GetPosition(), version9.size());
    EXPECT_EQ(copy.GetPath(), "pump.bmp");
    EXPECT_EQ(copy.GetPictureId(), 0u);
}

class GfxMacroPinTooltipTest : public FctTypeTest
{
};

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
        EXPECT_FALSE(pin->GetTooltip()->empty());
        container.Remove(pin.get());
    }
}

} // namespace
