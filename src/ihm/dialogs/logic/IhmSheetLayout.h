#pragma once

// The tab area of a property sheet: from y = 2 down to the top of the first visible button of
// the button row (OK, Apply, Back, Next, Finish, tried in that order), or to the bottom of the
// client area when none of them shows.

#include <vector>

struct SIhmRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const SIhmRect&) const = default;
};

/// One button of the sheet's button row, in the sheet's client coordinates.
struct SIhmSheetButton
{
    int id = 0;
    bool visible = false;
    SIhmRect rect;
};

/// The command ids of the button row, in the order they are tried.
inline constexpr int kIhmSheetButtonOrder[] = {1, 12321, 12323, 12324, 12325};

/// False for an empty client area (a sheet without tab control or page lays out nothing).
bool IhmSheetTabArea(const SIhmRect& client, const std::vector<SIhmSheetButton>& buttons,
                     SIhmRect& tabArea);
