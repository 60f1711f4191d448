// Guards the cutting of a drawing into printed pages: margins less the printer's unprintable
// border, the room the header and footer bands take, whole quotients that must not round up to
// an extra page, and pages that leave no room to print (no division by zero).

#include "ihm/doc/CIhmPageMetrics.h"

#include <gtest/gtest.h>

namespace
{

constexpr double kCm = 0.39370078740157477;

/// A Letter sheet (8.5 x 11 in) printed at 600 dpi, every pixel printable, a 96 dpi screen.
SIhmPrintDevice Letter600()
{
    SIhmPrintDevice device;
    device.PrinterWidth = 5100;
    device.PrinterHeight = 6600;
    device.PrinterDpiX = 600;
    device.PrinterDpiY = 600;
    return device;
}

const std::array<double, 4> kOneCm = {kCm, kCm, kCm, kCm};
const std::array<double, 4> kEightByTen = {0.25, 0.5, 0.25, 0.5};

TEST(CIhmPageMetrics, FreeLayoutGrids)
{
    struct Case
    {
        const char* name;
        std::array<double, 4> margins;
        double header;
        double footer;
        double width;
        double height;
        int across;
        int down;
        double scale;
    };
    // Usable 7.7126 x 10.2126 in with 1 cm margins, 8 x 10 in with the other margins.
    const Case cases[] = {
        // 15.625 in on 7.7126 in pages: 3 across at 23.1378 / 15.625; 12.5 x 1.4808 = 18.51 in
        // on 10.2126 in: 2 down.
        {"wide drawing", kOneCm, -1, -1, 1500, 1200, 3, 2, 1.4808190},
        // 6.25 in fills one page enlarged 7.7126 / 6.25.
        {"narrow drawing enlarged", kOneCm, -1, -1, 600, 400, 1, 1, 1.2340157},
        // 16 in on 8 in and 20 in on 10 in: exactly two pages each way.
        {"whole quotients", kEightByTen, -1, -1, 1536, 1920, 2, 2, 1.0},
        // One view unit more: 3 across at 24 x 96 / 1537, then 20 x 1.4990 = 29.98 in: 3 down.
        {"one unit too wide", kEightByTen, -1, -1, 1537, 1920, 3, 3, 1.4990241},
        // Half an inch of header and of footer leave 9 in: 20 in need 3 pages down.
        {"header and footer bands", kEightByTen, 0.5, 0.5, 1536, 1920, 2, 3, 1.0},
        {"empty area", kOneCm, -1, -1, 0, 1200, 0, 0, 0.0},
        {"flat area", kOneCm, -1, -1, 1500, 0, 0, 0, 0.0},
        {"margins wider than the sheet", {4.5, kCm, 4.5, kCm}, -1, -1, 1500, 1200, 0, 0, 0.0},
        {"bands taller than the sheet", kOneCm, 6.0, 6.0, 1500, 1200, 0, 0, 0.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CIhmPageMetrics metrics(Letter600(), c.margins, c.header, c.footer);
        const SIhmPageGrid grid = metrics.ComputePageGrid(c.width, c.height);
        EXPECT_EQ(grid.Across, c.across);
        EXPECT_EQ(grid.Down, c.down);
        EXPECT_NEAR(grid.Scale, c.scale, 1e-6);
    }
}

TEST(CIhmPageMetrics, UsableAreaInInchesAndViewUnits)
{
    const CIhmPageMetrics oneCm(Letter600(), kOneCm, -1, -1);
    EXPECT_NEAR(oneCm.GetUsableWidthInches(), 7.7125984, 1e-6);
    EXPECT_NEAR(oneCm.GetUsableHeightInches(), 10.2125984, 1e-6);

    struct Case
    {
        const char* name;
        bool first;
        bool second;
        double width;  ///< view units
        double height; ///< view units
    };
    // 8.5 x 11 in; margins 0.25 in at the sides, 0.5 in top and bottom, bands 0.5 in each.
    const Case cases[] = {
        {"everything", true, true, 8.0 * 96, 9.0 * 96},
        {"left and top only", true, false, 8.25 * 96, 10.0 * 96},
        {"right and bottom only", false, true, 8.25 * 96, 10.0 * 96},
        {"the whole printable area", false, false, 8.5 * 96, 11.0 * 96},
    };
    const CIhmPageMetrics metrics(Letter600(), kEightByTen, 0.5, 0.5);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(metrics.GetUsableWidth(c.first, c.second), c.width);
        EXPECT_DOUBLE_EQ(metrics.GetUsableHeight(c.first, c.second), c.height);
    }
}

TEST(CIhmPageMetrics, MarginsLessTheUnprintableBorder)
{
    SIhmPrintDevice device = Letter600();
    device.PrinterOffsetX = 300; // 0.5 in
    device.PrinterOffsetY = 150; // 0.25 in
    const CIhmPageMetrics metrics(device, {0.25, 0.5, 1.0, 0.1}, -1, -1);
    EXPECT_DOUBLE_EQ(metrics.GetMargin(CIhmPageMetrics::kLeft), 0.0);
    EXPECT_DOUBLE_EQ(metrics.GetMargin(CIhmPageMetrics::kTop), 0.25);
    EXPECT_DOUBLE_EQ(metrics.GetMargin(CIhmPageMetrics::kRight), 0.5);
    EXPECT_DOUBLE_EQ(metrics.GetMargin(CIhmPageMetrics::kBottom), 0.0);
    EXPECT_DOUBLE_EQ(metrics.GetMargin(4), 0.0);
    EXPECT_DOUBLE_EQ(metrics.GetMargin(-1), 0.0);
    // 8.5 in less 0 and 0.5 in.
    EXPECT_DOUBLE_EQ(metrics.GetUsableWidthInches(), 8.0);
}

TEST(CIhmPageMetrics, ADeviceWithoutResolutionHasNoPage)
{
    struct Case
    {
        const char* name;
        SIhmPrintDevice device;
    };
    SIhmPrintDevice noPrinterDpi = Letter600();
    noPrinterDpi.PrinterDpiY = 0;
    SIhmPrintDevice noScreenDpi = Letter600();
    noScreenDpi.ScreenDpiX = 0;
    const Case cases[] = {{"printer", noPrinterDpi}, {"screen", noScreenDpi}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CIhmPageMetrics metrics(c.device, kOneCm, -1, -1);
        EXPECT_FALSE(metrics.HasUsableArea());
        const SIhmPageGrid grid = metrics.ComputePageGrid(1500, 1200);
        EXPECT_EQ(grid.Across * grid.Down, 0);
    }
}

TEST(CIhmPageMetrics, GivenPagesAcrossAreKept)
{
    const CIhmPageMetrics metrics(Letter600(), kEightByTen, -1, -1);
    int across = 3;
    double scale = 1.0;
    // 16 in over three 8 in pages: scale 24 / 16.
    metrics.ComputePagesAcross(1536, across, scale);
    EXPECT_EQ(across, 3);
    EXPECT_DOUBLE_EQ(scale, 1.5);
    // 20 in x 1.5 = 30 in on 10 in pages.
    EXPECT_EQ(metrics.ComputePagesDown(1920, scale), 3);
}

} // namespace
