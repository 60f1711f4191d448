#pragma once

// The page layout of a print job: the margins the printer can honour, the usable area left by
// the margins and the header and footer bands, and the grid of pages a drawing is cut into.

#include "ihm/doc/SIhmPrintDevice.h"

#include <array>

/// How a drawing is laid out on pages: pages across and down and the scale of the view units.
struct SIhmPageGrid
{
    int Across = 0;
    int Down = 0;
    double Scale = 0.0; ///< printed size / size at the screen's resolution
};

class CIhmPageMetrics
{
public:
    static constexpr int kLeft = 0;
    static constexpr int kTop = 1;
    static constexpr int kRight = 2;
    static constexpr int kBottom = 3;

    /// `margins` left, top, right, bottom and the band heights in inches; a band not measured
    /// (negative) takes no room.
    CIhmPageMetrics(const SIhmPrintDevice& device, const std::array<double, 4>& margins,
                    double headerHeight, double footerHeight);

    /// The stored margin of that side less the printer's unprintable border, never negative,
    /// in inches. Any other side is 0.
    double GetMargin(int side) const;
    /// The printable width in inches less the margins asked for.
    double GetUsableWidthInches(bool withLeft = true, bool withRight = true) const;
    /// The printable height in inches less the top margin and header, the bottom margin and
    /// footer, each when asked for.
    double GetUsableHeightInches(bool withHeader = true, bool withFooter = true) const;
    /// The same lengths in view units.
    double GetUsableWidth(bool withLeft, bool withRight) const;
    double GetUsableHeight(bool withHeader, bool withFooter) const;
    /// The usable width and height of a page in printer pixels: inside the margins, and for
    /// the height between the header and footer bands.
    double GetUsableWidthPixels() const;
    double GetUsableHeightPixels() const;
    /// False when the margins and bands leave no room to print, or the device reports no
    /// resolution: no page can be laid out then.
    bool HasUsableArea() const;

    /// Pages across for an area `areaWidth` view units wide, unless `across` is already set,
    /// and the scale that makes the area fill those pages' width.
    void ComputePagesAcross(double areaWidth, int& across, double& scale) const;
    /// Pages down for an area `areaHeight` view units high printed at `scale`.
    int ComputePagesDown(double areaHeight, double scale) const;
    /// The free layout of an area: as many pages across as its width needs, filled exactly,
    /// then as many pages down as its height needs at that scale. An empty area or a page
    /// without usable room gives no page.
    SIhmPageGrid ComputePageGrid(double areaWidth, double areaHeight) const;

private:
    double BandHeight(double height) const { return height > 0.0 ? height : 0.0; }

    SIhmPrintDevice m_device;
    std::array<double, 4> m_margins;
    double m_headerHeight;
    double m_footerHeight;
};
