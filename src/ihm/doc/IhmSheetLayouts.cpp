/*
 * Computes the page grid and the scale for a drawing on one, two or up to four sheets. Room first
 * reads the page's usable pixels and refuses an empty page or area, for which the fits return a
 * default grid. Each fit then takes the smaller of the scales that the two directions allow.
 */
#include "ihm/doc/IhmSheetLayouts.h"

#include <algorithm>

namespace
{

/// The printer pixels across and down a page offers a drawing, the title's room taken off the
/// height; false when nothing is left or the area is empty.
bool Room(const CIhmPageMetrics& metrics, double areaWidth, double areaHeight, double titleHeight,
          double& width, double& height)
{
    // Both outputs are the full usable size; the title is taken off only for the test below.
    width = metrics.GetUsableWidthPixels();
    height = metrics.GetUsableHeightPixels();
    return metrics.HasUsableArea() && areaWidth > 0.0 && areaHeight > 0.0 && width > 0.0 &&
           height - std::max(0.0, titleHeight) > 0.0;
}

/// The pages of `length` printed pixels, up to four, each `page` long.
int PagesUpToFour(double length, double page)
{
    // A length of 2.5 pages gives 3, an exact 3 pages stays 3, and anything beyond 4 stays 4.
    int pages = 1;
    while (pages < 4 && length > pages * page)
        ++pages;
    return pages;
}

} // namespace

SIhmPageGrid IhmFitOneSheet(const CIhmPageMetrics& metrics, double areaWidth, double areaHeight,
                            double titleHeight)
{
    double width = 0.0;
    double height = 0.0;
    if (!Room(metrics, areaWidth, areaHeight, titleHeight, width, height))
        return {};
    const double title = std::max(0.0, titleHeight);
    return {1, 1, std::min(width / areaWidth, height / (areaHeight + title))};
}

SIhmPageGrid IhmFitTwoSheets(const CIhmPageMetrics& metrics, double areaWidth, double areaHeight,
                             double titleHeight)
{
    double width = 0.0;
    double height = 0.0;
    if (!Room(metrics, areaWidth, areaHeight, titleHeight, width, height))
        return {};
    const double acrossScale = width / areaWidth;
    const double downScale = height / (areaHeight + std::max(0.0, titleHeight));
    // On a page of 1000 by 1000, an area of 400 by 100 without title gives scales 2.5 and 10: two
    // pages across at min(5, 10) = 5.
    if (acrossScale > downScale)
        return {1, 2, std::min(2 * downScale, acrossScale)};
    return {2, 1, std::min(2 * acrossScale, downScale)};
}

SIhmPageGrid IhmFitFourSheets(const CIhmPageMetrics& metrics, double areaWidth, double areaHeight,
                              double titleHeight)
{
    double width = 0.0;
    double height = 0.0;
    if (!Room(metrics, areaWidth, areaHeight, titleHeight, width, height))
        return {};
    const double title = std::max(0.0, titleHeight);
    const double sx = width / areaWidth;
    const double sy = (height - title) / areaHeight;
    if (sy > 2 * sx)
    {
        // The height can limit the scale before four pages are filled, so the pages are counted
        // afterwards. An area of 300 by 100 on a page of 1000 by 1000 without title gets scale 10
        // and needs 3 pages, not 4.
        const double scale = std::min(4 * sx, sy);
        return {PagesUpToFour(areaWidth * scale, width), 1, scale};
    }
    if (sx <= 2 * sy)
        return {2, 2, std::min(2 * sx, 2 * sy)};
    const double scale = std::min(4 * sy, sx);
    return {1, PagesUpToFour(areaHeight * scale + title, height), scale};
}
