// Guards the plain shapes: where a line runs across its rectangle (flat and upright rectangles
// whatever the direction), the band within which a line is hit at 1:1 and 2:1, an ellipse hit
// inside its curve only, and the three records in both stream modes.
#include "GfxRecords.h"
#include "GfxTestCanvas.h"

#include "gfx/CGfxDC.h"
#include "gfx/CGfxShapes.h"
#include "gfx/GfxGeometry.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Makes a line of width 1 and applies the zoom last, so the rectangle passed in is the logical one
// whatever the numerator. A rectangle without width or height is allowed and stands for an upright
// or flat line.
std::unique_ptr<CGfxLigne> Line(RECT logical, bool direction, u8 numerator = 1)
{
    std::unique_ptr<CGfxLigne> line(GfxNewLine(POINT{logical.left, logical.top},
                                               POINT{GfxWidth(logical), GfxHeight(logical)}, 1, 0,
                                               direction));
    line->Rescale(numerator, 1);
    return line;
}

TEST(CGfxShapesTest, LineEndsFollowTheRectangleAndDirection)
{
    struct Case
    {
        const char* name;
        RECT rect;
        bool direction;
        POINT from, to;
    } cases[] = {
        {"flat, direction 1", {10, 20, 90, 20}, true, {10, 20}, {90, 20}},
        {"flat, direction 0", {10, 20, 90, 20}, false, {10, 20}, {90, 20}},
        {"upright, direction 1", {50, 10, 50, 80}, true, {50, 10}, {50, 80}},
        {"upright, direction 0", {50, 10, 50, 80}, false, {50, 10}, {50, 80}},
        {"down to the right", {10, 10, 60, 40}, true, {10, 10}, {60, 40}},
        {"down to the left", {10, 10, 60, 40}, false, {60, 10}, {10, 40}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto line = Line(c.rect, c.direction);
        POINT from;
        POINT to;
        line->GetEnds(from, to);
        EXPECT_EQ(from, c.from);
        EXPECT_EQ(to, c.to);
    }
}

TEST(CGfxShapesTest, LineHitBandAtOneToOneAndTwoToOne)
{
    struct Case
    {
        const char* name;
        RECT rect;
        POINT point;
        bool hit;
    } cases[] = {
        {"6 right of an upright line", {100, 50, 100, 150}, {106, 100}, true},
        {"6 left of an upright line", {100, 50, 100, 150}, {94, 100}, true},
        {"8 right of an upright line", {100, 50, 100, 150}, {108, 100}, false},
        {"8 left of an upright line", {100, 50, 100, 150}, {92, 100}, false},
        {"6 above a flat line", {100, 100, 200, 100}, {150, 94}, true},
        {"8 above a flat line", {100, 100, 200, 100}, {150, 92}, false},
        {"6 below a flat line", {100, 100, 200, 100}, {150, 106}, true},
        {"2 past the right end", {100, 100, 200, 100}, {202, 100}, true},
        {"4 past the right end", {100, 100, 200, 100}, {204, 100}, false},
        {"3 before the left end", {100, 100, 200, 100}, {97, 100}, true},
        {"5 before the left end", {100, 100, 200, 100}, {95, 100}, false},
    };
    for (u8 numerator : {u8{1}, u8{2}})
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(numerator) + ":1");
            // At 2:1 the line's device rectangle doubles; the band's widths stay.
            const RECT logical = c.rect;
            auto line = Line(logical, true, numerator);
            const RECT device = line->GetDeviceRect();
            // Carries the case's distance from the logical top-left corner over to the device
            // rectangle without scaling it. At 2:1 a point 6 above the flat line at y = 100
            // becomes 194, still 6 above the line, now at 200.
            const POINT point{device.left + (c.point.x - logical.left),
                              device.top + (c.point.y - logical.top)};
            const POINT shifted = c.point.x > logical.right
                                      ? POINT{device.right + (c.point.x - logical.right), point.y}
                                      : point;
            EXPECT_EQ(line->HitTest(shifted), c.hit);
        }
    }
}

TEST(CGfxShapesTest, EllipseCornerMissesAndItsMiddleHits)
{
    for (u8 numerator : {u8{1}, u8{2}})
    {
        SCOPED_TRACE(numerator);
        std::unique_ptr<CGfxEllipse> ellipse(
            GfxNewEllipse(POINT{0, 0}, POINT{100, 60}, false, true, 1, 0, 0xFFFFFF));
        ellipse->Rescale(numerator, 1);
        const s32 z = numerator;
        // For a half-width of 50 and a half-height of 30, (2, 2) gives (48/50)² + (28/30)² = 1.79,
        // above 1 and so outside the curve, though well inside the rectangle. Scaling both
        // coordinates with the zoom leaves the ratio as it is.
        EXPECT_FALSE(ellipse->HitTest(POINT{2 * z, 2 * z}));
        EXPECT_TRUE(ellipse->HitTest(POINT{50 * z, 30 * z}));
        EXPECT_TRUE(ellipse->HitTest(POINT{1, 30 * z}));
        // The point of this square nearest the centre is (5, 5), and 0.81 + 0.69 is still above 1.
        // The next rectangle reaches (5, 30), where the sum is 0.81, so it meets the ellipse.
        EXPECT_FALSE(ellipse->IntersectsRect(RECT{0, 0, 5 * z, 5 * z}));
        EXPECT_TRUE(ellipse->IntersectsRect(RECT{0, 25 * z, 5 * z, 35 * z}));
        EXPECT_EQ(ellipse->GetOccupancyKind(), 0x40000004u);
    }
    std::unique_ptr<CGfxCarre> box(
        GfxNewRectangle(POINT{0, 0}, POINT{100, 60}, false, true, 1, 0, 0xFFFFFF));
    EXPECT_TRUE(box->HitTest(POINT{2, 2})) << "a rectangle's corner is inside it";
}

