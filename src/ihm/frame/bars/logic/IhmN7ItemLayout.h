#pragma once

// The layout of a tool bar whose items keep room for embedded shaped buttons: each item's left
// edge and width (as wide as its button + 4, or its own width, or nothing), the stretch item
// taking what the others leave of the client width but never less than its minimum, a button
// centred in its item, and the bar's height from its item height.

#include "base/BaseTypes.h"

#include <vector>

/// The top bit of an item's width marks the stretch item; the low 31 bits are its minimum.
inline constexpr u32 kIhmStretchItem = 0x80000000u;

struct SIhmN7Item
{
    u32 normal = 0; ///< picture numbers, 0 for none
    u32 pressed = 0;
    u32 hover = 0;
    u32 disabled = 0;
    u32 command = 0; ///< also the tooltip and prompt text; 0 = no button
    u32 width = 0;   ///< width without button; top bit: the stretch item
    u32 marker = 0;  ///< marker picture number
    u32 keepsRoom = 0;
};

/// Each item's width, in order: a button's width is given for the items that have one (0
/// otherwise); the stretch item gets max(minimum, client width - its left - the widths after
/// it).
std::vector<s32> IhmLayoutN7Items(const std::vector<SIhmN7Item>& items,
                                  const std::vector<s32>& buttonWidths, s32 clientWidth);

/// Where a button of that size goes in its item: centred, x at least 1, y at least 2.
void IhmCentreInItem(s32 itemLeft, s32 itemTop, s32 itemWidth, s32 itemHeight, s32 width,
                     s32 height, s32& x, s32& y);

/// The bar's height: the layout's height, plus the item height once, then again while the last
/// item's bottom is below it; the layout's height when the item height is 0.
s32 IhmN7BarHeight(s32 layoutHeight, s32 itemHeight, s32 lastItemBottom);
