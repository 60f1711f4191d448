// Guards the view record: written whole even by a view without frame (a zero placement, not
// nothing after the type and id, which corrupted the file), read back byte for byte with its
// sheet background, a ratio the view does not offer read as 1/1, a placement of another length
// skipped, and a record cut short refused with the record's offset.
#include "ihm/views/CIhmBaseView.h"

#include "base/CBaseBuffer.h"
#include "base/CBaseLoadException.h"
#include "gfx/GfxViewTypes.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

/// Bytes up to the end of the sheet background: header 8, length 4, placement 44, zoom 2, ids
/// 12, persist 1, the background's header 8 and body 45.
constexpr std::size_t kRecordSize = 8 + 4 + 44 + 2 + 12 + 1 + 8 + 45;
constexpr std::size_t kZoomAt = 56;
constexpr std::size_t kIdsAt = 58;
constexpr std::size_t kSheetIdAt = 75;

std::vector<u8> Written(CIhmBaseView& view)
{
    std::vector<u8> block(1 << 16);
    CBaseBuffer stream(true, CBaseBuffer::kPurposeFile);
    stream.Attach(block.data(), static_cast<u32>(block.size()));
    view.Serialize(stream);
    block.resize(stream.GetPosition());
    return block;
}

/// The record with the identifiers of the objects written blanked: a view read back has its
/// own containers.
std::vector<u8> WithoutIds(std::vector<u8> bytes)
{
    bytes.resize(std::min(bytes.size(), kRecordSize));
    for (std::size_t at : {std::size_t{4}, kIdsAt, kIdsAt + 4, kIdsAt + 8, kSheetIdAt})
    {
        std::fill_n(bytes.begin() + static_cast<long>(at), 4, u8{0});
    }
    return bytes;
}

void Read(CIhmBaseView& view, std::vector<u8> bytes)
{
    CBaseBuffer stream(false, CBaseBuffer::kPurposeFile);
    stream.Attach(bytes.data(), static_cast<u32>(bytes.size()));
    stream.Skip8();
    view.Serialize(stream);
}

TEST(CIhmBaseViewRecordTest, AWindowlessViewWritesItWholeWithAZeroPlacement)
{
    CIhmBaseView view(GfxViewType::kFbd);
    view.OnInitialUpdate();
    const std::vector<u8> bytes = Written(view);
    ASSERT_GE(bytes.size(), kRecordSize);
    EXPECT_EQ(bytes[8], 44) << "the placement's length";
    EXPECT_TRUE(std::all_of(bytes.begin() + 12, bytes.begin() + 56, [](u8 b) { return b == 0; }));
    EXPECT_EQ(bytes[kZoomAt], 1);
    EXPECT_EQ(bytes[kZoomAt + 1], 1);
    EXPECT_EQ(bytes[70], 1) << "persist flag";
}

TEST(CIhmBaseViewRecordTest, RoundTripsByteForByteWithItsBackground)
{
    CIhmBaseView view(GfxViewType::kFbd);
    view.OnInitialUpdate();
    view.SetSheetSize(RECT{80, 20, 1300, 900});
    view.GetGrille().ToggleGrid();
    view.SetZoom(3, 4);
    std::vector<u8> bytes = Written(view);
    // A placement as a frame would have written it.
    for (std::size_t i = 12; i < 56; ++i)
    {
        bytes[i] = static_cast<u8>(i);
    }
    bytes[12] = 44;
    bytes[13] = bytes[14] = bytes[15] = 0;
    CIhmBaseView read(GfxViewType::kFbd);
    Read(read, bytes);
    EXPECT_EQ(read.GetZoomNum(), 3);
    EXPECT_EQ(read.GetZoomDen(), 4);
    EXPECT_EQ(read.GetGrille().GetRect(), view.GetGrille().GetRect());
    EXPECT_EQ(read.GetFontSizes().normal, 75);
    const std::vector<u8> again = Written(read);
    // The zone's step at 3/4 is 9; read back, both steps are the base step until the next zoom.
    constexpr std::size_t kStepAt = 80;
    EXPECT_EQ(bytes[kStepAt], 9);
    EXPECT_EQ(again[kStepAt], 12);
    bytes[kStepAt] = 12;
    EXPECT_EQ(WithoutIds(again), WithoutIds(bytes));
    CIhmBaseView third(GfxViewType::kFbd);
    Read(third, again);
    EXPECT_EQ(WithoutIds(Written(third)), WithoutIds(again));
}

TEST(CIhmBaseViewRecordTest, ARatioNotOfferedReadsAsOneToOne)
{
    struct Case
    {
        const char* name;
        u8 num, den, readNum, readDen;
    };
    const Case cases[] = {{"4/1", 4, 1, 1, 1},
                          {"2/1", 2, 1, 1, 1},
                          {"3/4", 3, 4, 3, 4},
                          {"1/4", 1, 4, 1, 4},
                          {"0/0", 0, 0, 1, 1}};
    CIhmBaseView view(GfxViewType::kFbd);
    view.OnInitialUpdate();
    const std::vector<u8> bytes = Written(view);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<u8> changed = bytes;
        changed[kZoomAt] = c.num;
        changed[kZoomAt + 1] = c.den;
        CIhmBaseView read(GfxViewType::kFbd);
        Read(read, changed);
        EXPECT_EQ(read.GetZoomNum(), c.readNum);
        EXPECT_EQ(read.GetZoomDen(), c.readDen);
    }
}

TEST(CIhmBaseViewRecordTest, APlacementOfAnotherLengthIsSkipped)
{
    CIhmBaseView view(GfxViewType::kFbd);
    view.OnInitialUpdate();
    view.SetZoom(1, 2);
    const std::vector<u8> bytes = Written(view);
    // Length 12 and 12 bytes in place of the 44 of the placement.
    std::vector<u8> changed(bytes.begin(), bytes.begin() + 8);
    const u8 length[] = {12, 0, 0, 0};
    changed.insert(changed.end(), std::begin(length), std::end(length));
    changed.insert(changed.end(), 12, u8{0xAB});
    changed.insert(changed.end(), bytes.begin() + 56, bytes.end());
    CIhmBaseView read(GfxViewType::kFbd);
    Read(read, changed);
    EXPECT_FALSE(read.HasSavedPlacement());
    EXPECT_EQ(read.GetZoomNum(), 1);
    EXPECT_EQ(read.GetZoomDen(), 2);
}

TEST(CIhmBaseViewRecordTest, ARecordCutAtAnyByteIsALoadErrorWithItsOffset)
{
    CIhmBaseView view(GfxViewType::kFbd);
    view.OnInitialUpdate();
    const std::vector<u8> bytes = Written(view);
    for (std::size_t cut = 8; cut < kRecordSize; ++cut)
    {
        SCOPED_TRACE(cut);
        CIhmBaseView read(GfxViewType::kFbd);
        try
        {
            Read(read, std::vector<u8>(bytes.begin(), bytes.begin() + static_cast<long>(cut)));
            ADD_FAILURE() << "read";
        }
        catch (const CBaseLoadException& error)
        {
            EXPECT_NE(std::string(error.what()).find("@ 0"), std::string::npos) << error.what();
        }
    }
}

} // namespace
