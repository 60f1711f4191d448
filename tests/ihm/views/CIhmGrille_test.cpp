// Guards the sheet background: the resize handles by the page's edges, the side a terminal
// sticks to, the page at each zoom, and its record (written as read; the base step wins on
// reading, a zoom byte of 0 is refused with its offset).
#include "ihm/views/CIhmGrille.h"

#include "base/CBaseBuffer.h"
#include "base/CBaseException.h"
#include "gfx/CIhmZone.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Serializes into a buffer of 4096 bytes, which the record must fit, then cuts it to the stream's
// position. The stream works on the vector's own memory, so the vector may be resized only once
// the writing is over.
std::vector<u8> Written(CIhmGrille& grille)
{
    std::vector<u8> block(4096);
    CBaseBuffer stream(true, CBaseBuffer::kPurposeFile);
    stream.Attach(block.data(), static_cast<u32>(block.size()));
    grille.Serialize(stream);
    block.resize(stream.GetPosition());
    return block;
}

TEST(CIhmGrilleTest, ResizeHandlesByThePageEdges)
{
    CIhmGrille grille;
    grille.SetPageRect(RECT{80, 20, 570, 370});
    struct Case
    {
        const char* name;
        POINT point;
        int handle;
    };
    // The page ends at 570 and 370. The first point is 5 above the bottom, within reach of both
    // edges, and the corner wins. The reach is 9 and not 10, and the last point shows that the
    // right edge's handle does not go on below the page.
    const Case cases[] = {
        {"corner", {570, 365}, CIhmGrille::kHandleCorner},
        {"right edge", {570, 25}, CIhmGrille::kHandleRight},
        {"bottom edge", {100, 370}, CIhmGrille::kHandleBottom},
        {"bottom, 9 away", {300, 379}, CIhmGrille::kHandleBottom},
        {"bottom, 10 away", {300, 380}, CIhmGrille::kHandleNone},
        {"inside", {300, 200}, CIhmGrille::kHandleNone},
        {"right, past the bottom", {570, 380}, CIhmGrille::kHandleNone},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(grille.SheetResizeHandleAt(c.point), c.handle);
    }
}

TEST(CIhmGrilleTest, TerminalsStickToTheNearerSide)
{
    CIhmGrille grille;
    grille.SetPageRect(RECT{80, 20, 570, 370});
    const RECT terminal{0, 100, 40, 136};
    // The offset goes in and comes back corrected. The terminal's left edge would land on 100,
    // nearer to 80 than to 570, so the offset becomes 80 and 1 stands for the left side.
    POINT offset{100, 0};
    EXPECT_EQ(grille.SnapToSide(offset, terminal), 1);
    EXPECT_EQ(offset, (POINT{80, 0}));
    // Far to the right, the terminal's left edge is put on 570. An offset of 500 would bring its
    // top from 100 to 600; it is cut to 270, so the top stops at the page's bottom, 370.
    offset = POINT{21000, 500};
    EXPECT_EQ(grille.SnapToSide(offset, terminal), 2);
    EXPECT_EQ(offset, (POINT{570, 270})) << "the top held on the page";
}

TEST(CIhmGrilleTest, PageFollowsTheZoom)
{
    CIhmZone zone;
    CIhmGrille grille;
    grille.AttachZone(&zone);
    grille.SetPageRect(RECT{80, 20, 570, 370});
    grille.SetZoom(1, 2);
    EXPECT_EQ(grille.GetRect(), (RECT{40, 10, 285, 185}));
    EXPECT_EQ(zone.GetStep(), 6);
    grille.SetZoom(1, 1);
    EXPECT_EQ(grille.GetRect(), (RECT{80, 20, 570, 370}));
    // One side outside is enough, here 60 left of 80; a rectangle equal to the page still fits.
    EXPECT_TRUE(grille.ExceedsPage(RECT{60, 30, 100, 60}));
    EXPECT_FALSE(grille.ExceedsPage(RECT{80, 20, 570, 370}));
}

TEST(CIhmGrilleTest, RecordRoundTripsAndTheBaseStepWins)
{
    CIhmZone zone;
    CIhmGrille grille;
    grille.AttachZone(&zone);
    grille.SetPageRect(RECT{80, 20, 570, 370});
    grille.ToggleGrid();
    // Changes the step and leaves the base step at 12, so that the reading shows which of the two
    // is kept.
    zone.SetStep(24);
    const std::vector<u8> bytes = Written(grille);
    // After the header: grid 1, step 24, base step 12, the two pages, 0, "", colour, 1, 1.
    ASSERT_EQ(bytes.size(), 8u + 1 + 2 + 2 + 16 + 16 + 1 + 1 + 4 + 1 + 1);
    // The header takes bytes 0 to 7. The step fills bytes 9 and 10 and the base step 11 and 12,
    // low byte first, so one byte of each is enough for these values.
    EXPECT_EQ(bytes[8], 1);
    EXPECT_EQ(bytes[9], 24);
    EXPECT_EQ(bytes[11], 12);

    CIhmZone readZone;
    CIhmGrille read;
    read.AttachZone(&readZone);
    std::vector<u8> copy = bytes;
    CBaseBuffer stream(false, CBaseBuffer::kPurposeFile);
    stream.Attach(copy.data(), static_cast<u32>(copy.size()));
    read.Serialize(stream);
    EXPECT_EQ(readZone.GetStep(), 12) << "steps 24 and 12 load as 12 and 12";
    EXPECT_EQ(readZone.GetBaseStep(), 12);
    EXPECT_EQ(read.GetRect(), (RECT{80, 20, 570, 370}));
    EXPECT_TRUE(read.IsGridShown());
    // The reading brought the step down to 12; without this the second record would differ from
    // the first at byte 9.
    readZone.SetStep(24);
    std::vector<u8> again = Written(read);
    EXPECT_EQ(std::vector<u8>(again.begin() + 8, again.end()),
              std::vector<u8>(bytes.begin() + 8, bytes.end()));
}

TEST(CIhmGrilleTest, AZeroZoomByteIsRefused)
{
    CIhmZone zone;
    CIhmGrille grille;
    grille.AttachZone(&zone);
    grille.SetPageRect(RECT{80, 20, 570, 370});
    std::vector<u8> bytes = Written(grille);
    // The record ends with the two zoom bytes, both 1 here, so the last byte is one of them.
    bytes.back() = 0;
    CIhmGrille read;
    CBaseBuffer stream(false, CBaseBuffer::kPurposeFile);
    stream.Attach(bytes.data(), static_cast<u32>(bytes.size()));
    EXPECT_THROW(read.Serialize(stream), CBaseException);
}

} // namespace
