/*
 * Works out where align and distribute take a selection, from rectangles alone: nothing is moved
 * here. Alignment gives a displacement for one rectangle against a reference, so it is asked once
 * per object. Distribution needs the whole set at once, and gives absolute positions on one axis
 * in the caller's order.
 */
#include "ihm/views/IhmArrangement.h"

#include <numeric>

// The middles halve each extent on its own, in whole units. With a reference from top 10 to bottom
// 31 and a rectangle from 0 to 10, the offset is 10 + 10 - 5 - 0 = 15.
POINT IhmAlignOffset(u32 commandId, const RECT& reference, const RECT& rect)
{
    const RECT& R = reference;
    const RECT& r = rect;
    switch (commandId)
    {
    case 32799:
        return POINT{R.left - r.left, 0};
    case 32800:
        return POINT{R.right - r.right, 0};
    case 32801:
        return POINT{0, R.top - r.top};
    case 32802:
        return POINT{0, R.bottom - r.bottom};
    case 32803:
        return POINT{0, (R.bottom - R.top) / 2 + R.top - (r.bottom - r.top) / 2 - r.top};
    case 32804:
        return POINT{(R.right - R.left) / 2 + R.left - (r.right - r.left) / 2 - r.left, 0};
    default:
        return POINT{0, 0};
    }
}

std::optional<std::vector<s32>> IhmDistribute(const std::vector<RECT>& rects, bool horizontal)
{
    const std::size_t n = rects.size();
    if (n < 3)
    {
        return std::nullopt;
    }
    auto low = [horizontal](const RECT& r) { return horizontal ? r.left : r.top; };
    auto high = [horizontal](const RECT& r) { return horizontal ? r.right : r.bottom; };
    // Sorted by position with adjacent swaps on a strictly smaller key: equal keys keep the
    // selection order.
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    // The comparison must stay strict: with equal keys swapped too, the loop would never end.
    for (bool swapped = true; swapped;)
    {
        swapped = false;
        for (std::size_t i = 0; i + 1 < n; ++i)
        {
            if (low(rects[order[i + 1]]) < low(rects[order[i]]))
            {
                std::swap(order[i], order[i + 1]);
                swapped = true;
            }
        }
    }
    const RECT& first = rects[order.front()];
    const RECT& last = rects[order.back()];
    // Room between the facing edges of the two ends; the extents of the inner objects are then
    // taken off it. Ends 0-10 and 51-61 with an inner width of 10 give 41 - 10 = 31, so two gaps
    // of 15.
    const s32 span = low(last) - high(first);
    s32 sum = 0;
    for (std::size_t i = 1; i + 1 < n; ++i)
    {
        sum += high(rects[order[i]]) - low(rects[order[i]]);
    }
    const s32 gap = (span - sum) / static_cast<s32>(n - 1);
    if (span < 0 || gap < 1)
    {
        return std::nullopt;
    }
    std::vector<s32> placed(n);
    for (std::size_t i = 0; i < n; ++i)
    {
        placed[i] = low(rects[i]);
    }
    // x adds up the extents passed and g the gaps, so the inner object above lands at 10 + 15 = 25
    // and leaves 16 before the last.
    s32 x = high(first);
    s32 g = gap;
    for (std::size_t i = 1; i + 1 < n; ++i)
    {
        const RECT& r = rects[order[i]];
        placed[order[i]] = x + g;
        x += high(r) - low(r);
        g += gap;
    }
    return placed;
}
