// Guards the off-screen test of a floating bar: a bar whose corner lies just past the screen
// taken for one on it, or one that fills the screen exactly taken for one off it.
#include "ihm/frame/logic/IhmOffScreen.h"

#include <gtest/gtest.h>

namespace
{

struct SCase
{
    const char* name;
    int left, top, right, bottom;
    bool offScreen;
};

const SCase kCases[] = {
    {"Inside", 10, 10, 200, 100, false},           {"FillsTheScreen", 0, 0, 800, 600, false},
    {"LeftOfTheScreen", -1, 10, 200, 100, true},   {"AboveTheScreen", 10, -5, 200, 100, true},
    {"PastTheRightEdge", 700, 10, 801, 100, true}, {"PastTheBottomEdge", 10, 500, 200, 601, true},
    {"FarAway", 30000, 30000, 30200, 30100, true},
};

TEST(OffScreen, CornersAgainstTheScreen)
{
    for (const SCase& c : kCases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IhmIsOffScreen(c.left, c.top, c.right, c.bottom, 800, 600), c.offScreen);
    }
}

} // namespace
