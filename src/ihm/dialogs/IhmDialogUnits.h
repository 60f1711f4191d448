#pragma once

// The dialog templates' units (of their 8-point font) in pixels, so that a dialog keeps the
// proportions of its template.

#include <QRect>

inline constexpr int IhmDialogUnitsX(int units)
{
    return units * 3 / 2;
}

inline constexpr int IhmDialogUnitsY(int units)
{
    return units * 13 / 8;
}

inline QRect IhmDialogUnits(int x, int y, int width, int height)
{
    return {IhmDialogUnitsX(x), IhmDialogUnitsY(y), IhmDialogUnitsX(width),
            IhmDialogUnitsY(height)};
}
