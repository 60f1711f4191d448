/*
 * Works out page room and page grids from the printer's figures, in inches. GetMargin feeds the
 * usable width and height, and these feed the page counts and the scale; view units are converted
 * through the screen resolution. HasUsableArea guards the grid methods' divisions, so an unusable
 * page gives 0 pages.
 */
#include "ihm/doc/CIhmPageMetrics.h"

#include <algorithm>
#include <cmath>

namespace
{

/// A quotient rounded up, a whole quotient kept even when the inches it comes from carry
/// rounding noise (16 in on 8 in pages is 2 pages, not 3).
int PagesFor(double quotient)
{
    // A quotient of 2.0000000001 gives 2 pages, while 2.1 gives 3.
    constexpr double kWholeTolerance = 1e-9;
    return static_cast<int>(std::ceil(quotient - kWholeTolerance));
}

} // namespace

CIhmPageMetrics::CIhmPageMetrics(const SIhmPrintDevice& device,
                                 const std::array<double, 4>& margins, double headerHeight,
                                 double footerHeight)
    : m_device(device), m_margins(margins), m_headerHeight(headerHeight),
      m_footerHeight(footerHeight)
{
}

double CIhmPageMetrics::GetMargin(int side) const
{
    if (side < kLeft || side > kBottom)
        return 0.0;
    const bool across = side == kLeft || side == kRight;
    const int offset = across ? m_device.PrinterOffsetX : m_device.PrinterOffsetY;
    const int dpi = across ? m_device.PrinterDpiX : m_device.PrinterDpiY;
    // The printer's origin already lies inside the paper: a 0.5 in margin with an offset of 150 at
    // 600 dpi leaves 0.25 in to add.
    const double unprintable = dpi > 0 ? static_cast<double>(offset) / dpi : 0.0;
    return std::max(0.0, m_margins[static_cast<std::size_t>(side)] - unprintable);
}

double CIhmPageMetrics::GetUsableWidthInches(bool withLeft, bool withRight) const
{
    if (m_device.PrinterDpiX <= 0)
        return 0.0;
    double width = static_cast<double>(m_device.PrinterWidth) / m_device.PrinterDpiX;
    if (withLeft)
        width -= GetMargin(kLeft);
    if (withRight)
        width -= GetMargin(kRight);
    return width;
}

double CIhmPageMetrics::GetUsableHeightInches(bool withHeader, bool withFooter) const
{
    if (m_device.PrinterDpiY <= 0)
        return 0.0;
    double height = static_cast<double>(m_device.PrinterHeight) / m_device.PrinterDpiY;
    if (withHeader)
        height -= GetMargin(kTop) + BandHeight(m_headerHeight);
    if (withFooter)
        height -= GetMargin(kBottom) + BandHeight(m_footerHeight);
    return height;
}

double CIhmPageMetrics::GetUsableWidth(bool withLeft, bool withRight) const
{
    return GetUsableWidthInches(withLeft, withRight) * m_device.ScreenDpiX;
}

double CIhmPageMetrics::GetUsableHeight(bool withHeader, bool withFooter) const
{
    return GetUsableHeightInches(withHeader, withFooter) * m_device.ScreenDpiY;
}

double CIhmPageMetrics::GetUsableWidthPixels() const
{
    return m_device.PrinterWidth - (GetMargin(kLeft) + GetMargin(kRight)) * m_device.PrinterDpiX;
}

double CIhmPageMetrics::GetUsableHeightPixels() const
{
    const double inches = GetMargin(kTop) + GetMargin(kBottom) + BandHeight(m_headerHeight) +
                          BandHeight(m_footerHeight);
    return m_device.PrinterHeight - inches * m_device.PrinterDpiY;
}

bool CIhmPageMetrics::HasUsableArea() const
{
    return m_device.ScreenDpiX > 0 && m_device.ScreenDpiY > 0 && GetUsableWidthInches() > 0.0 &&
           GetUsableHeightInches() > 0.0;
}

void CIhmPageMetrics::ComputePagesAcross(double areaWidth, int& across, double& scale) const
{
    // Written as a negated comparison so that a NaN width is refused too.
    if (!HasUsableArea() || !(areaWidth > 0.0))
    {
        across = 0;
        scale = 0.0;
        return;
    }
    const double areaInches = areaWidth / m_device.ScreenDpiX;
    const double usableInches = GetUsableWidthInches();
    // A count set by the caller is kept, and only the scale follows from it.
    if (across == 0)
        across = PagesFor(areaInches / usableInches);
    // At 96 dpi an area 1920 wide is 20 in; on 8 in pages it needs 3 across, and the scale is 24 /
    // 20 = 1.2.
    scale = usableInches * across / areaInches;
}

int CIhmPageMetrics::ComputePagesDown(double areaHeight, double scale) const
{
    if (!HasUsableArea() || !(areaHeight > 0.0) || !(scale > 0.0))
        return 0;
    // At that scale, a height of 960 prints as 12 in, so 10 in of usable height gives 2 pages.
    return PagesFor(areaHeight / m_device.ScreenDpiY * scale / GetUsableHeightInches());
}

SIhmPageGrid CIhmPageMetrics::ComputePageGrid(double areaWidth, double areaHeight) const
{
    SIhmPageGrid grid;
    grid.Scale = 1.0;
    ComputePagesAcross(areaWidth, grid.Across, grid.Scale);
    grid.Down = grid.Across > 0 ? ComputePagesDown(areaHeight, grid.Scale) : 0;
    // Resets the whole grid, so that callers never see pages across with none down.
    if (grid.Down == 0)
        grid = SIhmPageGrid{};
    return grid;
}