TEST(CGfxShapesTest, LineRectangleTestsMeetItsBand)
{
    auto line = Line(RECT{100, 50, 100, 150}, true);
    // The line's own rectangle ends at 101 and does not touch 104; the rectangle is met because it
    // reaches into the hit band. One that starts at 110 lies beyond it.
    EXPECT_TRUE(line->IntersectsRect(RECT{104, 90, 120, 110}));
    EXPECT_FALSE(line->IntersectsRect(RECT{110, 90, 120, 110}));
    // Right and bottom are one more than the logical edges, so an upright line has a rectangle
    // that is not empty. The area to redraw below is this same rectangle, not the wider hit band.
    EXPECT_EQ(line->GetRect(), (RECT{100, 50, 101, 151}));
    RECT area{};
    line->GetInvalidRect(area, 0);
    EXPECT_EQ(area, (RECT{100, 50, 101, 151}));
}

TEST(CGfxShapesTest, RecordsRoundTripInBothModes)
{
    std::unique_ptr<CGfxCarre> box(
        GfxNewRectangle(POINT{5, 6}, POINT{70, 40}, false, true, 3, 0x112233, 0x445566));
    // The two flags are the reverse of the box's, and the widths and colours differ as well, so
    // values that changed places would show in one record or the other.
    std::unique_ptr<CGfxEllipse> ellipse(
        GfxNewEllipse(POINT{15, 16}, POINT{40, 30}, true, false, 2, 0x778899, 0xAABBCC));
    auto line = Line(RECT{10, 10, 60, 40}, false);
    for (u32 purpose : {CBaseBuffer::kPurposeFile, CBaseBuffer::kPurposePayload})
    {
        SCOPED_TRACE(purpose);
        const std::vector<u8> boxBytes = GfxWriteRecord(*box, purpose);
        const std::vector<u8> boxStyle =
            CGfxBytes().U8(1).U8(3).U8(1).U8(0).U32(0x112233).U32(0x445566).Get();
        // The shape's own part is the last 12 bytes: four single bytes and two 4-byte colours.
        EXPECT_EQ(GfxHex(std::vector<u8>(boxBytes.end() - 12, boxBytes.end())), GfxHex(boxStyle));
        const std::vector<u8> lineBytes = GfxWriteRecord(*line, purpose);
        EXPECT_EQ(lineBytes.back(), 0) << "the direction";
        // A line adds one byte for its direction after the shape part, 56 in all.
        EXPECT_EQ(lineBytes.size(), 8u + 35u + 12u + 1u);
        // Pairs each shape with an empty object of its own class. The original is only borrowed,
        // while the copy belongs to the item and is made anew for each purpose.
        struct Item
        {
            CGfxForme* original;
            std::unique_ptr<CGfxForme> copy;
        } items[] = {{box.get(), std::make_unique<CGfxCarre>()},
                     {ellipse.get(), std::make_unique<CGfxEllipse>()},
                     {line.get(), std::make_unique<CGfxLigne>()}};
        for (Item& item : items)
        {
            const std::vector<u8> written = GfxWriteRecord(*item.original, purpose);
            EXPECT_EQ(GfxReadRecord(*item.copy, written, purpose), written.size());
            std::vector<u8> again = GfxWriteRecord(*item.copy, purpose);
            // The copy has an object id of its own, so the original's four id bytes are put in
            // before comparing.
            std::copy(written.begin() + 4, written.begin() + 8, again.begin() + 4);
            EXPECT_EQ(GfxHex(again), GfxHex(written));
        }
    }
}

TEST(CGfxShapesTest, ScreenshotOfShapes)
{
    CGfxTestCanvas canvas(260, 120);
    CGfxDC dc(canvas.Painter());
    std::unique_ptr<CGfxCarre> box(
        GfxNewRectangle(POINT{10, 10}, POINT{70, 50}, false, true, 2, 0x000080, 0xC0FFC0));
    std::unique_ptr<CGfxEllipse> ellipse(
        GfxNewEllipse(POINT{95, 10}, POINT{70, 50}, false, true, 1, 0x800000, 0xFFE0C0));
    auto down = Line(RECT{180, 10, 250, 60}, true);
    auto up = Line(RECT{180, 70, 250, 110}, false);
    auto flat = Line(RECT{10, 90, 160, 90}, true);
    for (CGfxForme* shape : std::initializer_list<CGfxForme*>{box.get(), ellipse.get(), down.get(),
                                                              up.get(), flat.get()})
    {
        shape->Draw(dc);
    }
    // The line is 150 pixels long at y = 90, and the strip checked takes in only a few rows around
    // it. More than 100 coloured pixels means that most of its length was drawn, although its
    // rectangle has no height.
    EXPECT_GT(canvas.CountNonWhite(10, 88, 160, 92), 100) << "the flat line";
    canvas.Save("gfx_shapes");
}

} // namespace
