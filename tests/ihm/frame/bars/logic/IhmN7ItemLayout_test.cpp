// The item layout of the tool bars with embedded buttons, without a widget.

#include "ihm/frame/bars/logic/IhmN7ItemLayout.h"

#include <gtest/gtest.h>

// The third argument is the last item's bottom. For 80 the height goes 10 + 27 = 37, then 64, then
// 91, the first that reaches it; 37 itself needs no further row. Adding an item height of 0 would
// never get there, so the start height comes back unchanged.
TEST(IhmN7BarHeight, AddsOneItemHeightThenMoreWhileTheLastItemIsBelow)
{
    EXPECT_EQ(IhmN7BarHeight(10, 27, 0), 37) << "all items 0-room";
    EXPECT_EQ(IhmN7BarHeight(10, 27, 37), 37);
    EXPECT_EQ(IhmN7BarHeight(10, 27, 38), 64);
    EXPECT_EQ(IhmN7BarHeight(10, 27, 80), 91);
    EXPECT_EQ(IhmN7BarHeight(10, 0, 80), 10) << "no item height yet";
}

TEST(IhmLayoutN7Items, GivesTheExtraWidthToTheStretchItemNeverBelowItsMinimum)
{
    const std::vector<SIhmN7Item> items = {
        {830, 0, 0, 0, 1, 0, 0, 1},                  // a button, 20 wide: 24
        {0, 0, 0, 0, 0, kIhmStretchItem | 50, 0, 1}, // stretch, at least 50
        {0, 0, 0, 0, 0, 15, 0, 1},                   // room of 15
        {0, 0, 0, 0, 0, 40, 0, 0},                   // keeps no room
        {830, 0, 0, 0, 2, 0, 0, 1},                  // a button, 30 wide: 34
    };
    const std::vector<s32> buttons = {20, 0, 0, 0, 30};
    // The fixed items take 24 + 15 + 34 = 73, so 300 leaves 227 and 400 leaves 327. A width of 100
    // leaves only 27, which is raised to 50.
    EXPECT_EQ(IhmLayoutN7Items(items, buttons, 300), (std::vector<s32>{24, 227, 15, 0, 34}));
    EXPECT_EQ(IhmLayoutN7Items(items, buttons, 400), (std::vector<s32>{24, 327, 15, 0, 34}));
    EXPECT_EQ(IhmLayoutN7Items(items, buttons, 100), (std::vector<s32>{24, 50, 15, 0, 34}));
}

TEST(IhmCentreInItem, CentresButKeepsOffTheTopAndLeftEdges)
{
    s32 x = 0;
    s32 y = 0;
    IhmCentreInItem(100, 0, 40, 30, 20, 10, x, y);
    EXPECT_EQ(x, 110);
    EXPECT_EQ(y, 10);
    // The button is larger than its item, so centring gives -5 and -1; the results are held at 1
    // and 2.
    IhmCentreInItem(0, 0, 10, 8, 20, 10, x, y);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
}
