/*
 * Decides whether a pixel or a rectangle touches an ellipse or a convex quadrilateral. Coordinates
 * are doubled first, so that pixel centres are odd integers and corners even ones, with no halves
 * to round. The ellipse tests both end in InsideEllipse, the rectangle being reduced to its one
 * most favourable pixel. For the quadrilateral, a point is tested by its side of each edge, and a
 * rectangle by looking for an axis that separates the two shapes.
 */
#include "gfx/GfxShapeGeometry.h"

#include "gfx/GfxGeometry.h"

#include <algorithm>
#include <cstdint>

namespace
{

using Wide = std::int64_t;

/// Twice the coordinates, so that pixel centres (x + 1/2) stay integers.
struct SDouble
{
    Wide x;
    Wide y;
};

// Pixel 3 covers 3 to 4, so its centre 3.5 becomes 7.
SDouble Centre(POINT point)
{
    return SDouble{2 * Wide{point.x} + 1, 2 * Wide{point.y} + 1};
}

/// Inside the ellipse of the doubled bounds (both sides included).
bool InsideEllipse(const RECT& bounds, Wide x, Wide y)
{
    const Wide w = Wide{bounds.right} - bounds.left;
    const Wide h = Wide{bounds.bottom} - bounds.top;
    if (w <= 0 || h <= 0)
    {
        return false;
    }
    // The sum of two opposite sides is the doubled centre, and the plain width is the doubled
    // half-axis: for 0 to 10, both are 10. The products below are taken in double because four
    // lengths multiplied can pass 64 bits, as with sides of 100000.
    const Wide dx = x - (Wide{bounds.left} + bounds.right);
    const Wide dy = y - (Wide{bounds.top} + bounds.bottom);
    // (dx / w)² + (dy / h)² <= 1, in doubled coordinates.
    return static_cast<double>(dx) * dx * h * h + static_cast<double>(dy) * dy * w * w <=
           static_cast<double>(w) * w * h * h;
}

Wide Cross(SDouble o, SDouble a, SDouble b)
{
    // The sign tells on which side of the line from o to a the point b lies; 0 means on the line.
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

/// The projections of the points on the axis.
void Project(const SDouble* points, int count, SDouble axis, Wide& low, Wide& high)
{
    // The range starts from the first point, so count must be at least 1.
    low = high = points[0].x * axis.x + points[0].y * axis.y;
    for (int i = 1; i < count; ++i)
    {
        const Wide value = points[i].x * axis.x + points[i].y * axis.y;
        low = std::min(low, value);
        high = std::max(high, value);
    }
}

} // namespace

bool GfxEllipseHolds(const RECT& bounds, POINT point)
{
    const SDouble c = Centre(point);
    return InsideEllipse(bounds, c.x, c.y);
}

bool GfxEllipseMeets(const RECT& bounds, const RECT& rect)
{
    const RECT common = GfxIntersectRect(GfxNormalizeRect(rect), bounds);
    if (GfxIsRectEmpty(common))
    {
        return false;
    }
    // The pixel centre of the common part nearest to the ellipse's centre.
    const Wide cx = Wide{bounds.left} + bounds.right;
    const Wide cy = Wide{bounds.top} + bounds.bottom;
    // Right and bottom are exclusive, hence the minus 1. The empty case has returned, so the lower
    // limit never passes the upper. With bounds 0 to 10 and a common part 7 to 9, the centre 10 is
    // clamped to 15, which is pixel 7.
    const Wide x = std::clamp(cx, 2 * Wide{common.left} + 1, 2 * Wide{common.right} - 1);
    const Wide y = std::clamp(cy, 2 * Wide{common.top} + 1, 2 * Wide{common.bottom} - 1);
    return InsideEllipse(bounds, x, y);
}

bool GfxQuadHolds(const SGfxQuad& quad, POINT point)
{
    const SDouble p = Centre(point);
    int positive = 0;
    int negative = 0;
    for (std::size_t i = 0; i < quad.size(); ++i)
    {
        const SDouble a{2 * Wide{quad[i].x}, 2 * Wide{quad[i].y}};
        const POINT& next = quad[(i + 1) % quad.size()];
        const SDouble b{2 * Wide{next.x}, 2 * Wide{next.y}};
        const Wide side = Cross(a, b, p);
        positive += side > 0;
        negative += side < 0;
    }
    // Either winding order is accepted, since only a mix of signs puts the point outside. A point
    // on an edge gives 0 there and counts for neither side.
    return positive == 0 || negative == 0;
}

bool GfxQuadMeets(const SGfxQuad& quad, const RECT& rect)
{
    const RECT r = GfxNormalizeRect(rect);
    if (GfxIsRectEmpty(r))
    {
        return false;
    }
    SDouble polygon[4];
    for (int i = 0; i < 4; ++i)
    {
        polygon[i] = SDouble{2 * Wide{quad[static_cast<std::size_t>(i)].x},
                             2 * Wide{quad[static_cast<std::size_t>(i)].y}};
    }
    // The pixels' centres of the rectangle.
    const SDouble box[4] = {{2 * Wide{r.left} + 1, 2 * Wide{r.top} + 1},
                            {2 * Wide{r.right} - 1, 2 * Wide{r.top} + 1},
                            {2 * Wide{r.right} - 1, 2 * Wide{r.bottom} - 1},
                            {2 * Wide{r.left} + 1, 2 * Wide{r.bottom} - 1}};
    // Separating axes: the rectangle's two and the polygon's edge normals.
    SDouble axes[6] = {{1, 0}, {0, 1}};
    for (int i = 0; i < 4; ++i)
    {
        const SDouble a = polygon[i];
        const SDouble b = polygon[(i + 1) % 4];
        // The edge turned by a quarter; its length does not matter, as both shapes are projected
        // on the same axis.
        axes[2 + i] = SDouble{-(b.y - a.y), b.x - a.x};
    }
    for (const SDouble& axis : axes)
    {
        // Two equal neighbouring corners give a zero axis, on which everything projects to 0 and
        // nothing can be separated.
        if (axis.x == 0 && axis.y == 0)
        {
            continue;
        }
        Wide polygonLow = 0, polygonHigh = 0, boxLow = 0, boxHigh = 0;
        Project(polygon, 4, axis, polygonLow, polygonHigh);
        Project(box, 4, axis, boxLow, boxHigh);
        // One gap is enough to prove the shapes apart. The comparison is strict, so shapes that
        // just touch count as meeting.
        if (polygonHigh < boxLow || boxHigh < polygonLow)
        {
            return false;
        }
    }
    return true;
}
