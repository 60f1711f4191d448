/*
 * Computes the geometry of a bar from plain numbers: item widths first, then a button's place in
 * its item, and the bar's height.
 */
#include "ihm/frame/bars/logic/IhmN7ItemLayout.h"

#include <algorithm>

std::vector<s32> IhmLayoutN7Items(const std::vector<SIhmN7Item>& items,
                                  const std::vector<s32>& buttonWidths, s32 clientWidth)
{
    std::vector<s32> widths(items.size(), 0);
    // The fixed widths must all be known before the second pass, since the stretch item subtracts
    // those on its right as well as on its left.
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        const SIhmN7Item& item = items[i];
        const s32 button = i < buttonWidths.size() ? buttonWidths[i] : 0;
        if (item.keepsRoom == 0)
        {
            continue;
        }
        widths[i] = button > 0 ? button + 4 : static_cast<s32>(item.width & ~kIhmStretchItem);
    }
    s32 left = 0;
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        if ((items[i].width & kIhmStretchItem) != 0)
        {
            s32 after = 0;
            for (std::size_t later = i + 1; later < items.size(); ++later)
            {
                after += widths[later];
            }
            const s32 minimum = static_cast<s32>(items[i].width & ~kIhmStretchItem);
            // With 24 to the left, 30 to the right and a client width of 200, the item gets 146;
            // at 90 only 36 is left, so a minimum of 50 wins and the row overflows.
            widths[i] = std::max(minimum, clientWidth - (left + after));
        }
        left += widths[i];
    }
    return widths;
}

void IhmCentreInItem(s32 itemLeft, s32 itemTop, s32 itemWidth, s32 itemHeight, s32 width,
                     s32 height, s32& x, s32& y)
{
    x = std::max(1, itemLeft + (itemWidth - width) / 2);
    y = std::max(2, itemTop + (itemHeight - height) / 2);
}

s32 IhmN7BarHeight(s32 layoutHeight, s32 itemHeight, s32 lastItemBottom)
{
    // Without this return, an item height of 0 would keep the loop below from ending.
    if (itemHeight <= 0)
    {
        return layoutHeight;
    }
    s32 height = layoutHeight + itemHeight;
    // Layout height 4, item height 20 and a bottom at 50 give 24, 44, then 64.
    while (lastItemBottom > height)
    {
        height += itemHeight;
    }
    return height;
}
