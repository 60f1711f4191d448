// Guards the printed parameter block of the controller: the marker lines that follow its text
// (the restricted-menu line always, the summer-time line only with a clock), their markers, and
// the block measured as the sum of its parts grown by one pixel on every side.
#include "../CRecordingSurface.h"
#include "../FctTestBlock.h"

#include "dev/CDevJ9.h"
#include "dev/SDevProgramSettings.h"
#include "fct/drawing/FctDeviceParameterText.h"

#include <gtest/gtest.h>

namespace
{

TEST(FctDeviceParameterText, ControllerBlockWithoutProgram)
{
    FctUseInstalledFrenchTexts();
    struct Case
    {
        const char* name;
        bool clock;
        RECT expected;
        std::vector<std::string> pictures; ///< markers drawn, in order
    };
    // Without program settings the texts are empty: one line of 10 high and 0 wide each. A
    // marker line is its framed text (69 characters for the menu line, 42 for the summer-time
    // line, 6 pixels each) after the 16-pixel marker, 12 high with the marker.
    const Case cases[] = {
        {"without clock", false, RECT{-1, -1, 16 + 69 * 6 + 1, 10 + 12 + 1}, {"736"}},
        {"with a clock", true, RECT{-1, -1, 16 + 69 * 6 + 1, 10 + 12 + 12 + 1}, {"736", "736"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CDevJ9 controller;
        controller.SetClock(c.clock);
        CRecordingSurface surface;
        surface.pictureSizes[736] = POINT{16, 12};
        surface.pictureSizes[737] = POINT{16, 12};
        const SFctControllerPrint print;
        EXPECT_EQ(FctMeasureControllerParameterText(controller, print, surface), c.expected);
        FctPrintControllerParameterText(controller, print, surface, RECT{0, 100, 500, 200});
        std::vector<std::string> pictures;
        for (const auto& picture : surface.Of(CRecordingSurface::Kind::Picture))
        {
            pictures.push_back(picture.text);
        }
        EXPECT_EQ(pictures, c.pictures);
        // Cycle text at 100 (10 high), the menu line at 110, the date text at 122.
        const auto texts = surface.Of(CRecordingSurface::Kind::Text);
        ASSERT_GE(texts.size(), 3u);
        EXPECT_EQ(texts[1].rect.top, 110);
        EXPECT_EQ(texts[2].rect.top, 122);
    }
}

TEST(FctDeviceParameterText, RestrictedMenuAndSummerTimeMarkers)
{
    FctUseInstalledFrenchTexts();
    CDevJ9 controller;
    controller.SetClock(true);
    SDevProgramSettings settings;
    settings.summerTime = {0, 1, 3, 5, 10, 5};
    CRecordingSurface surface;
    FctPrintControllerParameterText(controller, {&settings, true}, surface, RECT{0, 0, 500, 500});
    std::vector<std::string> pictures;
    for (const auto& picture : surface.Of(CRecordingSurface::Kind::Picture))
    {
        pictures.push_back(picture.text);
    }
    EXPECT_EQ(pictures, (std::vector<std::string>{"737", "737"}));
}

} // namespace
