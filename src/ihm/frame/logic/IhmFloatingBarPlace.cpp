/*
 * Searches for a free spot column by column, from the top right downwards and then to the left,
 * testing each candidate against the taken frames.
 */
#include "ihm/frame/logic/IhmFloatingBarPlace.h"

#include <algorithm>

namespace
{

/// The room left between the bars, and between a bar and the area's edges.
constexpr s32 kMargin = 8;

bool Overlaps(const RECT& a, const RECT& b)
{
    // Strict comparisons let rectangles that merely share an edge count as apart.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

} // namespace

POINT IhmFloatingBarPlace(const RECT& area, s32 width, s32 height, const std::vector<RECT>& taken)
{
    const s32 leftmost = area.left + kMargin;
    const POINT first{std::max(leftmost, area.right - kMargin - width), area.top + kMargin};
    for (s32 x = first.x; x >= leftmost; x -= width + kMargin)
    {
        s32 y = first.y;
        while (y + height <= area.bottom - kMargin)
        {
            const RECT place{x, y, x + width, y + height};
            const auto covered = std::find_if(taken.begin(), taken.end(),
                                              [&place](const RECT& other)
                                              { return Overlaps(place, other); });
            if (covered == taken.end())
            {
                return POINT{x, y};
            }
            // Jumps below the frame in the way; with a bottom of 108 the next try is at 116. An
            // overlapping frame ends below y, so y always grows and the loop ends.
            y = covered->bottom + kMargin;
        }
    }
    return first;
}
