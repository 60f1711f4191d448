// Guards the arithmetic of a view's zoom and sheet: the font sizes of each ratio (1/2, 1/4 and
// 2/3 have their own), the sheet limits and the scroll size, the arrow step of a held key (the
// step scales by num / den, not num × den) and the 12-unit rounding.
#include "ihm/views/IhmViewGeometry.h"

#include <gtest/gtest.h>

namespace
{

TEST(IhmViewGeometryTest, FontSizesOfEachRatio)
{
    struct Case
    {
        const char* name;
        u8 num, den;
        int small, normal, lcd, secondEva;
    };
    const Case cases[] = {
        {"1/1", 1, 1, 85, 100, 140, 15},  {"1/2", 1, 2, 51, 60, 84, 10},
        {"1/4", 1, 4, 25, 30, 42, 5},     {"2/3", 2, 3, 59, 70, 98, 11},
        {"3/2", 3, 2, 127, 150, 210, 25}, {"3/4", 3, 4, 63, 75, 105, 12},
        {"5/4", 5, 4, 106, 125, 175, 20},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const SIhmZoomFontSizes sizes = IhmZoomFontSizes(c.num, c.den);
        EXPECT_EQ(sizes.small, c.small);
        EXPECT_EQ(sizes.normal, c.normal);
        EXPECT_EQ(sizes.lcd, c.lcd);
        EXPECT_EQ(sizes.secondEvaHeight, c.secondEva);
    }
}

TEST(IhmViewGeometryTest, SheetLimitsFollowTheRatio)
{
    struct Case
    {
        const char* name;
        s32 width, height;
        u8 num, den;
        bool allowed;
    };
    const Case cases[] = {
        {"smallest at 1/1", 490, 350, 1, 1, true}, {"largest at 1/1", 21000, 21000, 1, 1, true},
        {"too narrow", 489, 350, 1, 1, false},     {"too wide", 21001, 350, 1, 1, false},
        {"too low", 490, 349, 1, 1, false},        {"too high", 490, 21001, 1, 1, false},
        {"smallest at 1/2", 245, 175, 1, 2, true}, {"largest at 1/2", 10500, 10500, 1, 2, true},
        {"below at 1/2", 244, 175, 1, 2, false},   {"beyond at 1/2", 10501, 175, 1, 2, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IhmIsSheetSizeAllowed(c.width, c.height, c.num, c.den), c.allowed);
    }
}

TEST(IhmViewGeometryTest, ScrollSizeAddsAMarginRightAndBelow)
{
    EXPECT_EQ(IhmSheetScrollSize(RECT{0, 0, 1000, 700}, 1, 1), (POINT{1100, 750}));
    EXPECT_EQ(IhmSheetScrollSize(RECT{0, 0, 500, 350}, 1, 2), (POINT{550, 375}));
}

TEST(IhmViewGeometryTest, HeldArrowAcceleratesAndScalesByTheRatio)
{
    const s32 atOne[] = {2, 4, 6, 6, 8, 8, 8, 10};
    for (u32 count = 1; count <= 8; ++count)
    {
        SCOPED_TRACE(count);
        EXPECT_EQ(IhmArrowStep(count, 1, 1), atOne[count - 1]);
        // Sheet units follow the ratio: half as far on screen at 1/2, never below 1.
        EXPECT_EQ(IhmArrowStep(count, 1, 2), atOne[count - 1] / 2);
        EXPECT_EQ(IhmArrowStep(count, 3, 2), atOne[count - 1] * 3 / 2);
    }
    EXPECT_EQ(IhmArrowStep(1, 1, 4), 1) << "2 / 4 is held at 1";
    EXPECT_EQ(IhmArrowStep(1, 3, 4), 1);
    EXPECT_EQ(IhmArrowStep(8, 3, 4), 7);
}

TEST(IhmViewGeometryTest, SnapToGrid12RoundsAHalfDown)
{
    EXPECT_EQ(IhmSnapToGrid12(POINT{18, 19}), (POINT{12, 24}));
    EXPECT_EQ(IhmSnapToGrid12(POINT{0, 6}), (POINT{0, 0}));
    EXPECT_EQ(IhmSnapToGrid12(POINT{7, 30}), (POINT{12, 24})) << "30 is 6 past 24";
}

TEST(IhmViewGeometryTest, CentringScrollPutsTheMiddleInTheMiddle)
{
    EXPECT_EQ(IhmCentringScroll(900, 1100, 400, 3000), 800);
    EXPECT_EQ(IhmCentringScroll(900, 1100, 4000, 3000), 0) << "everything fits";
    EXPECT_EQ(IhmCentringScroll(0, 100, 400, 3000), 0) << "never before the sheet";
    EXPECT_EQ(IhmClampScroll(10, -30, 500), 0);
    EXPECT_EQ(IhmClampScroll(490, 30, 500), 500);
}

TEST(IhmViewGeometryTest, ASheetResizeKeepsTheGapItFoundAndTheScrollFollowsTheEdges)
{
    // The client shows x 200-600, y 0-300 of a sheet ending at (570, 370).
    const RECT visible{200, 0, 600, 300};
    const RECT sheet{80, 20, 570, 370};
    EXPECT_EQ(IhmSheetResizeGap(visible, sheet, 1, 1), (POINT{30, -70}));
    EXPECT_EQ(IhmSheetResizeGap(RECT{0, 0, 1000, 800}, sheet, 1, 1), (POINT{100, 50}))
        << "at most the scroll margins";
    EXPECT_EQ(IhmSheetResizeGap(RECT{0, 0, 1000, 800}, sheet, 1, 2), (POINT{50, 25}));

    const RECT client{0, 0, 400, 300};
    const POINT scroll{7, 9};
    struct Case
    {
        int kind;
        RECT sheet;
        POINT total;
        POINT expected;
    };
    const Case cases[] = {
        // Right edge: 30 + 800 - 400 across, the scroll down kept.
        {2, RECT{80, 20, 800, 600}, POINT{900, 650}, POINT{430, 9}},
        // Bottom edge: 600 - 300 + 50 down, the scroll across kept.
        {6, RECT{80, 20, 800, 600}, POINT{900, 650}, POINT{7, 350}},
        {8, RECT{80, 20, 800, 600}, POINT{900, 650}, POINT{430, 350}},
        // At 1/2 the margin below is 25: the scroll stops at the end of its range.
        {6, RECT{40, 10, 400, 600}, POINT{450, 625}, POINT{7, 325}},
        // A sheet the client shows whole needs no scroll.
        {8, RECT{80, 20, 300, 200}, POINT{400, 250}, POINT{0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(IhmSheetResizeScroll(c.kind, POINT{30, 40}, c.sheet, client, scroll, c.total),
                  c.expected);
    }
}

} // namespace
