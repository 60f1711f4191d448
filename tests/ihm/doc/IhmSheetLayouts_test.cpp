// Guards the fixed sheet layouts of a diagram: which way two and four sheets go, the scales
// limited by the other side of the page, and the title's height taken off the drawing's room
// (added instead, the drawing ran past the pages and was cut at the bottom).

#include "ihm/doc/IhmSheetLayouts.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

/// Letter at 600 dpi with 0.25 in side margins and 0.5 in top and bottom margins: a usable page
/// of 4800 x 6000 printer pixels.
CIhmPageMetrics Page4800By6000()
{
    SIhmPrintDevice device;
    device.PrinterWidth = 5100;
    device.PrinterHeight = 6600;
    device.PrinterDpiX = 600;
    device.PrinterDpiY = 600;
    return CIhmPageMetrics(device, {0.25, 0.5, 0.25, 0.5}, -1, -1);
}

using Layout = std::function<SIhmPageGrid(const CIhmPageMetrics&, double, double, double)>;

struct Case
{
    const char* name;
    Layout layout;
    double width;
    double height;
    double title; ///< printer pixels
    int across;
    int down;
    double scale;
};

TEST(IhmSheetLayouts, UsablePageInPrinterPixels)
{
    EXPECT_DOUBLE_EQ(Page4800By6000().GetUsableWidthPixels(), 4800.0);
    EXPECT_DOUBLE_EQ(Page4800By6000().GetUsableHeightPixels(), 6000.0);
}

TEST(IhmSheetLayouts, Layouts)
{
    const Case cases[] = {
        // One sheet: the smaller of 4800 / width and the height's room over drawing and title.
        {"one sheet", IhmFitOneSheet, 1536, 1920, 0, 1, 1, 3.125},
        {"one sheet with a title", IhmFitOneSheet, 1536, 1920, 300, 1, 1, 6000.0 / 2220},
        // Two sheets: 1.2 across against 12 down is wide, 9.6 against 1.5 tall.
        {"two sheets, wide", IhmFitTwoSheets, 4000, 500, 0, 2, 1, 2.4},
        {"two sheets, tall", IhmFitTwoSheets, 500, 4000, 0, 1, 2, 3.0},
        {"two sheets, tall with a title", IhmFitTwoSheets, 500, 4000, 300, 1, 2, 12000.0 / 4300},
        // 4.8 across against 6 down: twice 4.8 would not fit the height.
        {"two sheets across, limited by the height", IhmFitTwoSheets, 1000, 1000, 0, 2, 1, 6.0},
        // 4.8 across against 3 down: twice 3 would not fit the width.
        {"two sheets down, limited by the width", IhmFitTwoSheets, 1000, 2000, 0, 1, 2, 4.8},
        // Four sheets: sx 1.2, sy 12: a row at 4.8, 19200 px on four pages.
        {"four sheets, a row", IhmFitFourSheets, 4000, 500, 0, 4, 1, 4.8},
        // sx 9.6, sy 1.5: a column at 6, 24000 px on four pages.
        {"four sheets, a column", IhmFitFourSheets, 500, 4000, 0, 1, 4, 6.0},
        // sx = sy = 4.8: the square at 9.6.
        {"four sheets, a square", IhmFitFourSheets, 1000, 1250, 0, 2, 2, 9.6},
        // sx 1, sy 3: the row is limited by the height to 3, 14400 px on three pages.
        {"four sheets, a row limited by the height", IhmFitFourSheets, 4800, 2000, 0, 3, 1, 3.0},
        // sx 3, sy 1: the column is limited by the width to 3, 18000 px on three pages.
        {"four sheets, a column limited by the width", IhmFitFourSheets, 1600, 6000, 0, 1, 3, 3.0},
        // sy = (6000 - 300) / 4000 = 1.425: the column at 5.7.
        {"four sheets, a column with a title", IhmFitFourSheets, 500, 4000, 300, 1, 4, 5.7},
        {"four sheets, empty area", IhmFitFourSheets, 0, 4000, 0, 0, 0, 0.0},
        {"one sheet, flat area", IhmFitOneSheet, 1536, 0, 0, 0, 0, 0.0},
        {"two sheets, a title as tall as the page", IhmFitTwoSheets, 500, 4000, 6000, 0, 0, 0.0},
    };
    const CIhmPageMetrics page = Page4800By6000();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const SIhmPageGrid grid = c.layout(page, c.width, c.height, c.title);
        EXPECT_EQ(grid.Across, c.across);
        EXPECT_EQ(grid.Down, c.down);
        EXPECT_NEAR(grid.Scale, c.scale, 1e-9);
    }
}

TEST(IhmSheetLayouts, FourSheetsHoldDrawingAndTitle)
{
    struct Fit
    {
        const char* name;
        double width;
        double height;
        double title;
    };
    const Fit fits[] = {
        {"column", 500, 4000, 300}, {"square", 1000, 1250, 300}, {"row", 4000, 500, 300}};
    const CIhmPageMetrics page = Page4800By6000();
    for (const Fit& f : fits)
    {
        SCOPED_TRACE(f.name);
        const SIhmPageGrid grid = IhmFitFourSheets(page, f.width, f.height, f.title);
        EXPECT_LE(f.width * grid.Scale, grid.Across * 4800.0 + 1e-6);
        EXPECT_LE(f.height * grid.Scale + f.title, grid.Down * 6000.0 + 1e-6);
    }
}

} // namespace
