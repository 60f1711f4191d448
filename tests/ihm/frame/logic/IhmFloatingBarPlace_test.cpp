// Guards where a bar opens when it floats for the first time: inside the main window's working
// area at its top right, below or beside the bars already floating there, never at the
// screen's corner over the menus.
#include "ihm/frame/logic/IhmFloatingBarPlace.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

TEST(IhmFloatingBarPlace, OpensAtTheTopRightOfTheAreaClearOfTheBarsAlreadyThere)
{
    // The working area from (100, 50) to (900, 650), a bar of 200 x 100, a margin of 8.
    const RECT area{100, 50, 900, 650};
    struct Case
    {
        const char* name;
        s32 width;
        std::vector<RECT> taken;
        POINT expected;
    } const cases[] = {
        {"alone", 200, {}, {692, 58}},
        {"below a bar at the top right", 200, {{692, 58, 892, 158}}, {692, 166}},
        {"beside a full column", 200, {{600, 50, 900, 650}}, {276, 58}},
        {"a bar of the width of the area", 900, {}, {108, 58}},
        {"no place free", 200, {{100, 50, 900, 650}}, {692, 58}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const POINT place = IhmFloatingBarPlace(area, c.width, 100, c.taken);
        EXPECT_EQ(place.x, c.expected.x);
        EXPECT_EQ(place.y, c.expected.y);
    }
}

} // namespace
